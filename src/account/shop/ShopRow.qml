import QtQuick
import Velomar.Platform
import Velomar.Core

// A row of the shop's list. Code places it by its middle, from 390 for the first row downwards;
// the pivot lays that scale over the list, whose top lies 110 above the first row.
Card {
    pin: Node.Top; pivot: Qt.point(0.5, 0.5 + 500 / height)
    size: Qt.size(900, 180)
    radius: Theme.smallRadius
}
