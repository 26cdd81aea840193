// The base of the screen controllers: what every screen does, written once.
#pragma once

#include "core/popups/windows.h"
#include "core/server/server_api_comm.h"
#include "core/text/language_text.h"
#include "platform/scene/scene.h"

namespace velomar {

enum class Click { Audible, Silent };

// A pressed button acts this long after the press, when its pulse is over.
inline constexpr double kPressDelay = 0.3;

// Gives a button the press pulse; nothing for no button.
void Pulse(Element* button, Click click);
void LogEvent(const QString& name);

// Everything started here ends with the controller, so the handlers may capture `this`.
class Controller : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void AfterPress(Element* button, Click click, std::function<void()> action);
  // For views: press, then park this controller's own panel.
  Q_INVOKABLE void closeAfterPress(velomar::Element* button);

  // Posts to the app server. Stopping the result drops the reply.
  RunningRoutine Post(const QString& path, const Record& body, ServerAPIComm::onComplete done);
  // The same behind the loading view, which is gone again when `done` runs.
  RunningRoutine PostWhileLoading(const QString& path, const Record& body,
                                  ServerAPIComm::onComplete done);
  // Reloads the learner's status; `done` runs only when that succeeds.
  void RefreshUser(std::function<void()> done = {});

  // Loads a record's picture into an element at the element's size; nothing for an empty name.
  void ShowPicture(Element& image, const QString& name, std::function<void()> done = {});

  // Asks in a confirm window and runs `on_ok` if the learner agrees.
  void Ask(const PopupContent& question, std::function<void()> on_ok,
           const QString& window = "WindowOkCancelPopUp");
};

// For list requests: loads the error scene unless the reply is "OK", and says whether it was.
bool OkOrErrorScene(const Reply& reply);

}  // namespace velomar
