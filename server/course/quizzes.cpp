// The pages that ask. Each is checked to have exactly one right answer in every language.
#include <algorithm>

#include "server/course/page_reader.h"
#include "server/course/pronunciation.h"
#include "server/course/reading.h"

namespace velomar::server {
namespace {

constexpr size_t kChoices = 4;
constexpr size_t kMostLettersInQuiz = 9;
constexpr size_t kBubbles = 10;
constexpr size_t kLongestBubble = 9;  // A longer word reaches past the page's edge.

// The side of a phrase that a question gives or that its answer boxes show.
enum class Side { Hangul, Sound, Reading, Meaning, None };

// One row describes a whole quiz: the side its question gives and the side its boxes show. A new
// quiz of this form needs a row here and a shared title under the same keyword.
struct ChoiceQuiz {
  std::string_view keyword;
  PageKind kind;
  Side given;
  Side shown;
};

constexpr ChoiceQuiz kChoiceQuizzes[] = {
    {"pick-picture", PageKind::PictureQuiz, Side::Hangul, Side::Meaning},
    {"pick-letter", PageKind::PictureQuiz, Side::Reading, Side::None},
    {"hear-picture", PageKind::ListeningPictureQuiz, Side::Sound, Side::Hangul},
    {"hear-letter", PageKind::ListeningPictureQuiz, Side::Sound, Side::None},
    {"pick-meaning", PageKind::TextQuiz, Side::Hangul, Side::Meaning},
    {"pick-reading", PageKind::TextQuiz, Side::Hangul, Side::Reading},
    {"pick-korean", PageKind::TextQuiz, Side::Meaning, Side::Hangul},
    {"hear-korean", PageKind::ListeningTextQuiz, Side::Sound, Side::Hangul},
    {"hear-meaning", PageKind::ListeningTextQuiz, Side::Sound, Side::Meaning},
};

Text TextOf(const Phrase& phrase, Side side) {
  switch (side) {
    case Side::Hangul: return Text(phrase.hangul);
    case Side::Reading: return phrase.reading;
    case Side::Meaning: return phrase.meaning;
    // Sound and None have no text, so a listening quiz does not give away the answer in its title
    // and a letter quiz puts no words beside its pictures.
    default: return {};
  }
}

bool SameInSomeLanguage(const Text& first, const Text& second) {
  // One shared translation is enough to count as the same, because a learner in that language
  // would see two right answers.
  return std::ranges::any_of(
      kLanguages, [&](Language language) { return first[language] == second[language]; });
}

bool Alike(const Phrase& first, const Phrase& second, Side side) {
  switch (side) {
    // 개 and 게 count as alike here although their Hangul differs.
    case Side::Sound: return SoundAlike(first.sound, second.sound);
    case Side::None: return first.picture == second.picture;
    default: return SameInSomeLanguage(TextOf(first, side), TextOf(second, side));
  }
}

// Reads "a / *b / c / d", where the star marks the right one, and sets the page's answer.
std::vector<std::string> ReadChoices(const Outline& line, Page& page) {
  std::vector<std::string> choices = Split(line.value(), '/');
  const auto is_starred = [](const std::string& choice) { return choice.starts_with('*'); };
  if (choices.size() != kChoices || std::ranges::count_if(choices, is_starred) != 1) {
    line.Fail("write four choices and a star before the right one");
  }
  const auto right = std::ranges::find_if(choices, is_starred);
  right->erase(0, 1);
  // Answers count from 1, so a star on the second choice gives 2.
  page.answer = static_cast<int>(right - choices.begin()) + 1;
  // The star is already gone, so "*가" and "가" count as a repetition.
  if (std::set(choices.begin(), choices.end()).size() != kChoices)
    line.Fail("a choice is repeated");
  return choices;
}

// A syllable written as its letters, the missing one in brackets: "ㅁ[ㅏ]ㄴ".
class GappedSyllable {
 public:
  GappedSyllable(const std::string& text, const Outline& line) : letters_(FromUtf8(text)) {
    // The position of the opening bracket is also that of the missing letter once the brackets are
    // erased: "ㅁ[ㅏ]ㄴ" gives 1 in ㅁㅏㄴ.
    missing_ = letters_.find(U'[');
    std::erase_if(letters_, [](char32_t mark) { return IsOneOf(mark, U"[]"); });
    // Without a bracket the position is npos and fails the first test, which also keeps missing()
    // from reading past the end. The second test refuses letters that make no syllable.
    if (missing_ >= letters_.size() || With(missing()).empty()) {
      line.Fail("write \"" + text + "\" as a syllable's letters, the missing one in brackets");
    }
    // With the vowel under the initial, "ㅁㅜ[ㄴ]" is accepted and "[ㅁ]ㅜㄴ" is not.
    if (missing_ < 2 && letters_.size() == 3 && !StandsBeside(letters_[1])) {
      line.Fail("of three letters on top of each other, only the last can be missing");
    }
  }

