#include "core/prefs/preferences.h"
#include "platform/scene/scene.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

using Startup = EditionJourney;

TEST_P(Startup, AGuestKeepsTheAccountAcrossARestart) {
  Enter(GetParam());
  const QString nickname = CommonUtility::GetUserName();
  EXPECT_EQ(nickname.size(), 8);
  EXPECT_TRUE(CommonUtility::IsNewLearner());

  Enter(GetParam());
  EXPECT_EQ(CommonUtility::GetUserName(), nickname);
  EXPECT_FALSE(CommonUtility::IsNewLearner());
  EXPECT_THAT(http().BodiesSentTo("/user/register/device_store"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Startup, testing::ValuesIn(EveryEdition()), EditionName);

}  // namespace
}  // namespace velomar
