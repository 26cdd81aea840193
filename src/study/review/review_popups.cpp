/*
 * Picks the review window that is due after a stage clear, opens it and carries out the answers.
 * SetReviewPopup spends the stage-clear flag and hands the clear count and two stored answers to
 * ReviewWindowAfterClear, which decides without touching any state. Window 1 only leads on to
 * window 2 or 3; their answers set the first preference and those of window 4 the second, and both
 * are read again at the next clear. Answers that leave the app open an address built here from
 * escaped parts.
 */
#include "study/review/review_popups.h"

#include <QUrl>

#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/settings/settings.h"
#include "platform/device/device.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kFeedbackSubject{"M004"};
constexpr MessageCode kFeedbackBody{"M005"};

// The lower limit holds for windows 1 and 2. The upper one below bounds window 2 alone, so an
// undecided user at clear 7 still gets window 1.
constexpr int kFirstClearThatAsks = 4;
constexpr int kLastClearThatRates = 6;
constexpr char kShareClear[] = "6";
constexpr char kForGood[] = "1";
constexpr char kRemindLater[] = "0";

// The escaping of web forms: UTF-8 bytes, and "+" for a blank.
QString FormEscaped(const QString& text) {
  // A real "+" has become "%2B" by the time blanks are replaced, so each "+" in the result stands
  // for a blank: "a+b c" gives "a%2Bb+c".
  return QString::fromLatin1(QUrl::toPercentEncoding(text)).replace("%20", "+");
}

void Open(const QString& address) { Device::OpenAddress(address); }

}  // namespace

// The order of the tests matters, since the first match wins. Count "4" with no answer stored
// gives 1, and so does "5" after a "0". At "6" the first test stands back: a stored "0" gives 2,
// while a "1" gives 4 unless the share window was answered before. A count that is not a number
// reads as 0 and brings up nothing.
int ReviewWindowAfterClear(const QString& stage_complete_count, const QString& review_popup_1,
                           const QString& review_popup_4) {
  const int count = stage_complete_count.toInt();
  const bool is_share_clear = stage_complete_count == kShareClear;
  if (count >= kFirstClearThatAsks && !is_share_clear && review_popup_1 != kForGood) return 1;
  if (count >= kFirstClearThatAsks && count <= kLastClearThatRates &&
      review_popup_1 == kRemindLater) {
    return 2;
  }
  if (is_share_clear && review_popup_4 != kForGood) return 4;
  return 0;
}

void SetReviewPopup() {
  if (GetStageClearNowYN() != "Y") return;
  // Spent before the choice is made, so a clear for which no window is due is used up too and
  // cannot bring one up at a later call.
  SetStageClearNowYN("N");
  const int window =
      ReviewWindowAfterClear(AppConst->STAGE_COMPLETE_COUNT, GetReviewPopup1(), GetReviewPopup4());
  if (window == 0) return;
  // Where the scene has no window of that name, the clear passes without a question.
  if (Element* popup = Scene::Find("WindowReviewPopup" + QString::number(window))) {
    popup->OpenInFront();
  }
}

// Turning every "+" back is lossless, because FormEscaped leaves none but those for blanks.
QString MyEscapeURL(const QString& text) { return FormEscaped(text).replace("+", "%20"); }

QString FeedbackMailAddress() {
  const QString stars = QString(33, '*') + "\n";
  const QString language = QLocale::languageToString(Device::SystemLanguage());
  const QStringList body = {kFeedbackBody,
                            stars,
                            "Device   : " + Device::Model() + "\n",
                            "OS       : " + Device::OperatingSystem() + "\n",
                            "Ver      : " + Device::AppVersion() + "\n",
                            "Language : " + language + "\n\n",
                            stars};
  QString address = "mailto:" + AppConst->GetCSEMail() +
                    "?subject=" + MyEscapeURL(kFeedbackSubject + GetUserName()) + "&body=";
  // Only the parts are escaped; the "?subject=" and "&body=" around them must stay plain to work
  // as separators.
  for (const QString& part : body) address += MyEscapeURL(part);
  return address;
}

QString ShareMailAddress() {
  return "mailto:?subject=" + MyEscapeURL(AppConst->GetShareMessageTitle()) +
         "&body=" + MyEscapeURL(AppConst->GetShareMessage());
}

QString StorePageAddress() {
  return Device::IsAndroid() ? Settings::Get("android_store_link") + AppConst->BUILDER_ID
                             : Settings::Get("apple_store_link") + AppConst->GetAppleBuilderId();
}

QString ShortMessageShareAddress() {
  return Settings::Get("short_messages_site") +
         "/intent/tweet?text=" + FormEscaped(AppConst->GetShareMessage());
}

QString MessengerShareAddress() {
  return Settings::Get("messenger_site") + "/R/msg/text/?" +
         FormEscaped(AppConst->GetShareMessage());
}

// ---- The windows

void review_window_control::Answer(Element* button, std::function<void()> action) {
  // The window is parked before the action runs, so a window opened by the action does not share
  // the screen with this one.
  AfterPress(button, Click::Audible, [this, action = std::move(action)] {
    Self().Park();
    action();
  });
}

// Neither answer of window 1 is stored. The preference changes only once window 2 or 3 is
// answered.
void WindowReviewPopup1Control::OnClick_OK(Element* image) {
  Answer(image, [] { Scene::Object("WindowReviewPopup2").OpenInFront(); });
}

void WindowReviewPopup1Control::OnClick_Cancel(Element* image) {
  Answer(image, [] { Scene::Object("WindowReviewPopup3").Open(); });
}

void review_answer_control::OnClick_OK(Element* image) {
  Answer(image, [this] {
    // Stored before Accept hands over to another program, so the answer counts whatever the user
    // does there.
    SetReviewPopup1(kForGood);
    Accept();
  });
}

void review_answer_control::OnClick_Later(Element* image) {
  // "0" keeps the question alive: clear 5 brings window 1 again, and clear 6 goes straight to
  // window 2.
  Answer(image, [] { SetReviewPopup1(kRemindLater); });
}

void review_answer_control::OnClick_Cancel(Element* image) {
  // A refusal is stored like a consent. "1" fails the tests for windows 1 and 2 alike, and leaves
  // window 4 possible.
  Answer(image, [] { SetReviewPopup1(kForGood); });
}

void WindowReviewPopup2Control::Accept() { Open(StorePageAddress()); }

void WindowReviewPopup3Control::SendEmail_After() { Open(FeedbackMailAddress()); }

// Each choice, cancelling included, stores "1", so window 4 is not due again after any answer.
void WindowReviewPopup4Control::Share(Element* image, std::function<void()> action) {
  Answer(image, [action = std::move(action)] {
    SetReviewPopup4(kForGood);
    // Cancelling passes an empty function, and calling one would throw.
    if (action) action();
  });
}

void WindowReviewPopup4Control::OnClick_Twitter(Element* image) {
  Share(image, [] { Open(ShortMessageShareAddress()); });
}

void WindowReviewPopup4Control::OnClick_Line(Element* image) {
  Share(image, [] { Open(MessengerShareAddress()); });
}

void WindowReviewPopup4Control::OnClick_Facebook(Element* image) {
  Share(image, [] { Open(AppConst->FACEBOOK_HOME_PAGE); });
}

void WindowReviewPopup4Control::OnClick_Email(Element* image) { Share(image, SendEmail_After); }

void WindowReviewPopup4Control::OnClick_Cancel(Element* image) { Share(image, {}); }

void WindowReviewPopup4Control::SendEmail_After() { Open(ShareMailAddress()); }

}  // namespace velomar
