import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

EntryEditorView {
    id: editor
    name: "QuestionDetailView"
    titleName: "QuestionViewTitle"; titleId: "Questions_WriteTitle"
    writerName: "QuestionWriter"; fieldName: "QuestionDetail"
    hintId: "Questions_Hint"; helpId: "Questions_WriteHelp"; saveId: "Questions_Ask"
    // The two save buttons share the width of the text above them.
    saveWidth: (Theme.contentWidth - Theme.gap) / 2
    onClose: button => question.onClick_PopupQuestionwWriteHidden(button)
    components: [QuestionWrite { id: question }, QuestionDetailLayoutResize {}]
    onSaveTapped: question.OnClick_QuestionWrite("Y")

    QuietButton {
        name: "btnHiddenSave"; labelId: "Questions_AskPrivately"; icon: "lock"
        pin: Node.Right; size: Qt.size(editor.saveWidth, Theme.touch)
        onTapped: question.OnClick_QuestionWrite("N")
    }
}
