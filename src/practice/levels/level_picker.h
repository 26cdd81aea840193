// The level drop-down of the listening, video and my-words screens: one picker, with a filter each.
#pragma once

#include <span>

#include "core/controller/controller.h"

namespace velomar {

class Dropdown;

// A level that an edition leaves out of a picker.
struct HiddenLevel {
  const char* level_seq;
  const char* builder_id;
};

struct LevelFilter {
  std::span<const HiddenLevel> hidden;
  // Level 99 is offered only where its record enables it.
  bool guards_special_level = true;
  // A last option, "056", stands for level 0: every level at once.
  bool offers_every_level = false;
};

extern const LevelFilter kListeningLevels;
extern const LevelFilter kMovieLevels;
extern const LevelFilter kMyWordsLevels;

struct LevelOption {
  QString name;
  int level_seq = 0;

  bool operator==(const LevelOption&) const = default;
};

// The options that the open levels give in this edition, in the order of the level records.
std::vector<LevelOption> OfferedLevels(const Rows& levels, const LevelFilter& filter,
                                       const QString& builder_id);

class LevelPicker {
 public:
  explicit LevelPicker(const LevelFilter& filter) : filter_(filter) {}

  // Fetches the levels where the shared cache is stale, fills the picker, and asks for the first
  // option's level; later `chosen` runs again for each level the learner picks. It may be called
  // again, to start afresh.
  void Load(Controller& screen, Element& picker, std::function<void(int level_seq)> chosen);
  // The level of an option; 0 for none.
  int LevelAt(int option) const;
  int ChosenLevel() const;
  void SetEnabled(bool enabled);

 private:
  void Fill(const Rows& levels);

  const LevelFilter& filter_;
  QPointer<Dropdown> dropdown_;
  std::function<void(int level_seq)> chosen_;
  std::vector<LevelOption> Dropdown_Level_Dictionay_Cache;
};

}  // namespace velomar
