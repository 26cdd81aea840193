/*
 * Sends one web request, either a GET or a POST of a file's bytes, and keeps the response for the
 * getters. The address, method and authorization have to be in place before CoSendRequest starts,
 * and they stay set for the next request. The response is emptied at each start, so the getters
 * are meaningful once the routine has finished.
 */
#include "core/speech/hwr_web_handler.h"

#include <QDebug>
#include <QUrl>

#include "core/settings/app_const.h"
#include "core/settings/settings.h"
#include "platform/storage/files.h"

namespace velomar {
namespace {

// The path plays no part. A port written out in one address and left out of the other counts as
// different, since QUrl reports a missing port as -1.
bool IsSpeechService(const QUrl& url) {
  const QUrl service(Settings::Get("speech_service"));
  return url.scheme() == service.scheme() && url.host() == service.host() &&
         url.port() == service.port();
}

}  // namespace

// "user" and "pw" give "Basic dXNlcjpwdw==". Characters outside Latin-1 do not survive the
// conversion.
void HwrWebHandler::SetBasicAuthorization(const QString& username, const QString& password) {
  m_authorization = "Basic " + (username + ':' + password).toLatin1().toBase64();
}

// Goes through SetMethodPost to clear the file and content type of an earlier POST; the method
// must be set after it, or it would stay "POST".
void HwrWebHandler::SetMethodGet() {
  SetMethodPost({}, {});
  m_method = "GET";
}

void HwrWebHandler::SetMethodPost(const QString& postString, const QString& postContentType) {
  m_method = "POST";
  m_postString = postString;
  m_postContentType = postContentType;
}

Routine HwrWebHandler::CoSendRequest() {
  qDebug().noquote().nospace() << "HwrWebHandler.CoSendRequest() - \""
                               << QUrl(m_url).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                               << "\"\n  method: " << m_method << "\"\n";
  // Cleared before the file is read, so a failed read leaves an empty response and not the
  // previous one.
  m_response = {};
  HttpRequest request{.url = m_url};
  QByteArray authorization = m_authorization;
  if (m_method == "POST") {
    qDebug().noquote() << " postString:\n" + m_postString;
    // m_postString holds the path of the file to send, not the body itself.
    const auto body = Files::Read(m_postString);
    if (!body) {
      qDebug("webException\nCannot read the file to send");
      co_return;
    }
    request.method = HttpRequest::Method::Post;
    request.body = *body;
    request.headers.emplace_back("Content-Type", m_postContentType.toUtf8());
    // Replaces just the local copy, so the authorization set by the caller is still there for
    // later requests. A GET keeps the caller's even at the speech service.
    if (IsSpeechService(QUrl(m_url)))
      authorization = "Bearer " + AppConst->WITAI_SPEECH_TO_TEXT_KEY.toUtf8();
  }
  if (!authorization.isEmpty()) request.headers.emplace_back("Authorization", authorization);

  co_await Fetch(request, m_response);
  if (m_response.IsNetworkError()) qDebug().noquote() << "Exception\n" + m_response.error;
}

QString HwrWebHandler::GetResponseHeader() const {
  QString text;
  // The separator is a full-width colon, so code that splits this text has to look for that
  // character.
  for (const auto& [name, value] : m_response.headers) text += QString(name) + "：" + value + '\n';
  return text;
}

QString HwrWebHandler::GetResponseContentType() const {
  for (const auto& [name, value] : m_response.headers) {
    // Header names may come in any case, hence the lowering. "application/json; charset=utf-8" is
    // cut to "application/json", and the first matching header wins.
    if (name.toLower() == "content-type")
      return QString(value).section(';', 0, 0).section(' ', 0, 0);
  }
  return {};
}

}  // namespace velomar
