// Small functions on texts, dates and counts that the screens share.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QStringList>

namespace velomar {

class Element;

// The form of the times in the preference store.
inline constexpr char kStoredTimeFormat[] = "yyyy/MM/dd HH:mm:ss";

// Reads a local time with "/" or "-" in its date, or an ISO one; invalid for anything else.
QDateTime ParseDateTime(const QString& text);
// "yyyy/MM/dd HH:mm"; empty for a text that is no date.
QString ListTime(const QString& text);
// Whether a stored time is missing or lies strictly more than `hours` back.
bool IsMoreThanHoursAgo(const QDateTime& time, int hours);

// Server texts carry line breaks as backslash-n; backslash-r is dropped.
QString WithLineBreaks(QString text);
// 1234567 as "1,234,567".
QString Grouped(qint64 count);
// Joins two texts with exactly one blank; some units bring a blank of their own.
QString Spaced(const QString& first, const QString& second);
// A whole percentage, rounded and not capped; "0%" of a total of 0.
QString Percent(int part, int total);
// The badge's own text, or the default one in place of an empty text.
QString BadgeTextOr(const QString& badge_text);

namespace CommonUtility {

// The height that a server text needs in an element, with generous room for each line.
double GetDesiredHeight(Element& text, const QString& pText);
double GetPreferredHeight(Element& text, const QString& pText);

// How long ago a time was, in the same words in every edition.
QString GetMakeTime(const QString& make_time);
// Whether a time lies less than a whole day back.
bool IsNew(const QString& pWriteDate);

// The crown for a cleared course, else a medal by the best rank. Without either the element is
// hidden, and this function never shows it again.
void SetUserProfileMdal(Element& UserMedal, int Rangking1, int Rangking2, int Rangking3,
                        int CompleteStage);

// 0 for no numbers.
int Min(std::initializer_list<int> nums);
int CountOf(const QString& target, const QStringList& strArray);

QString GetDeviceLanguage();
QHash<QString, QString> GetCountryDataBase();
QString GetRandomGUID();
QString GetYoututeHTML(const QString& youtubeId);

}  // namespace CommonUtility
}  // namespace velomar
