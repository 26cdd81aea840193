// My page: the learner's profile and cards, and the doors to the words, the settings and the
// editors. The main screen may ask for the words or the settings straight away.
#pragma once

#include "core/controller/controller.h"
#include "core/controller/layout_shift.h"
#include "lesson/voice/my_words.h"
#include "platform/device/input.h"

namespace velomar {

// How the main screen asks my page to open: "B" for my words, "S" for the settings.
inline constexpr char kEnterMyWords[] = "B";
inline constexpr char kEnterSettings[] = "S";

class mypage_load_control : public Controller, public MyWordsHost {
  Q_OBJECT
  QML_NAMED_ELEMENT(MypageLoadControl)

 public:
  Q_INVOKABLE void OnClick_btnSettingView(velomar::Element* image);
  Q_INVOKABLE void OnClick_btnBookMarkView(velomar::Element* image);
  Q_INVOKABLE void OnClick_btnProfileMenuView(velomar::Element* image);
  Q_INVOKABLE void OnClose_MyProfileMenuView(velomar::Element* image);
  Q_INVOKABLE void OnClick_btnEditNickNameView(velomar::Element* image);
  Q_INVOKABLE void OnClick_btnProfileView(velomar::Element* image);
  Q_INVOKABLE void OnClick_btnCacheClear();

  void OnClick_BookMark_Close() override;
  // Take all taps away from the scene, and give them back.
  static void Lock() { Input::SetEnabled(false); }
  static void Unlock() { Input::SetEnabled(true); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void OpenSettings();
  void OpenMyWords();
  void OpenAvatarChooser();
  void OnClick_BackKey();
};

class mypage_layout_resize : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(MypageLayoutResize)

 protected:
  void Start() override;
};

}  // namespace velomar
