/*
 * Checks the server's rules for accounts by sending the requests a device would send: loading a
 * user, signing in, moving an account by pass code, choosing a nickname and keeping a login
 * streak. Tests start from NewLearner for a registered device or NewDevice for one with just a
 * key, then compare reply codes and reload users to see what was really stored. Time is moved by
 * adding to now_, so nothing waits. Loading a user also renews the device's token, so the order of
 * loads and time jumps matters.
 */
#include <fstream>
#include <sstream>

#include "tests/server/server_fixture.h"

namespace velomar::server {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

class Accounts : public ServerTest {
 protected:
  Reply SignIn(const Device& device, const std::string& identity) {
    return Send(device, "/user/firebase/auth",
                {{"user_seq", device.user},
                 {"user_key", device.key},
                 {"firebase_user_id", identity},
                 {"firebase_sns_code", "1"}});
  }

  // Returns the whole reply, because its code tells a new pass code ("OK") from one that still
  // stands ("2").
  Reply MakeCode(const Device& device) {
    return Send(device, "/user/make/migration", {{"user_key", device.key}});
  }

  // Works for a new and for a standing code, since both replies carry it, so a test may call it
  // repeatedly.
  std::string CodeOf(const Device& device) { return MakeCode(device).body["data"]["passcode"]; }

  Reply UseCode(const Device& device, const std::string& name, const std::string& code) {
    return Send(device, "/user/use/migration",
                {{"user_key", device.key}, {"user_name", name}, {"passcode", code}});
  }

