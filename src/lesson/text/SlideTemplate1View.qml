import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

TextSlideFrame {
    SlideTemplate1Play {}
}
