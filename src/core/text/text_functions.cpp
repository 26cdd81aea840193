/*
 * Formats dates, counts and texts for display and picks medal sprites and language codes. The
 * functions keep no state of their own; they read the clock, the device, AppConst or the language
 * table when called. Date texts go through ParseDateTime, and the functions that judge an age
 * share Since, which is negative for a time in the future.
 */
#include "core/text/text_functions.h"

#include <QLocale>

#include "core/settings/app_const.h"
#include "core/text/language_text.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/scene/element.h"
#include "platform/storage/crypto.h"

namespace velomar {
namespace {

using namespace std::chrono;

constexpr MessageCode kDefaultBadge{"083"};
constexpr int kMeasuringFontSize = 40;
constexpr int kLastRankWithMedal = 3;
constexpr int kLastRankWithPride = 30;

milliseconds Since(const QDateTime& time) { return milliseconds(time.msecsTo(Time::Now())); }

}  // namespace

QDateTime ParseDateTime(const QString& text) {
  // "2030/01/05 09:30:00" becomes "2030-01-05T09:30:00" and is read as local time. A text that
  // names its own offset is converted to local time at the end.
  return QDateTime::fromString(text.trimmed().replace('/', '-').replace(' ', 'T'), Qt::ISODate)
      .toLocalTime();
}

QString ListTime(const QString& text) { return ParseDateTime(text).toString("yyyy/MM/dd HH:mm"); }

bool IsMoreThanHoursAgo(const QDateTime& time, int hours) {
  // The parameter hides the chrono type of the same name, hence the full qualification.
  return !time.isValid() || Since(time) > std::chrono::hours(hours);
}

QString WithLineBreaks(QString text) { return text.remove("\\r").replace("\\n", "\n"); }

QString Grouped(qint64 count) { return QLocale(QLocale::English).toString(count); }

QString Spaced(const QString& first, const QString& second) {
  return first + ' ' + second.trimmed();
}

QString Percent(int part, int total) {
  // The 100.0 makes the division a floating-point one: 2 of 3 is 66.67 and gives "67%", where
  // whole numbers would cut it to 66.
  return Grouped(total == 0 ? 0 : qRound64(100.0 * part / total)) + '%';
}

QString BadgeTextOr(const QString& badge_text) {
  return badge_text.isEmpty() ? kDefaultBadge.Text() : badge_text;
}

namespace CommonUtility {

double GetDesiredHeight(Element& text, const QString& pText) {
  const TextSize size = text.MeasureText(pText, kMeasuringFontSize);
  const double line = text.MeasureText("あ", kMeasuringFontSize).height;
  // The escaped breaks are still plain characters when measured, so each is counted as a further
  // line. A height of 100 over 2 lines, with a line of 50 and one "\\n", gives 100 + 50 * (1 + 2)
  // = 250.
  return size.height + line * (CountOf(pText, {"\\n", "\\r"}) + size.lines);
}

double GetPreferredHeight(Element& text, const QString& pText) {
  return text.MeasureText(pText).height;
}

QString GetMakeTime(const QString& make_time) {
  const QDateTime time = ParseDateTime(make_time);
  if (!time.isValid()) return {};
  const milliseconds age = Since(time);
  // Units are cut, not rounded: 47 hours count as 1 day. Anything under a minute, and a time in
  // the future, falls through to the last text.
  if (age >= days(1)) return QString::number(floor<days>(age).count()) + " 日前";
  if (age >= hours(1)) return QString::number(floor<hours>(age).count()) + " 時間前";
  if (age >= minutes(1)) return QString::number(floor<minutes>(age).count()) + " 分前";
  return "たった今";
}

bool IsNew(const QString& pWriteDate) {
  const QDateTime time = ParseDateTime(pWriteDate);
  return time.isValid() && Since(time) < days(1);
}

void SetUserProfileMdal(Element& UserMedal, int Rangking1, int Rangking2, int Rangking3,
                        int CompleteStage) {
  const int total = AppConst->TOTAL_STATGE_COUNT;
  const int best = Min({Rangking1, Rangking2, Rangking3});
  // Without the test for a positive total, a total of 0 would give everyone the crown. Below it,
  // ranks 12, 2 and 40 have 2 as the best and show Medal2; a best of 4 to 30 shows Pride.
  if (total > 0 && CompleteStage >= total) {
    UserMedal.SetSprite("Character/crown");
  } else if (best <= kLastRankWithMedal) {
    UserMedal.SetSprite("Character/Medal" + QString::number(best));
  } else if (best <= kLastRankWithPride) {
    UserMedal.SetSprite("Character/Pride");
  } else {
    UserMedal.SetShown(false);
  }
}

int Min(std::initializer_list<int> nums) { return nums.size() == 0 ? 0 : std::min(nums); }

int CountOf(const QString& target, const QStringList& strArray) {
  qsizetype count = 0;
  for (const QString& text : strArray) {
    // A text found n times splits the target into n + 1 pieces. Empty texts are skipped, as they
    // would split between all characters.
    if (!text.isEmpty()) count += target.split(text).size() - 1;
  }
  return int(count);
}

QString GetDeviceLanguage() {
  switch (Device::SystemLanguage()) {
    case QLocale::Japanese: return "JPN";
    case QLocale::Korean: return "KOR";
    case QLocale::Chinese: return "CHN";
    default: return "ENG";
  }
}

QHash<QString, QString> GetCountryDataBase() { return {{"KOR", "KOREAN"}, {"JPN", "JAPANESE"}}; }

QString GetRandomGUID() {
  constexpr int kLength = 5;
  return Crypto::RandomUuid().first(kLength);
}

QString GetYoututeHTML(const QString& youtubeId) {
  return QString(R"(<iframe width="100%" height="100%" frameborder="0" src=")") +
         AppConst->GetVideoEmbedURL() + EscapeUrl(youtubeId) + R"("></iframe>)";
}

}  // namespace CommonUtility
}  // namespace velomar
