/*
 * Checks the rules of the account screens: profile texts, shop rows, card positions, info page
 * links, the account link and avatar names. Most tests call a rule with fixed input and compare
 * the result, looking up display texts by code so that they hold in whichever language is loaded.
 * The last test instead taps through a real chooser in the scene.
 */
#include "account/avatar/character_select.h"
#include "account/avatar/profile_slide_setup.h"
#include "account/info/app_etc_data_load.h"
#include "account/mypage/mycard_setup.h"
#include "account/nickname/nick_name_control.h"
#include "account/settings/setting_view_control.h"
#include "account/shop/shop_rules.h"
#include "core/text/language_text.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

using Rules = Sandbox;

// Joins text 012 on exactly as it is stored, whereas the expectations for RowPrice and CoinBalance
// trim it and put one blank before it.
QString Coins(const QString& amount) { return amount + LanguageText::GetDisplayText("012"); }

// Pins the limits that hold after trimming: 4 to 10 characters for the nickname, 1 to 100 for the
// introduction and at most 8 for the badge. When several texts are wrong, the message belongs to
// the first in that order.
TEST_F(Rules, AProfileIsCheckedNicknameFirstWithoutTheBlanksAround) {
  const QString hundred(100, QChar('a'));
  struct Case {
    ProfileTexts typed;
    const char* message;  // Empty when the texts pass.
  };
  // The second case is seven characters as typed but three once trimmed, so it fails. The sixth
  // has two faults and reports the nickname's E006; the last reports the introduction's E022
  // before the badge's E023.
  const Case cases[] = {
      {{"abc", "Hi", ""}, "E006"},
      {{"  abc  ", "Hi", ""}, "E006"},
      {{"abcd", "Hi", ""}, ""},
      {{"abcdefghij", "Hi", ""}, ""},
      {{"abcdefghijk", "Hi", ""}, "E006"},
      {{"abc", "", ""}, "E006"},
      {{"abcd", "", ""}, "E022"},
      {{"abcd", " \n ", ""}, "E022"},
      {{"abcd", hundred, ""}, ""},
      {{"abcd", hundred + "a", ""}, "E022"},
      {{"abcd", "Hi", "12345678"}, ""},
      {{"abcd", "Hi", "123456789"}, "E023"},
      {{"abcd", "", "123456789"}, "E022"},
  };
  for (const Case& each : cases) {
    const auto problem = ProblemWith(Trimmed(each.typed));
    EXPECT_EQ(problem ? QString(problem->second) : QString(), each.message)
        << each.typed.nickname.toStdString() << " / " << each.typed.intro.size();
  }
  EXPECT_EQ(Trimmed({" Mina ", "\tHi there ", " 화이팅 "}).badge, "화이팅");
}

// An avatar row takes its picture from the remark and shows text 077 in its place, while the badge
// row keeps its remark. An ordinary item has no picture from this rule and no single price.
TEST_F(Rules, ShopRowsShowAvatarsAndTheBadgeWithOnePrice) {
  const ItemRowLook avatar = LookOf(Record{{"item_seq", 905}, {"remark", "xCharacterView5"}});
  EXPECT_EQ(avatar.picture, "Character/shop_xCharacterView5");
  EXPECT_EQ(avatar.remark_line, "(" + LanguageText::GetDisplayText("077") + ")");
  EXPECT_TRUE(avatar.single_price);
  const ItemRowLook badge = LookOf(Record{{"item_seq", 997}, {"remark", "Your words"}});
  EXPECT_EQ(badge.picture, "Item/item_badge");
  EXPECT_EQ(badge.remark_line, "(Your words)");
  EXPECT_TRUE(badge.single_price);
  const ItemRowLook key = LookOf(Record{{"item_seq", 12}, {"remark", "Opens"}});
  EXPECT_TRUE(key.picture.isEmpty());
  EXPECT_FALSE(key.single_price);

  EXPECT_EQ(RowPrice(12000), "12,000 " + LanguageText::GetDisplayText("012").trimmed());
  // The buy window shows the amount as it came, 12000, while the row above groups it as 12,000.
  EXPECT_EQ(BuyWindowPrice("12000"),
            "・" + LanguageText::GetDisplayText("035") + " :  " + Coins("12000"));
  EXPECT_EQ(BuyWindowPicture("1000"), "Item/item_no_ads");
  EXPECT_EQ(BuyWindowPicture("997"), "Item/item_package");
  // Only the part before the first blank is compared, so the unit after it does not matter here.
  EXPECT_EQ(CoinChange(-1500).section(' ', 0, 0), "-1500");
}

// A name of 15 characters stays whole, and the sixteenth is replaced by three dots. A missing
// record or an empty count reads as 0 rather than failing.
TEST_F(Rules, LongItemNamesAreCutAndTheVideoCountReadsSafely) {
  EXPECT_EQ(ShortItemName("123456789012345"), "123456789012345");
  EXPECT_EQ(ShortItemName("1234567890123456"), "123456789012345...");
  EXPECT_EQ(RewardsToday({}), 0);
  EXPECT_EQ(RewardsToday({Record{{"today_reward_count", ""}}}), 0);
  EXPECT_EQ(RewardsToday({Record{{"today_reward_count", 3}}}), 3);
  EXPECT_EQ(CoinBalance(""), LanguageText::GetDisplayText("040") + "：0 " +
                                 LanguageText::GetDisplayText("012").trimmed());
}

