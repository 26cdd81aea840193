/*
 * Turns the fetched level records into drop-down options and reports the level behind each choice.
 * Load keeps the caller's callback, finds the drop-down and fetches the records; Fill then filters
 * them and stores the options, and the callback runs for the first one. Option positions in the
 * drop-down and in the stored list must match, because LevelAt maps a position straight to a level
 * number.
 */
#include "practice/levels/level_picker.h"

#include "core/settings/app_const.h"
#include "platform/ui/controls.h"
#include "study/map/level_list.h"

namespace velomar {
namespace {

constexpr char kJapanese[] = "jp.quorbex.velomar";
constexpr char kVietnamese[] = "vn.quorbex.velomar";
constexpr char kSpecialLevel[] = "99";
constexpr MessageCode kEveryLevel{"056"};
constexpr Rgb kOffGrey{195, 195, 195};

constexpr HiddenLevel kHiddenFromListening[] = {{"102", kJapanese}};
constexpr HiddenLevel kHiddenFromMovies[] = {
    {"100", kJapanese}, {"100", kVietnamese}, {"102", kJapanese}};

bool IsOffered(const Record& level, const LevelFilter& filter, const QString& builder_id) {
  if (level.Text("level_open_yn") != "Y") return false;
  const QString level_seq = level.Id("level_seq");
  // A filter that doesn't guard level 99, such as kMyWordsLevels, offers it on level_open_yn
  // alone.
  if (filter.guards_special_level && level_seq == kSpecialLevel &&
      level.Text("IsSpecialLevelEnable") != "1") {
    return false;
  }
  // An entry hides a level only when level and edition both match, so "100" can be missing from
  // one edition's movies and present in another's.
  return std::ranges::none_of(filter.hidden, [&](const HiddenLevel& hidden) {
    return level_seq == hidden.level_seq && builder_id == hidden.builder_id;
  });
}

}  // namespace

const LevelFilter kListeningLevels{.hidden = kHiddenFromListening, .offers_every_level = true};
const LevelFilter kMovieLevels{.hidden = kHiddenFromMovies};
const LevelFilter kMyWordsLevels{.guards_special_level = false};

std::vector<LevelOption> OfferedLevels(const Rows& levels, const LevelFilter& filter,
                                       const QString& builder_id) {
  std::vector<LevelOption> options;
  for (const Record& level : levels) {
    if (IsOffered(level, filter, builder_id))
      options.push_back({level.Text("level_name"), level.Number("level_seq")});
  }
  // Added after the filtering, so it is last and present even when no level is open. Open levels 3
  // and 5 give options 3, 5, 0.
  if (filter.offers_every_level) options.push_back({kEveryLevel, 0});
  return options;
}

void LevelPicker::Load(Controller& screen, Element& picker,
                       std::function<void(int level_seq)> chosen) {
  chosen_ = std::move(chosen);
  // The signal is connected once per drop-down. A repeated Load only replaces chosen_, which the
  // connected lambda reads at each change, so a choice never reports twice.
  if (!dropdown_) {
    dropdown_ = picker.Get<Dropdown>();
    if (!dropdown_) return;
    QObject::connect(dropdown_, &Dropdown::valueChanged, &screen,
                     [this](int option) { chosen_(LevelAt(option)); });
  }
  LoadLevels(screen, [this](const Rows& levels) {
    Fill(levels);
    // With no options at all this reports level 0.
    chosen_(LevelAt(0));
  });
}

void LevelPicker::Fill(const Rows& levels) {
  Dropdown_Level_Dictionay_Cache = OfferedLevels(levels, filter_, AppConst->BUILDER_ID);
  QStringList names;
  for (const LevelOption& option : Dropdown_Level_Dictionay_Cache) names << option.name;
  if (dropdown_) dropdown_->SetOptions(names);
}

int LevelPicker::LevelAt(int option) const {
  // Guards against a position outside the stored options, including any position before the first
  // Fill.
  if (option < 0 || option >= int(Dropdown_Level_Dictionay_Cache.size())) return 0;
  return Dropdown_Level_Dictionay_Cache[option].level_seq;
}

int LevelPicker::ChosenLevel() const { return LevelAt(dropdown_ ? dropdown_->Value() : 0); }

void LevelPicker::SetEnabled(bool enabled) {
  if (!dropdown_) return;
  dropdown_->Self().SetInteractable(enabled);
  dropdown_->Self().SetTint(enabled ? kWhite : kOffGrey);
}

}  // namespace velomar
