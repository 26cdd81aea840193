import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account

// The avatar chooser: one avatar in the middle, the others a swipe away.
Panel {
    id: panel

    name: "ProfileSetupView"

    MypageLayoutResize {}
    ProfileSlideSetup { id: chooser }
    ProfileSlideEffect { id: pager }
    // The strip of avatars is cut to the canvas, so that a wide screen shows no half of a neighbour.
    Node {
        size: Qt.size(1080, Display.size.height); clip: true

        CharacterView { number: 1; onChosen: avatar => chooser.onClick_Register(avatar) }
        CharacterView { number: 2; onChosen: avatar => chooser.onClick_Register(avatar) }
        CharacterView { number: 3; onChosen: avatar => chooser.onClick_Register(avatar) }
        CharacterView { number: 4; onChosen: avatar => chooser.onClick_Register(avatar) }
        CharacterView { number: 5; onChosen: avatar => chooser.onClick_Register(avatar) }
        CharacterView { number: 6; onChosen: avatar => chooser.onClick_Register(avatar) }
        CharacterView { number: 7; onChosen: avatar => chooser.onClick_Register(avatar) }
        CharacterView { number: 8; onChosen: avatar => chooser.onClick_Register(avatar) }
    }
    IconButton { name: "btnPrevious"; icon: "chevron_left"; textId: "Common_Previous"; at: Qt.point(-470, 80); color: Theme.surface; onTapped: pager.Pre_Move_profile() }
    IconButton { name: "btnNext"; icon: "chevron_right"; textId: "Common_Next"; at: Qt.point(470, 80); color: Theme.surface; onTapped: pager.Next_Move_Profie() }
    Caption { name: "SwipeHint"; textId: "Avatar_Hint"; at: Qt.point(0, -860); size: Qt.size(900, 80); fontSize: Theme.smallText; color: Theme.softInk }
    HeaderBar { titleName: "ProfileTitle"; titleId: "Profile_ChooseAvatar"; onBack: chooser.OnClick_Back() }
}
