#include "platform/ui/line_breaks.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>
#include <memory>

namespace velomar::LineBreaks {
namespace {

enum class Kind {
  Hiragana,
  Katakana,
  Kanji,
  Hangul,
  Digit,
  Latin,
  Blank,
  Opening,
  Closing,
  Stop,
  Other
};

// Marks that no line starts with: closing brackets and quotes, stops, small kana, the long vowel
// mark and the marks that repeat the character before them.
constexpr char16_t kNoLineStart[] =
    u"、。，．・：；？！‼⁇⁈⁉）」』】〕〉》〗〙〛］｝’”»〟｠)]},.!?:;%％"
    u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    u"ーゝゞヽヾ々〻…‥〜～゛゜ｧｨｩｪｫｯｬｭｮｰ";
// Marks that no line ends with: the openings, and the wave dash, which binds what follows it to
// what stands before it: 4〜10, 「〜人」.
constexpr char16_t kNoLineEnd[] = u"（「『【〔〈《〖〘〚［｛‘“«〝｟([{〜～";
// After these a line may end whatever follows, but for the marks above.
constexpr char16_t kStops[] = u"、。，．・：；？！!?";
// The particles that end a phrase after a word of one kanji; any other single kana between two
// kanji is part of one word, as in 引き継ぐ or 飲み物.
constexpr char16_t kParticles[] = u"がのをにはとでへもや";
// Of those, the ones that a line may end after inside a run of kana. で and と begin words as often
// as they end them: まだ|できない, その|ときに, ひと|こと.
constexpr char16_t kRunParticles[] = u"がのをにはへも";
// Kanji that end the word of kana before them rather than begin one: ひらがな語, おためし版.
constexpr char16_t kSuffixes[] = u"中用語字行済的性式化版製風様率名";
// Kana that begin the word of kanji after them: お手本, ご注文, やり直す.
constexpr std::u16string_view kPrefixes[] = {u"お", u"ご", u"やり"};

bool IsIn(std::u16string_view set, QChar c) { return set.find(c.unicode()) != set.npos; }

Kind KindOf(QChar c) {
  const char16_t u = c.unicode();
  if (IsIn(kNoLineEnd, c)) return Kind::Opening;
  if (IsIn(kStops, c)) return Kind::Stop;
  if (c.isSpace()) return Kind::Blank;
  if (u >= 0x3041 && u <= 0x309F) return Kind::Hiragana;
  if ((u >= 0x30A0 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) || (u >= 0xFF66 && u <= 0xFF9F))
    return Kind::Katakana;
  if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) ||
      (u >= 0xF900 && u <= 0xFAFF) || u == u'々' || u == u'〆' || u == u'〇')
    return Kind::Kanji;
  if ((u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x11FF) || (u >= 0x3130 && u <= 0x318F))
    return Kind::Hangul;
  if (IsIn(kNoLineStart, c)) return Kind::Closing;
  if (c.isDigit()) return Kind::Digit;
  if (c.isLetter() || c.isMark()) return Kind::Latin;
  return Kind::Other;
}

bool IsKana(Kind kind) { return kind == Kind::Hiragana || kind == Kind::Katakana; }
bool IsJapanese(Kind kind) { return IsKana(kind) || kind == Kind::Kanji; }

QStringView ViewOf(std::u16string_view text) { return {text.data(), qsizetype(text.size())}; }

// Whether a prefix that a kanji follows begins at `at`.
bool PrefixBeginsAt(QStringView text, qsizetype at) {
  for (const std::u16string_view prefix : kPrefixes) {
    const qsizetype after = at + qsizetype(prefix.size());
    if (after < text.size() && text.sliced(at).startsWith(ViewOf(prefix)) &&
        KindOf(text[after]) == Kind::Kanji)
      return true;
  }
  return false;
}

// Whether the kana before `at` is a particle after a word of another script, which ends the
// phrase though kana follow: 準備が|まだ, コインが|もらえる. Of the verbs whose kanji a が follows,
// as in 上がる, the next kana tells.
bool EndsParticle(QStringView text, qsizetype at) {
  if (at < 2 || !IsIn(kRunParticles, text[at - 1])) return false;
  const Kind word = KindOf(text[at - 2]);
  if (word != Kind::Kanji && word != Kind::Katakana && word != Kind::Digit && word != Kind::Latin)
    return false;
  return !(text[at - 1] == u'が' && word == Kind::Kanji && IsIn(u"らりるれろ", text[at]));
}

