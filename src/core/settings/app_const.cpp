/*
 * Derives the values that depend on the edition, with BUILDER_ID as the key. Language names and
 * sharing texts come from the table here; addresses, ids and page links come from Settings::Get,
 * which in turn asks HasKnownEdition before it answers. BUILDER_ID therefore has to be set before
 * these getters are of use, as Settings::Load does. Results are worked out anew on each call, so a
 * changed setting shows at once.
 */
#include "core/settings/app_const.h"

#include "core/settings/settings.h"

namespace velomar {
namespace {

// `builder_id` must equal the text that Settings::Load composes, such as "jp" +
// ".quorbex.velomar". `language` becomes part of the language file's name.
struct Edition {
  const char* builder_id;
  const char* language;
  const char* share_title;
  const char* invitation;
};

// A row here also unlocks Settings::Get for its edition, because HasKnownEdition looks in this
// table.
constexpr Edition kEditions[] = {
    {"jp.quorbex.velomar", "JPN", "無料韓国語アプリ「Velomar」",
     "私が使っている本格韓国語学習アプリ「Velomar」です。\n"
     "ゲーム感覚で楽しく進められます。\n"
     "無料ですので、是非試してください～\n"},
    {"vn.quorbex.velomar", "VET", "Đây là App học tiếng Hàn tôi đang dùng, tên là [Velomar]",
     "Đây là App học tiếng Hàn tôi đang dùng, tên là [Velomar], \n"
     "học tiếng hàn dễ như chơi game! Còn free nữa! \n"
     "Các bạn hãy thử dùng nhé.\n"},
    {"en.quorbex.velomar", "ENG", "Velomar",
     "I'm using [Velomar], a free Korean learning app. \n"
     "It teaches from the alphabet to words, and even grammar.\n"
     "Check it out if you're interested in learning Korean! :)\n"},
};

// Compares the whole id, case included. The result points into the constant table, so it stays
// valid for the run; null means that no row matches.
const Edition* EditionOf(const QString& builder_id) {
  const auto* found = std::ranges::find(
      kEditions, builder_id, [](const Edition& edition) { return QString(edition.builder_id); });
  return found == std::end(kEditions) ? nullptr : found;
}

}  // namespace

bool AppConstants::HasKnownEdition() const { return EditionOf(BUILDER_ID) != nullptr; }

// The token and its time change together, so the time tells the age of the token now held.
void AppConstants::KeepAccessToken(const QString& token) {
  WEB_ACCESS_TOKEN = token;
  WEB_ACCESS_TOKEN_MAKETIME = Time::Now();
}

// RUN_MODE "2" picks the app server; any other text, even an empty one, picks the development
// server.
QString AppConstants::GetAppServerURL() const {
  return Settings::Get(IsProduction() ? "app_server" : "development_server");
}

QString AppConstants::GetImageServerURL() const { return Settings::Get("content_server"); }
// The slash at the end lets a video id follow directly, and the one at the front means the setting
// should end without one.
QString AppConstants::GetVideoEmbedURL() const {
  return Settings::Get("video_service") + "/embed/";
}
QString AppConstants::GetAppleBuilderId() const { return Settings::Get("app_store_id"); }

QString AppConstants::GetAppleStoreURL() const {
  return Settings::Get("apple_store_page") + GetAppleBuilderId();
}

QString AppConstants::GetAndroidStoreURL() const {
  return Settings::Get("android_store_page") + BUILDER_ID;
}

// The edition "jp.quorbex.velomar" gives "Language/JPNXmlFile" here and "language/JPNXmlFile.xml"
// in GetLanguageFileName.
QString AppConstants::GetLanguageResource() const {
  const Edition* edition = EditionOf(BUILDER_ID);
  return edition ? QString("Language/%1XmlFile").arg(edition->language) : QString();
}

QString AppConstants::GetLanguageFileName() const {
  const Edition* edition = EditionOf(BUILDER_ID);
  return edition ? QString("language/%1XmlFile.xml").arg(edition->language) : QString();
}

QString AppConstants::GetPage1() const { return Settings::Get("page_home"); }
QString AppConstants::GetPage3() const { return Settings::Get("page_short_messages"); }
QString AppConstants::GetPage4() const { return Settings::Get("page_photos"); }
QString AppConstants::GetPage5() const { return Settings::Get("page_messenger"); }
QString AppConstants::GetPage6() const { return Settings::Get("page_blog"); }
QString AppConstants::GetPage7() const { return Settings::Get("page_videos"); }

QString AppConstants::GetShareMessageTitle() const {
  const Edition* edition = EditionOf(BUILDER_ID);
  return edition ? edition->share_title : "";
}

QString AppConstants::GetShareMessage() const {
  const Edition* edition = EditionOf(BUILDER_ID);
  // Leaves before the store headings are added, so an unknown edition gives an empty message and
  // not bare headings.
  if (edition == nullptr) return {};
  return QString(edition->invitation) + "\n・Google　Play:\n" + GetAndroidStoreURL() +
         "\n\n・Apple　App　Store\n" + GetAppleStoreURL();
}

QString AppConstants::GetCSEMail() const { return Settings::Get("support_mail"); }

// Compares text, so any level but "99", an empty one included, gets the first channel. Both
// channels are empty until the app-status reply has filled them.
QString AppConstants::GetYouTubeChannel(const QString& level_seq) const {
  return level_seq == "99" ? YOUTUBE_CHANNEL_99 : YOUTUBE_CHANNEL_1;
}

QString AppConstants::GetWebClinetID() const { return Settings::Get("sign_in_client_id"); }
QString AppConstants::GetAttPrivacyMessage() const { return Settings::Get("tracking_consent"); }

}  // namespace velomar
