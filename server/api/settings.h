// What the person who runs the server decides.
#pragma once

#include <string>

namespace velomar::server {

struct Settings {
  std::string app_version = "1.0.0";
  bool force_update = false;
  std::string maintenance_message;  // Not empty: the app stops in its lobby and shows this.
  bool announcements = true;        // Whether the news and the event notice open by themselves.
  std::string origin;               // "http://host:port", for links to the server's own pages.
};

}  // namespace velomar::server
