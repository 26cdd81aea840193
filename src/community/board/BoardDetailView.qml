import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

EntryEditorView {
    name: "BoardDetailView"
    titleName: "BoardViewTitle"; titleId: "Board_WriteTitle"
    writerName: "BoardWriter"; fieldName: "BoardDetail"
    hintId: "Board_Hint"; helpId: "Board_WriteHelp"; saveId: "Board_Post"
    onClose: button => post.onClick_PopupBoardwWriteHidden(button)
    components: [BoardWrite { id: post }, BoardDetailLayoutResize {}]
    onSaveTapped: post.OnClick_BoardWrite()
}
