// The components through which controllers use scroll views, input fields, toggles and drop-downs.
// Each is carried by the QML type of the same role.
#pragma once

#include "platform/scene/component.h"

namespace velomar {

// Carried by ScrollArea.
class ScrollView : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QObject* flickable MEMBER flickable_)

 public:
  // From 0 to 1: x 0 shows the left end, y 1 shows the top.
  QPointF NormalizedPosition() const;
  void SetNormalizedPosition(QPointF position);
  void ScrollToTop() { SetNormalizedPosition({NormalizedPosition().x(), 1}); }
  // Scrolls as little as it takes to show an element of the content.
  void Reveal(const Element& element);
  bool ScrollsHorizontally() const;
  bool ScrollsVertically() const;

  // Stops drawing the rows that lie outside the view.
  Q_INVOKABLE void cullRows();

 signals:
  void dragBegan();
  void dragEnded();

 private:
  QSizeF Travel() const;
  QPointF Offset() const;
  void SetOffset(QPointF offset);

  QObject* flickable_ = nullptr;
};

// Carried by TextField.
class InputField : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QObject* editor MEMBER editor_)

 public:
  // The whole value, with a syllable that an input method is still composing.
  QString Text() const;
  void SetText(const QString& text);
  QObject& editor() const { return *editor_; }

 signals:
  void valueChanged();

 private:
  QObject* editor_ = nullptr;
};

// Carried by Switch and CheckBox.
class Toggle : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool on READ IsOn WRITE SetOn NOTIFY valueChanged)

 public:
  bool IsOn() const { return on_; }
  void SetOn(bool on);

 signals:
  // Raised by every real change, also by one made from code.
  void valueChanged(bool on);

 private:
  bool on_ = false;
};

// Carried by Picker. Its open list holds the rows "Option0", "Option1" and so on.
class Dropdown : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Chooses the first option without raising valueChanged.
  void SetOptions(const QStringList& options);
  const QStringList& Options() const { return options_; }
  int Value() const { return value_; }
  void SetValue(int value);

  Q_INVOKABLE void open();

 signals:
  void valueChanged(int value);

 protected:
  void OnDestroy() override { Close(); }

 private:
  void Close();

  QStringList options_;
  int value_ = 0;
  QPointer<Element> list_;
};

}  // namespace velomar
