// The letters that composition slides and quizzes offer, and how they join into a syllable.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

// One letter that the learner can choose: a row of "/slide/get/character" or
// "/quiz3/get/character".
struct Letter {
  QString seq;
  QString text;
  QString image;
  QString desc;
  QString connect_position;
  // Only the slides' letters carry these three.
  QString result_pronounce;
  QString character_pronounce;
  QString character_voice_name;

  static Letter From(const Record& row);
};

enum class SyllablePart { Initial, Medial, Final };

// The syllable that a chosen letter makes with the letters that a slide gives, in their places;
// empty when they do not fit.
QString ComposeSyllable(SyllablePart chosen, const QString& given1, const QString& given2,
                        const QString& letter);

// Asks the app server for a page's letters, which are also kept in the slide-detail cache under
// `cache_key`. `build` gets them when the reply is "OK"; a reply without any letters builds this
// page's own cached ones, if they are fresh. A failed reply builds nothing.
void FetchLetters(Controller& owner, const QString& path, const QString& cache_key,
                  const Record& body, std::function<void(const Rows&)> build);

}  // namespace velomar
