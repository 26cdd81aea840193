// The cipher of the enciphered preferences. It is deterministic, so a key name can be found again.
#pragma once

#include <QString>

namespace velomar::Enc {

QString EncryptString(const QString& sourceString);
// Empty for a text that this cipher did not make.
QString DecryptString(const QString& sourceString);

// Whether the text has the shape of what this cipher makes, whichever password made it.
bool LooksEnciphered(const QString& text);
// Whether this run's password and salt made the text.
bool CanRead(const QString& text);

}  // namespace velomar::Enc
