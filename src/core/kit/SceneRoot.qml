import QtQuick
import Velomar.Platform
import Velomar.Core

// What every scene holds: the ground, the music, the loading view and the two common windows.
Node {
    stretch: Node.Fill

    Backdrop {}
    Node { name: "MainSound"; MainSound {} }
    Node { name: "CFX_MagicPoof"; AudioSource { sound: "Sound/click" } }
    Node { name: "MoveActionMgmt"; MoveActionMgmt {} }
    LoadingView {}
    MessageWindow { name: "WindowConfirmPopUp" }
    ConfirmWindow { name: "WindowOkCancelPopUp" }
}
