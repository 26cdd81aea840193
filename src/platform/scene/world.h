// Owns all scene objects and takes their components through wake, start, frames and destruction.
#pragma once

#include <QHash>
#include <QUrl>
#include <map>

#include "platform/scene/scheduler.h"

class QQmlComponent;
class QQmlEngine;

namespace velomar {

class World {
 public:
  // `screen` is the node that fills the screen; the world builds its layers below it.
  explicit World(Node& screen);
  ~World();
  static World& Current();
  static bool Exists();

  void Frame();
  void SetPaused(bool paused);

  // The scene comes at the next frame; its views begin to compile in the background at once.
  void RequestScene(const QString& name);
  const QString& scene_name() const { return scene_name_; }
  Element& Root() const;
  Element& Canvas() const;
  Element& Kept() const;
  Element& Overlay() const;
  Element& Dummy() const;

  Element& Instantiate(const QString& path, Element& parent);
  void Wake(const std::vector<Component*>& components);
  void Destroy(Element& element);
  void Defer(std::function<void()> action) { deferred_.push_back(std::move(action)); }
  Scheduler& scheduler() { return scheduler_; }

 private:
  // A template that is still compiling in the background is waited for.
  QQmlComponent* Template(const QString& name);
  void StartCompiling(const QString& name);
  void StartWoken();
  void FreeDestroyed();
  void SwitchScene();

  std::unique_ptr<QQmlEngine> qml_;
  QHash<QString, QUrl> template_files_;
  std::map<QString, std::unique_ptr<QQmlComponent>> templates_;

  // The layers belong to the screen node.
  Node& screen_;
  Node* canvas_;
  Node* kept_;
  Node* overlay_;
  std::unique_ptr<Node> dummy_;

  Element* scene_ = nullptr;
  QString scene_name_;
  QString next_scene_;

  Scheduler scheduler_;
  std::vector<QPointer<Component>> woken_;
  std::vector<QPointer<Component>> started_;
  std::vector<QPointer<Component>> ending_;
  std::vector<QPointer<Element>> destroyed_;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace velomar
