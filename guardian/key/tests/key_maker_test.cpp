#include "guardian/key/key_maker.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "guardian/key/key_making.hpp"
#include "guardian/key/tests/key_fixture.hpp"

namespace MacKey {
namespace {

using MacIPC::GuardianKey::ConfirmReply;
using MacIPC::GuardianKey::MakeReply;
using Outcome = MacIPC::GuardianKey::MakeReply::Outcome;
using testing::ElementsAre;

TEST(KeyMake, MakesAnAdministratorWhosePasswordOnlyTheEnvelopeHolds) {
  KeyFixture f;
  const auto reply = f.make();
  ASSERT_EQ(reply.outcome, Outcome::made);
  EXPECT_EQ(reply.account, "marvanekey");
  EXPECT_FALSE(reply.step);
  const auto& key = f.directory.accounts.at("marvanekey");
  EXPECT_EQ(key.fullName, "Marvane Key");
  EXPECT_TRUE(key.admin);
  EXPECT_TRUE(key.secureToken);
  const auto envelope = f.envelopeOf(reply);
  const auto opened =
      envelope.open(f.backend.privateKey, "alice@example.com", "device-1", "mac_admin");
  EXPECT_EQ(opened.textView(), key.password);
  EXPECT_EQ(key.password.size(), 26u);
  ASSERT_TRUE(f.maker->pending());
  EXPECT_EQ(f.maker->pending()->digest, envelope.digest());
  EXPECT_EQ(f.maker->pending()->myPassword.textView(), kAlicePassword);
  EXPECT_EQ(f.logText().find(key.password), std::string::npos);
  EXPECT_EQ(f.logText().find(kAlicePassword), std::string::npos);
}

TEST(KeyMake, AWrongPasswordStopsBeforeAnythingElseAndTheNextTryWaitsLonger) {
  KeyFixture f;
  EXPECT_EQ(f.make("wrong").outcome, Outcome::wrongPassword);
  EXPECT_THAT(f.directory.calls, ElementsAre("verify alice"));
  EXPECT_EQ(f.make("wrong").outcome, Outcome::wrongPassword);
  EXPECT_EQ(f.make("wrong").outcome, Outcome::wrongPassword);
  EXPECT_THAT(f.waits, ElementsAre(1.0, 2.0));
  EXPECT_EQ(f.make().outcome, Outcome::made);
  EXPECT_THAT(f.waits, ElementsAre(1.0, 2.0, 4.0));
  EXPECT_FALSE(f.directory.accounts.contains("marvanekey2"));
}

TEST(KeyMake, TheAccountNamedMustBeTheCallers) {
  KeyFixture f;
  f.directory.add("bob", {.fullName = "Bob", .password = "b", .uid = 1001, .admin = true});
  const auto reply = f.maker->makeKeyAccount(Caller{1001}, KeyFixture::request());
  EXPECT_EQ(reply.outcome, Outcome::failed);
  EXPECT_EQ(reply.step, "me");
  EXPECT_TRUE(f.directory.calls.empty());
  EXPECT_EQ(
      f.maker->makeKeyAccount(Caller{1000}, KeyFixture::request(kAlicePassword, "nobody")).step,
      "me");
}

TEST(KeyMake, RefusesWhenRightsExistAnotherWayOrTheAccountIsNoAdministrator) {
  {
    KeyFixture f;
    f.directory.plantedFound = {PlantedAccess::sudoRights};
    EXPECT_EQ(f.make().step, "planted");
    EXPECT_NE(f.logText().find("admin rights another way (sudo_rights); nothing made"),
              std::string::npos);
  }
  {
    KeyFixture f;
    f.directory.accounts.at("alice").admin = false;
    EXPECT_EQ(f.make().step, "not_admin");
  }
  {
    KeyFixture f;
    f.directory.adminUnreadable = true;
    const auto reply = f.make();
    EXPECT_EQ(reply.step, "not_admin");
    EXPECT_EQ(f.directory.accounts.size(), 1u);
  }
}

TEST(KeyMake, AnOldKeyAccountIsRemovedFirstAndItsNameTakenAgain) {
  KeyFixture f;
  f.directory.add("marvanekey",
                  {.fullName = "Marvane Key", .password = "x", .uid = 1500, .admin = true});
  const auto reply = f.make();
  EXPECT_EQ(reply.account, "marvanekey");
  EXPECT_EQ(f.directory.calls[2], "delete marvanekey");
  EXPECT_EQ(f.directory.accounts.at("marvanekey").password, f.directory.typed.at(0));
}

TEST(KeyMake, AnOldKeyAccountThatCannotBeDeletedIsSwitchedOffAndPassedOver) {
  KeyFixture f;
  f.directory.add("marvanekey",
                  {.fullName = "Marvane Key", .password = "x", .uid = 1500, .admin = true});
  f.directory.deleteFails = {"marvanekey"};
  const auto reply = f.make();
  EXPECT_EQ(reply.outcome, Outcome::made);
  EXPECT_EQ(reply.account, "marvanekey2");
  EXPECT_FALSE(reply.leftAccount);
  const auto& old = f.directory.accounts.at("marvanekey");
  EXPECT_TRUE(old.switchedOff);
  EXPECT_FALSE(old.admin);
  EXPECT_NE(
      f.logText().find("Marvane Key (marvanekey) couldn't be deleted; switched off, admin=false"),
      std::string::npos);
}

TEST(KeyMake, AnAccountOfTheKeyNameButAnotherFullNameIsNeverTouched) {
  KeyFixture f;
  f.directory.add("marvanekey",
                  {.fullName = "Martha Vane", .password = "x", .uid = 1500, .admin = true});
  EXPECT_EQ(f.make().account, "marvanekey2");
  for (const auto& call : f.directory.calls)
    EXPECT_EQ(call.find(" marvanekey\n"), std::string::npos);
  EXPECT_THAT(f.directory.calls, testing::Not(testing::Contains("delete marvanekey")));
  EXPECT_FALSE(f.directory.accounts.at("marvanekey").switchedOff);
}

TEST(KeyMake, AKeyAccountFailingItsCheckIsTakenAway) {
  {
    KeyFixture f;
    f.directory.makeWithoutToken = true;
    const auto reply = f.make();
    EXPECT_EQ(reply.step, "no_secure_token");
    EXPECT_FALSE(reply.leftAccount);
    EXPECT_FALSE(f.directory.accounts.contains("marvanekey"));
    EXPECT_FALSE(f.maker->pending());
  }
  {
    KeyFixture f;
    f.directory.makeWithoutAdmin = true;
    f.directory.deleteFails = {"marvanekey"};
    const auto reply = f.make();
    EXPECT_EQ(reply.step, "not_admin");
    EXPECT_EQ(reply.leftAccount, "marvanekey");
    EXPECT_TRUE(f.directory.accounts.at("marvanekey").switchedOff);
  }
  {
    KeyFixture f;
    f.directory.makeFails = true;
    const auto reply = f.make();
    EXPECT_EQ(reply.step, "not_made");
    EXPECT_FALSE(reply.leftAccount);
  }
}

TEST(KeyMake, WithoutASealingKeyTheAccountIsTakenAwayAgain) {
  KeyFixture f(false);
  const auto reply = f.make();
  EXPECT_EQ(reply.outcome, Outcome::sealingOff);
  EXPECT_FALSE(f.directory.accounts.contains("marvanekey"));
  EXPECT_FALSE(f.maker->pending());
}

TEST(KeyConfirm, DemotesTheEverydayAccountWhenTheDigestMatches) {
  KeyFixture f;
  const auto made = f.make();
  const auto reply = f.maker->confirmKeyAccount({*made.account, f.envelopeOf(made).digest()});
  EXPECT_EQ(reply, (ConfirmReply{true, std::nullopt, std::nullopt}));
  EXPECT_FALSE(f.directory.accounts.at("alice").admin);
  EXPECT_TRUE(f.directory.accounts.at("marvanekey").admin);
  EXPECT_FALSE(f.maker->pending());
  // The everyday account's name stays out of the log.
  EXPECT_EQ(f.logText().find("alice"), std::string::npos);
}

TEST(KeyConfirm, ADigestThatDiffersInLetterCaseTakesTheKeyAway) {
  KeyFixture f;
  const auto made = f.make();
  std::string digest = f.envelopeOf(made).digest();
  for (auto& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto reply = f.maker->confirmKeyAccount({*made.account, digest});
  EXPECT_EQ(reply, (ConfirmReply{false, "digest", std::nullopt}));
  EXPECT_FALSE(f.directory.accounts.contains("marvanekey"));
  EXPECT_TRUE(f.directory.accounts.at("alice").admin);
  EXPECT_FALSE(f.maker->pending());
}

TEST(KeyConfirm, PlantedAccessOrAFailedDemotionEndTheSetup) {
  {
    KeyFixture f;
    const auto made = f.make();
    f.directory.plantedFound = {PlantedAccess::keyAccountSSH};
    f.directory.deleteFails = {"marvanekey"};
    const auto reply = f.maker->confirmKeyAccount({*made.account, f.envelopeOf(made).digest()});
    EXPECT_EQ(reply, (ConfirmReply{false, "planted", "marvanekey"}));
  }
  {
    KeyFixture f;
    const auto made = f.make();
    f.directory.leaveAdminsFails = {"alice"};
    const auto reply = f.maker->confirmKeyAccount({*made.account, f.envelopeOf(made).digest()});
    EXPECT_EQ(reply, (ConfirmReply{false, "demote", std::nullopt}));
    EXPECT_TRUE(f.directory.accounts.contains("marvanekey"));
    EXPECT_FALSE(f.maker->pending());
  }
}

TEST(KeyConfirm, AnotherAccountOrNoSetupFindsNothingPending) {
  KeyFixture f;
  EXPECT_EQ(f.maker->confirmKeyAccount({"marvanekey", "00"}).step, "nothing_pending");
  const auto made = f.make();
  EXPECT_EQ(f.maker->confirmKeyAccount({"Marvanekey", f.envelopeOf(made).digest()}).step,
            "nothing_pending");
  EXPECT_TRUE(f.maker->pending());
}

TEST(KeyPending, ASetupIsAbandonedAndItsPasswordDroppedAfterFifteenMinutes) {
  KeyFixture f;
  f.make();
  f.queue.advance(899);
  EXPECT_TRUE(f.maker->pending());
  f.queue.advance(3);
  EXPECT_FALSE(f.maker->pending());
  EXPECT_FALSE(f.directory.accounts.contains("marvanekey"));
  EXPECT_NE(f.logText().find("a setup left for 15 minutes; abandoned"), std::string::npos);
}

TEST(KeyTakeAway, TouchesOnlyKeyAccountsThatAreNotTheUsersOwn) {
  KeyFixture f;
  const auto password = platform::crypto::SecretBytes::fromText(kAlicePassword);
  f.directory.add("marvanekey3",
                  {.fullName = "Someone", .password = "x", .uid = 1600, .admin = true});
  f.directory.add("marvanekey4", {.fullName = "Marvane Key 4", .password = "x", .uid = 1700});
  EXPECT_EQ(f.maker->takeAway("alice", "alice", std::nullopt, password), "alice");
  EXPECT_EQ(f.maker->takeAway("marvanekey3", "alice", std::nullopt, password), "marvanekey3");
  f.directory.console = "marvanekey4";
  EXPECT_EQ(f.maker->takeAway("marvanekey4", "alice", std::nullopt, password), "marvanekey4");
  EXPECT_EQ(f.maker->takeAway("marvanekey4", "marvanekey4", std::nullopt, password), "marvanekey4");
  EXPECT_EQ(f.maker->takeAway("marvanekey9", "alice", std::nullopt, password), std::nullopt);
  EXPECT_TRUE(f.directory.calls.empty());
  f.directory.console.reset();
  EXPECT_EQ(f.maker->takeAway("marvanekey4", "alice", std::nullopt, password), std::nullopt);
  EXPECT_THAT(f.directory.calls, ElementsAre("delete marvanekey4"));
}

}  // namespace
}  // namespace MacKey