  std::string SaveProfile(const Device& device, const Json& changes) {
    Json fields = {
        {"user_name", "Mina"}, {"user_intro", "Hello"}, {"badge_text", ""}, {"user_profile", 1}};
    // Overwrites the defaults, so a test names just the field it is about: a change of
    // user_profile to 8 is still sent with the name "Mina" and a full set of fields.
    fields.update(changes);
    return Code(device, "/v3/user/udpate/info", fields);
  }
};

TEST_F(Accounts, OnlyTheDeviceKeyLoadsAUser) {
  Device me = NewLearner();
  EXPECT_EQ(LoadUser(me)["user_name"], me.name);

  Device thief = NewLearner();
  // Keeps its own key and takes only the other learner's number, so the result shows that the
  // number alone opens nothing.
  thief.user = me.user;
  EXPECT_EQ(LoadUser(thief), nullptr);
  Device never_registered = NewDevice();
  EXPECT_EQ(LoadUser(never_registered), nullptr);
}

TEST_F(Accounts, ATokenOutlivesTheNextRefreshButNotAMonth) {
  Device me = NewLearner();
  // A copy holding the token from before the load below, which gives `me` a newer one.
  const Device before_refresh = me;
  const std::string speech_key = LoadUser(me)["WitAiKey"];
  EXPECT_EQ(Code(before_refresh, "/user/get/items"), "OK");
  EXPECT_TRUE(server_.IsSpeechKey(speech_key));
  // The two secrets are not interchangeable: the token for requests is refused as a speech key.
  EXPECT_FALSE(server_.IsSpeechKey(me.token));

  now_ += days{31};
  EXPECT_EQ(Code(me, "/user/get/items"), "401");
  EXPECT_FALSE(server_.IsSpeechKey(speech_key));
  // Loading rests on the device key, so it still works when the token has expired, and it brings
  // the new token that the next request needs.
  LoadUser(me);
  EXPECT_EQ(Code(me, "/user/get/items"), "OK");
}

TEST_F(Accounts, NoSecretIsStoredInTheClear) {
  Device me = NewLearner();
  const std::string speech_key = LoadUser(me)["WitAiKey"];
  const std::string pass_code = CodeOf(me);

  std::ostringstream files;
  for (const auto& file : std::filesystem::directory_iterator(folder_.path())) {
    files << std::ifstream(file.path(), std::ios::binary).rdbuf();
  }
  const std::string stored = files.str();
  // Guards the searches below: if the files were empty or unread, no secret would be found in them
  // and the test would pass without proving anything.
  ASSERT_NE(stored.find(me.name), stored.npos);
  for (const std::string& secret : {me.key, me.token, speech_key, pass_code}) {
    EXPECT_EQ(stored.find(secret), stored.npos);
  }
}

TEST_F(Accounts, ASignInFindsItsAccountFromAnotherDevice) {
  Device phone = NewLearner();
  EXPECT_EQ(SignIn(phone, "mina").body["data"]["user_seq"], std::to_string(phone.user));
  EXPECT_EQ(LoadUser(phone)["firebase_sns_code"], "1");
  // The account already carries the identity "mina", and a second one does not replace it.
  EXPECT_EQ(SignIn(phone, "a second identity").Code(), "-1");

  Device tablet = NewDevice();
  const Json account = SignIn(tablet, "mina").body["data"];
  EXPECT_EQ(account["user_seq"], std::to_string(phone.user));
  // The tablet goes on with the key from the reply instead of the one it made up, and gets its
  // token from the load that follows.
  tablet = {.key = account["user_key"], .user = phone.user};
  EXPECT_EQ(LoadUser(tablet)["user_name"], phone.name);
  // Signing in adds a device; the first phone keeps its access, unlike after a move by pass code.
  EXPECT_NE(LoadUser(phone), nullptr);
}

TEST_F(Accounts, ASignInCannotBeAttachedToSomeoneElsesAccount) {
  Device victim = NewLearner();
  Device thief = NewDevice();
  thief.user = victim.user;
  // The number belongs to the victim but the key does not, so the identity must end up on some
  // other account.
  EXPECT_NE(SignIn(thief, "thief").body["data"]["user_seq"], std::to_string(victim.user));
  // Looks at the victim's side too, as the reply alone would not show an identity attached by
  // mistake.
  EXPECT_EQ(LoadUser(victim)["firebase_user_id"], "");

  thief.token = "forged";
  EXPECT_EQ(SignIn(thief, "thief").Code(), "401");
}

TEST_F(Accounts, APassCodeMovesTheAccountOnce) {
  Device old_phone = NewLearner();
  const std::string code = CodeOf(old_phone);
  // Asking again while a code stands yields "2" and the same code, so one already written down
  // stays good.
  EXPECT_EQ(MakeCode(old_phone).Code(), "2");
  EXPECT_EQ(CodeOf(old_phone), code);

  Device new_phone = NewDevice();
  // A wrong name and a wrong code get the same answer, which does not tell which of them was
  // wrong.
  EXPECT_EQ(UseCode(new_phone, "Someone", code).Code(), "-1");
  EXPECT_EQ(UseCode(new_phone, old_phone.name, "11111111").Code(), "-1");
  // Typed carelessly: an ideographic space after the code, small letters for capitals and a space
  // before the name. All of it must still match.
  std::string typed = code + "\u3000";
  for (char& c : typed) c = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  EXPECT_EQ(UseCode(new_phone, " " + old_phone.name, typed).Code(), "OK");
  // As if the reply had been lost.
  EXPECT_EQ(UseCode(new_phone, old_phone.name, code).body["data"]["user_seq"],
            std::to_string(old_phone.user));
  // The device that used the code may repeat the request, but for another one the code is spent.
  EXPECT_EQ(UseCode(NewDevice(), old_phone.name, code).Code(), "-3");

  // The new phone keeps its own key, now tied to the old account, and needs just the account's
  // number to load it.
  new_phone.user = old_phone.user;
  EXPECT_EQ(LoadUser(new_phone)["user_name"], old_phone.name);
  // The old phone loses both ways in at once: its unexpired token and its key.
  EXPECT_EQ(Code(old_phone, "/user/get/items"), "401");
  EXPECT_EQ(LoadUser(old_phone), nullptr);
}

TEST_F(Accounts, APassCodeExpires) {
  const Device me = NewLearner();
  const std::string code = CodeOf(me);
  // Exactly seven days is already too late. The expired code no longer stands, so the next request
  // answers "OK" with a different one instead of "2".
  now_ += days{7};
  EXPECT_EQ(UseCode(NewDevice(), me.name, code).Code(), "-2");
  EXPECT_EQ(MakeCode(me).Code(), "OK");
  EXPECT_NE(CodeOf(me), code);
}

TEST_F(Accounts, AStrangerWhoGuessesWaitsButKeepsNoLearnerFromTheirCode) {
  const Device owner = NewLearner();
  const Device bystander = NewLearner();
  const std::string code = CodeOf(owner);
  const Device guesser = NewDevice();
  // Five wrong codes, 22222220 to 22222224, are each answered as wrong; the sixth try is held off
  // even though its code is right.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(UseCode(guesser, owner.name, "2222222" + std::to_string(i)).Code(), "-1");
  // The guessing device waits, with any code and for any nickname.
  const Reply held_off = UseCode(guesser, owner.name, code);
  EXPECT_EQ(held_off.Code(), "429");
  EXPECT_EQ(held_off.body["result"], "ERROR");
  EXPECT_EQ(UseCode(guesser, bystander.name, CodeOf(bystander)).Code(), "429");

  // Guesses from more devices hold the nickname back no more than one device's.
  for (int i = 0; i < 5; ++i) UseCode(NewDevice(), owner.name, "3333333" + std::to_string(i));
  // Still "-1" and not "429": a device that has not guessed before is heard, so the owner's new
  // phone gets through below.
  EXPECT_EQ(UseCode(NewDevice(), owner.name, "44444444").Code(), "-1");
  Device new_phone = NewDevice();
  EXPECT_EQ(UseCode(new_phone, " " + owner.name, code).Code(), "OK");

  // The wait ends at 15 minutes, not before. The tries refused meanwhile, this one included, do
  // not prolong it.
  now_ += 14min;
  EXPECT_EQ(UseCode(guesser, bystander.name, CodeOf(bystander)).Code(), "429");
  now_ += 1min;
  EXPECT_EQ(UseCode(guesser, bystander.name, CodeOf(bystander)).Code(), "OK");
}

TEST_F(Accounts, NicknamesAreComparedAsTheyAreShown) {
  Device me = NewLearner();
  Device mina = NewLearner();
  ASSERT_EQ(SaveProfile(mina, {{"user_name", "Mina12"}}), "OK");
  ASSERT_EQ(SaveProfile(NewLearner(), {{"user_name", "Vi\u1EC7t Nam"}}), "OK");
  ASSERT_EQ(SaveProfile(NewLearner(), {{"user_name", "Jos\u00E9"}}), "OK");
  // "-1" means that the name equals a taken one once case, width, accents and invisible characters
  // are evened out. "400" means that the name cannot be used at all, such as "abc" with three
  // accents, which shows only three letters.
  const std::pair<std::string, std::string> names[] = {
      {" Mina12\u3000", "-1"},
      {"mi\u200Bna12", "-1"},
      {"Ｍｉｎａ１２", "-1"},
      // Accents typed after their letter, in either order, or on a letter that has one already.
      {"Vie\u0323\u0302t nam", "-1"},
      {"VIE\u0302\u0323T NAM", "-1"},
      {"Vi\u1EB9\u0302t Nam", "-1"},
      {"JOSE\u0301", "-1"},
      {"\u200B\u200B\u200B\u200B", "400"},
      {"\u3164\u3164\u3164\u3164\u3164", "400"},
      {"ab\u200C\u200D\uFEFF", "400"},
      {"\uFFFC\uFFFC\uFFFC\uFFFC", "400"},
      {"\u0600\u0600\u0600\u0600", "400"},
      {"\u0301\u0301\u0301\u0301", "400"},
      {"abc\u0301\u0302\u0303", "400"},
      {"\u202EMina12", "400"},
      {"Mina\n12", "400"},
  };
  for (const auto& [name, code] : names) {
    EXPECT_EQ(SaveProfile(me, {{"user_name", name}}), code) << Json(name);
  }
  ASSERT_EQ(SaveProfile(mina, {{"user_name", "Mi na12"}}), "OK");
  // An ideographic and a plain space together count as the single space in "Mi na12".
  EXPECT_EQ(SaveProfile(me, {{"user_name", "MI\u3000 NA12"}}), "-1");
  ASSERT_EQ(SaveProfile(mina, {{"user_name", "ｶﾞｸｾｲ"}}), "OK");
  // Three separate jamo that compose to one syllable, so the name must equal "한gul" below. The
  // half-width katakana above likewise equal their full-width forms.
  ASSERT_EQ(SaveProfile(me, {{"user_name", "\u1112\u1161\u11ABgul"}}), "OK");
  EXPECT_EQ(SaveProfile(me, {{"user_name", "ガクセイ"}}), "-1");
  EXPECT_EQ(SaveProfile(mina, {{"user_name", "한gul"}}), "-1");
  // The name given with a pass code is compared by the same rules, here with a zero-width space
  // inside and spaces around it.
  EXPECT_EQ(UseCode(NewDevice(), " ガク\u200Bセイ ", CodeOf(mina)).Code(), "OK");
}

// The app makes up a name for a new device, and the learner is asked for one of their own later.
TEST_F(Accounts, ANewDeviceIsGivenAFreeNameLikeTheOneItBrings) {
  Device mina = NewLearner();
  ASSERT_EQ(SaveProfile(mina, {{"user_name", "nameA123"}}), "OK");
  ASSERT_EQ(SaveProfile(NewLearner(), {{"user_name", "Jos\u00E9 Luis"}}), "OK");
  const std::pair<std::string, std::string> names[] = {
      {"  padded1  ", "padded1"},          {"NAMEa123", "NAMEa1232"},
      {"\uFF4EameA123", "\uFF4EameA1233"}, {"Jose\u0301 Luis", "Jose\u0301 Lui2"},
      {"\uFFFC\uFFFC\uFFFC\uFFFC", "400"}, {"\u0301\u0301\u0301\u0301", "400"},
  };
  for (const auto& [brought, given] : names) {
    Device device = NewDevice();
    const Reply reply = Post("/user/register/device_store",
                             {{"user_key", device.key}, {"store", "AOS"}, {"user_name", brought}});
    if (given == "400") {
      EXPECT_EQ(reply.Code(), "400") << Json(brought);
      // A refusal registers nobody, so there is no user number to read.
      continue;
    }
    device.user = std::stoll(reply.body["data"]["user_seq"].get<std::string>());
    const Json status = LoadUser(device);
    EXPECT_EQ(status["user_name"], given) << Json(brought);
    // Empty because a name given at registration does not count as one the learner chose; a
    // successful save sets the date.
    EXPECT_EQ(status["user_name_update"], "");
  }

  // A sign-in from a device that the server does not know yet.
  Device tablet = NewDevice();
  const Reply signed_in = Send(tablet, "/user/firebase/auth",
                               {{"user_key", tablet.key},
                                {"store", "AOS"},
                                {"user_name", "NAMEA123"},
                                {"firebase_user_id", "mina"},
                                {"firebase_sns_code", "1"}});
  tablet.user = std::stoll(signed_in.body["data"]["user_seq"].get<std::string>());
  // Numbers 2 and 3 went to devices in the loop above, so this one gets 4.
  EXPECT_EQ(LoadUser(tablet)["user_name"], "NAMEA1234");
  EXPECT_EQ(LoadUser(mina)["user_name"], "nameA123");
}

TEST_F(Accounts, AProfileIsCheckedAndStoredAsSent) {
  Device me = NewLearner();
  const Device other = NewLearner();
  // Length is counted in UTF-16 units: five emoji and a letter make 11, one over the limit, though
  // they show as six characters. "LEARNER2" is refused as taken, so `other` has to be registered
  // before this runs.
  const std::pair<Json, std::string> refused[] = {
      {{{"user_name", " abc "}}, "400"},   {{{"user_name", "😀😀😀😀😀a"}}, "400"},
      {{{"user_name", "LEARNER2"}}, "-1"}, {{{"user_intro", std::string(101, 'x')}}, "400"},
      {{{"user_profile", 8}}, "403"},      {{{"user_profile", 9}}, "403"},
  };
  for (const auto& [changes, code] : refused) EXPECT_EQ(SaveProfile(me, changes), code) << changes;
  // None of the refused saves may leave a trace, not even the date of a name change.
  EXPECT_EQ(LoadUser(me)["user_name_update"], "");

  // The name is exactly ten characters long, and the quotes and markup must come back unchanged
  // when another learner views the profile.
  const Json wanted = {{"user_name", "한국어를배우는사람들"},
                       {"user_intro", "'); DROP TABLE learners; -- <b>"},
                       {"user_profile", 3}};
  EXPECT_EQ(SaveProfile(me, wanted), "OK");
  const Json card = Data(other, "/user/get/profile", {{"user_seq", me.user}})[0];
  for (const auto& [field, value] : wanted.items()) EXPECT_EQ(card[field], value);
  EXPECT_EQ(LoadUser(me)["user_name_update"], "2027/03/02 12:00:00");
}

TEST_F(Accounts, AStreakSurvivesANightButNotAMissedDay) {
  Device me = NewLearner();
  // The clock starts at noon on 2 March, so this is midnight: a new day and a streak of 2. Another
  // 23 hours stay within 3 March, and 26 more reach 01:00 on 5 March, so 4 March was missed and
  // the count restarts at 1.
  now_ += 12h;
  EXPECT_EQ(LoadUser(me)["ContinueLoginCount"], 2);
  now_ += 23h;
  EXPECT_EQ(LoadUser(me)["ContinueLoginCount"], 2);
  now_ += 26h;
  EXPECT_EQ(LoadUser(me)["ContinueLoginCount"], 1);
  // One entry for each day with a login, although 3 March had two loads; the missed day leaves a
  // gap.
  EXPECT_EQ(Column(Data(me, "/user/get/loginlog"), "login_date10"),
            Json({"2027/03/02", "2027/03/03", "2027/03/05"}));
}

}  // namespace
}  // namespace velomar::server
