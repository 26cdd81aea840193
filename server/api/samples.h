// The sample learners and entries that keep a new installation's boards and rankings from being
// empty. Nobody can sign in as one of them: they have no device.
#pragma once

#include "server/api/catalog.h"

namespace velomar::server {

void AddSamples(Transaction& tx, const Course& course, const Catalog& catalog);

}  // namespace velomar::server
