// The web page that the app's banner, channel and store links lead to on a local server.
#pragma once

#include <string>

#include "server/api/catalog.h"

namespace velomar::server {

// The first info page, and a link to each lesson video that needs no purchase.
std::string HomePage(const Course& course, const Catalog& catalog, Language language);

}  // namespace velomar::server
