#include "platform/ui/text_node.h"

#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextLayout>
#include <cmath>

#include "platform/ui/fonts.h"
#include "platform/ui/line_breaks.h"

namespace velomar {
namespace {

// Noto's lines are airy to begin with, so only this share of any extra spacing is added.
constexpr double kSpacingShare = 0.35;

QString Escaped(QStringView text) {
  return text.toString().toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
}

// The text with a line separator at each of `ends`.
QString WithLineEnds(QStringView text, const std::vector<qsizetype>& ends) {
  if (ends.empty()) return text.toString();
  QString laid;
  laid.reserve(text.size() + qsizetype(ends.size()));
  qsizetype done = 0;
  for (const qsizetype end : ends) {
    laid += text.sliced(done, end - done);
    laid += QChar::LineSeparator;
    done = end;
  }
  laid += text.sliced(done);
  return laid;
}

}  // namespace

QStringView ShownPart(QStringView text) {
  if (text.size() <= kLongestShownText) return text;
  qsizetype end = kLongestShownText;
  // Not between the two halves of a character beyond the first plane.
  if (text[end - 1].isHighSurrogate()) --end;
  return text.first(end);
}

TextNode::TextNode(QQuickItem* parent) : Node(parent) {
  connect(this, &TextNode::shownFontChanged, this, &TextNode::LayOut);
  connect(this, &TextNode::fontChanged, this, [this] { Unshrink(true); });
  connect(this, &TextNode::layoutChanged, this, [this] {
    LayOut();
    FitHeight();
    Unshrink();
  });
}

void TextNode::SetView(QQuickItem* view) {
  if (view_) disconnect(view_, nullptr, this, nullptr);
  view_ = view;
  // A text item tells of each new layout by its content size.
  if (view_) {
    connect(view_, SIGNAL(contentSizeChanged()), this, SLOT(Refit()));
    connect(view_, SIGNAL(implicitHeightChanged()), this, SLOT(FitHeight()));
  }
  LayOut();
  FitHeight();
  Refit();
}

QSizeF TextNode::ContentSize() const {
  return {view_->property("contentWidth").toDouble(), view_->property("contentHeight").toDouble()};
}

bool TextNode::Overflows() const {
  // The view shrinks a text for any overflow at all.
  constexpr double kSlack = 0.5;
  const QSizeF content = ContentSize();
  // A phrase that is longer than its line is shown smaller before it is parted.
  return content.width() > width() + kSlack || content.height() > height() + kSlack ||
         breaks_phrase_;
}

void TextNode::Refit() {
  // The view is made and laid out first.
  if (!isComponentComplete() || !view_ || grows_ || shrinks_ || fitting_ || text_.isEmpty() ||
      width() <= 0 || height() <= 0)
    return;
  // The lines that this node ends were fitted to the box as they were laid out.
  if (EndsLines() || !Overflows()) return;
  // A line stays one line as it shrinks; more lines may wrap anew at each size.
  if (view_->property("lineCount").toInt() > 1) {
    shrinks_ = true;
    emit shrinksChanged();
    // The view would shrink the text only when it is next polished, after the frame has begun.
    QMetaObject::invokeMethod(view_, "forceLayout");
    return;
  }
  // A line grows with its font, so the size that fits lies next to the share of the box that it
  // takes; each try below that is one more layout.
  const QSizeF content = ContentSize();
  const int now = fitted_size_ > 0 ? fitted_size_ : font_size_;
  const double share = std::min(width() / content.width(), height() / content.height());
  const QScopedValueRollback guard(fitting_, true);
  for (int size = std::min(now - 1, int(now * share) + 1); size >= kSmallestFontSize; --size) {
    fitted_size_ = size;
    emit shownFontChanged();
    if (!Overflows()) return;
  }
}

void TextNode::Unshrink(bool font_changed) {
  {
    // The view lays the text out again as it takes the change; what fits is looked at after, for
    // a binding cannot take a new value while it is giving one.
    const QScopedValueRollback guard(fitting_, true);
    if (shrinks_) {
      shrinks_ = false;
      emit shrinksChanged();
      QMetaObject::invokeMethod(view_, "forceLayout");
    }
    if (fitted_size_ > 0 || font_changed) {
      fitted_size_ = 0;
      emit shownFontChanged();
    }
  }
  Refit();
}

void TextNode::FitHeight() {
  if (isComponentComplete() && view_ && grows_) {
    Resize({size().width(), std::ceil(view_->implicitHeight())});
  }
}

void TextNode::componentComplete() {
  Node::componentComplete();
  LayOut();
  FitHeight();
  Refit();
}

void TextNode::geometryChange(const QRectF& now, const QRectF& before) {
  const bool was_smaller = IsSmaller();
  Node::geometryChange(now, before);
  if (now.size() == before.size()) return;
  // The box's height tells how small the lines that this node ends must be.
  if (now.width() != before.width() || EndsLines()) LayOut();
  // In a larger box a smaller text may fit at its own size again.
  if (was_smaller && (now.width() > before.width() || now.height() > before.height())) {
    Unshrink();
  } else {
    Refit();
  }
}

QString TextNode::ShownText(const QString& text) {
  const QStringView part = ShownPart(text);
  return part.size() == text.size() ? text : part.toString() + QChar(0x2026);
}

QString TextNode::shown() const { return ShownText(text_); }

QFont TextNode::FontOf(int size, bool bold) {
  QFont font(AppFonts::Families());
  font.setPixelSize(std::max(size, 1));
  font.setBold(bold);
  // Hinted widths would not survive the window's scale.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

double TextNode::lineHeight() const { return 1 + (line_spacing_ - 1) * kSpacingShare; }

void TextNode::Show(const QString& text, std::vector<Piece> pieces) {
  const QString markup = pieces.empty() ? QString() : Compose(pieces, ShownText(text), {});
  if (text == text_ && markup == markup_) return;
  // The view takes the text and its format one after the other. Emptying it in between keeps a
  // plain text from being read as markup even for that moment.
  if (markup.isEmpty() != markup_.isEmpty()) {
    text_.clear();
    markup_.clear();
    pieces_.clear();
    laid_out_.clear();
    emit laidOutChanged();
    emit textChanged();
  }
  text_ = text;
  markup_ = markup;
  pieces_ = std::move(pieces);
  japanese_ = LineBreaks::HoldsJapanese(ShownPart(text_));
  // A text that was shown smaller is first laid out as small; one at its own size fits already.
  const bool was_smaller = IsSmaller();
  LayOut();
  emit textChanged();
  if (was_smaller) Unshrink();
}

bool TextNode::Wraps() const {
  return view_ == nullptr || view_->property("wrapMode").toInt() != QTextOption::NoWrap;
}

void TextNode::LayOut() {
  // The view takes the fitted font below, which comes back here.
  if (laying_out_) return;
  const QScopedValueRollback guard(laying_out_, true);
  const QString shown_text = shown();
  std::vector<qsizetype> ends;
  breaks_phrase_ = false;
  if (EndsLines()) {
    // Fitted before the view draws the text at all, so that it never shows at a size that does not
    // fit.
    const int fitted = FitLines(shown_text, ends);
    if (fitted != fitted_size_) {
      fitted_size_ = fitted;
      emit shownFontChanged();
    }
  }
  const QString laid =
      markup_.isEmpty() ? WithLineEnds(shown_text, ends) : Compose(pieces_, shown_text, ends);
  if (laid == laid_out_) return;
  laid_out_ = laid;
  emit laidOutChanged();
}

int TextNode::FitLines(const QString& text, std::vector<qsizetype>& ends) {
  int tried = 0;
  const auto fits = [&](int size) {
    tried = size;
    const QFont font = FontOf(size, bold_);
    double most_height = 0;
    ends = LineBreaks::LineEnds(text, font, width(), &breaks_phrase_, &most_height);
    // Most texts have room to spare, and need not be laid out again to be measured.
    return grows_ || height() <= 0 ||
           (!breaks_phrase_ && (most_height * lineHeight() <= height() ||
                                MeasureLines(text, ends, font).height <= height()));
  };
  if (fits(font_size_) || font_size_ <= kSmallestFontSize) return 0;
  // A smaller font never takes more lines, so the largest size that fits is found by halves; the
  // smallest is taken where none fits.
  int fitting = kSmallestFontSize, failing = font_size_;
  while (failing - fitting > 1) {
    const int size = (fitting + failing) / 2;
    (fits(size) ? fitting : failing) = size;
  }
  if (tried != fitting) fits(fitting);
  return fitting;
}

QString TextNode::Compose(const std::vector<Piece>& pieces, QStringView shown,
                          const std::vector<qsizetype>& ends) {
  QString markup;
  auto end = ends.begin();
  for (const Piece& piece : pieces) {
    markup += piece.markup;
    qsizetype done = piece.from;
    for (; end != ends.end() && *end < piece.to; ++end) {
      if (*end < done) continue;
      markup += Escaped(shown.sliced(done, *end - done)) + "<br>";
      done = *end;
    }
    markup += Escaped(shown.sliced(done, piece.to - done));
  }
  return markup;
}

void TextNode::SetColouredText(const QString& tagged) {
  static const QRegularExpression tag("<color=(#[0-9a-fA-F]{6})[0-9a-fA-F]{0,2}>|</color>");
  const QString plain = QString(tagged).remove(tag);
  // Cutting the markup could cut a tag in two; a text that long is shown plain instead.
  if (plain.size() > kLongestShownText) return Show(plain, {});
  std::vector<Piece> pieces;
  QString before;
  qsizetype done = 0, plain_done = 0;
  for (const QRegularExpressionMatch& match : tag.globalMatch(tagged)) {
    const qsizetype length = match.capturedStart() - done;
    pieces.push_back({before, plain_done, plain_done + length});
    plain_done += length;
    before = match.hasCaptured(1) ? "<font color=\"" + match.captured(1) + "\">" : "</font>";
    done = match.capturedEnd();
  }
  pieces.push_back({before, plain_done, plain.size()});
  Show(plain, std::move(pieces));
}

void TextNode::SetLinkedText(const QString& text, std::function<void(QString)> on_link) {
  links_.clear();
  on_link_ = std::move(on_link);
  const QStringView part = ShownPart(text);
  std::vector<Piece> pieces;
  QString before;
  qsizetype done = 0;
  for (const QStringView link : FindLinks(part)) {
    const qsizetype start = link.data() - part.data();
    pieces.push_back({before, done, start});
    links_ << link.toString();
    pieces.push_back(
        {QString("<a href=\"%1\">").arg(links_.size() - 1), start, start + link.size()});
    before = "</a>";
    done = start + link.size();
  }
  pieces.push_back({before, done, part.size()});
  if (part.size() < text.size()) pieces.push_back({QChar(0x2026), part.size(), part.size()});
  Show(text, std::move(pieces));
}

std::vector<QStringView> FindLinks(QStringView text) {
  const auto is_printable_ascii = [](QChar c) { return c > u' ' && c <= u'~'; };
  std::vector<QStringView> links;
  qsizetype at = 0;
  while ((at = text.indexOf(u"http", at)) >= 0) {
    qsizetype end = at + 4;
    if (end < text.size() && text[end] == u's') ++end;
    if (!text.sliced(end).startsWith(u"://")) {
      at = end;
      continue;
    }
    const qsizetype host = end + 3;
    end = host;
    while (end < text.size() && is_printable_ascii(text[end])) ++end;
    // A dot with something before it and after it. Any address that begins inside the run ends
    // where it ends, so none is missed by going on behind it.
    const QStringView run = text.sliced(host, end - host);
    const qsizetype dot = run.size() > 2 ? run.sliced(1, run.size() - 2).indexOf(u'.') : -1;
    if (dot >= 0) links.push_back(text.sliced(at, end - at));
    at = std::max(end, at + 4);
  }
  return links;
}

void TextNode::activateLink(const QString& link) {
  if (const auto handler = on_link_) handler(links_.value(link.toInt()));
}

TextSize TextNode::Measure(const QString& text, int font_size) const {
  const QFont font = FontOf(font_size > 0 ? font_size : font_size_, bold_);
  const std::vector<qsizetype> ends = LineBreaks::HoldsJapanese(text)
                                          ? LineBreaks::LineEnds(text, font, width())
                                          : std::vector<qsizetype>();
  return MeasureLines(text, ends, font);
}

TextSize TextNode::MeasureLines(QStringView text, const std::vector<qsizetype>& ends,
                                const QFont& font) const {
  QTextLayout layout(WithLineEnds(text, ends).replace('\n', QChar::LineSeparator), font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);

  TextSize size;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width());
    size.height += std::ceil(line.height()) * lineHeight();
    ++size.lines;
  }
  layout.endLayout();
  return size;
}

}  // namespace velomar
