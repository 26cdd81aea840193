import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

// The questions that learners ask most, for any scene to hold beside FaqDetailView.
ArticleListView {
    name: "FaqListView"
    titleId: "Faq_Title"
    onBack: button => control.onClick_btnBack(button)
    onMore: control.OnClick_More()

    FaqViewControl { id: control }
}
