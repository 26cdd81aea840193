/*
 * Reads the course files from the top down into levels, stages, steps and pages. ReadLevels
 * defines the letters and reads the level file, whose stage lines name the files that ReadStage
 * opens; ReadStep then gives each page line to pages_. Each method takes its parts out of an
 * Outline, so the order of the calls matters, and ExpectAllTaken comes after the last of them. The
 * glossary and the claimed ids are shared by all the files.
 */
#include "server/course/course_reader.h"

namespace velomar::server {
namespace {

// The pages of step 402 are 40201, 40202 and so on.
constexpr int kPageIdsPerStep = 100;
// Keeps the page ids within an int: the highest step starts at 99,999,900.
constexpr int kHighestStepId = 999'999;

StepKind KindOf(const Outline& step) {
  if (step.keyword() == "lesson") return StepKind::Lesson;
  if (step.keyword() == "practice") return StepKind::Practice;
  if (step.keyword() == "quiz") return StepKind::Quiz;
  if (step.keyword() == "test") return StepKind::Test;
  // No return follows, so Fail must not come back.
  step.Fail("\"" + step.keyword() + "\" is not a kind of step");
}

// The pictures of places are built into the app.
std::string TakePlacePicture(Outline& line) { return "Place/" + line.TakeWord() + ".png"; }

std::string MapLink(Outline& line) {
  const std::string latitude = line.TakeWord();
  const std::string longitude = line.TakeWord();
  // The words are taken in order, so a missing latitude leaves the longitude empty too, and one
  // check covers both.
  if (longitude.empty()) line.Fail("write the latitude and the longitude");
  return "https://www.openstreetmap.org/?mlat=" + latitude + "&mlon=" + longitude + "&zoom=15";
}

// Counts from 1, so it must be asked before the new sibling is appended: with two in the list it
// gives 3.
int NextSort(const auto& siblings) { return static_cast<int>(siblings.size()) + 1; }

}  // namespace

// Members are built in the order of their declaration, so glossary_ and titles_ must be declared
// before pages_, which takes both.
CourseReader::CourseReader(const std::filesystem::path& folder)
    : folder_(folder),
      titles_(Outline::Read(folder / "titles.course")),
      pages_(glossary_, titles_) {
  titles_.ExpectAllTaken();
}

std::vector<Level> CourseReader::ReadLevels() {
  Outline letters = Outline::Read(folder_ / "letters.course");
  // Defined before any stage is read, so that the pages of every stage can use the letters.
  glossary_.Define(letters);
  letters.ExpectAllTaken();

  Outline file = Outline::Read(folder_ / "levels.course");
  std::vector<Level> levels;
  for (Outline* line : file.TakeAll("level")) levels.push_back(ReadLevel(*line));
  file.ExpectAllTaken();
  return levels;
}

Level CourseReader::ReadLevel(Outline& line) {
  // The initialisers run in the order written: the number leaves the line before the translations
  // are read.
  Level level{.id = Claim("level", line.TakeNumber(), line), .name = line.Translations()};
  Outline& city = line.Take("city");
  level.picture = TakePlacePicture(city);
  level.city_name = city.Translations();
  level.on_road = line.TakeOptional("road") != nullptr;
  level.item_id = line.TakeOptionalNumber("item");
  for (const Outline* file : line.TakeAll("stage")) {
    // Level and place are set before ReadStage runs, because it copies the level's id into each
    // step.
    Stage stage{.level_id = level.id, .sort = NextSort(level.stages)};
    ReadStage(file->value(), stage);
    level.stages.push_back(std::move(stage));
  }
  if (level.stages.empty()) line.Fail("a level needs a stage");
  return level;
}

void CourseReader::ReadStage(const std::string& file_name, Stage& stage) {
  Outline file = Outline::Read(folder_ / file_name);
  Outline& line = file.Take("stage");
  stage.id = Claim("stage", line.TakeNumber(), line);
  stage.name = line.Translations();
  Outline& place = line.Take("place");
  stage.picture = TakePlacePicture(place);
  stage.place_name = place.Translations();
  stage.map_link = MapLink(line.Take("map"));
  stage.bonus = line.TakeOptionalNumber("bonus");
  stage.price = line.TakeOptionalNumber("price");
  // A paid stage must name its item, and the claim keeps two stages from sharing one purchase. The
  // item of a free stage stays 0.
  if (stage.price > 0) stage.item_id = Claim("item", line.Take("item").TakeNumber(), line);

  // Must run before TakeRest, which hands over whatever is left in the file as steps.
  glossary_.Define(file);
  for (Outline* step_line : file.TakeRest()) {
    // Looks back at the step before, so a test fails the course only when another step follows it.
    if (!stage.steps.empty() && stage.steps.back().kind == StepKind::Test) {
      step_line->Fail("a test shows its score only as the last step of its stage");
    }
    Step step{.level_id = stage.level_id, .stage_id = stage.id, .sort = NextSort(stage.steps)};
    ReadStep(*step_line, step);
    stage.steps.push_back(std::move(step));
  }
  file.ExpectAllTaken();

  // Only a quiz page asks the server whether its stage is cleared.
  if (stage.steps.empty() || stage.steps.back().kind == StepKind::Lesson) {
    line.Fail("a stage must end in a quiz or a test");
  }
}

void CourseReader::ReadStep(Outline& line, Step& step) {
  step.kind = KindOf(line);
  step.id = Claim("step", line.TakeNumber(), line);
  // Checked before the multiplication below, which relies on it.
  if (step.id > kHighestStepId) line.Fail("the step's number is too high");
  step.name = line.Translations();
  step.description = line.Take("about").Translations();

  // For step 402 this is 40200, and the first page without an id of its own gets 40201. A page
  // with its own id does not move the counter: after it comes 40202.
  int counted_id = step.id * kPageIdsPerStep;
  for (Outline* page_line : line.TakeRest()) {
    const int own_id = page_line->TakeOptionalNumber("id");
    Page page{.id = Claim("page", own_id > 0 ? own_id : ++counted_id, *page_line),
              .level_id = step.level_id,
              .stage_id = step.stage_id,
              .step_id = step.id,
              .sort = NextSort(step.pages)};
    pages_.Read(*page_line, page);
    // True for both mismatches: a quiz page in a lesson, and a slide in any other step. Read has
    // to come first, because it sets the kind.
    if (IsQuiz(page.kind) == (step.kind == StepKind::Lesson)) {
      page_line->Fail("a lesson holds only slides, the other steps only quizzes");
    }
    step.pages.push_back(std::move(page));
  }

  if (step.pages.empty()) line.Fail("a step needs a page");
  // A step's card can show the progress of only one of the two kinds.
  if (step.Count(PageKind::VoicePractice) > 0 && step.Count(PageKind::Speaking) > 0) {
    line.Fail("\"repeat\" and \"speak\" pages cannot share a step");
  }
}

// Ids are unique per thing, across all files of one reader: a stage 5 and a step 5 can stand side
// by side, two steps 5 cannot. The line serves only to place the error.
int CourseReader::Claim(std::string_view thing, int id, const Outline& line) {
  if (!claimed_.emplace(thing, id).second) {
    line.Fail("another " + std::string(thing) + " has the id " + std::to_string(id));
  }
  return id;
}

}  // namespace velomar::server
