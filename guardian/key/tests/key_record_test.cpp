#include "guardian/key/key_record.hpp"

#include <gtest/gtest.h>

#include "lib/ipc/ipc_message.hpp"

namespace MacKey {
namespace {

using Kind = KeyStep::Kind;
using Phase = KeyRecord::Phase;
using platform::Date;

const Date kStart(1'700'000'000);

KeyContext ready() { return {true, KeyContext::SignIn::account, true, true, {}}; }

AccountFacts facts(std::set<std::string> admins, std::set<std::string> accounts) {
  AccountFacts f{.me = "alice"};
  f.admins = std::move(admins);
  f.accounts = std::move(accounts);
  f.fileVaultOn = true;
  f.rootEnabled = false;
  f.plantedAccess = std::vector<PlantedAccess>{};
  return f;
}

const std::set<std::string> kBoth{"alice", "marvanekey"};

KeyRecord inPhase(Phase phase, KeyWay way = KeyWay::made) {
  KeyRecord record = KeySetup::begin(way, "marvanekey", kStart);
  record.phase = phase;
  if (phase == Phase::sealed || phase == Phase::holding) record.sealedAt = kStart.adding(60);
  return record;
}

TEST(KeySetupFirstStep, BlockersAndTheStart) {
  EXPECT_EQ(KeySetup::step(std::nullopt, facts({"alice"}, {"alice"}), ready()),
            KeyStep::plain(Kind::intro));
  EXPECT_EQ(KeySetup::step(std::nullopt, facts({"bob", "root"}, {"alice", "bob"}), ready()),
            KeyStep::plain(Kind::someoneElseIsAdmin));
  EXPECT_EQ(KeySetup::step(std::nullopt, facts({"root"}, {"alice"}), ready()),
            KeyStep::cantStart({{KeyBlocker::Kind::noAdmin}}));
  auto unread = facts({"alice"}, {"alice"});
  unread.fileVaultOn.reset();
  unread.rootEnabled = true;
  KeyContext context{false, KeyContext::SignIn::account, false, false, {}};
  EXPECT_EQ(KeySetup::step(std::nullopt, unread, context),
            KeyStep::cantStart({{KeyBlocker::Kind::needsLock},
                                {KeyBlocker::Kind::offline},
                                {KeyBlocker::Kind::cantReadAccounts}}));
  auto open = facts({"alice"}, {"alice"});
  open.rootEnabled.reset();
  open.fileVaultOn = false;
  open.plantedAccess = std::vector{PlantedAccess::sudoRights};
  context = ready();
  context.needsApproval = {"app"};
  EXPECT_EQ(KeySetup::step(std::nullopt, open, context),
            KeyStep::cantStart({{KeyBlocker::Kind::approveFirst, {"app"}, {}},
                                {KeyBlocker::Kind::fileVaultOff},
                                {KeyBlocker::Kind::planted, {}, {PlantedAccess::sudoRights}}}));
}

TEST(KeySetupSteps, ARecordIgnoresTheContext) {
  const KeyContext blocked{false, KeyContext::SignIn::guest, false, false, {"x"}};
  EXPECT_EQ(KeySetup::step(inPhase(Phase::makingAccount), facts(kBoth, kBoth), blocked),
            KeyStep::makeAccount(KeyFix::unchecked));
}

struct StepCase {
  const char* name;
  KeyRecord record;
  AccountFacts facts;
  KeyStep step;
};

TEST(KeySetupSteps, ByPhaseAndSplit) {
  auto tokens = facts(kBoth, kBoth);
  tokens.secureTokens = std::set<std::string>{"alice"};
  tokens.keyHasHint = true;
  auto hint = facts(kBoth, kBoth);
  hint.keyHasHint = true;
  auto failed = inPhase(Phase::makingAccount);
  failed.passwordFailedAt = kStart;
  auto rootOn = facts({"marvanekey", "root"}, kBoth);
  rootOn.rootEnabled = true;
  auto changedLate = facts({"marvanekey"}, kBoth);
  changedLate.keyPasswordSetAt = kStart.adding(60 + 121);
  auto changedLateReady = facts(kBoth, kBoth);
  changedLateReady.keyPasswordSetAt = kStart.adding(60 + 121);
  auto changedAtTolerance = facts({"marvanekey"}, kBoth);
  changedAtTolerance.keyPasswordSetAt = kStart.adding(60 + 120);
  AccountFacts unreadable{.me = "alice"};
  const StepCase cases[] = {
      {"no token beats a hint", inPhase(Phase::makingAccount), tokens,
       KeyStep::makeAccount(KeyFix::noSecureToken)},
      {"unknown tokens and hint", inPhase(Phase::makingAccount), facts({"marvanekey"}, kBoth),
       KeyStep::makeAccount(KeyFix::unchecked)},
      {"after a failed try", failed, facts({"marvanekey"}, kBoth),
       KeyStep::makeAccount(KeyFix::wrongPassword)},
      {"sealing, another admin", inPhase(Phase::sealing), facts({"bob"}, {"alice", "bob"}),
       KeyStep::makeAccount(KeyFix::noAccount)},
      {"sealing, ready", inPhase(Phase::sealing), facts(kBoth, kBoth),
       KeyStep::plain(Kind::readyToSeal)},
      {"sealed, ready", inPhase(Phase::sealed), facts(kBoth, kBoth),
       KeyStep::plain(Kind::becomeStandard)},
      {"sealed, ready with a hint", inPhase(Phase::sealed), hint, KeyStep::plain(Kind::startAgain)},
      {"sealed, split, root on", inPhase(Phase::sealed), rootOn,
       KeyStep::broken(KeyBreak::backdoor)},
      {"sealed, split, password changed", inPhase(Phase::sealed), changedLate,
       KeyStep::broken(KeyBreak::passwordChanged)},
      {"sealed, ready, password changed", inPhase(Phase::sealed), changedLateReady,
       KeyStep::plain(Kind::startAgain)},
      {"sealed, changed within the tolerance", inPhase(Phase::sealed), changedAtTolerance,
       KeyStep::plain(Kind::holding)},
      {"ally never counts a change", inPhase(Phase::sealed, KeyWay::ally), changedLate,
       KeyStep::plain(Kind::holding)},
      {"holding, unreadable", inPhase(Phase::holding), unreadable, KeyStep::plain(Kind::holding)},
      {"holding, admin again", inPhase(Phase::holding), facts(kBoth, kBoth),
       KeyStep::broken(KeyBreak::adminAgain)},
      {"holding, key not admin", inPhase(Phase::holding), facts({"alice"}, kBoth),
       KeyStep::broken(KeyBreak::keyAccountGone)},
      {"making, unreadable", inPhase(Phase::makingAccount), unreadable,
       KeyStep::cantStart({{KeyBlocker::Kind::cantReadAccounts}})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeySetup::step(c.record, c.facts, ready()), c.step) << c.name;
  }
  EXPECT_TRUE(KeySetup::mayAskToDemote(inPhase(Phase::sealed), facts(kBoth, kBoth)));
  EXPECT_FALSE(KeySetup::mayAskToDemote(inPhase(Phase::sealed), hint));
  EXPECT_EQ(KeySetup::splitSeen(inPhase(Phase::sealed), rootOn, kStart), inPhase(Phase::sealed));
}

TEST(KeySetupTransitions, MoveOnlyWhenTheirConditionHolds) {
  const auto split = facts({"marvanekey"}, kBoth);
  const Date now = kStart.adding(500);
  auto made = KeySetup::passwordChecked(inPhase(Phase::makingAccount), true, split, now);
  EXPECT_EQ(made.phase, Phase::sealing);
  auto ally = KeySetup::passwordChecked(inPhase(Phase::sealing, KeyWay::ally), true, split, now);
  EXPECT_EQ(ally.phase, Phase::sealed);
  EXPECT_EQ(ally.sealedAt, now);
  auto failed = KeySetup::passwordChecked(inPhase(Phase::sealing), false, split, now);
  EXPECT_EQ(failed.phase, Phase::makingAccount);
  EXPECT_EQ(failed.passwordFailedAt, now);
  for (auto phase : {Phase::sealed, Phase::holding}) {
    EXPECT_EQ(KeySetup::passwordChecked(inPhase(phase), true, split, now), inPhase(phase));
  }
  EXPECT_EQ(
      KeySetup::passwordChecked(inPhase(Phase::sealing), true, AccountFacts{.me = "alice"}, now),
      inPhase(Phase::sealing));
  const auto sealing = inPhase(Phase::sealing);
  EXPECT_EQ(KeySetup::sealAnswered(sealing, std::nullopt, "ab", now).sealFailedAt, now);
  EXPECT_EQ(KeySetup::sealAnswered(sealing, std::string("AB"), "ab", now).phase, Phase::sealing);
  const auto sealed = KeySetup::sealAnswered(sealing, std::string("ab"), "ab", now);
  EXPECT_EQ(sealed.phase, Phase::sealed);
  EXPECT_EQ(KeySetup::sealAnswered(inPhase(Phase::holding), std::nullopt, "ab", now),
            inPhase(Phase::holding));
  const auto holding = KeySetup::splitSeen(sealed, split, now);
  EXPECT_EQ(holding.phase, Phase::holding);
  EXPECT_EQ(holding.holdingSince, now);
}

TEST(KeySetupQuestions, SecretDemoteAndCancel) {
  EXPECT_TRUE(KeySetup::keepsSecret(inPhase(Phase::sealing, KeyWay::shown)));
  EXPECT_FALSE(KeySetup::keepsSecret(inPhase(Phase::sealing, KeyWay::made)));
  EXPECT_FALSE(KeySetup::keepsSecret(std::nullopt));
  EXPECT_FALSE(KeySetup::mayCancel(std::nullopt));
  EXPECT_TRUE(KeySetup::mayCancel(inPhase(Phase::sealed)));
  EXPECT_FALSE(KeySetup::mayCancel(inPhase(Phase::holding)));
}

TEST(KeyRecordCoding, WritesOnlyPresentDatesAndReadsBack) {
  const auto record = KeySetup::begin(KeyWay::shown, "marvanekey", kStart);
  const auto bytes = MacIPC::IPCMessage::encode(record);
  EXPECT_EQ(
      std::string(bytes.begin(), bytes.end()),
      R"({"account":"marvanekey","phase":"makingAccount","startedAt":1700000000000,"way":"shown"})");
  EXPECT_EQ(MacIPC::IPCMessage::decode<KeyRecord>(bytes), record);
  const std::string bad = R"({"account":"a","phase":"done","startedAt":1,"way":"shown"})";
  EXPECT_EQ(MacIPC::IPCMessage::decode<KeyRecord>(
                platform::ByteView(reinterpret_cast<const std::uint8_t*>(bad.data()), bad.size())),
            std::nullopt);
}

}  // namespace
}  // namespace MacKey
