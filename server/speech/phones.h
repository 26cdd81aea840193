// Korean as the English acoustic model hears it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velomar::server {

// The ways to say one syllable, each a row of phones: "K AA M".
using Variants = std::vector<std::string>;

// One entry for each syllable of a text that Pronounce has respelt.
std::vector<Variants> PhonesOf(std::string_view sound);

}  // namespace velomar::server
