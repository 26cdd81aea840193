import QtQuick
import Velomar.Core
import Velomar.Study
import Velomar.Account

LearnerScene {
    MainScreen {}
    CalendarBlock {}
    NewsListView {}
    NewsDetailView {}
    EventWindow {}
    LoginBonusWindow {}
    StageCheerup {}
    WindowCoinPopUp { id: shop }
    WindowMyItemPopUp { shop: shop.control }
    WindowBuyItemPopUp {}
    MessageWindow { name: "WindowFreeCoinPopUp"; picture: "Item/item_coins" }
    NotEnoughCoinsWindow {}
    AccountLinkWindow {}
}
