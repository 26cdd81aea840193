// The editor of a post, a comment or a question: one text of 1 to 1000 characters, saved and
// deleted once the learner confirms.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

class EntryEditor : public Controller {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  struct Form {
    // The text field.
    const char* field;
    const char* save_path;
    const char* delete_path;
    const char* save_title;
    const char* delete_title;
    const char* ask_to_add;
    const char* ask_to_change;
    const char* ask_to_delete;
  };

 protected:
  explicit EntryEditor(const Form& form) : form_(form) {}

  // Empty, for a new entry, without delete.
  void OpenNew();
  // On an own entry, with delete. A locked text can be deleted but not changed.
  void OpenOwn(const QString& id, const QString& sent_text, bool locked = false);
  void Close() { Self().SetX(kClosedX); }

  // Checks the text and asks whether to send it.
  void Save();
  void OnClick_Delete();
  bool IsNew() const { return id_ == "0"; }
  const QString& id() const { return id_; }

  // What the learner is asked before a save.
  virtual PopupContent SaveQuestion() const;
  virtual Record SaveRequest(const QString& text) const = 0;
  virtual Record DeleteRequest() const = 0;
  virtual void OnSaved(const Reply& reply) = 0;
  virtual void OnDeleted(const Reply& reply) = 0;
  // A refusal that the kind of entry has its own message for; false for the others.
  virtual bool OnRefused(const Reply& /*reply*/) { return false; }

  static constexpr double kClosedX = -30000;

 private:
  void Fill(const QString& text, bool editable, bool deletable);
  void Send(const QString& text);
  void Delete();

  const Form& form_;
  QString id_ = "0";
};

}  // namespace velomar
