// Where the app's texts find their letters.
#pragma once

#include <QStringList>

namespace velomar::AppFonts {

// The families in which texts are set, in the order in which letters are looked for. The Japanese
// cut gives kanji their Japanese forms, and it holds all of Hangul too.
const QStringList& Families();

// Lets the system's font matching choose among the app's own fonts only, before the first text is
// set: matching among every installed font took about a seventh of a launch, for each size of
// letters anew. Does nothing where a font setup is given, or where the app's fonts are not where it
// expects them, and then every installed font is used, as before.
void UseOnlyTheAppsFonts();

}  // namespace velomar::AppFonts
