import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

PopupFrame {
    id: calendar

    // The side of a day's cell.
    readonly property real cell: 124

    // Code marks a day that the learner came by showing its "Login" stamp.
    component Day: Box {
        property int column
        readonly property real cell: 124

        at: Qt.point((column - 3) * cell, 0); size: Qt.size(cell - 8, cell - 8); radius: 28
        color: Theme.ground

        Label { at: Qt.point(0, 14); size: Qt.size(100, 64); fontSize: Theme.smallText; wraps: false }
        Picture { name: "Login"; sprite: "Scene/stamp"; pin: Node.BottomRight; at: Qt.point(14, -14); size: Qt.size(64, 64) }
    }
    component Week: Node {
        id: week

        property int first

        size: Qt.size(7 * 124, 124)

        Day { name: "Day" + week.first; column: 0 }
        Day { name: "Day" + (week.first + 1); column: 1 }
        Day { name: "Day" + (week.first + 2); column: 2 }
        Day { name: "Day" + (week.first + 3); column: 3 }
        Day { name: "Day" + (week.first + 4); column: 4 }
        Day { name: "Day" + (week.first + 5); column: 5 }
        Day { name: "Day" + (week.first + 6); column: 6 }
    }
    component Weekday: Label {
        property int column
        readonly property real cell: 124

        at: Qt.point((column - 3) * cell, 380); size: Qt.size(cell, 70)
        fontSize: Theme.tagText; bold: true; wraps: false; color: Theme.softInk
    }

    name: "WindowCalendarBlock"
    cardSize: Qt.size(960, 1500)

    CalendarMgmt { id: control }
    Picture { sprite: "Mascot/study"; at: Qt.point(-350, 640); size: Qt.size(170, 170) }
    Label { name: "WindowTitle"; textId: "055"; at: Qt.point(20, 640); size: Qt.size(560, 100); fontSize: Theme.titleText; bold: true; align: Text.AlignLeft }
    IconButton {
        name: "btnClose"; icon: "close"; textId: "Common_Close"
        at: Qt.point(390, 650); ink: Theme.softInk
        onTapped: control.OnClick_Close()
    }
    Box {
        at: Qt.point(0, 486); size: Qt.size(880, Theme.touch); radius: Theme.touch / 2
        color: Theme.actionWash

        IconButton { name: "btnDateBefore"; icon: "chevron_left"; textId: "Calendar_Before"; pin: Node.Left; onTapped: control.OnClick_DateBefore(element) }
        Label { name: "SelectedDate"; size: Qt.size(560, 100); fontSize: Theme.titleText; bold: true; wraps: false; color: Theme.action }
        IconButton { name: "btnDateAfter"; icon: "chevron_right"; textId: "Calendar_After"; pin: Node.Right; onTapped: control.OnClick_DateAfter(element) }
    }
    Weekday { name: "WeekHeader1"; column: 0 }
    Weekday { name: "WeekHeader2"; column: 1 }
    Weekday { name: "WeekHeader3"; column: 2 }
    Weekday { name: "WeekHeader4"; column: 3 }
    Weekday { name: "WeekHeader5"; column: 4 }
    Weekday { name: "WeekHeader6"; column: 5; color: Theme.action }
    Weekday { name: "WeekHeader7"; column: 6; color: Theme.wrong }
    Week { name: "Week1"; first: 1; at: Qt.point(0, 266) }
    Week { name: "Week2"; first: 8; at: Qt.point(0, 266 - calendar.cell) }
    Week { name: "Week3"; first: 15; at: Qt.point(0, 266 - 2 * calendar.cell) }
    Week { name: "Week4"; first: 22; at: Qt.point(0, 266 - 3 * calendar.cell) }
    Week { name: "Week5"; first: 29; at: Qt.point(0, 266 - 4 * calendar.cell) }
    Week { name: "Week6"; first: 36; at: Qt.point(0, 266 - 5 * calendar.cell) }
    Node {
        at: Qt.point(0, -620); size: Qt.size(800, 90)

        Picture { sprite: "Scene/stamp"; pin: Node.Left; size: Qt.size(72, 72) }
        Label { textId: "Calendar_Legend"; pin: Node.Left; at: Qt.point(96, 0); size: Qt.size(700, 90); fontSize: Theme.smallText; align: Text.AlignLeft; color: Theme.softInk }
    }
}
