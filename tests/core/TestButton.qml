import QtQuick
import Velomar.Platform

IconButton {
    name: "Speak"; icon: "check"
}
