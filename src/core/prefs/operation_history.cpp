/*
 * Keeps each module's ids in one preference, each id preceded by a bar.
 */
#include "core/prefs/operation_history.h"

#include "platform/storage/prefs.h"

namespace velomar::ClientOperationHistory {

bool IsOperation(const QString& p_module, const QString& p_seq) {
  // Whole ids are compared: "|12|3" holds "12" but not "1". An empty id counts as present because
  // of the empty first part.
  return Prefs::Get(p_module).split('|').contains(p_seq);
}

void OperationAdd(const QString& p_module, const QString& p_seq) {
  if (!IsOperation(p_module, p_seq)) Prefs::Set(p_module, Prefs::Get(p_module) + '|' + p_seq);
}

void OperationClear(const QString& p_module) { Prefs::Set(p_module, ""); }

}  // namespace velomar::ClientOperationHistory
