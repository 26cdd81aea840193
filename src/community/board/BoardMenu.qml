import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

EntryMenu {
    writeLabelId: "Board_Write"
    onHome: button => menu.OnClick_btnHome(button)
    onOwn: button => menu.OnClick_btnMyPage(button)
    onWriteNew: button => menu.OnClick_btnWrite(button)
    onHelp: button => menu.OnClick_btnHelp(button)

    BoardMenuControl { id: menu }
}
