/*
 * Builds a separate fontconfig setup from the XML held in memory and makes it current only when it
 * contains the expected families. Fontconfig lets an accept rule win over a reject rule, so the
 * broad reject patterns drop just the fonts that no accept pattern names. When a step fails, the
 * current setup stays untouched.
 */
#include "platform/ui/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace velomar::AppFonts {
namespace {

// Where the system keeps the families.
constexpr char kSetup[] = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <acceptfont>
      <glob>/usr/share/fonts/truetype/noto/NotoSans-*</glob>
      <glob>/usr/share/fonts/opentype/noto/NotoSansCJK-*</glob>
      <glob>/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf</glob>
    </acceptfont>
    <rejectfont>
      <glob>*.ttf</glob><glob>*.ttc</glob><glob>*.otf</glob><glob>*.otc</glob>
      <glob>*.pfb</glob><glob>*.pcf.gz</glob><glob>*.woff</glob><glob>*.woff2</glob>
    </rejectfont>
  </selectfont>
</fontconfig>
)";

// Needs a setup whose fonts have been built. One missing family is enough for false.
bool HoldsEveryFamily(FcConfig* config) {
  QSet<QString> found;
  if (const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem)) {
    for (int index = 0; index < fonts->nfont; ++index) {
      FcChar8* family = nullptr;
      // A font can carry several family names, for example in different languages, so the index
      // runs until there is no further match.
      for (int name = 0;
           FcPatternGetString(fonts->fonts[index], FC_FAMILY, name, &family) == FcResultMatch;
           ++name) {
        // The string belongs to the font's pattern and must not be freed; the set keeps a copy.
        found.insert(QString::fromUtf8(reinterpret_cast<const char*>(family)));
      }
    }
  }
  return std::ranges::all_of(Families(),
                             [&](const QString& family) { return found.contains(family); });
}

}  // namespace

const QStringList& Families() {
  static const QStringList families = {"Noto Sans", "Noto Sans CJK JP", "Noto Color Emoji"};
  return families;
}

void UseOnlyTheAppsFonts() {
  if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || qEnvironmentVariableIsSet("FONTCONFIG_PATH"))
    return;
  // The new setup has no effect on text until it is made current.
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return;
  // The order counts: parsing supplies the folders and rules, building scans the folders by them,
  // and only then are there families to check.
  const bool ready =
      FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kSetup), FcFalse) &&
      FcConfigBuildFonts(config) && HoldsEveryFamily(config);
  // The current setup holds a reference of its own.
  if (ready) FcConfigSetCurrent(config);
  // Gives up this function's own reference, which after a failure is the last one and frees the
  // setup.
  FcConfigDestroy(config);
}

}  // namespace velomar::AppFonts
