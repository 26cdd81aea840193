import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

TextSlideFrame {
    hasArticle: true

    SlideTemplate10Play {}
}