TEST_F(Rules, CardsStandThreeToARow) {
  EXPECT_EQ(MyCardPosition(0), QPointF(150, -230));
  // Columns and rows are both 350 apart. Index 4 is the second card of the second row: 150 + 350 =
  // 500 across and -230 - 350 = -580 down.
  EXPECT_EQ(MyCardPosition(4), QPointF(500, -580));
  EXPECT_EQ(MyCardPosition(6), QPointF(150, -930));
  EXPECT_EQ(MyCardContainerHeight(6), 0);
  EXPECT_EQ(MyCardContainerHeight(7), 1200);
  EXPECT_EQ(MyCardContainerHeight(9), 1600);
}

TEST_F(Rules, EachEditionLinksToItsOwnPagesOnTheFirstInfoPageOnly) {
  // Lists the shown buttons by number, counted from 1, so "12346" means that only the fifth is
  // hidden. The result is dereferenced unchecked, so the edition must be a known one.
  const auto shown = [](const QString& edition, int page) {
    QString pages;
    for (int index = 0; index < kLinkButtons; ++index) {
      if ((*LinkButtonsOf(edition, page))[index].shown) pages += QString::number(index + 1);
    }
    return pages;
  };
  EXPECT_EQ(shown("jp.quorbex.velomar", 1), "12345");
  EXPECT_EQ(shown("jp.quorbex.velomar", 3), "");
  EXPECT_EQ(shown("vn.quorbex.velomar", 1), "2");
  EXPECT_EQ(shown("vn.quorbex.velomar", 2), "");
  EXPECT_EQ(shown("en.quorbex.velomar", 1), "12346");
  // Index 5 is the button that the list above calls 6.
  EXPECT_EQ((*LinkButtonsOf("en.quorbex.velomar", 1))[5].at, QPointF(165, -800));
  EXPECT_EQ((*LinkButtonsOf("vn.quorbex.velomar", 1))[1].at, QPointF(0, -800));
  // A shown button may come without a position of its own.
  EXPECT_FALSE((*LinkButtonsOf("jp.quorbex.velomar", 1))[0].at);
  EXPECT_FALSE(LinkButtonsOf("xx.quorbex.velomar", 1));
}

// An empty or unknown code gets label 066 and counts as not linked; the four known codes each have
// their own label.
TEST_F(Rules, TheAccountLinkNamesItsProvider) {
  const std::pair<const char*, const char*> cases[] = {{"1", "063"}, {"2", "064"}, {"3", "065"},
                                                       {"4", "074"}, {"", "066"},  {"5", "066"}};
  for (const auto& [code, label] : cases) {
    EXPECT_STREQ(LinkStateOf(code).label, label);
    EXPECT_EQ(LinkStateOf(code).is_linked, QString(label) != "066");
  }
}

// The result 0 means that the name is no avatar view. A number above 8 gives it, and so does a
// name that lacks the exact "CharacterView" beginning.
TEST_F(Rules, OnlyTheEightAvatarViewsHaveNumbers) {
  EXPECT_EQ(AvatarViewNumber("CharacterView3"), 3);
  EXPECT_EQ(AvatarViewNumber("CharacterView8"), 8);
  EXPECT_EQ(AvatarViewNumber("CharacterView9"), 0);
  EXPECT_EQ(AvatarViewNumber("SlideTemplate2View_Bookmark"), 0);
  EXPECT_EQ(AvatarViewNumber("Character2"), 0);
}

class ThreePictureChooser : public Sandbox {
 protected:
  // Screen rectangles count from the bottom, taps from the top.
  void TouchPicture(const Element& picture) {
    // On a screen 1920 high, a picture whose middle is 400 from the bottom is tapped at 1520 from
    // the top.
    const QPointF middle = picture.ScreenRect().center();
    app_->TapAt({middle.x(), Screen::Size().height() - middle.y()});
  }
};

// Registering without a choice brings a message, and after a choice it brings a question in
// another window. In between, each touch must grey the new picture and give the former one its
// white tint back.
TEST_F(ThreePictureChooser, ATouchOnAPictureChoosesIt) {
  Element& view = Add("Prefab/TestCharacterChooser");
  auto& chooser = *view["ProfileSetupView"].Get<CharacterSelect>();
  Element& block = view["CharacterBlock"];
  ASSERT_EQ(block.Children().size(), 3);
  EXPECT_EQ(block["Character1"].Position(), QPointF(-300, 0));
  EXPECT_EQ(block["Character3"].Position(), QPointF(340, 0));
  EXPECT_EQ(block["Character2"].Sprite(), "Character/2");

  chooser.onClick_Register(nullptr);
  Wait(0.5);
  EXPECT_TRUE(Scene::Object("WindowConfirmPopUp").IsOpen());
  EXPECT_EQ(Scene::Object("WindowConfirmPopUp")["WindowsMessage"].Text(),
            LanguageText::GetDisplayText("E004"));
  Scene::Object("WindowConfirmPopUp").Park();

  // The tap is handled in the frames that follow, so the choice is read only after they have run.
  TouchPicture(block["Character2"]);
  Frames(2);
  EXPECT_EQ(chooser.SelectedCharacter, "Character2");
  EXPECT_EQ(block["Character2"].Tint(), Rgb(200, 200, 200));
  EXPECT_EQ(block["Character1"].Tint(), kWhite);
  EXPECT_EQ(view["SelectImage"].Sprite(), "Character/2");

  TouchPicture(block["Character3"]);
  Frames(2);
  EXPECT_EQ(chooser.SelectedCharacter, "Character3");
  EXPECT_EQ(block["Character2"].Tint(), kWhite);
  chooser.onClick_Register(nullptr);
  Wait(0.5);
  EXPECT_EQ(Scene::Object("WindowOkCancelPopUp")["WindowsMessage"].Text(),
            LanguageText::GetDisplayText("Q005"));
}

}  // namespace
}  // namespace velomar
