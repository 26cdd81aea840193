// A board scene's controller and bottom menu, as the free board and the question board share them:
// all entries or the learner's own, the nickname prompt, the back key and the scene's buttons.
#pragma once

#include "community/shared/entry_list.h"
#include "core/settings/app_const.h"

namespace velomar {

inline constexpr char kAllEntries[] = "D";
inline constexpr char kOwnEntries[] = "M";

class EntryBoard : public EntryList {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // Shows all entries or the learner's own, from the table while it is fresh. The caller decides
  // the page to start from.
  void ShowList(const QString& pSort);
  // From the first page: fetched anew, or drawn from the table while it is fresh.
  void ShowListAnew(const QString& pSort);
  void ShowFromFirstPage(const QString& pSort);

  Q_INVOKABLE void OnClick_Back(velomar::Element* button);
  Q_INVOKABLE void OnClick_BackSpace();

  struct Place {
    const char* list_view;
    const char* other_scene;
    const char* entry_event;
    // The panels that the back key closes, the one in front first.
    QStringList back_order;
  };

 protected:
  EntryBoard(const Form& form, const Place& place) : EntryList(form), place_(place) {}

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDrawn() override;
  Record ListRequest(int paging) override;

  // The button that loads the other board.
  void OpenOtherBoard(Element* button);

 private:
  const Place& place_;
  QString sort_;
};

// The bottom menu of a board: all entries, own entries, write and help.
class EntryBoardMenu : public Controller {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  Q_INVOKABLE void OnClick_btnHome(velomar::Element* button);
  Q_INVOKABLE void OnClick_btnMyPage(velomar::Element* button);
  Q_INVOKABLE void OnClick_btnWrite(velomar::Element* button);
  Q_INVOKABLE void OnClick_btnHelp(velomar::Element* button);
  void SetActiveMenu(const QString& menu_name);

  struct Form {
    const char* list_view;
    const char* editor;
    const char* help_window;
    const char* help_text;
    // The answer or comment that waits unseen, as "1".
    QString AppConstants::*news;
    // Whether the marker of news shows also while the own entries are chosen.
    bool news_beside_own;
  };

 protected:
  explicit EntryBoardMenu(const Form& form) : form_(form) {}

  virtual EntryBoard& Board() const = 0;
  // Opens the editor on a new entry.
  virtual void OpenNewEntry() = 0;
  virtual QString HelpText() const;
  virtual void MarkOffers() {}

 private:
  const Form& form_;
};

}  // namespace velomar
