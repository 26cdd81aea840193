// The shop window "WindowCoinPopUp": free coins for a rewarded video on its coin tab, items and ad
// removal for coins on its item tab.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

// Redraws the coins of the main screen's header and bar; elsewhere it does nothing.
void SetHeadeYopjonUpdate();
// Opens the sign-in question or the buy window for an item, as the rule says at this moment.
using ItemAction = std::function<void(QString item_seq, QString item_name, QString cash_amount)>;

class cash_item_load : public Controller, public CoinShop {
  Q_OBJECT
  QML_NAMED_ELEMENT(CashItemLoad)

 public:
  void GetCashItemData_Open(Element* ButtonImage) override;
  Q_INVOKABLE void GetCashItemData_load(velomar::Element* ButtonImage);
  Q_INVOKABLE void GetGameItemData_load(velomar::Element* ButtonImage);
  Q_INVOKABLE void onClick_NoAds(velomar::Element* ButtonImage);
  Q_INVOKABLE void OnClick_btnFreeCoin();
  Q_INVOKABLE void OnClick_Close() { Self().Park(); }

  // `picture` is the sprite of what is bought, where its row shows one.
  void onClick_btnBuy_GameItem(const QString& item_seq, const QString& item_name,
                               const QString& cash_amount, const QString& picture = {});
  void AlertFirebaseAuth(const QString& item_seq, const QString& item_name,
                         const QString& cash_amount, const QString& picture = {});
  void CallFirebaseAuthPopup();
  void onClick_RewardMovie();

  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded(const QString& type, double amount);

  QString buy_gameitem_seq;
  QString rewardBasedVideoID;

 protected:
  void Start() override;

 private:
  void ShowEditionDecorations();
  void ClearRows(const char* chosen_tab);
  void SpecialItemAdd1(double x, double y);
  void SpecialItemAdd2(double x_position, double y_position);
  void SetRowsHeight(double lowest_y);

  bool IsNeedGameItemDataFromServer() const;
  void GetGameItemDataServer();
  void GetGameItemDataServerCallBack(const Reply& reply);
  void GetGameItemDataRetreive();
  void FillItemRow(Element& row, const Record& item);
  ItemAction PurchaseStep(const QString& picture = {});

  void BuyGameItem(const QString& item_seq);
  void OpenRewardItemCallBack(const Reply& reply);
  void RecieveRewardItemCallBack(const Reply& reply);

  // The tab that the learner chose last; a list that arrives later is drawn only under its own.
  QString chosen_tab_;
};

}  // namespace velomar
