/*
 * Takes a request from its path to its reply within one transaction. Handle finds the endpoint,
 * has Identify settle which learner the call is for, runs the handler and commits once the reply
 * has been turned into text. A Refusal thrown on the way skips the commit and becomes the reply;
 * other exceptions go on to the caller.
 */
#include "server/api/app_server.h"

#include <algorithm>

#include "server/api/endpoint.h"
#include "server/api/samples.h"

namespace velomar::server {
namespace {

const Endpoint* FindEndpoint(std::string_view path) {
  // Built once, on the first call, and kept, so the pointers returned into it stay valid.
  static const std::array groups = {AccountEndpoints(),  ProfileEndpoints(), NoticeEndpoints(),
                                    ShopEndpoints(),     StudyEndpoints(),   ReportEndpoints(),
                                    PracticeEndpoints(), BoardEndpoints(),   RankingEndpoints()};
  for (const Endpoints& group : groups) {
    const auto endpoint = std::ranges::find(group, path, &Endpoint::path);
    if (endpoint != group.end()) return &*endpoint;
  }
  return nullptr;
}

// For Anyone the 0 means that no learner is known yet, and handlers such as LoadUser set
// call.learner themselves. Named only needs a learner who exists. All others need a token, and its
// holder is the one returned; Token also demands that user_seq agrees with it.
Id Identify(const Call& call, Sender sender) {
  if (sender == Sender::Anyone) return 0;
  if (sender == Sender::Named) {
    return Found(accounts::Find(call.tx, call.request.Number("user_seq")), "learner").id;
  }
  const Id holder = call.TokenHolder();
  if (sender == Sender::Token && call.request.Number("user_seq") != holder) {
    throw Refusal(Status::Forbidden, "user_seq is not the holder of the token");
  }
  return holder;
}

// Texts from the command line need not be valid UTF-8.
std::string Serialised(const Json& reply) {
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

AppServer::AppServer(Database& database, const Course& course, const Catalog& catalog,
                     Settings settings)
    : database_(database), course_(course), catalog_(catalog), settings_(std::move(settings)) {
  Transaction tx(database_);
  if (accounts::Newest(tx) == 0) AddSamples(tx, course_, catalog_);
  tx.Commit();
}

Response AppServer::Handle(Language language, std::string_view path, std::string_view body) const {
  try {
    const Endpoint& endpoint = Found(FindEndpoint(path), "endpoint");
    const Request request(body);
    Transaction tx(database_);
    Call call{request, language, course_, catalog_, settings_, tx};
    call.learner = Identify(call, endpoint.sender);
    Response response{Status::Ok, Serialised(endpoint.handler(call))};
    // A handler that must keep a change although it turns the request down has to return a reply
    // instead of throwing, as UsePassCode does to count a wrong try.
    tx.Commit();
    return response;
  } catch (const Refusal& refusal) {
    return ResponseTo(refusal);
  }
}

bool AppServer::IsSpeechKey(const std::string& key) const {
  Transaction tx(database_);
  return accounts::AnyoneHolds(tx, Credential::SpeechKey, key);
}

Response ResponseTo(const Refusal& refusal) {
  return {refusal.status(),
          Serialised({{"result", refusal.result()}, {"message", refusal.what()}})};
}

}  // namespace velomar::server
