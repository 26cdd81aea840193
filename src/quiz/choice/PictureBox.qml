import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

// One of two rows of two answers, each with a picture above its text.
SelectBox {
    id: box

    property alias pictureAt: picture.at
    property alias pictureSize: picture.size
    readonly property real column: number % 2 === 1 ? -252 : 252

    Picture { id: picture; name: "AnswerImage" + box.number }
}
