import QtQuick
import Velomar.Platform

// The main action of a view.
Button {
    tint: Theme.action
}
