// A scene object as controllers see it: named, placed on the canvas, carrying components.
#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <functional>
#include <vector>

namespace velomar {

class Component;
class Node;
class Texture;

struct Rgb {
  int red = 255;
  int green = 255;
  int blue = 255;

  bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb kWhite;

// Hidden panels wait here, far off screen.
inline constexpr double kParkingX = -300000;

enum class PointerEvent { Down, Up };

// The reasons for which an element takes no taps. Each is set and lifted on its own.
enum class TapLock { Pulse = 1, Voice = 2, Disabled = 4 };

enum class TextAlign { Left, Center, Right };

struct TextSize {
  double height = 0;
  int lines = 0;
};

class Element final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Every Node has one")

 public:
  explicit Element(Node& node) : node_(node) {}

  QString Name() const;
  void SetName(const QString& name);
  QString Tag() const;
  void SetTag(const QString& tag);

  // ---- The tree. Look-ups go depth first, include this element and skip destroyed ones.

  Element* Parent() const;
  std::vector<Element*> Children() const;
  // The same without making the parts that this view holds back.
  std::vector<Element*> ChildrenAsMade() const;
  // Whether this view still holds back parts that are made when it is first shown or looked into.
  bool HasUnmadeParts() const;
  std::vector<Element*> Subtree();
  // The same without making the parts that this view or views below hold back.
  std::vector<Element*> SubtreeAsMade();
  Element* Find(const QString& name);
  std::vector<Element*> FindAll(const QString& name);
  // For elements that the view must hold: a missing one is logged and a dummy stands in.
  Element& operator[](const QString& name);

  // Sibling order is drawing and hit order; the last sibling is in front.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  void SendToBack() { SetSiblingIndex(0); }

  // Copies a view template, such as "Prefab/StageCard" for StageCard.qml, as the last child.
  Element& Instantiate(const QString& path);
  // Runs `fill` once the parts that this view holds back are made: at once when there are none.
  // What a controller writes into its own parked view at start can wait so until it is needed.
  void WhenMade(Component* owner, std::function<void()> fill);
  // Takes this subtree out of sight and of all look-ups now, and frees it when the frame ends.
  void Destroy();
  void DestroyChildren(const QStringList& except = {});
  bool IsDestroyed() const { return destroyed_; }

  // ---- Components. `T` may be an interface that a component implements.

  const std::vector<Component*>& Components() const { return components_; }

  // A view that holds back components of its own makes them when none of the others matches.
  template <typename T>
  T* Get() const {
    for (Component* component : components_) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return MakeParts() ? Get<T>() : nullptr;
  }

  template <typename T>
  std::vector<T*> GetAllBelow() {
    std::vector<T*> matches;
    for (Element* element : Subtree()) {
      if (T* match = element->Get<T>()) matches.push_back(match);
    }
    return matches;
  }

  template <typename T>
  T* GetAbove() const {
    if (T* match = Get<T>()) return match;
    return Parent() ? Parent()->GetAbove<T>() : nullptr;
  }

  // The element's `T`, which is added now when the view was not built with one.
  template <typename T>
  T& Ensure() {
    if (T* existing = Get<T>()) return *existing;
    T* added = new T;  // Owned by this element from the next line on.
    AddAtRunTime(*added);
    return *added;
  }

  // ---- Place, in canvas units with y up, relative to the anchor in the parent.

  QPointF Position() const;
  void SetPosition(QPointF position);
  void SetX(double x) { SetPosition({x, Position().y()}); }
  void SetY(double y) { SetPosition({Position().x(), y}); }
  void MoveBy(double x, double y) { SetPosition(Position() + QPointF(x, y)); }

  QSizeF Size() const;
  void SetSize(QSizeF size);
  void SetWidth(double width) { SetSize({width, Size().height()}); }
  void SetHeight(double height) { SetSize({Size().width(), height}); }
  void Grow(double width, double height) { SetSize(Size() + QSizeF(width, height)); }

