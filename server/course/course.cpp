/*
 * Holds the loaded course and answers look-ups in it. Load has a CourseReader read the files, and
 * the constructor then walks the tree once to fill flat lists and id maps with pointers into it.
 * Those pointers stay valid when a Course is moved, because a moved vector keeps its elements in
 * place, but a change to levels_ would break them.
 */
#include "server/course/course.h"

#include <algorithm>
#include <set>

#include "server/course/course_reader.h"

namespace velomar::server {
namespace {

// The long long key means that an id beyond the range of int is not found, instead of being cut
// down to a wrong one.
template <typename T>
const T* FindIn(const std::unordered_map<long long, const T*>& index, long long id) {
  const auto entry = index.find(id);
  return entry == index.end() ? nullptr : entry->second;
}

}  // namespace

int Step::Count(PageKind page_kind) const {
  return static_cast<int>(std::ranges::count(pages, page_kind, &Page::kind));
}

Course Course::Load(const std::filesystem::path& folder) {
  CourseReader reader(folder);
  // A statement of its own, so that media() is asked only after all files are read.
  std::vector<Level> levels = reader.ReadLevels();
  return Course(std::move(levels), reader.media());
}

std::filesystem::path Course::DefaultFolder() {
  // Drops the program's name and then its folder: /opt/x/bin/server gives /opt/x/course.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "course";
}

Course::Course(std::vector<Level> levels, Media media)
    : levels_(std::move(levels)), media_(std::move(media)) {
  // Walks the member, not the parameter, which has been moved from.
  for (const Level& level : levels_) {
    for (const Stage& stage : level.stages) {
      stages_.push_back(&stage);
      for (const Step& step : stage.steps) {
        steps_by_id_[step.id] = &step;
        for (const Page& page : step.pages) {
          pages_.push_back(&page);
          pages_by_id_[page.id] = &page;
        }
      }
    }
  }
}

const Level* Course::FindLevel(long long id) const {
  const auto level = std::ranges::find(levels_, id, &Level::id);
  return level == levels_.end() ? nullptr : &*level;
}

const Stage* Course::FindStage(long long id) const {
  const auto stage = std::ranges::find(stages_, id, &Stage::id);
  return stage == stages_.end() ? nullptr : *stage;
}

const Step* Course::FindStep(long long id) const { return FindIn(steps_by_id_, id); }

const Page* Course::FindPage(long long id) const { return FindIn(pages_by_id_, id); }

std::vector<Phrase> Course::SpokenPhrases() const {
  std::vector<Phrase> phrases;
  std::set<std::string> seen;
  for (const Page* page : pages_) {
    if (page->kind != PageKind::VoicePractice && page->kind != PageKind::Speaking) continue;
    // Pages of these two kinds must hold a phrase.
    const Phrase& phrase = page->phrases.front();
    // Compares the Hangul alone: of two phrases spelt alike, the first in the order of study
    // stays.
    if (seen.insert(phrase.hangul).second) phrases.push_back(phrase);
  }
  return phrases;
}

}  // namespace velomar::server
