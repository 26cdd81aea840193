// The base of every controller: a piece of behaviour carried by one scene object.
#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QPointer>

#include "platform/scene/element.h"
#include "platform/scene/routine.h"

namespace velomar {

class Component : public QObject {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // The object that carries this component. Valid from Awake on.
  Element& Self() const { return *element_; }
  // The named element at or below Self, which the view is expected to hold.
  Element& Child(const QString& name) const { return Self()[name]; }
  bool IsDestroyed() const { return element_ == nullptr || element_->IsDestroyed(); }

  // Runs a routine up to its first wait. It ends silently when Self is destroyed.
  RunningRoutine Run(Routine routine);
  RunningRoutine After(double seconds, std::function<void()> action);

  // Wraps a completion so that it does nothing once Self is destroyed.
  template <typename Function>
  auto Guard(Function function) {
    return [owner = QPointer<Component>(this), function = std::move(function)](auto&&... values) {
      if (owner && !owner->IsDestroyed()) function(std::forward<decltype(values)>(values)...);
    };
  }

 protected:
  // Every component of a scene or a copy wakes before any of them starts. A copy starts only after
  // the code that filled it has returned.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  // After every update and every routine that fell due in the frame, just before it is drawn.
  virtual void LateUpdate() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // The last call, made while the whole scene still exists.
  virtual void OnDestroy() {}

 private:
  friend class Element;
  friend class World;

  Element* element_ = nullptr;
};

}  // namespace velomar