  char32_t missing() const { return letters_[missing_]; }

  // The syllable that a pick makes, or an empty text.
  std::string With(char32_t pick) const {
    // Picks are tried on a copy. One of the wrong sort, such as a vowel in the place of the
    // initial, gives an empty text.
    std::u32string letters = letters_;
    letters[missing_] = pick;
    return SyllableOf(letters);
  }

  Text ReadingWith(char32_t pick) const { return ReadingOf(Pronounce(With(pick))); }

  Gap AsGap(int answer) const {
    // "ㅁ[ㅏ]ㄴ" leaves ㅁ and ㄴ as the two given parts. If the syllable has only two letters, the
    // second part is empty.
    const std::u32string given = std::u32string(letters_).erase(missing_, 1);
    return {ToUtf8(given.substr(0, 1)), ToUtf8(given.substr(1)), Position(), answer};
  }

 private:
  std::string Position() const {
    // The second letter is the vowel, whether it is given or missing. A missing initial gives "3"
    // beside the vowel and "1" above it, a vowel "4" beside and "2" below, and a final always "2".
    const bool beside = StandsBeside(letters_[1]);
    if (missing_ == 0) return beside ? "3" : "1";
    return missing_ == 1 && beside ? "4" : "2";
  }

  std::u32string letters_;
  size_t missing_ = 0;
};

// The sentence quiz keeps its ten words in the slots that other pages use otherwise.
void FillBubbles(std::vector<std::string> words, Page& page) {
  // Unused bubbles become empty texts. The three loops share one iterator, so the words run on
  // from texts to pictures to readings, and those slots together must not outnumber kBubbles.
  words.resize(kBubbles);
  auto word = words.begin();
  for (Text& slot : page.texts) slot = Text(*word++);
  for (std::string& slot : page.pictures) slot = *word++;
  for (Text& slot : page.readings) slot = Text(*word++);
}

}  // namespace

bool PageReader::ReadChoiceQuiz(Outline& line, Page& page) {
  const ChoiceQuiz* quiz = std::ranges::find(kChoiceQuizzes, line.keyword(), &ChoiceQuiz::keyword);
  // The page is still untouched here, so the caller can report the keyword as unknown.
  if (quiz == std::end(kChoiceQuizzes)) return false;
  page.kind = quiz->kind;
  const bool has_pictures =
      page.kind == PageKind::PictureQuiz || page.kind == PageKind::ListeningPictureQuiz;

  const std::vector<std::string> choices = ReadChoices(line, page);
  // ReadChoices has to run first because it sets the answer used here. Only the right choice must
  // have been taught; the others are looked up with Find.
  const Phrase right = Ask(choices[page.answer - 1], line);
  page.title = Title(line.keyword(), TextOf(right, quiz->given), line);
  if (quiz->given == Side::Sound) page.voices[0] = right.voice;

  for (size_t i = 0; i < kChoices; ++i) {
    Phrase choice = glossary_.Find(choices[i], line);
    // Letter quizzes show the Hangul itself as a tile, whatever picture the glossary holds for it.
    if (quiz->shown == Side::None) choice.picture = glossary_.PictureOf(choice.hangul);
    // A wrong choice must differ from the right one on both sides. If it matches the given side,
    // the question fits both; if it matches the shown side, the boxes look the same. With
    // "hear-korean", 게 beside a right 개 fails for its sound although the boxes differ.
    if (choice.hangul != right.hangul &&
        (Alike(choice, right, quiz->given) || Alike(choice, right, quiz->shown))) {
      line.Fail(choice.hangul + " would be as right as " + right.hangul);
    }
    const bool needs_meaning = quiz->given == Side::Meaning || quiz->shown == Side::Meaning;
    // Find also accepts an undefined syllable, which has no meaning to ask for or to show.
    if (needs_meaning && !glossary_.Defines(choice.hangul)) {
      line.Fail(choice.hangul + " has no meaning");
    }
    if (has_pictures && choice.picture.empty()) line.Fail(choice.hangul + " has no picture");
    page.texts[i] = TextOf(choice, quiz->shown);
    if (has_pictures) page.pictures[i] = choice.picture;
  }
  return true;
}

void PageReader::ReadOwnQuestion(Outline& line, Page& page) {
  page.title = line.Translations();
  // The choices come from a child line and are the same in every language. They are not looked up,
  // so they need neither a definition nor a slide that taught them.
  const std::vector<std::string> choices = ReadChoices(line.Take("of"), page);
  std::ranges::transform(choices, page.texts.begin(),
                         [](const std::string& choice) { return Text(choice); });
}

void PageReader::ReadCompositionQuiz(Outline& line, Page& page) {
  // The field must be cut off first, because the rest of the value is the letters: "ㅁ[ㅏ]ㄴ | ㅏ ㅓ ㅗ"
  // asks for one syllable and offers three letters.
  const std::vector<std::string> syllables = Split(line.TakeField(), ' ');
  std::u32string offered;
  for (const std::string& letter : Split(line.value(), ' ')) {
    page.letters.push_back({glossary_.Find(letter, line)});
    // One character is kept for each letter, in the same order as page.letters, so a position here
    // also counts into that list.
    offered += FromUtf8(letter)[0];
  }
  // The loop below writes one gap for each syllable, so the count has to be checked before it.
  if (syllables.empty() || syllables.size() > page.gaps.size()) {
    line.Fail("ask for one or two syllables");
  }
  if (offered.size() > kMostLettersInQuiz) line.Fail("too many letters to choose from");

  std::string word;
  for (size_t i = 0; i < syllables.size(); ++i) {
    const GappedSyllable syllable(syllables[i], line);
    const char32_t right = syllable.missing();
    page.readings[i] = syllable.ReadingWith(right);
    const auto fits = [&](char32_t pick) {
      // Picks are compared by reading, not by spelling. For "ㅁㅏ[ㄱ]" an offered ㅋ would fit as
      // well, since 맠 is also pronounced 막.
      return SameInSomeLanguage(syllable.ReadingWith(pick), page.readings[i]);
    };
    // The right letter needs its own test, because a count of one could come from another letter
    // with the same reading.
    if (!IsOneOf(right, offered) || std::ranges::count_if(offered, fits) != 1) {
      line.Fail("exactly one of the letters must give the reading of " + syllable.With(right));
    }
    // The phrase is not used. The call is there to fail when the letter is undefined or has not
    // been taught yet.
    Ask(ToUtf8(right), line);
    page.gaps[i] = syllable.AsGap(static_cast<int>(offered.find(right)) + 1);
    word += syllable.With(right);
  }
  page.answer = page.gaps[0].answer;
  // If the completed syllables form a defined word, it must have been taught, and the title gives
  // its meaning. Otherwise the general title is used, with nothing in its slot.
  page.title = glossary_.Defines(word) ? Title("fill-word", Ask(word, line).meaning, line)
                                       : Title("fill", {}, line);
}

void PageReader::ReadSentenceQuiz(Outline& line, Page& page) {
  const Phrase phrase = Ask(line.TakeField(), line);
  std::string sentence = phrase.hangul;
  // Erasing byte by byte cannot damage the Hangul, because in UTF-8 all bytes of a longer
  // character are above the ASCII range.
  std::erase_if(sentence, [](char mark) { return mark == '.' || mark == ',' || mark == '?'; });

  // The words of the sentence come first and the extra ones from the line follow. Three words and
  // four extras fill seven bubbles and leave three empty.
  const std::vector<std::string> words = Split(sentence + " " + line.value(), ' ');
  const auto too_long = [](const std::string& word) {
    // Characters are counted, not bytes, since a Hangul syllable takes three bytes in UTF-8.
    return FromUtf8(word).size() > kLongestBubble;
  };
  // This has to be checked before FillBubbles, whose resize would silently drop an eleventh word.
  if (words.size() > kBubbles || std::ranges::any_of(words, too_long)) {
    line.Fail("the words do not fit on the page");
  }
  page.title = Title(line.keyword(), phrase.meaning, line);
  // The stored sentence has lost its marks, as the bubbles have, while the voice still comes from
  // the full phrase.
  page.descriptions[1] = Text(sentence);
  page.voices[0] = phrase.voice;
  FillBubbles(words, page);
}

}  // namespace velomar::server
