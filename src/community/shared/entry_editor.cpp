#include "community/shared/entry_editor.h"

#include "community/shared/entry_list.h"
#include "core/text/text_functions.h"
#include "platform/ui/controls.h"

namespace velomar {
namespace {

constexpr MessageCode kBadLength{"E002"};
constexpr Rgb kInactiveDelete{100, 100, 100};
constexpr Rgb kLockedText{220, 220, 220};

}  // namespace

void EntryEditor::OpenNew() {
  ShowPanel(Self());
  id_ = "0";
  Fill({}, true, false);
}

void EntryEditor::OpenOwn(const QString& id, const QString& sent_text, bool locked) {
  ShowPanel(Self());
  id_ = id;
  Fill(WithLineBreaks(sent_text), !locked, true);
}

void EntryEditor::Fill(const QString& text, bool editable, bool deletable) {
  Element& field = Child(form_.field);
  field.Get<InputField>()->SetText(text);
  field.SetInteractable(editable);
  field.SetTint(editable ? kWhite : kLockedText);
  FillOwnAuthor(Self());

  Element& remove = Child("btnDelete");
  remove.SetTint(deletable ? kWhite : kInactiveDelete);
  remove.SetInteractable(deletable);
  if (deletable) {
    remove.SetTrigger(PointerEvent::Up, this, [this] { OnClick_Delete(); });
  } else {
    remove.ClearTriggers();
  }
}

PopupContent EntryEditor::SaveQuestion() const {
  return {LanguageText::GetDisplayText(form_.save_title),
          LanguageText::GetDisplayText(IsNew() ? form_.ask_to_add : form_.ask_to_change)};
}

void EntryEditor::Save() {
  const QString text = Entries::ForSending(Child(form_.field).Get<InputField>()->Text());
  if (!Entries::HasAcceptableLength(text)) {
    return ShowMessage({LanguageText::GetDisplayText(form_.save_title), kBadLength});
  }
  Ask(SaveQuestion(), [this, text] { Send(text); });
}

void EntryEditor::Send(const QString& text) {
  PostWhileLoading(form_.save_path, SaveRequest(text), [this](const Reply& reply) {
    if (reply.Result() == "OK") return OnSaved(reply);
    if (!OnRefused(reply))
      ShowMessage({LanguageText::GetDisplayText(form_.save_title), kRequestFailed});
  });
}

void EntryEditor::OnClick_Delete() {
  Ask({LanguageText::GetDisplayText(form_.delete_title),
       LanguageText::GetDisplayText(form_.ask_to_delete)},
      [this] { Delete(); });
}

void EntryEditor::Delete() {
  PostWhileLoading(form_.delete_path, DeleteRequest(), [this](const Reply& reply) {
    if (reply.Result() == "OK") return OnDeleted(reply);
    ShowMessage({LanguageText::GetDisplayText(form_.delete_title), kRequestFailed});
  });
}

}  // namespace velomar
