// The scene on screen: loading another one and finding its objects.
#pragma once

#include "platform/scene/component.h"

namespace velomar::Scene {

// Takes effect when the frame ends. The name may be in any letter case.
void Load(const QString& name);
// Always in lower case.
QString ActiveName();

Element* Find(const QString& name);
std::vector<Element*> FindTagged(const QString& tag);
// For objects that the scene must hold: a missing one is logged and a dummy stands in.
Element& Object(const QString& name);

// The component or interface `T` of the named object, if the scene holds both.
template <typename T>
T* Find(const QString& name) {
  const Element* element = Find(name);
  return element ? element->Get<T>() : nullptr;
}

// The same for a component without which the scene is wrongly built.
template <typename T>
T& Get(const QString& name) {
  T* component = Find<T>(name);
  if (component == nullptr) qFatal("The scene lacks the controller of %s", qPrintable(name));
  return *component;
}

// Moves an object out of its scene, so that it survives scene loads and is found first.
void KeepAcrossLoads(Element& element);

// The screen-sized layer above the scene. What is put there stays until it is destroyed.
Element& Overlay();

// Runs `action` at the start of the next frame.
void Defer(std::function<void()> action);

}  // namespace velomar::Scene