bool MayEndBetween(QStringView text, qsizetype at) {
  const QChar before = text[at - 1], after = text[at];
  if (IsIn(kNoLineStart, after) || IsIn(kNoLineEnd, before)) return false;
  const Kind a = KindOf(before), b = KindOf(after);
  if (a == Kind::Blank) return b != Kind::Blank;
  if (b == Kind::Blank) return false;
  if (b == Kind::Opening) return true;
  if (a == Kind::Stop) return true;
  // A particle belongs to the quote before it: 「来る」と.
  if (a == Kind::Closing) return b != Kind::Hiragana;
  if (a == Kind::Hiragana && PrefixBeginsAt(text, at)) return true;
  if (a == Kind::Hiragana && b == Kind::Hiragana && EndsParticle(text, at)) return true;
  if (a == b) return false;
  switch (a) {
    case Kind::Hiragana:
      if (b != Kind::Kanji) return b != Kind::Closing;
      if (IsIn(kSuffixes, after)) return false;
      for (const std::u16string_view prefix : kPrefixes) {
        if (text.first(at).endsWith(ViewOf(prefix))) return false;
      }
      // Okurigana: one kana between two kanji that is no particle.
      return !(at >= 2 && KindOf(text[at - 2]) == Kind::Kanji && !IsIn(kParticles, before));
    // A word of katakana and the kanji after it make one: バナー広告, ローマ字.
    case Kind::Katakana: return b != Kind::Kanji && b != Kind::Hiragana && b != Kind::Digit;
    case Kind::Kanji: return b != Kind::Hiragana && b != Kind::Digit;
    // Counters and particles stay with the number or the word before them: 5問, Velomarは.
    case Kind::Digit: return false;
    case Kind::Latin:
    case Kind::Hangul:
      return b != Kind::Hiragana && b != Kind::Latin && b != Kind::Digit && b != Kind::Other;
    default: return true;
  }
}

}  // namespace

bool HoldsJapanese(QStringView text) {
  for (const QChar c : text) {
    if (IsJapanese(KindOf(c))) return true;
  }
  return false;
}

std::vector<bool> PhraseEnds(QStringView text) {
  std::vector<bool> ends(text.size() + 1, false);
  for (qsizetype at = 1; at < text.size(); ++at) ends[at] = MayEndBetween(text, at);
  ends[text.size()] = true;
  return ends;
}

bool MayEndInsidePhrase(QStringView text, qsizetype at) {
  if (at <= 0 || at >= text.size()) return false;
  const QChar before = text[at - 1], after = text[at];
  if (before.isHighSurrogate() || after.isMark() || after.unicode() == 0x200D ||
      before.unicode() == 0x200D || (after.unicode() >= 0xFE00 && after.unicode() <= 0xFE0F))
    return false;
  return !IsIn(kNoLineStart, after) && !IsIn(kNoLineEnd, before) && !after.isSpace();
}

