// The cipher of the enciphered preferences. It is deterministic, so a key name can be found again.
#pragma once

#include <QString>

namespace velomar::Enc {

QString EncryptString(const QString& sourceString);
// Empty for a text that this cipher did not make.
QString DecryptString(const QString& sourceString);

}  // namespace velomar::Enc
