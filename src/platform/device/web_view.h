// An embedded web page that covers the screen, with a toolbar to close it.
#pragma once

#include <QUrl>

#include "platform/scene/component.h"

namespace velomar {

// The browser engine is large, so it is loaded only by the first Load of a run.
class WebView : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Loads an http or https address out of sight; any other address is a page error.
  void Load(const QString& address);
  void Show();
  void Hide();
  // Ends the page without asking. The next Load makes a fresh one.
  void Close();
  // What the toolbar's button does: raises shouldClose, then closes.
  void RequestClose();

  void SetBackgroundColor(Rgb color) { background_ = color; }
  void SetShowToolbar(bool shown);
  // Whether a page is loading or loaded, shown or not.
  bool HasPage() const { return !sheet_.isNull(); }
  // Whether any web view is waiting for its page.
  static bool IsAnyLoading();

 signals:
  void pageFinished(int status, const QString& address);
  void pageError(int code, const QString& message);
  void shouldClose();
  // The page always fills the screen, also after this.
  void orientationChanged();

 protected:
  void OnDestroy() override { Close(); }

 private slots:
  void OnLoadEnded(bool succeeded, const QString& detail);

 private:
  void OpenSheet();

  QPointer<Element> sheet_;
  std::shared_ptr<void> loading_;
  Rgb background_;
  bool toolbar_shown_ = false;
};

}  // namespace velomar
