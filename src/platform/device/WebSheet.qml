import QtQuick
import QtWebView as Web
import Velomar.Platform

// The page of a WebView below its toolbar.
Box {
    id: sheet

    property alias address: page.url
    signal loadEnded(bool succeeded, string detail)

    name: "WebSheet"
    stretch: Node.Fill
    solid: true

    Web.WebView {
        id: page
        anchors.fill: parent
        anchors.topMargin: toolbar.visible ? toolbar.height : 0
        // The error text is filled on success too, so only the status tells.
        onLoadingChanged: request => {
            if (request.status === Web.WebView.LoadSucceededStatus)
                sheet.loadEnded(true, request.url.toString());
            else if (request.status === Web.WebView.LoadFailedStatus)
                sheet.loadEnded(false, request.errorString);
        }
    }
    Box {
        id: toolbar
        name: "WebToolbar"
        pin: Node.Top; stretch: Node.Across; size: Qt.size(0, Theme.touch)
        color: Theme.ink

        ServiceTexts {}
        IconButton {
            name: "btnWebClose"; icon: "close"; textId: "Common_Close"
            pin: Node.Right; at: Qt.point(-Theme.gap, 0)
            ink: Theme.inverse
        }
    }
}
