// The state behind Label.qml: a text that is plain unless the app itself marked it up.
#pragma once

#include <QFont>

#include "platform/scene/node.h"

namespace velomar {

// The web addresses in a text, in linear time: the scheme, then a run of printable ASCII that holds
// a dot between two of its characters.
std::vector<QStringView> FindLinks(QStringView text);

// Laying a text out costs time in step with its length, many times over while it shrinks to fit,
// so a text from outside is shown up to this length whatever it holds. The longest that the app
// itself shows, a post, is a thousand.
inline constexpr qsizetype kLongestShownText = 2000;
// The text as it is shown: whole up to kLongestShownText, else cut there and ended by an ellipsis.
QStringView ShownPart(QStringView text);

class TextNode : public Node {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ text WRITE SetText NOTIFY textChanged FINAL)
  // What the view lays out: the text, cut short where no box could show more.
  Q_PROPERTY(QString shown READ shown NOTIFY textChanged FINAL)
  // The same as styled text, with everything that came from outside escaped; empty while plain.
  Q_PROPERTY(QString markup READ markup NOTIFY textChanged FINAL)
  // What the view lays out: the shown text or its markup, where the lines of a text that holds
  // Japanese end between its phrases.
  Q_PROPERTY(QString laidOut READ laidOut NOTIFY laidOutChanged FINAL)
  Q_PROPERTY(int fontSize MEMBER font_size_ NOTIFY fontChanged FINAL)
  Q_PROPERTY(bool bold MEMBER bold_ NOTIFY fontChanged FINAL)
  // The font the text is shown in: its own, or a smaller one that a line shrinks to.
  Q_PROPERTY(QFont font READ font NOTIFY shownFontChanged FINAL)
  Q_PROPERTY(int align MEMBER align_ NOTIFY layoutChanged FINAL)
  Q_PROPERTY(double lineSpacing MEMBER line_spacing_ NOTIFY layoutChanged FINAL)
  Q_PROPERTY(double lineHeight READ lineHeight NOTIFY layoutChanged FINAL)
  // Takes the height that its text needs instead of shrinking the text.
  Q_PROPERTY(bool grows MEMBER grows_ NOTIFY layoutChanged FINAL)
  Q_PROPERTY(bool translated MEMBER translated_ FINAL)
  // The item that lays the text out. A text that overflows its box at its own size is shown
  // smaller: a line in the largest font size that fits, which it finds in a layout or two, and
  // more lines by the view's own shrinking, which lays the text out many times over.
  Q_PROPERTY(QQuickItem* view MEMBER view_ WRITE SetView FINAL)
  Q_PROPERTY(bool shrinks READ shrinks NOTIFY shrinksChanged FINAL)
  Q_PROPERTY(int smallestFontSize MEMBER kSmallestFontSize CONSTANT FINAL)

 public:
  explicit TextNode(QQuickItem* parent = nullptr);

  static QFont FontOf(int size, bool bold);

  const QString& text() const { return text_; }
  const QString& markup() const { return markup_; }
  const QString& laidOut() const { return laid_out_; }
  QString shown() const;
  QFont font() const { return FontOf(fitted_size_ > 0 ? fitted_size_ : font_size_, bold_); }
  double lineHeight() const;
  bool translated() const { return translated_; }
  bool shrinks() const { return shrinks_; }

  void SetText(const QString& text) { Show(text, {}); }
  void SetColouredText(const QString& tagged);
  void SetLinkedText(const QString& text, std::function<void(QString)> on_link);
  TextSize Measure(const QString& text, int font_size) const;

  Q_INVOKABLE double neededHeight() const { return Measure(shown(), 0).height; }
  Q_INVOKABLE void activateLink(const QString& link);

 signals:
  void textChanged();
  void laidOutChanged();
  void fontChanged();
  void layoutChanged();
  void shrinksChanged();
  void shownFontChanged();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  // A run of markup that the app built, then a run of the shown text, escaped.
  struct Piece {
    QString markup;
    qsizetype from = 0;
    qsizetype to = 0;
  };

  void Show(const QString& text, std::vector<Piece> pieces);
  // The pieces as markup, with a line break at each of `ends`.
  static QString ShownText(const QString& text);
  static QString Compose(const std::vector<Piece>& pieces, QStringView shown,
                         const std::vector<qsizetype>& ends);
  // Ends the lines of a text that holds Japanese for the box and the font it is shown in now.
  void LayOut();
  bool Wraps() const;
  void SetView(QQuickItem* view);
  QSizeF ContentSize() const;  // Of the text as the view laid it out.
  bool Overflows() const;
  // Shown smaller by a fit that followed the view's layout. The lines that this node ends are
  // fitted again each time they are laid out.
  bool IsSmaller() const { return shrinks_ || (fitted_size_ > 0 && !EndsLines()); }
  bool EndsLines() const { return japanese_ && Wraps(); }
  // Gives a text that grows the height that the view needs.
  Q_SLOT void FitHeight();
  // Makes a text that overflows smaller.
  Q_SLOT void Refit();
  // The font size at which the lines that this node ends fit the box with no phrase parted, 0 for
  // its own, or the smallest; `ends` gets the lines' ends at that size.
  int FitLines(const QString& text, std::vector<qsizetype>& ends);
  TextSize MeasureLines(QStringView text, const std::vector<qsizetype>& ends,
                        const QFont& font) const;
  // Lays the text out at its own size again, where it may fit now.
  void Unshrink(bool font_changed = false);

  static constexpr int kSmallestFontSize = 22;

  QString text_;
  QString markup_;
  std::vector<Piece> pieces_;  // Of the markup.
  QString laid_out_;
  bool japanese_ = false;
  bool breaks_phrase_ = false;  // Where a phrase is longer than a line.
  bool laying_out_ = false;
  QStringList links_;
  std::function<void(QString)> on_link_;
  int font_size_ = 44;
  bool bold_ = false;
  int align_ = Qt::AlignHCenter;
  double line_spacing_ = 1;
  bool grows_ = false;
  bool translated_ = false;
  QQuickItem* view_ = nullptr;
  int fitted_size_ = 0;  // Of a line that shrank, else 0.
  bool shrinks_ = false;
  bool fitting_ = false;  // While the view takes a size or a mode that Refit or Unshrink gave it.
};

// Gives the app's font to items that are no Label, such as text editors.
class Fonts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE static QFont regular(int size) { return TextNode::FontOf(size, false); }
};

}  // namespace velomar