namespace {

// Where a line that starts at `from` ends inside the phrase that ends at `to` and is too long for
// it: after a particle within a run of kana or after a closing mark, else between the characters
// that fit, leaving more than a kana and a stop to the next line where it can, else after the first
// character.
template <typename Fits>
qsizetype EndInsidePhrase(QStringView text, qsizetype from, qsizetype to, const Fits& fits) {
  constexpr qsizetype kShortestRest = 3;
  qsizetype after_particle = -1, leaving_more = -1, any = -1;
  for (qsizetype at = from + 1; at < to; ++at) {
    if (!MayEndInsidePhrase(text, at)) continue;
    if (any >= 0 && !fits(from, at)) break;
    any = at;
    if (to - at >= kShortestRest) leaving_more = at;
    const Kind before = KindOf(text[at - 1]);
    if ((IsIn(kRunParticles, text[at - 1]) && KindOf(text[at]) == Kind::Hiragana) ||
        before == Kind::Closing || before == Kind::Stop)
      after_particle = at;
  }
  if (after_particle > from + 1) return after_particle;
  if (leaving_more > from) return leaving_more;
  return any > 0 ? any : to;
}

bool IsLineBreak(QChar c) {
  return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Where each position of the text stands on one unbroken line per paragraph, and how tall each
// paragraph's line is. Finding a place in a laid out line costs as much as the line is long, so the
// text is laid out in pieces of a bounded length, each after the one before.
class Positions {
 public:
  Positions(QStringView text, const QFont& font)
      : piece_of_(text.size() + 1), x_(text.size() + 1, std::nan("")) {
    constexpr qsizetype kPiece = 64;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    double x = 0;
    for (qsizetype from = 0, paragraph = 0; from <= text.size();) {
      if (from == paragraph) heights_.push_back(0);
      if (from == text.size() || IsLineBreak(text[from])) {
        // An empty line is as tall as the font.
        if (from == paragraph) heights_.back() = std::ceil(QFontMetricsF(font).height());
        // The end of a paragraph: an empty piece where the last one ended.
        piece_of_[from] = pieces_.size();
        pieces_.push_back({nullptr, from, x});
        x = 0;
        paragraph = ++from;
        continue;
      }
      qsizetype to = from;
      while (to < text.size() && to - from < kPiece && !IsLineBreak(text[to])) ++to;
      // Not inside a character, nor between a letter and its marks.
      while (to < text.size() && to > from + 1 && !IsLineBreak(text[to]) &&
             (text[to - 1].isHighSurrogate() || text[to].isMark()))
        --to;
      auto layout = std::make_unique<QTextLayout>(text.sliced(from, to - from).toString(), font);
      layout->setTextOption(option);
      layout->beginLayout();
      QTextLine line = layout->createLine();
      line.setLineWidth(1e9);
      layout->endLayout();
      heights_.back() = std::max(heights_.back(), std::ceil(line.height()));
      for (qsizetype at = from; at < to; ++at) piece_of_[at] = pieces_.size();
      pieces_.push_back({std::move(layout), from, x});
      x += line.cursorToX(int(to - from));
      from = to;
    }
  }

  double X(qsizetype at) const {
    double& x = x_[size_t(at)];
    if (!std::isnan(x)) return x;
    const Piece& piece = pieces_[piece_of_[size_t(at)]];
    int cursor = int(at - piece.from);
    x = piece.x + (piece.layout ? piece.layout->lineAt(0).cursorToX(&cursor) : 0);
    return x;
  }
  // Of the paragraphs, in their order.
  double Height(size_t paragraph) const { return heights_[paragraph]; }

 private:
  struct Piece {
    std::unique_ptr<QTextLayout> layout;
    qsizetype from;
    double x;
  };
  std::vector<Piece> pieces_;
  std::vector<size_t> piece_of_;
  std::vector<double> heights_;
  mutable std::vector<double> x_;  // Of the positions looked at so far, else NaN.
};

}  // namespace

std::vector<qsizetype> LineEnds(QStringView text, const QFont& font, double width,
                                bool* inside_phrase, double* most_height) {
  if (inside_phrase) *inside_phrase = false;
  if (most_height) *most_height = 0;
  std::vector<qsizetype> line_ends;
  if (text.isEmpty() || width <= 0) return line_ends;
  const Positions positions(text, font);
  const auto x = [&](qsizetype at) { return positions.X(at); };
  // A glyph that sits against the line's end may lose its kerning there, so a line is filled a
  // little short of the box.
  const double room = width - 0.05 * font.pixelSize();
  const auto fits = [&](qsizetype from, qsizetype to) {
    while (to > from && text[to - 1].isSpace()) --to;
    return x(to) - x(from) <= room;
  };

  // Found once a paragraph is longer than its line.
  std::vector<bool> ends;
  qsizetype from = 0;
  for (size_t paragraph = 0; from < text.size(); ++paragraph) {
    const size_t ended = line_ends.size();
    qsizetype paragraph_end = from;
    while (paragraph_end < text.size() && !IsLineBreak(text[paragraph_end])) ++paragraph_end;
    bool rest_fits = fits(from, paragraph_end);
    if (!rest_fits && ends.empty()) ends = PhraseEnds(text);
    qsizetype fitting = -1;
    for (qsizetype at = from + 1; at <= paragraph_end && !rest_fits; ++at) {
      if (at < paragraph_end && !ends[at]) continue;
      if (fits(from, at)) {
        fitting = at;
        continue;
      }
      qsizetype end = fitting;
      if (end < 0) {
        end = EndInsidePhrase(text, from, at, fits);
        if (inside_phrase && end < paragraph_end) *inside_phrase = true;
      }
      if (end >= paragraph_end) break;
      line_ends.push_back(end);
      from = end;
      fitting = -1;
      at = from;
      rest_fits = fits(from, paragraph_end);
    }
    if (most_height)
      *most_height += positions.Height(paragraph) * double(line_ends.size() - ended + 1);
    from = paragraph_end + 1;
  }
  return line_ends;
}

}  // namespace velomar::LineBreaks
