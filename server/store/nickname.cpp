#include "server/store/nickname.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <stdexcept>

namespace velomar::server {
namespace {

struct Range {
  UChar32 first;
  UChar32 last;
};

constexpr bool In(const auto& ranges, UChar32 c) {
  return std::ranges::any_of(ranges, [c](Range r) { return r.first <= c && c <= r.last; });
}

// Controls, and the marks that turn the direction of the text that follows.
constexpr Range kControls[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x061C, 0x061C}, {0x200E, 0x200F},
    {0x2028, 0x202E}, {0x2066, 0x2069}, {0xFFF9, 0xFFFB},
};

// Characters with a picture that shows nothing: the blank Braille cell, and the stand-in for an
// embedded object, which fonts leave empty. The folding already leaves out those that take no
// room, such as zero-width spaces and joiners, Hangul fillers and variation selectors.
constexpr Range kEmptyPictures[] = {{0x2800, 0x2800}, {0xFFFC, 0xFFFC}};

bool Draws(UChar32 c) {
  switch (u_charType(c)) {
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_FORMAT_CHAR:
    case U_CONTROL_CHAR:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED: return false;
    default: return !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  }
}

const icu::Normalizer2& Folding() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
  if (U_FAILURE(status)) throw std::runtime_error("the Unicode folding data is missing");
  return *folding;
}

template <class Visit>
void EachCharacter(const icu::UnicodeString& text, Visit visit) {
  for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) visit(text.char32At(at));
}

}  // namespace

NameForm NameFormOf(std::string_view name) {
  static const icu::Normalizer2& folding = Folding();
  NameForm form;
  const icu::UnicodeString typed = icu::UnicodeString::fromUTF8(
      icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
  EachCharacter(typed,
                [&](UChar32 c) { form.has_controls = form.has_controls || In(kControls, c); });

  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString folded = folding.normalize(typed, status);
  if (U_FAILURE(status)) throw std::runtime_error("a nickname could not be folded");

  icu::UnicodeString key;
  bool blank_before = true;  // so that leading blanks go
  EachCharacter(folded, [&](UChar32 c) {
    if (u_isUWhiteSpace(c)) {
      if (!blank_before) key.append(UChar32{' '});
      blank_before = true;
    } else if (!In(kEmptyPictures, c)) {
      key.append(c);
      blank_before = false;
      if (Draws(c)) ++form.drawn;
    }
  });
  if (blank_before && !key.isEmpty()) key.truncate(key.length() - 1);
  key.toUTF8String(form.key);
  return form;
}

}  // namespace velomar::server
