/*
 * Carries scene components through their lives: a view is built from its QML template and woken at
 * once, started by the next StartWoken, updated in Frame, and freed some time after Destroy has
 * marked it. Components pass from the woken list to the started list, and Destroy fills two more
 * lists that FreeDestroyed empties. These lists hold guarded pointers, because an object may be
 * freed while its entry waits. The functions in Scene act on the one current world, so it must
 * exist before they are called.
 */
#include "platform/scene/world.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>

#include "platform/device/screen.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace velomar {
namespace {

constexpr char kModuleRoot[] = ":/qml";

World* current_world = nullptr;

Node* AddLayer(Node& parent, Node::Stretch stretch, QSizeF size = {0, 0}) {
  auto* layer = new Node(&parent);
  layer->SetStretch(stretch);
  layer->Resize(size);
  layer->Place();
  return layer;
}

// Every QML file of every module, by its name in lower case.
QHash<QString, QUrl> ListTemplateFiles() {
  QHash<QString, QUrl> files;
  QDirIterator walk(kModuleRoot, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
  while (walk.hasNext()) {
    const QFileInfo file = walk.nextFileInfo();
    const QString name = file.baseName().toLower();
    if (files.contains(name)) qWarning() << "Two views are named" << file.baseName();
    // The walk yields paths such as ":/qml/Menu.qml", which become "qrc:/qml/Menu.qml", the URL
    // form that the QML engine loads. When a name repeats, the file walked last wins.
    files.insert(name, QUrl("qrc" + file.filePath()));
  }
  return files;
}

// Collects into a separate list, so component code that changes the tree cannot disturb the walk.
std::vector<Component*> ComponentsBelow(Element& root) {
  std::vector<Component*> components;
  for (const Element* element : root.SubtreeAsMade()) {
    std::ranges::copy(element->Components(), std::back_inserter(components));
  }
  return components;
}

// Two states count as gone: marked by Destroy but still in memory, and freed, when the guarded
// pointer reads null.
bool IsLive(const QPointer<Component>& component) { return component && !component->IsDestroyed(); }

}  // namespace

// The kept layer is built from `canvas_`, so `canvas_` must stay declared before `kept_` in the
// class.
World::World(Node& screen)
    : qml_(std::make_unique<QQmlEngine>()),
      template_files_(ListTemplateFiles()),
      screen_(screen),
      canvas_(AddLayer(screen, Node::Fixed, Screen::kCanvas)),
      kept_(AddLayer(*canvas_, Node::Fill)),
      overlay_(AddLayer(screen, Node::Fill)),
      dummy_(std::make_unique<Node>()) {
  current_world = this;
  qml_->addImportPath(kModuleRoot);
}

// The kept layer goes with the canvas above it. `current_world` is cleared last, because OnDestroy
// handlers run inside FreeDestroyed and may still ask for the current world.
World::~World() {
  Canvas().Destroy();
  Overlay().Destroy();
  Dummy().Destroy();
  FreeDestroyed();
  current_world = nullptr;
}

World& World::Current() { return *current_world; }
bool World::Exists() { return current_world != nullptr; }

Element& World::Root() const { return *screen_.element(); }
Element& World::Canvas() const { return *canvas_->element(); }
Element& World::Kept() const { return *kept_->element(); }
Element& World::Overlay() const { return *overlay_->element(); }
Element& World::Dummy() const { return *dummy_->element(); }

void World::Frame() {
  // The list is taken out before it runs, so an action deferred by one of these actions waits for
  // the next frame.
  for (const auto& action : std::exchange(deferred_, {})) action();
  StartWoken();
  // Only StartWoken adds to the list, so it holds still during the updates.
  for (const auto& component : started_) {
    if (IsLive(component)) component->Update();
  }
  scheduler_.ResumeDue();
  // Starts what the updates and routines have just made. Such a component gets LateUpdate in this
  // frame but its first Update in the next.
  StartWoken();
  for (const auto& component : started_) {
    if (IsLive(component)) component->LateUpdate();
  }
  // Switching waits until the loops are over, since it frees objects and adds to `started_`.
  if (!next_scene_.isEmpty()) SwitchScene();
  FreeDestroyed();
}

void World::SetPaused(bool paused) {
  for (const auto& component : started_) {
    if (IsLive(component)) component->OnApplicationPause(paused);
  }
}

// A second request before the switch replaces the first. An unknown name is let through here and
// reported by SwitchScene.
void World::RequestScene(const QString& name) {
  next_scene_ = name.toLower();
  StartCompiling(next_scene_);
}

void World::StartCompiling(const QString& name) {
  const auto file = template_files_.constFind(name);
  if (file == template_files_.constEnd() || templates_.contains(name)) return;
  templates_[name] =
      std::make_unique<QQmlComponent>(qml_.get(), *file, QQmlComponent::Asynchronous);
}

// Gives null for an unknown name. A template that failed to compile is still returned, so the
// caller must check isReady and can read its errors.
QQmlComponent* World::Template(const QString& name) {
  const auto file = template_files_.constFind(name);
  if (file == template_files_.constEnd()) return nullptr;
  auto& cached = templates_[name];
  if (!cached) cached = std::make_unique<QQmlComponent>(qml_.get(), *file);
  // Asking again, at once, waits for what the background has begun.
  if (cached->isLoading()) cached->loadUrl(*file, QQmlComponent::PreferSynchronous);
  return cached.get();
}

// The last part of the path, in lower case, names the template: "Prefab/TestAd" looks up "testad".
// On failure the caller gets the dummy element, so the reference can be used without a check.
Element& World::Instantiate(const QString& path, Element& parent) {
  if (parent.IsDestroyed()) return Dummy();
  QQmlComponent* view = Template(path.section('/', -1).toLower());
  auto* node = view && view->isReady() ? qobject_cast<Node*>(view->beginCreate(qml_->rootContext()))
                                       : nullptr;
  if (node == nullptr) {
    qWarning().noquote() << "Cannot build" << path << (view ? view->errorString() : QString());
    return Dummy();
  }
  // The parents are set before completeCreate, so the view already has its place in the tree when
  // its bindings are first evaluated.
  node->setParent(&parent.node());
  node->setParentItem(&parent.node());
  view->completeCreate();
  Wake(ComponentsBelow(*node->element()));
  Node::MakeShownParts(*node);
  return *node->element();
}

void World::Wake(const std::vector<Component*>& components) {
  // Queued before the Awake calls, so that components which an Awake creates line up, and start,
  // after these.
  woken_.insert(woken_.end(), components.begin(), components.end());
  for (Component* component : components) component->Awake();
}

void World::StartWoken() {
  // A Start may wake more components. They land in the fresh list and are started by another round
  // of the loop.
  while (!woken_.empty()) {
    for (const auto& component : std::exchange(woken_, {})) {
      if (!IsLive(component)) continue;
      started_.push_back(component);
      component->Start();
    }
  }
}

// Marks the whole subtree at once but leaves it in memory, so a component may destroy its own
// object and still return from its method.
void World::Destroy(Element& element) {
  std::ranges::copy(ComponentsBelow(element), std::back_inserter(ending_));
  const std::vector<Element*> parts = element.SubtreeAsMade();
  for (Element* part : parts) part->destroyed_ = true;
  destroyed_.emplace_back(&element);
  // Each part is hidden on its own, or it would tell its view that it is visible again as its
  // hidden parent is freed.
  for (const Element* part : parts) part->node().setVisible(false);
}

void World::FreeDestroyed() {
  // Each of these steps may destroy further objects.
  do {
    for (const auto& component : std::exchange(ending_, {})) component->OnDestroy();
    scheduler_.DropEnded();
  } while (!ending_.empty());
  if (destroyed_.empty()) return;

  for (const auto& element : std::exchange(destroyed_, {})) {
    // An entry reads null when an object freed earlier in this loop owned it, as when a parent and
    // then its child were destroyed. The dummy is skipped because `dummy_` owns it.
    if (element && element != &Dummy()) delete &element->node();
  }
  std::erase_if(started_, [](const auto& component) { return component.isNull(); });
}

void World::SwitchScene() {
  // Clearing the request first lets the new scene ask for another one while it wakes or starts;
  // that one comes in the next frame.
  const QString name = std::exchange(next_scene_, {});
  if (!template_files_.contains(name)) {
    qWarning() << "There is no scene named" << name;
    return;
  }
  if (scene_ != nullptr) scene_->Destroy();
  // The old scene is ended and freed before the new one is built, so its OnDestroy calls come
  // before the new Awake calls.
  FreeDestroyed();
  // Set before the scene is built, so ActiveName already gives the new name during Awake.
  scene_name_ = name;
  scene_ = &Instantiate(name, Canvas());
  StartWoken();
}

namespace Scene {

void Load(const QString& name) { World::Current().RequestScene(name); }
QString ActiveName() { return World::Current().scene_name(); }
// Searches begin at the canvas, which holds the scene and the kept layer; the overlay lies outside
// it.
Element* Find(const QString& name) { return World::Current().Canvas().Find(name); }
Element& Object(const QString& name) { return World::Current().Canvas()[name]; }

std::vector<Element*> FindTagged(const QString& tag) {
  auto elements = World::Current().Canvas().Subtree();
  std::erase_if(elements, [&](const Element* element) { return element->Tag() != tag; });
  return elements;
}

// The kept layer is a sibling of the scene, so destroying the scene does not reach it. Both
// parents must move: one decides ownership, the other the place on screen.
void KeepAcrossLoads(Element& element) {
  Node& kept = World::Current().Kept().node();
  element.node().setParent(&kept);
  element.node().setParentItem(&kept);
}

Element& Overlay() { return World::Current().Overlay(); }
void Defer(std::function<void()> action) { World::Current().Defer(std::move(action)); }

}  // namespace Scene
}  // namespace velomar
