import Velomar.Platform
import Velomar.Core

// A scene with nothing in it but what every scene holds.
SceneRoot {
    name: "Sandbox"
}
