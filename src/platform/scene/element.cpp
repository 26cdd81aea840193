/*
 * Turns calls on an element into reads and writes on the one `Node` it was built with, which holds
 * nearly all the state. Tree look-ups walk `Node::NodesBelow` depth first and may first make parts
 * that a view holds back, so even a read can build items and wake components. Picture and text
 * calls pick the first fitting node at or below the element. Handlers that come with an owner are
 * wrapped by that owner before the node stores them.
 */
#include "platform/scene/element.h"

#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/ui/picture.h"
#include "platform/ui/text_node.h"

namespace velomar {
namespace {

// `Open` puts x at 0 and `Park` at -300000, so a panel on its way in counts as open from less than
// 20 units off: 19.9 is open, 20 is not.
constexpr double kOpenWithinX = 20;

// Tests the node itself before its children, so the start node can be the result. Destroyed nodes
// are left out below it, but the start node is not checked.
template <typename Predicate>
Node* FirstBelow(Node& node, const Predicate& matches) {
  if (matches(node)) return &node;
  for (Node* child : Node::NodesBelow(node)) {
    if (Node* found = FirstBelow(*child, matches)) return found;
  }
  return nullptr;
}

// Makes only the parts that `root` itself holds back. A picture or text inside a deeper view that
// is still held back is not found.
template <typename T>
T* FirstOfKind(Node& root) {
  root.MakeParts();
  return static_cast<T*>(FirstBelow(root, [](Node& node) { return qobject_cast<T*>(&node); }));
}

// Applies `change` to the first `T` at or below `element`; a view without one is a mistake.
template <typename T, typename Change>
void Apply(const Element& element, const Change& change) {
  if (T* target = FirstOfKind<T>(element.node())) return change(*target);
  qWarning() << element.Name() << "holds no" << T::staticMetaObject.className();
}

void CollectSubtree(Node& node, std::vector<Element*>& elements) {
  elements.push_back(node.element());
  for (Node* child : Node::NodesBelow(node)) CollectSubtree(*child, elements);
}

QColor ColorOf(Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

// An empty handler stays empty instead of being wrapped, so the node can tell that there is none.
// `owner` may be null only in that case, as when `ClearOnClick` passes null.
std::function<void()> Owned(Component* owner, std::function<void()> handler) {
  if (!handler) return {};
  return owner->Guard(std::move(handler));
}

}  // namespace

QString Element::Name() const { return node_.name_; }

void Element::SetName(const QString& name) {
  node_.name_ = name;
  emit node_.labelChanged();
}

QString Element::Tag() const { return node_.tag_; }
void Element::SetTag(const QString& tag) { node_.tag_ = tag; }

Element* Element::Parent() const {
  Node* parent = node_.ParentNode();
  return parent ? parent->element() : nullptr;
}

std::vector<Element*> Element::Children() const {
  node_.MakeParts();
  return ChildrenAsMade();
}

std::vector<Element*> Element::ChildrenAsMade() const {
  std::vector<Element*> children;
  for (Node* child : Node::NodesBelow(node_)) children.push_back(child->element());
  return children;
}

// Parents come before their children. Only this element's own held-back parts are made; a view
// further down that stays held back adds just what it has so far.
std::vector<Element*> Element::Subtree() {
  if (!destroyed_) node_.MakeParts();
  return SubtreeAsMade();
}

std::vector<Element*> Element::SubtreeAsMade() {
  std::vector<Element*> elements;
  if (!destroyed_) CollectSubtree(node_, elements);
  return elements;
}

// Views below that have not made their parts are looked into last, and made one by one only as long
// as the name has not been found.
Element* Element::Find(const QString& name) {
  if (destroyed_) return nullptr;
  node_.MakeParts();
  const auto named = [&](const Node& node) { return node.name_ == name; };
  // Each round searches all that is made, then makes one more view. A match that is already made
  // therefore wins over one that an earlier view still holds back.
  while (true) {
    if (Node* found = FirstBelow(node_, named)) return found->element();
    Node* unmade = FirstBelow(node_, [](const Node& node) { return node.HasUnmadeParts(); });
    if (unmade == nullptr) return nullptr;
    unmade->MakeParts();
  }
}

// Unlike `Find`, this does not open held-back views further down, so their elements are missing
// from the result.
std::vector<Element*> Element::FindAll(const QString& name) {
  auto elements = Subtree();
  std::erase_if(elements, [&](const Element* element) { return element->node_.name_ != name; });
  return elements;
}

// A destroyed element finds nothing and hands out the dummy without a warning, so late calls on it
// stay quiet.
Element& Element::operator[](const QString& name) {
  if (Element* found = Find(name)) return *found;
  if (!destroyed_) qWarning() << Name() << "holds no element named" << name;
  return World::Current().Dummy();
}

// Needs a parent item and counts only siblings that are not destroyed. `SetSiblingIndex` checks
// both conditions before it calls this.
int Element::SiblingIndex() const {
  const auto siblings = Node::NodesBelow(*node_.parentItem());
  return int(std::ranges::find(siblings, &node_) - siblings.begin());
}

void Element::SetSiblingIndex(int index) {
  if (destroyed_ || node_.parentItem() == nullptr) return;
  const auto siblings = Node::NodesBelow(*node_.parentItem());
  // The list holds this node too, so the upper bound is at least 0. With three siblings, the huge
  // index from `BringToFront` becomes 2.
  index = std::clamp(index, 0, int(siblings.size()) - 1);
  const int current = SiblingIndex();
  if (index == current) return;
  // The target is passed in the direction of the move: taking A from 0 to 2 in A, B, C stacks it
  // after C and gives B, C, A.
  index < current ? node_.stackBefore(siblings[index]) : node_.stackAfter(siblings[index]);
  // Restacking changes no size or position by itself, so the parent node is asked to place this
  // child again.
  node_.Place();
}

void Element::BringToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Element& Element::Instantiate(const QString& path) {
  return World::Current().Instantiate(path, *this);
}

// Waiting fills run in the order they were added, after the new components have been woken. Only a
// fill that has to wait is tied to its owner.
void Element::WhenMade(Component* owner, std::function<void()> fill) {
  if (!node_.HasUnmadeParts()) return fill();
  node_.when_made_.push_back(Owned(owner, std::move(fill)));
}

void Element::Destroy() {
  if (destroyed_) return;
  World::Current().Destroy(*this);
  node_.Place();
}

// `Children` makes held-back parts first, so they are destroyed now and cannot turn up later. It
// returns a list of its own, which destroying a child does not disturb.
void Element::DestroyChildren(const QStringList& except) {
  for (Element* child : Children()) {
    if (!except.contains(child->Name())) child->Destroy();
  }
}

bool Element::HasUnmadeParts() const { return node_.HasUnmadeParts(); }

// True only when parts were held back before and are not now. `Get` searches again on true, and
// the second search gets false here, which ends it.
bool Element::MakeParts() const {
  if (!node_.HasUnmadeParts()) return false;
  node_.MakeParts();
  return !node_.HasUnmadeParts();
}

void Element::Attach(Component& component) {
  component.element_ = this;
  components_.push_back(&component);
}

// The node becomes the Qt parent and so frees the component. Attaching comes before waking,
// because a component must know its element when it wakes.
void Element::AddAtRunTime(Component& component) {
  component.setParent(&node_);
  Attach(component);
  World::Current().Wake({&component});
}

QPointF Element::Position() const { return node_.at(); }
void Element::SetPosition(QPointF position) { node_.SetAt(position); }

QSizeF Element::Size() const { return {node_.width(), node_.height()}; }
// `Size` includes what stretching adds, while the node stores only its own share, so the
// difference is applied to that share. With an own width of 10 in a parent 400 wide, `Size` gives
// 410; asking for 450 stores 50.
void Element::SetSize(QSizeF size) { node_.Resize(node_.size() + size - Size()); }

double Element::Scale() const { return node_.scale(); }
void Element::SetScale(double scale) { node_.setScale(scale); }

// Qt turns items clockwise for positive angles, hence the sign change here and in the setter.
double Element::Rotation() const { return -node_.rotation(); }
void Element::SetRotation(double degrees) { node_.setRotation(-degrees); }

QRectF Element::ScreenRect() const {
  const Node& screen = World::Current().Root().node();
  QRectF rect = node_.mapRectToItem(&screen, node_.boundingRect());
  // Flips y, after which `top()` holds the lower edge. On a screen 1080 high, a rectangle from 100
  // to 300 below the top gets a `top()` of 780 and a `bottom()` of 980.
  rect.moveTop(screen.height() - rect.bottom());
  return rect;
}

void Element::OpenInFront() {
  Open();
  BringToFront();
}

bool Element::IsOpen() const { return std::abs(Position().x()) < kOpenWithinX; }

// One inactive ancestor is enough to make the element inactive, whatever its own flag says.
bool Element::IsActive() const { return node_.active() && (!Parent() || Parent()->IsActive()); }
void Element::SetActive(bool active) { node_.SetActive(active); }
bool Element::IsDrawn() const { return node_.isVisible(); }

Rgb Element::Tint() const { return {node_.tint_.red(), node_.tint_.green(), node_.tint_.blue()}; }
void Element::SetTint(Rgb tint) { node_.setProperty("tint", ColorOf(tint)); }

void Element::SetSprite(const QString& name) {
  Apply<Picture>(*this, [&](Picture& picture) { picture.Override(name); });
}

void Element::SetTexture(const Texture& texture) {
  Apply<Picture>(*this, [&](Picture& picture) { picture.Override(texture); });
}

QString Element::Sprite() const {
  const auto* picture = FirstOfKind<Picture>(node_);
  return picture ? picture->ShownSprite() : QString();
}

std::vector<Element*> Element::Pictures() {
  auto elements = Subtree();
  std::erase_if(elements, [](Element* e) { return qobject_cast<Picture*>(&e->node_) == nullptr; });
  return elements;
}

// Reading from an element without a text gives null or an empty value and logs nothing, unlike the
// setters below, which warn.
Element* Element::TextElement() {
  auto* text = FirstOfKind<TextNode>(node_);
  return text ? text->element() : nullptr;
}

QString Element::Text() {
  const auto* text = FirstOfKind<TextNode>(node_);
  return text ? text->text() : QString();
}

void Element::SetText(const QString& text) {
  Apply<TextNode>(*this, [&](TextNode& node) { node.SetText(text); });
}

void Element::SetColouredText(const QString& tagged) {
  Apply<TextNode>(*this, [&](TextNode& node) { node.SetColouredText(tagged); });
}

void Element::SetLinkedText(const QString& text, std::function<void(QString)> on_link) {
  Apply<TextNode>(*this, [&](TextNode& node) { node.SetLinkedText(text, std::move(on_link)); });
}

void Element::SetTextColor(Rgb color) {
  Apply<TextNode>(*this, [&](TextNode& node) { node.setProperty("color", ColorOf(color)); });
}

void Element::SetTextAlign(TextAlign align) {
  // Indexed by `TextAlign`, so the order must follow that enum.
  constexpr Qt::AlignmentFlag kFlags[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  Apply<TextNode>(*this, [&](TextNode& node) { node.setProperty("align", kFlags[int(align)]); });
}

void Element::SetFontSize(int size) {
  Apply<TextNode>(*this, [&](TextNode& node) { node.setProperty("fontSize", size); });
}

void Element::SetLineSpacing(double factor) {
  Apply<TextNode>(*this, [&](TextNode& node) { node.setProperty("lineSpacing", factor); });
}

TextSize Element::MeasureText(const QString& text, int font_size) {
  const auto* node = FirstOfKind<TextNode>(node_);
  return node ? node->Measure(text, font_size) : TextSize();
}

QString Element::TextId() const { return node_.text_id_; }

bool Element::NeedsTranslation() const {
  const auto* text = qobject_cast<TextNode*>(&node_);
  return !node_.text_id_.isEmpty() || (text && text->translated());
}

// Acts on this very element and does not search below it as `SetText` does.
void Element::Translate(const QString& text) {
  node_.setProperty(IsText() ? "text" : "accessibleName", text);
}

bool Element::IsText() const { return qobject_cast<TextNode*>(&node_) != nullptr; }

// Storing even an empty handler counts as a replacement: after `ClearOnClick` the node no longer
// emits `tapped`, so the click the view was built with stays off.
void Element::SetOnClick(Component* owner, std::function<void()> handler) {
  node_.on_click_ = Owned(owner, std::move(handler));
}

// There is room for one trigger, so setting one for `Up` drops an earlier one for `Down`.
void Element::SetTrigger(PointerEvent event, Component* owner, std::function<void()> handler) {
  node_.trigger_event_ = event;
  node_.trigger_ = Owned(owner, std::move(handler));
}

// Each lock is one bit, so lifting one leaves the others. With Pulse and Disabled set the value is
// 5; lifting Disabled leaves 1, and the element is still locked.
void Element::SetLocked(TapLock lock, bool locked) {
  node_.locks_ = locked ? node_.locks_ | int(lock) : node_.locks_ & ~int(lock);
  if (lock == TapLock::Disabled) emit node_.interactableChanged();
}

}  // namespace velomar
