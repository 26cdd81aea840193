// What the free board, its comments and the question board share: a list of entries that comes in
// pages of ten with a "more" button below the rows, the learners' portraits in each row, and likes.
#pragma once

#include "account/profile/user_profile_setup.h"
#include "community/shared/entry_rules.h"
#include "core/controller/controller.h"
#include "core/settings/app_const.h"

namespace velomar {

// Fills a row's "ProfileImage", "UserMedalImage", "user_name" and "BadgeImage" from the writer's
// fields of an entry.
void FillAuthor(Element& row, const Record& entry);
// The same for the learner, as the editors show the one who writes.
void FillOwnAuthor(Element& view);
// Shows a server text, with its line breaks, in the named text, and gives the text the room that it
// needs.
void FillEntryText(Element& row, const QString& name, const QString& sent, double padding);
// "Likes: 3", as the rows show their counts.
inline QString Counted(const QString& label, const QString& count) { return label + ": " + count; }
// The one child of `parent` of that name, not one of a nested row.
Element& DirectChild(Element& parent, const QString& name);

class EntryList : public Controller {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  Q_INVOKABLE void OnClick_More();

  struct Form {
    const char* list_path;
    const char* like_path;
    // The entry's number, by which it is liked, edited and told apart.
    const char* id_key;
    const char* like_history;
    const char* like_title;
    const char* row_template;
    // Whether a reply with a status other than 200 leads to the error scene.
    bool fails_to_error_scene;
  };

 protected:
  explicit EntryList(const Form& form) : form_(form) {}

  virtual Entries::PagedRows& Table() = 0;
  virtual FetchTime& Fetched() = 0;
  // The rows stand here, followed by the child "btnMore".
  virtual Element& Column() = 0;
  // The request's fields, with `paging` among them.
  virtual Record ListRequest(int paging) = 0;
  // Fills a row from its entry; also called again on a row after a like.
  virtual void FillRow(Element& row, const Record& entry) = 0;
  // Called once per new row, before it is filled.
  virtual void SetUpRow(Element& /*row*/, const Record& /*entry*/) {}
  // Called after each drawing, also of more rows.
  virtual void OnDrawn() {}

  bool IsStale() { return Fetched().IsOlderThan(AppConstants::SERVER_IDLE_MMINITUES); }
  // Asks for the page that the table's paging names. A request still open is dropped, so only the
  // latest one is drawn.
  void Fetch(bool behind_loading_view);
  // Draws from the table, at once.
  void DrawHeld();
  // Asks whether to like the entry, and sends the like.
  void OnClick_GoodUpdate(Element* button, const QString& id);

 private:
  void TakeReply(int page, const Reply& reply);
  void DrawAll();
  void DrawFrom(std::size_t first);
  void AddRow(const Record& entry);
  void ShowMoreButton();
  void SendLike(const QString& id);
  void GoodUpdateCallBack(const QString& id, const Reply& reply);

  const Form& form_;
  RunningRoutine request_;
  QHash<QString, QPointer<Element>> drawn_;
};

}  // namespace velomar
