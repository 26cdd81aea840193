/*
 * Checks by tables of examples that Pronounce respells written Korean as it is said, and that
 * ReadingOf turns such a respelling into English, Japanese and Vietnamese letters. The second test
 * runs Pronounce first, so a changed sound rule can fail both.
 */
#include "server/course/pronunciation.h"

#include <gtest/gtest.h>

#include "server/course/reading.h"

namespace velomar::server {
namespace {

TEST(Pronunciation, FollowsTheSoundChanges) {
  // Some rows need two changes in a row: in 독립 the ㄹ turns into ㄴ after the ㄱ, and that ㄴ then
  // turns the ㄱ into ㅇ, which gives 동닙.
  const std::pair<const char*, const char*> cases[] = {
      {"음악", "으막"},
      {"있어요?", "이써요?"},
      {"없어요", "업서요"},
      {"강아지", "강아지"},
      {"같이", "가치"},
      {"좋아요", "조아요"},
      {"괜찮아요", "괜차나요"},
      {"좋다", "조타"},
      {"축하", "추카"},
      {"못해요", "모태요"},
      {"합니다", "함니다"},
      {"한국말", "한궁말"},
      {"신라", "실라"},
      {"설날", "설랄"},
      {"종로", "종노"},
      {"독립", "동닙"},
      {"좋네요", "존네요"},
      {"꽃 옆", "꼳 엽"},
      {"닭", "닥"},
      {"언니", "언니"},
  };
  for (const auto& [written, said] : cases) EXPECT_EQ(Pronounce(written), said) << written;
}

TEST(Reading, IsWrittenInEachLearnersScript) {
  const std::array<const char*, 4> cases[] = {
      {"안녕하세요?", "annyeonghaseyo", "アンニョンハセヨ", "an-nyơng-ha-xê-yô"},
      {"감사합니다", "gamsahamnida", "カムサハムニダ", "kam-xa-ham-ni-đa"},
      {"고기 주세요", "gogi juseyo", "コギ チュセヨ", "kô-ghi chu-xê-yô"},
      {"학교", "hakgyo", "ハッキョ", "hac-kyô"},
      {"빨리", "ppalli", "ッパルリ", "ppal-li"},
      {"강아지", "gang-aji", "カンアジ", "kang-a-chi"},
      {"죄송", "joesong", "チェソン", "chuê-xông"},
      {"사과", "sagwa", "サグァ", "xa-goa"},
  };
  for (const auto& [hangul, english, japanese, vietnamese] : cases) {
    // The readings follow the sound and not the spelling: 감사합니다 becomes 감사함니다 first, hence
    // hamnida.
    const Text reading = ReadingOf(Pronounce(hangul));
    EXPECT_EQ(reading[Language::English], english);
    EXPECT_EQ(reading[Language::Japanese], japanese);
    EXPECT_EQ(reading[Language::Vietnamese], vietnamese);
  }
}

}  // namespace
}  // namespace velomar::server
