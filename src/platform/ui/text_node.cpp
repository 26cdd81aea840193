#include "platform/ui/text_node.h"

#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextLayout>
#include <cmath>

#include "platform/ui/fonts.h"

namespace velomar {
namespace {

// Noto's lines are airy to begin with, so only this share of any extra spacing is added.
constexpr double kSpacingShare = 0.35;

QString Escaped(QStringView text) {
  return text.toString().toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
}

// Rewrites `text` as markup: each match through `convert`, everything between escaped.
template <typename Convert>
QString MarkUp(const QString& text, const QRegularExpression& pattern, const Convert& convert) {
  QString markup;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
    markup += Escaped(QStringView(text).sliced(done, match.capturedStart() - done));
    markup += convert(match);
    done = match.capturedEnd();
  }
  return markup + Escaped(QStringView(text).sliced(done));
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
  connect(this, &TextNode::fontChanged, this, [this] { Unshrink(true); });
  connect(this, &TextNode::layoutChanged, this, [this] {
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
  return content.width() > width() + kSlack || content.height() > height() + kSlack;
}

void TextNode::Refit() {
  // The view is made and laid out first.
  if (!isComponentComplete() || !view_ || grows_ || shrinks_ || fitting_ || text_.isEmpty() ||
      width() <= 0 || height() <= 0)
    return;
  if (!Overflows()) return;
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
  FitHeight();
  Refit();
}

void TextNode::geometryChange(const QRectF& now, const QRectF& before) {
  const bool was_smaller = IsSmaller();
  Node::geometryChange(now, before);
  if (now.size() == before.size()) return;
  // In a larger box a smaller text may fit at its own size again.
  if (was_smaller && (now.width() > before.width() || now.height() > before.height())) {
    Unshrink();
  } else {
    Refit();
  }
}

QString TextNode::shown() const {
  const QStringView part = ShownPart(text_);
  return part.size() == text_.size() ? text_ : part.toString() + QChar(0x2026);
}

QFont TextNode::FontOf(int size, bool bold) {
  QFont font(AppFonts::Families());
  font.setPixelSize(std::max(size, 1));
  font.setBold(bold);
  // Hinted widths would not survive the window's scale.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

double TextNode::lineHeight() const { return 1 + (line_spacing_ - 1) * kSpacingShare; }

void TextNode::Show(const QString& text, const QString& markup) {
  if (text == text_ && markup == markup_) return;
  // The view takes the text and its format one after the other. Emptying it in between keeps a
  // plain text from being read as markup even for that moment.
  if (markup.isEmpty() != markup_.isEmpty()) {
    text_.clear();
    markup_.clear();
    emit textChanged();
  }
  text_ = text;
  markup_ = markup;
  // A text that was shown smaller is first laid out as small; one at its own size fits already.
  const bool was_smaller = IsSmaller();
  emit textChanged();
  if (was_smaller) Unshrink();
}

void TextNode::SetColouredText(const QString& tagged) {
  static const QRegularExpression tag("<color=(#[0-9a-fA-F]{6})[0-9a-fA-F]{0,2}>|</color>");
  const QString plain = QString(tagged).remove(tag);
  // Cutting the markup could cut a tag in two; a text that long is shown plain instead.
  if (plain.size() > kLongestShownText) return Show(plain, {});
  Show(plain, MarkUp(tagged, tag, [](const QRegularExpressionMatch& match) {
         return match.hasCaptured(1) ? "<font color=\"" + match.captured(1) + "\">" : "</font>";
       }));
}

void TextNode::SetLinkedText(const QString& text, std::function<void(QString)> on_link) {
  links_.clear();
  on_link_ = std::move(on_link);
  const QStringView part = ShownPart(text);
  QString markup;
  qsizetype done = 0;
  for (const QStringView link : FindLinks(part)) {
    const qsizetype start = link.data() - part.data();
    markup += Escaped(part.sliced(done, start - done));
    links_ << link.toString();
    markup += QString("<a href=\"%1\">").arg(links_.size() - 1) + Escaped(link) + "</a>";
    done = start + link.size();
  }
  markup += Escaped(part.sliced(done));
  if (part.size() < text.size()) markup += QChar(0x2026);
  Show(text, markup);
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
  QTextLayout layout(QString(text).replace('\n', QChar::LineSeparator),
                     FontOf(font_size > 0 ? font_size : font_size_, bold_));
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
