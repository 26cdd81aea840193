import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

EntryMenu {
    writeLabelId: "Questions_Ask"
    hasFreeMarker: true
    onHome: button => menu.OnClick_btnHome(button)
    onOwn: button => menu.OnClick_btnMyPage(button)
    onWriteNew: button => menu.OnClick_btnWrite(button)
    onHelp: button => menu.OnClick_btnHelp(button)

    QuestionMenuControl { id: menu }
}
