import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

TextChoices {
    control: quiz
    titleHeight: 440

    QuizTemplate4Play { id: quiz }
}
