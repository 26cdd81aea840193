import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

ArticleListView {
    name: "NewsListView"
    titleId: "Main_News"
    onBack: button => control.onClick_btnBack(button)
    onMore: control.OnClick_More()

    NewsViewControl { id: control }
}
