import QtQuick
import Velomar.Platform

// A second choice beside the main action.
Button {
    color: Theme.actionWash
    ink: Theme.action
}
