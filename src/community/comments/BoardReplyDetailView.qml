import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

EntryEditorView {
    name: "BoardReplyDetailView"
    titleName: "BoardViewTitle"; titleId: "Board_CommentTitle"
    writerName: "BoardWriter"; fieldName: "BoardDetail"
    hintId: "Board_CommentHint"; helpId: "Board_WriteHelp"; saveId: "Board_Post"
    onClose: button => comment.onClick_PopupBoardwWriteHidden(button)
    components: [BoardReplyWrite { id: comment }, BoardDetailLayoutResize {}]
    onSaveTapped: comment.OnClick_BoardReplyWrite()
}
