// The question board: learners ask the teacher for coins or with the free-question ticket, and read
// the answers.
#pragma once

#include "community/shared/entry_board.h"
#include "community/shared/entry_editor.h"
#include "core/controller/layout_shift.h"
#include "platform/scene/run_wide.h"

namespace velomar {

struct QuestionTables {
  Entries::PagedRows questions{"user_question_seq"};
};
// Kept for the whole run, so that a fresh list is drawn without asking the server.
inline constinit RunWide<QuestionTables> Question_Dictionay_Cache;

class QuestionMgmt : public EntryBoard {
  Q_OBJECT
  QML_ELEMENT

 public:
  QuestionMgmt();

  static QuestionMgmt& Current();

  void GetQuestionData_List(const QString& pSort) { ShowList(pSort); }
  Q_INVOKABLE void OnClick_FreeBoard(velomar::Element* button) { OpenOtherBoard(button); }

  void OnClick_EditOpen(Element* button, const Record& question);
  void QuestionAnswerPapulate(Element* button, Element* row);
  void QuestionAnswerUnPapulate(Element* button, Element* row);

 protected:
  Entries::PagedRows& Table() override { return Question_Dictionay_Cache->questions; }
  FetchTime& Fetched() override;
  Element& Column() override;
  void SetUpRow(Element& row, const Record& question) override;
  void FillRow(Element& row, const Record& question) override;
};

class question_menu_control : public EntryBoardMenu {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuestionMenuControl)

 public:
  question_menu_control();

  // Marks the write tab while the free-question ticket is held.
  void MarkOffers() override;

 protected:
  EntryBoard& Board() const override { return QuestionMgmt::Current(); }
  void OpenNewEntry() override;
  QString HelpText() const override;
};

class QuestionWrite : public EntryEditor {
  Q_OBJECT
  QML_ELEMENT

 public:
  QuestionWrite();

  void WriteInit() { OpenNew(); }
  void PopupQuestionDetailShow(const Record& question);
  // "Y" asks in the open, "N" privately.
  Q_INVOKABLE void OnClick_QuestionWrite(const QString& pOpenYN);
  Q_INVOKABLE void onClick_PopupQuestionwWriteHidden(velomar::Element* button);

 protected:
  PopupContent SaveQuestion() const override;
  Record SaveRequest(const QString& text) const override;
  Record DeleteRequest() const override;
  void OnSaved(const Reply& reply) override;
  void OnDeleted(const Reply& reply) override;
  bool OnRefused(const Reply& reply) override;

 private:
  void GetData_Reload();

  QString question_open_yn = "Y";
};

// Writes to the staff from the question board's help.
class question_view_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuestionViewControl)

 public:
  Q_INVOKABLE void SendEmail(velomar::Element* button);
  static void SendEmail_After();
};

// A mail address's parts: escaped, with blanks as "%20".
QString MyEscapeURL(const QString& text);

class questionlist_layout_resize : public LayoutAdjuster {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuestionlistLayoutResize)

 public:
  questionlist_layout_resize();
};

class question_detail_layout_resize : public LayoutAdjuster {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuestionDetailLayoutResize)

 public:
  question_detail_layout_resize();
};

}  // namespace velomar
