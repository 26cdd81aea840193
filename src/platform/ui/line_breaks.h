// Where the lines of a text that holds Japanese end. Japanese has no blanks between its words,
// and a layout that may end a line between any two of its characters cuts words in half, so such
// a text is broken here between phrases, into lines that the text item then lays out as given.
#pragma once

#include <QFont>
#include <QString>
#include <vector>

namespace velomar::LineBreaks {

// Kana or kanji anywhere in the text.
bool HoldsJapanese(QStringView text);

// For each position 0..size, whether a line may end before the character there: between
// phrases (a word with the kana that it carries), never inside a run of one script, never
// before a closing mark, a small kana or a long vowel mark, nor after an opening mark.
// Elsewhere a line ends after a blank, so that words of other scripts stay whole.
std::vector<bool> PhraseEnds(QStringView text);

// Whether a line that has to end inside a phrase may end before `at`: not inside a character,
// and by the same rules for marks and small kana.
bool MayEndInsidePhrase(QStringView text, qsizetype at);

// The positions at which a line ends so that each fits `width` in `font`, filled phrase by phrase;
// a phrase that is longer than a line ends a line between two of its characters. Line breaks in
// the text itself end lines too and are not listed. The cost is in step with the text's length.
// `inside_phrase`, if given, tells whether a line had to end inside a phrase; `most_height` the
// height that the lines take at most, each as tall as the tallest in its paragraph, in whole
// pixels.
std::vector<qsizetype> LineEnds(QStringView text, const QFont& font, double width,
                                bool* inside_phrase = nullptr, double* most_height = nullptr);

}  // namespace velomar::LineBreaks
