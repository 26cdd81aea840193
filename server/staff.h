// The commands by which the staff look at and change a data folder.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "server/course/course.h"
#include "server/store/database.h"

namespace velomar::server {

// `command` is a name and its operands. Throws, having changed nothing, when it cannot be done.
void RunStaffCommand(std::span<const std::string> command, Database& database, const Course& course,
                     std::ostream& out);

}  // namespace velomar::server