  double Scale() const;
  void SetScale(double scale);
  // Degrees, counter-clockwise.
  double Rotation() const;
  void SetRotation(double degrees);

  // Where the element lies on the screen, in pixels from the bottom left like the pointer.
  QRectF ScreenRect() const;

  // ---- Showing. Single elements are hidden by scale 0 and panels by parking them.

  bool IsShown() const { return Scale() != 0; }
  void SetShown(bool shown) { SetScale(shown ? 1 : 0); }
  void SetShown(const QString& name, bool shown) { (*this)[name].SetShown(shown); }

  void Open() { SetPosition({0, 0}); }
  void OpenInFront();
  void Park() { SetPosition({kParkingX, 0}); }
  bool IsOpen() const;

  // An inactive element is neither drawn nor hit, whatever its scale and position.
  bool IsActive() const;
  void SetActive(bool active);
  // False when this element or an ancestor is hidden, parked, inactive or scrolled out of sight.
  bool IsDrawn() const;

  // Multiplies the element's own colours; children are not tinted.
  Rgb Tint() const;
  void SetTint(Rgb tint);

  // ---- Pictures: these act on the first picture at or below the element.

  // Overrides the built sprite with a built-in one. An unknown name clears the override.
  void SetSprite(const QString& name);
  void SetTexture(const Texture& texture);
  void ClearSprite() { SetSprite({}); }
  // The name of the built-in sprite on show; empty for a texture.
  QString Sprite() const;
  // Every picture at or below the element.
  std::vector<Element*> Pictures();

  // For filling a long list row by row: while the result lives, a stack at this element arranges
  // its children only once, when the last hold ends. Nothing for any other element.
  [[nodiscard]] std::shared_ptr<void> HoldArrangement();

  // ---- Texts: these act on the first text at or below the element.

  Element* TextElement();
  QString Text();
  // Always plain: nothing in `text` is taken for markup.
  void SetText(const QString& text);
  void SetText(const QString& name, const QString& text) { (*this)[name].SetText(text); }
  // Honours <color=#rrggbbaa> and </color>; everything else stays plain.
  void SetColouredText(const QString& tagged);
  // Plain text in which web addresses are coloured and tappable.
  void SetLinkedText(const QString& text, std::function<void(QString)> on_link);
  void SetTextColor(Rgb color);
  void SetTextAlign(TextAlign align);
  void SetFontSize(int size);
  void SetLineSpacing(double factor);
  // The room `text` needs at the element's width; `font_size` 0 means the element's own.
  TextSize MeasureText(const QString& text, int font_size = 0);

  // The id under which the language file holds this element's text, or its accessible name when it
  // shows no text. Empty unless the view gave one.
  QString TextId() const;
  // Whether the view was built without a text and relies on the language file for it.
  bool NeedsTranslation() const;
  // Sets this element's own text, or its accessible name when it is no text.
  void Translate(const QString& text);
  bool IsText() const;

  // ---- Taps. A handler is dropped with its owner and may replace itself while it runs.

  // Replaces the click handlers, also the one that the view was built with.
  void SetOnClick(Component* owner, std::function<void()> handler);
  void ClearOnClick() { SetOnClick(nullptr, {}); }
  // Replaces the pointer triggers by one.
  void SetTrigger(PointerEvent event, Component* owner, std::function<void()> handler);
  void ClearTriggers() { SetTrigger(PointerEvent::Up, nullptr, {}); }
  void SetLocked(TapLock lock, bool locked);
  void SetInteractable(bool interactable) { SetLocked(TapLock::Disabled, !interactable); }

  // The item behind this element, for the platform layer.
  Node& node() const { return node_; }

 private:
  friend class Node;
  friend class World;

  void Attach(Component& component);
  // Whether it made parts now.
  bool MakeParts() const;
  void AddAtRunTime(Component& component);

  Node& node_;
  std::vector<Component*> components_;
  bool destroyed_ = false;
};

}  // namespace velomar
