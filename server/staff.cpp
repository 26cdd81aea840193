/*
 * Runs one staff command against the database. RunStaffCommand looks the name up in a table,
 * checks the number of operands, and hands a Desk with the operands, the open transaction, the
 * course and the output to the command's function. The functions report trouble by throwing, which
 * skips the commit.
 */
#include "server/staff.h"

#include <algorithm>
#include <ranges>

#include "server/api/request.h"
#include "server/api/study_path.h"
#include "server/api/wording.h"
#include "server/command_line.h"
#include "server/store/accounts.h"
#include "server/store/boards.h"
#include "server/store/wallet.h"

namespace velomar::server {
namespace {

struct Desk {
  std::span<const std::string> operands;
  Transaction& tx;
  const Course& course;
  std::ostream& out;

  // The lower bound is 1, so a zero or negative id, amount or count is outside the range asked
  // for.
  std::int64_t Number(std::size_t operand, const std::string& what,
                      std::int64_t most = kLargestNumber) const {
    return WholeNumber(operands[operand], what, 1, most);
  }

  // Even the id from "newest" goes through Find: with no learners it is 0, which must not reach a
  // command as if it were an account.
  Id NamedLearner() const {
    const Id id = operands[0] == "newest" ? accounts::Newest(tx) : Number(0, "LEARNER");
    return Found(accounts::Find(tx, id), "learner").id;
  }
};

// What learners wrote must neither break a line of the listing nor steer the terminal.
std::string Printable(std::string_view text) {
  // The breaks are escaped first, as the replacement below would blank them. The lambda takes an
  // unsigned char because the bytes of non-ASCII letters can be negative as plain char and would
  // be blanked too.
  std::string line = WithEscapedBreaks(text);
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' '; }, ' ');
  return line;
}

void ListLearners(const Desk& desk) {
  for (const Learner& learner : accounts::All(desk.tx)) {
    desk.out << learner.id << '\t' << Printable(learner.name) << '\t'
             << wallet::Balance(desk.tx, learner.id) << " coins\n";
  }
}

void ListQuestions(const Desk& desk) {
  for (const Entry& question : boards::WaitingQuestions(desk.tx)) {
    desk.out << question.id << '\t' << TimeText(question.written_at) << '\t'
             << Printable(accounts::Find(desk.tx, question.author)->name) << '\t'
             << Printable(question.text) << '\n';
  }
}

void Answer(const Desk& desk) {
  const Id id = desk.Number(0, "QUESTION");
  const std::string& text = desk.operands[1];
  // An empty answer is how the boards mark a question as still waiting, so one is refused here.
  // The text is stored untrimmed.
  if (Trimmed(text).empty()) throw UsageError("the answer is empty");
  // boards::Answer updates by id alone; this lookup by kind is what keeps an answer off a post or
  // comment.
  boards::Answer(desk.tx, Found(boards::Find(desk.tx, EntryKind::Question, id), "question").id,
                 text);
}

void GrantCoins(const Desk& desk) {
  wallet::Credit(desk.tx, desk.NamedLearner(), desk.Number(1, "AMOUNT"), Reason::StaffGift);
}

void ClearStages(const Desk& desk) {
  StudyPath(desk.tx, desk.course, desk.NamedLearner()).ClearFirstStages(desk.Number(1, "COUNT"));
}

void FinishSteps(const Desk& desk) {
  StudyPath path(desk.tx, desk.course, desk.NamedLearner());
  const Stage& stage = Found(desk.course.FindStage(desk.Number(1, "STAGE")), "stage");
  // The stage has to be found before the count is read, because its number of steps is the upper
  // limit.
  const auto count = desk.Number(2, "COUNT", std::ssize(stage.steps));
  for (const Step& step : stage.steps | std::views::take(count)) path.FastForward(step);
}

struct Command {
  std::string_view name;
  std::size_t operand_count;
  void (*run)(const Desk& desk);
};

// The functions index their operands without checking, so each count here must cover the highest
// index its function uses: finish-steps reads operands 0 to 2 and needs 3.
constexpr Command kCommands[] = {
    {"learners", 0, ListLearners},
    {"questions", 0, ListQuestions},
    {"answer", 2, Answer},
    {"grant-coins", 2, GrantCoins},
    {"clear-stages", 2, ClearStages},
    {"finish-steps", 3, FinishSteps},
};

}  // namespace

void RunStaffCommand(std::span<const std::string> command, Database& database, const Course& course,
                     std::ostream& out) {
  // The command must hold at least a name, since front() on an empty span is undefined.
  const std::string& name = command.front();
  const auto operands = command.subspan(1);
  const Command* known = std::ranges::find(kCommands, name, &Command::name);
  if (known == std::end(kCommands)) throw UsageError("unknown command " + name);
  if (operands.size() != known->operand_count) {
    throw UsageError(name + " takes " + std::to_string(known->operand_count) + " operands");
  }

  // The transaction opens only once the command is known to be well formed, and commits only when
  // its function returns.
  Transaction tx(database);
  known->run({operands, tx, course, out});
  tx.Commit();
}

}  // namespace velomar::server
