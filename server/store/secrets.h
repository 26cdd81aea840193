// Random secrets, and the digests under which they are stored.
#pragma once

#include <string>
#include <string_view>

namespace velomar::server {

// 256 bits from the secure random source, in hexadecimal.
std::string NewSecret();

// SHA-256 in hexadecimal. The secrets are random, so they need no salt.
std::string Digest(std::string_view secret);

// Eight capitals and digits, none of which looks like another. Deriving the code lets the server
// show it again to the device that asked for it without ever storing it.
std::string DerivePassCode(std::string_view device_key, std::string_view nonce);

}  // namespace velomar::server
