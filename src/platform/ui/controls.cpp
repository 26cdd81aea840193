/*
 * Connects controllers with the QML items behind the controls. ScrollView and InputField keep no
 * copy of position or text but read and write the properties of their QML object, while Toggle and
 * Dropdown hold their own value and signal its changes. Scrolling goes through SetOffset, which
 * keeps the offset within Travel.
 */
#include "platform/ui/controls.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "platform/scene/scene.h"
#include "platform/ui/layouts.h"

namespace velomar {
namespace {

constexpr double kTallestList = 900;

// With nothing to scroll the fraction is 0, which avoids a division by zero.
double Fraction(double part, double whole) { return whole > 0 ? part / whole : 0; }

}  // namespace

// How far the content can move: 1500 of content in a view of 600 gives 900, and content smaller
// than the view gives 0.
QSizeF ScrollView::Travel() const {
  const QSizeF content(flickable_->property("contentWidth").toDouble(),
                       flickable_->property("contentHeight").toDouble());
  return (content - Self().Size()).expandedTo({0, 0});
}

QPointF ScrollView::Offset() const {
  return {flickable_->property("contentX").toDouble(), flickable_->property("contentY").toDouble()};
}

void ScrollView::SetOffset(QPointF offset) {
  flickable_->setProperty("contentX", std::clamp(offset.x(), 0.0, Travel().width()));
  flickable_->setProperty("contentY", std::clamp(offset.y(), 0.0, Travel().height()));
}

// The vertical axis is turned round: with a travel of 900, an offset of 225 gives 1 - 0.25 = 0.75.
// Content that fits gives 1, the top.
QPointF ScrollView::NormalizedPosition() const {
  return {Fraction(Offset().x(), Travel().width()), 1 - Fraction(Offset().y(), Travel().height())};
}

void ScrollView::SetNormalizedPosition(QPointF position) {
  SetOffset({position.x() * Travel().width(), (1 - position.y()) * Travel().height()});
}

void ScrollView::Reveal(const Element& element) {
  const QRectF wanted = element.node().mapRectToItem(&Self().node(), element.node().boundingRect());
  const double below = std::max(0.0, wanted.bottom() - Self().Size().height());
  // In a view 600 high, an element from 500 to 700 scrolls by 100. One that starts above the view
  // has a negative top and scrolls back by that much. For one taller than the view the smaller
  // value is its top, so its beginning is shown.
  SetOffset(Offset() + QPointF(0, std::min(wanted.top(), below)));
}

bool ScrollView::ScrollsHorizontally() const { return Travel().width() > 0; }
bool ScrollView::ScrollsVertically() const { return Travel().height() > 0; }

void ScrollView::cullRows() {
  if (IsDestroyed()) return;
  const QRectF view(Offset(), Self().Size());
  for (const Element* content : Self().Children()) {
    // Rows are looked for in stacks only; other content is left as it is.
    if (qobject_cast<Stack*>(&content->node()) == nullptr) continue;
    for (Node* row : Node::NodesBelow(content->node())) {
      // A row that merely touches the edge of the view is still drawn.
      row->SetCulled(row->y() > view.bottom() || row->y() + row->height() < view.top());
    }
  }
}

QString InputField::Text() const {
  // Committing moves the unfinished syllable into the editor's text, so it must come before the
  // read.
  if (editor_->property("inputMethodComposing").toBool()) QGuiApplication::inputMethod()->commit();
  return editor_->property("text").toString();
}

void InputField::SetText(const QString& text) { editor_->setProperty("text", text); }

void Toggle::SetOn(bool on) {
  // The new state is stored before the signal, so handlers already see it, and setting the same
  // state again raises nothing.
  if (std::exchange(on_, on) != on) emit valueChanged(on);
}

void Dropdown::SetOptions(const QStringList& options) {
  // The rows of an open list carry indices into the old options, so the list goes first.
  Close();
  options_ = options;
  value_ = 0;
  Self().SetText(options_.value(value_));
}

void Dropdown::SetValue(int value) {
  // The range is tested before the exchange, so a refused value leaves the current one in place.
  if (value < 0 || value >= options_.size() || std::exchange(value_, value) == value) return;
  Self().SetText(options_[value]);
  emit valueChanged(value);
}

void Dropdown::open() {
  // A list that is already open is not opened twice.
  if (list_ || options_.isEmpty()) return;
  list_ = &Scene::Overlay().Instantiate("Prefab/PickerList");
  list_->SetOnClick(this, [this] { Close(); });
  Element& rows = (*list_)["Options"];
  for (int index = 0; index < options_.size(); ++index) {
    Element& row = rows.Instantiate("Prefab/PickerOption");
    row.SetName("Option" + QString::number(index));
    row.SetText(options_[index]);
    row.SetShown("Tick", index == value_);
    row.SetOnClick(this, [this, index] {
      // The list is closed before valueChanged is raised, so a handler may open it again or set
      // new options.
      Close();
      SetValue(index);
    });
  }
  const QRectF button = Self().ScreenRect();
  Element& sheet = (*list_)["Sheet"];
  // The height is read after the rows were made; a list of 1200 gets a sheet of 900.
  sheet.SetSize({button.width(), std::min(rows.Size().height(), kTallestList)});
  // Below the button, but never past the bottom of the screen.
  sheet.SetPosition({button.left(), std::max(button.top(), sheet.Size().height())});
}

void Dropdown::Close() {
  // The pointer is emptied before Destroy, so closing again, also from OnDestroy, does nothing.
  if (const auto list = std::exchange(list_, nullptr)) list->Destroy();
}

}  // namespace velomar
