import QtQuick
import Velomar.Platform
import Velomar.Core

// A scene of a signed-in learner: it keeps the heartbeat and may show the ad banner.
SceneRoot {
    Node { name: "SelfCheckControl"; SelfCheckControl {} }
    Node { name: "AdMobControl"; BannerViewControl {} }
}
