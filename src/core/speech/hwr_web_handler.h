// One general HTTP request: set it up, run CoSendRequest to its end, then read the getters.
#pragma once

#include "platform/net/http.h"

namespace velomar {

// The HTTP client completes on the frame loop's thread, so the response needs no lock.
class HwrWebHandler {
 public:
  void SetUrl(const QString& url) { m_url = url; }
  // Only recorded: certificates are always checked.
  void SetAllowSelfSignedCertificate(bool allow) { m_isAllowSelfSignedCertificate = allow; }
  void SetBasicAuthorization(const QString& username, const QString& password);
  void ClearBasicAuthorization() { m_authorization.clear(); }
  void SetMethodGet();
  // `postString` is the path of the file to send. A POST to the speech service carries its key.
  void SetMethodPost(const QString& postString, const QString& postContentType);

  // The handler must outlive this routine.
  Routine CoSendRequest();

  int GetResponseCode() const { return m_response.status; }
  QString GetResponseHeader() const;
  QString GetResponseContentType() const;
  QString GetResponseText() const { return QString::fromUtf8(m_response.body); }

 private:
  QString m_url;
  QString m_method = "GET";
  bool m_isAllowSelfSignedCertificate = false;
  QByteArray m_authorization;
  QString m_postString;
  QString m_postContentType;
  HttpResponse m_response;
};

}  // namespace velomar
