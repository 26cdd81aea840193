// Plays a lesson video in the embedded web view, with the screen turned to landscape.
#pragma once

#include "platform/scene/component.h"

namespace velomar {

class WebView;

// The id in a video's short link; empty when the link holds no usable one.
QString VideoIdOf(const QString& link);

class VideoPlayer : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Turns the screen and waits for the video's page behind the loading view. Does nothing for a
  // link without a usable id, or while another video is under way.
  void Play(const QString& link);
  // Back to portrait, from any stage of a play. Does nothing when no video is under way.
  void Stop();

 signals:
  // The video's page is on screen.
  void shown();
  // The play is over: closed by the learner, stopped, or its page failed.
  void ended();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPageFinished();
  WebView& webView() const;

  bool under_way_ = false;
  RunningRoutine turn_;
  std::shared_ptr<void> loading_;
};

}  // namespace velomar
