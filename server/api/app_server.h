// The app server apart from HTTP: a path and a body in, a status and a JSON text out.
#pragma once

#include <string>
#include <string_view>

#include "server/api/catalog.h"
#include "server/api/request.h"
#include "server/api/settings.h"

namespace velomar::server {

struct Response {
  Status status;
  std::string body;
};

// Any thread may call it. Each request is one transaction, which a refusal undoes.
class AppServer {
 public:
  // Fills a database that has no learner yet with the catalog's samples.
  AppServer(Database& database, const Course& course, const Catalog& catalog, Settings settings);

  Response Handle(Language language, std::string_view path, std::string_view body) const;

  bool IsSpeechKey(const std::string& key) const;

 private:
  Database& database_;
  const Course& course_;
  const Catalog& catalog_;
  Settings settings_;
};

Response ResponseTo(const Refusal& refusal);

}  // namespace velomar::server
