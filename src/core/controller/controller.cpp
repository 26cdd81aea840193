/*
 * Gives the screens their shared steps: delayed presses, requests, pictures and confirm questions.
 * Requests and downloads are started with Run on the controller itself, while the effects, the
 * status check and the confirm window are looked up in the scene by object name at each call.
 */
#include "core/controller/controller.h"

#include "core/effects/button_effect.h"
#include "core/heartbeat/self_check_control.h"
#include "core/media/media.h"
#include "core/popups/popup_controls.h"
#include "core/settings/app_const.h"
#include "platform/services/services.h"

namespace velomar {

void Pulse(Element* button, Click click) {
  if (button == nullptr) return;
  auto& effect = Scene::Get<Button_Effect>("LoadingView");
  click == Click::Audible ? effect.ButtonEffect_Start(button)
                          : effect.ButtonMuteEffect_Start(button);
}

void LogEvent(const QString& name) { Services().analytics->LogEvent(name); }

void Controller::AfterPress(Element* button, Click click, std::function<void()> action) {
  Pulse(button, click);
  // The action follows after the delay even when there is no button; a null button merely skips
  // the pulse.
  After(kPressDelay, std::move(action));
}

void Controller::closeAfterPress(Element* button) {
  AfterPress(button, Click::Audible, [this] { Self().Park(); });
}

RunningRoutine Controller::Post(const QString& path, const Record& body,
                                ServerAPIComm::onComplete done) {
  return Run(
      ServerAPIComm::Post(AppConst->GetAppServerURL() + path, body.ToString(), std::move(done)));
}

RunningRoutine Controller::PostWhileLoading(const QString& path, const Record& body,
                                            ServerAPIComm::onComplete done) {
  // The completion holds the view, so it also goes when the request is dropped.
  return Post(path, body,
              [hold = LoadingView::Hold(), done = std::move(done)](const Reply& reply) mutable {
                // Released before `done` runs, so that a message or window opened there does not
                // appear while this request still holds the loading view.
                hold.reset();
                done(reply);
              });
}

void Controller::RefreshUser(std::function<void()> done) {
  Scene::Get<self_check_control>("SelfCheckControl").UserDataLoadServer(Guard([done] {
    if (done) done();
  }));
}

void Controller::ShowPicture(Element& image, const QString& name, std::function<void()> done) {
  if (name.isEmpty()) return;
  // The size is read now and rounded to whole units, so a later resize of the element does not
  // change this request.
  Run(CommonUtility::PhotoImageDownload(name, image.Size().toSize(), &image, PictureFit::Box,
                                        std::move(done)));
}

void Controller::Ask(const PopupContent& question, std::function<void()> on_ok,
                     const QString& window) {
  auto& popup = Scene::Get<confirm_window_popup_control>(window);
  // The question and its handler are set before the window opens, so it does not come up with
  // those of an earlier question.
  popup.SetDetailData(question);
  popup.Confirm(this, std::move(on_ok));
  popup.Self().OpenInFront();
}

bool OkOrErrorScene(const Reply& reply) {
  // On false the error scene has already been requested, so the caller has nothing left to do but
  // stop.
  if (!reply.IsOk()) Scene::Load("9_error");
  return reply.IsOk();
}

}  // namespace velomar
