import QtQuick
import Velomar.Platform

// A fixed text from the language file: the one under `textId`, else under "<view name>_<name>".
Label {
    translated: true
}
