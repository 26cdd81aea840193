// The free board: posts of all learners or the learner's own, with likes and comments, and the post
// editor.
#pragma once

#include "community/shared/entry_board.h"
#include "community/shared/entry_editor.h"
#include "core/controller/layout_shift.h"
#include "platform/scene/run_wide.h"

namespace velomar {

struct BoardTables {
  Entries::PagedRows posts{"user_board_seq"};
};
// Kept for the whole run, so that a fresh list is drawn without asking the server.
inline constinit RunWide<BoardTables> Board_Dictionay_Cache;

class BoardMgmt : public EntryBoard {
  Q_OBJECT
  QML_ELEMENT

 public:
  BoardMgmt();

  static BoardMgmt& Current();

  void GetBoardData_List(const QString& pSort) { ShowList(pSort); }
  Q_INVOKABLE void OnClick_Question(velomar::Element* button) { OpenOtherBoard(button); }

  void OnClick_Profile(Element* button, const QString& user_seq);
  void OnClick_EditOpen(Element* button, const Record& post);
  void BoardReplyPapulate(Element* button, Element* row, const Record& post);
  void BoardReplyUnPapulate(Element* button, Element* row);
  void OnClick_BoardReplyOpen(Element* row, Element* comment_group, Element* button,
                              const Record& post);

 protected:
  Entries::PagedRows& Table() override { return Board_Dictionay_Cache->posts; }
  FetchTime& Fetched() override;
  Element& Column() override;
  void SetUpRow(Element& row, const Record& post) override;
  void FillRow(Element& row, const Record& post) override;
};

class board_menu_control : public EntryBoardMenu {
  Q_OBJECT
  QML_NAMED_ELEMENT(BoardMenuControl)

 public:
  board_menu_control();

 protected:
  EntryBoard& Board() const override { return BoardMgmt::Current(); }
  void OpenNewEntry() override;
};

class BoardWrite : public EntryEditor {
  Q_OBJECT
  QML_ELEMENT

 public:
  BoardWrite();

  void WriteInit() { OpenNew(); }
  void PopupBoardDetailShow(const Record& post);
  Q_INVOKABLE void OnClick_BoardWrite() { Save(); }
  Q_INVOKABLE void onClick_PopupBoardwWriteHidden(velomar::Element* button);

 protected:
  Record SaveRequest(const QString& text) const override;
  Record DeleteRequest() const override;
  void OnSaved(const Reply& /*reply*/) override { GetData_Reload(); }
  void OnDeleted(const Reply& /*reply*/) override { GetData_Reload(); }

 private:
  void GetData_Reload();
};

class boardlist_layout_resize : public LayoutAdjuster {
  Q_OBJECT
  QML_NAMED_ELEMENT(BoardlistLayoutResize)

 public:
  boardlist_layout_resize();
};

// The post editor's, which the comment editor shares. The text field is pinned at its top, so it
// moves up by the offset as it grows by twice that.
class board_detail_layout_resize : public LayoutAdjuster {
  Q_OBJECT
  QML_NAMED_ELEMENT(BoardDetailLayoutResize)

 public:
  board_detail_layout_resize();
};

}  // namespace velomar
