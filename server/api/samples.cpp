/*
 * Fills the store with the catalog's sample learners, then with their posts, comments, likes,
 * questions and answers. The learners come first, because the entries refer to their authors by
 * name and need the ids that AddLearner returned. All of it is written through the one transaction
 * passed in.
 */
#include "server/api/samples.h"

#include "server/api/study_path.h"
#include "server/store/accounts.h"
#include "server/store/boards.h"

namespace velomar::server {
namespace {

// The samples are shown in each edition's language; this one is what the data folder keeps.
constexpr Language kStoredLanguage = Language::English;

Id AddLearner(Transaction& tx, const Course& course, const SampleLearner& sample,
              const std::string& badge) {
  Learner learner = *accounts::Find(tx, accounts::Create(tx, sample.name));
  learner.intro = sample.intro[kStoredLanguage];
  learner.avatar = sample.avatar;
  learner.badge_text = badge;
  accounts::Save(tx, learner);
  // Enters the badge item as a purchase for 0 coins, so that the learner owns the item that
  // SaveProfile asks for before it changes a badge text.
  wallet::Credit(tx, learner.id, 0, Reason::Purchase, kBadgeItem);

  // The division rounds down: 25 stages at 50 percent give 1250 / 100, so 12 stages are cleared.
  StudyPath(tx, course, learner.id)
      .ClearFirstStages(course.stages().size() * sample.percent_cleared / 100);
  // Goes from the oldest day up to today without a gap: 3 days studied give 2, 1 and 0 days ago.
  for (int days_ago = sample.days_studied - 1; days_ago >= 0; --days_ago) {
    progress::RecordStudy(tx, learner.id, tx.today() - std::chrono::days{days_ago},
                          sample.points_a_day);
  }
  return learner.id;
}

}  // namespace

void AddSamples(Transaction& tx, const Course& course, const Catalog& catalog) {
  std::map<std::string, Id> ids;
  for (const SampleLearner& sample : catalog.sample_learners) {
    ids[sample.name] = AddLearner(tx, course, sample, catalog.sample_badge);
  }
  const auto add = [&](EntryKind kind, const std::string& author, const Text& text, Id post) {
    // An author who is not among the sample learners makes `at` throw, which ends the whole
    // filling.
    return boards::Add(
        tx, {.kind = kind, .author = ids.at(author), .post = post, .text = text[kStoredLanguage]});
  };

  for (const SampleThread& thread : catalog.sample_posts) {
    const Id post = add(EntryKind::Post, thread.author, thread.text, 0);
    add(EntryKind::Comment, thread.responder, thread.response, post);
    boards::Like(tx, post, ids.at(thread.responder));
  }
  for (const SampleThread& thread : catalog.sample_questions) {
    boards::Answer(tx, add(EntryKind::Question, thread.author, thread.text, 0),
                   thread.response[kStoredLanguage]);
  }
}

}  // namespace velomar::server
