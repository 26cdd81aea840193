// The comments under a post: each post row holds its own list, and one editor serves them all.
#pragma once

#include "community/shared/entry_editor.h"
#include "community/shared/entry_list.h"

namespace velomar {

// On each post row's "CommentGroup"; it lives and dies with its row.
class BoardReplyMgmt : public EntryList {
  Q_OBJECT
  QML_ELEMENT

 public:
  BoardReplyMgmt();

  // Opens the comments of a post, or draws them again after a change.
  void GetBoardReplyData_List(Element* post_row, const Record& post);
  // Makes the next opening fetch the first page again.
  void MarkStale() {
    SERVER_LAST_GETTIME_BOARD_REPLY.MarkStale();
    comments_.StartOver();
  }

  Element* BoardObject() const { return BoardObject_; }
  const Record& Post() const { return post_; }

 protected:
  Entries::PagedRows& Table() override { return comments_; }
  FetchTime& Fetched() override { return SERVER_LAST_GETTIME_BOARD_REPLY; }
  Element& Column() override { return Child("BoardReplyParent"); }
  Record ListRequest(int paging) override;
  void FillRow(Element& row, const Record& comment) override;
  void OnDrawn() override;

 private:
  void OnClick_EditOpen(Element* button, const Record& comment);
  void OnClick_BoardReplyOpen(Element* button, const Record& comment);

  Entries::PagedRows comments_{"user_board_reply_seq"};
  FetchTime SERVER_LAST_GETTIME_BOARD_REPLY;
  QPointer<Element> BoardObject_;
  Record post_;
};

class BoardReplyWrite : public EntryEditor {
  Q_OBJECT
  QML_ELEMENT

 public:
  BoardReplyWrite();

  // For a new comment: "B" on the post, "R" to another comment.
  QString reply_type = "B";
  QString parent_board_reply_seq = "0";

  void WriteInit(Element* post_row, Element* comment_group, const Record& record);
  void PopupBoardDetailShow(Element* post_row, Element* comment_group, const Record& comment);
  Q_INVOKABLE void OnClick_BoardReplyWrite() { Save(); }
  Q_INVOKABLE void onClick_PopupBoardwWriteHidden(velomar::Element* button);

 protected:
  Record SaveRequest(const QString& text) const override;
  Record DeleteRequest() const override;
  void OnSaved(const Reply& reply) override { GetData_Reload(reply.Object().Text("reply_count")); }
  void OnDeleted(const Reply& reply) override {
    GetData_Reload(reply.Object().Text("reply_count"));
  }

 private:
  void Remember(Element* post_row, Element* comment_group, const Record& record);
  void GetData_Reload(const QString& count);

  QString user_board_seq;
  QPointer<Element> BoardObject;
  QPointer<Element> CommentGroupObject;
  Record BoardlData;
};

}  // namespace velomar
