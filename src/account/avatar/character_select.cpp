/*
 * Three pictures are put into a block when the view starts, and a touch on one of them marks it.
 * The touch is found by a separate component that tests the pointer against the pictures' bodies
 * and hands the name to SelectCardDeck. The chosen name waits in SelectedCharacter until the
 * register button asks for confirmation and posts it. The local profile changes after the server
 * has agreed, and then the view closes.
 */
#include "account/avatar/character_select.h"

#include "core/ads/banner_view_control.h"
#include "core/prefs/preferences.h"
#include "core/profile/myprofile_setup.h"
#include "platform/device/input.h"
#include "platform/physics/body.h"

namespace velomar {
namespace {

constexpr MessageCode kAvatarTitle{"026"};
constexpr MessageCode kAskToUsePicture{"Q005"};
constexpr MessageCode kChooseFirst{"E004"};
constexpr char kPicturePrefix[] = "Character";
constexpr double kFirstX = -300;
constexpr double kStepX = 320;
constexpr Rgb kChosenTint{200, 200, 200};

}  // namespace

Rows CharacterSelect::GetCharacterData_List() {
  return {Record{{"CHAR", "1"}}, Record{{"CHAR", "2"}}, Record{{"CHAR", "3"}}};
}

void CharacterSelect::CharacterListUpdate(const Rows& characters) {
  Element& block = Child("CharacterBlock");
  for (int index = 0; index < int(characters.size()); ++index) {
    const QString number = characters[index].Text("CHAR");
    Element& picture = block.Instantiate("Prefab/CharacterSelectImage");
    // The name is what the later steps work with: a touch is recognised by it, and User_Register
    // cuts the number out of it.
    picture.SetName(kPicturePrefix + number);
    // The three pictures stand at -300, 20 and 340.
    picture.SetPosition({kFirstX + kStepX * index, 0});
    picture.SetSprite("Character/" + number);
  }
}

void CharacterSelect::SelectCardDeck(const QString& picture_name) {
  // The earlier choice is not remembered as an element, so the tint is taken off all the slides
  // before the new one is marked.
  for (Element* picture : Scene::FindTagged("ActiveSlide")) picture->SetTint(kWhite);
  Element& chosen = Child("CharacterBlock")[picture_name];
  chosen.SetTint(kChosenTint);
  Scene::Object("MyCharacter")["SelectImage"].SetSprite(chosen.Sprite());
  SelectedCharacter = picture_name;
}

void CharacterSelect::onClick_Register(Element* ButtonImage) {
  Pulse(ButtonImage, Click::Silent);
  if (SelectedCharacter.isEmpty()) return ShowMessage({kAvatarTitle, kChooseFirst});
  Ask({kAvatarTitle, kAskToUsePicture},
      [this, picture = SelectedCharacter] { User_Register(picture); });
}

void CharacterSelect::User_Register(const QString& picture_name) {
  // Drops the nine characters of the prefix: "Character2" is sent as "2".
  const QString avatar_number = picture_name.mid(int(std::strlen(kPicturePrefix)));
  Post("/user/udpate/info",
       Envelope::FullWithNumber(
           {{"user_name", CommonUtility::GetUserName()}, {"user_profile", avatar_number}}),
       std::bind_front(&CharacterSelect::UserUpdateCallBack, this, avatar_number));
}

void CharacterSelect::UserUpdateCallBack(const QString& avatar_number, const Reply& reply) {
  // On a refusal the view stays open with the choice still marked, and the stored profile is left
  // alone.
  if (reply.Result() != "OK") return;
  CommonUtility::SetUserProfile(avatar_number);
  if (auto* block = Scene::Find<myprofile_setup>("MyProfileBlock"))
    block->myprofile_setup_control();
  OnClick_Back();
}

void CharacterSelect::OnClick_Back() {
  BannerViewControl::AdMobBannerShow();
  Self().Park();
}

void CharacterSelectControl::Update() {
  const Input::Pointer pointer = Input::PrimaryPointer();
  if (pointer.phase != Input::Phase::Pressed) return;
  auto* chooser = Scene::Find<CharacterSelect>("ProfileSetupView");
  if (chooser == nullptr) return;
  for (Body* body : chooser->Child("CharacterBlock").GetAllBelow<Body>()) {
    if (!body->Overlaps(pointer.position)) continue;
    for (Element* picture : body->Self().Subtree()) {
      // A name with the prefix is not enough, since "CharacterBlock" has it too. The parent must
      // be the block, so that SelectCardDeck can find the picture there by name.
      const Element* parent = picture->Parent();
      if (parent && parent->Name().contains("CharacterBlock") &&
          picture->Name().contains(kPicturePrefix)) {
        chooser->SelectCardDeck(picture->Name());
      }
    }
  }
}

}  // namespace velomar
