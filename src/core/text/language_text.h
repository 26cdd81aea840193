// The text table of the edition's language.
#pragma once

#include <QString>

namespace velomar {
namespace LanguageText {

// Loads the downloaded language file, or the built-in one when that is missing or broken. A table
// that is loaded already stays as it is.
void SetLanguage();
bool IsSetup();
// Empty for an id that the table lacks.
QString GetDisplayText(const QString& pParms);
// The same from the built-in file, for the views on screen before the table is loaded.
QString GetBuiltText(const QString& id);
// Reads the built-in file now, rather than when the first view asks for a text.
void ReadBuiltIn();

}  // namespace LanguageText

// A message code under a name: constexpr MessageCode kPurchaseTitle{"032"}. It stands for its text
// wherever one is wanted.
struct MessageCode {
  const char* code;

  QString Text() const { return LanguageText::GetDisplayText(code); }
  operator QString() const { return Text(); }  // NOLINT(google-explicit-constructor)
};

inline constexpr MessageCode kRequestFailed{"E001"};
inline constexpr MessageCode kCoinsUnit{"012"};

}  // namespace velomar
