import QtQuick
import Velomar.Platform

// Fills the whole screen behind a centred view and keeps taps from reaching what it covers.
Box {
    size: Display.size
    color: Theme.ground
    solid: true
}
