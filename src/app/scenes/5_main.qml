import QtQuick
import Velomar.Platform
import Velomar.Core

LearnerScene {
}
