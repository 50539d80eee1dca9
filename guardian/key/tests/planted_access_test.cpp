#include "guardian/key/planted_access.hpp"

#include <gtest/gtest.h>

namespace MacKey {
namespace {

using PlantedAccessReading::Files;
using PlantedAccessReading::Me;
using PlantedAccessReading::sudoGrants;

Me alice() {
  return Me{.name = "alice",
            .uid = 501,
            .groups = {"alice", "staff", "sudo", "wheel"},
            .groupIDs = {20, 27, 501},
            .leavingGroupID = 27};
}

struct SudoCase {
  const char* name;
  std::vector<std::string> texts;
  bool grants;
};

class SudoersTable : public testing::TestWithParam<SudoCase> {};

TEST_P(SudoersTable, Grants) {
  EXPECT_EQ(sudoGrants(GetParam().texts, alice()), GetParam().grants) << GetParam().name;
}

std::string aliasChain(int levels) {
  // A0 = alice, A1 = A0, … ; the rule names A(levels-1), so alice is
  // reached through `levels` aliases.
  std::string text = "User_Alias A0 = alice\n";
  for (int i = 1; i < levels; ++i) {
    text += "User_Alias A" + std::to_string(i) + " = A" + std::to_string(i - 1) + "\n";
  }
  return text + "A" + std::to_string(levels - 1) + " ALL = (ALL) ALL\n";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SudoersTable,
    testing::Values(
        SudoCase{"root and the administrators' group only",
                 {"root ALL=(ALL:ALL) ALL\n%sudo ALL=(ALL:ALL) ALL\n"},
                 false},
        SudoCase{"the administrators' group by id", {"%#27 ALL=(ALL) ALL\n"}, false},
        SudoCase{"the account by name", {"alice ALL=(ALL) ALL\n"}, true},
        SudoCase{"the rule behind a comment", {"# alice ALL=(ALL) ALL\n"}, false},
        SudoCase{"a comment after the rule", {"bob ALL=(ALL) ALL # alice\n"}, false},
        SudoCase{"another group of the account", {"%wheel ALL=(ALL) ALL\n"}, true},
        SudoCase{"a quoted group", {"%\"staff\" ALL=(ALL) ALL\n"}, true},
        SudoCase{"a group by id", {"%#20 ALL=(ALL) ALL\n"}, true},
        SudoCase{"a group it is not in", {"%#999 ALL=(ALL) ALL\n%games ALL=ALL\n"}, false},
        SudoCase{"the user id", {"#501 ALL=(ALL) ALL\n"}, true},
        SudoCase{"another user id", {"#5010 ALL=(ALL) ALL\n"}, false},
        SudoCase{"continued over two lines", {"bob, \\\nalice ALL=(ALL) ALL\n"}, true},
        SudoCase{"a continued line that ends the text", {"alice ALL = \\"}, true},
        SudoCase{"ALL users", {"ALL ALL=(ALL) ALL\n"}, true},
        SudoCase{"negated only", {"!alice ALL=(ALL) ALL\n"}, false},
        SudoCase{"negated beside ALL", {"!alice, ALL ALL=(ALL) ALL\n"}, true},
        SudoCase{"an alias in the same text",
                 {"User_Alias FRIENDS = bob, alice\nFRIENDS ALL=ALL\n"},
                 true},
        SudoCase{
            "two aliases on one line", {"User_Alias X = bob : Y = alice\nY ALL=(ALL) ALL\n"}, true},
        SudoCase{"an alias defined in one file and used in the next",
                 {"User_Alias FRIENDS = alice\n", "FRIENDS ALL=(ALL) ALL\n"},
                 true},
        SudoCase{"a chain reaching the account seven levels below", {aliasChain(7)}, true},
        SudoCase{"a chain reaching it eight levels below", {aliasChain(8)}, false},
        SudoCase{"an alias loop", {"User_Alias A = B\nUser_Alias B = A\nA ALL=ALL\n"}, false},
        SudoCase{"Defaults, command aliases and includes",
                 {"Defaults:alice !authenticate\nCmnd_Alias alice = /bin/sh\n"
                  "#include alice\n@includedir /etc/sudoers.d\n"},
                 false},
        SudoCase{"a head of one word", {"alice=ALL\n"}, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SudoersReading, AUserIdRuleNeedsAKnownUserId) {
  Me me = alice();
  me.uid.reset();
  EXPECT_FALSE(sudoGrants({"#501 ALL=(ALL) ALL\n"}, me));
}

TEST(SudoersReading, LogicalLinesJoinContinuationsAndDropComments) {
  EXPECT_EQ(PlantedAccessReading::logicalLines("a \\\nb # c\n\n  #include x\n#501 ALL=ALL\n"),
            (std::vector<std::string>{"a  b", "#include x", "#501 ALL=ALL"}));
}

TEST(SudoersReading, FindsIncludeDirectivesOfBothSpellings) {
  using Include = PlantedAccessReading::Include;
  using PlantedAccessReading::includeOf;
  EXPECT_EQ(includeOf("#includedir /etc/sudoers.d"),
            (Include{Include::Kind::folder, "/etc/sudoers.d"}));
  EXPECT_EQ(includeOf("@include \"extra rules\""), (Include{Include::Kind::file, "extra rules"}));
  EXPECT_EQ(includeOf("#includex y"), std::nullopt);
  EXPECT_EQ(includeOf("alice ALL=ALL"), std::nullopt);
}

TEST(SudoersReading, ReadsOnlyFileNamesSudoReads) {
  for (const char* name : {"90-cloud", "README", "a_b-c"}) {
    EXPECT_TRUE(PlantedAccessReading::sudoReads(name)) << name;
  }
  for (const char* name : {"", "rules.conf", "rules~", ".hidden", "x.dpkg-old"}) {
    EXPECT_FALSE(PlantedAccessReading::sudoReads(name)) << name;
  }
}

TEST(PlantedAccessReading, AuthorizedKeysCountOnlyActiveLines) {
  Files quiet{.sudoers = {}, .keyAccountAuthorizedKeys = {"\n   \n# old key\n\t#x\n"}};
  EXPECT_TRUE(PlantedAccessReading::planted(quiet, alice()).empty());
  Files active{.sudoers = {}, .keyAccountAuthorizedKeys = {"# a key\n", "anything\n"}};
  EXPECT_EQ(PlantedAccessReading::planted(active, alice()),
            std::vector<PlantedAccess>{PlantedAccess::keyAccountSSH});
}

TEST(PlantedAccessReading, ReportsBothKindsInOrderAsWords) {
  Files both{.sudoers = {"alice ALL=ALL\n"}, .keyAccountAuthorizedKeys = {"ssh-ed25519 AAAA\n"}};
  const auto found = PlantedAccessReading::planted(both, alice());
  EXPECT_EQ(found,
            (std::vector<PlantedAccess>{PlantedAccess::sudoRights, PlantedAccess::keyAccountSSH}));
  EXPECT_EQ(joinedWords(found), "sudo_rights,key_account_ssh");
  EXPECT_EQ(platform::fromRawValue<PlantedAccess>("remote_control"), PlantedAccess::remoteControl);
  EXPECT_EQ(platform::fromRawValue<PlantedAccess>("Remote_control"), std::nullopt);
}

TEST(KeySplit, ClassifiesTheSplitOfRights) {
  using KeySplitReading::read;
  const std::set<std::string> accounts{"alice", "marvanekey"};
  EXPECT_EQ(read({"alice", "marvanekey"}, accounts, "alice", "marvanekey"),
            KeySplit::keyAccountReady);
  EXPECT_EQ(read({"marvanekey", "root"}, accounts, "alice", "marvanekey"), KeySplit::split);
  EXPECT_EQ(read({"marvanekey", "bob"}, accounts, "alice", "marvanekey"), KeySplit::otherAdmin);
  EXPECT_EQ(read({"alice", "bob"}, accounts, "alice", "marvanekey"), KeySplit::keyAccountNotAdmin);
  EXPECT_EQ(read({"alice"}, {"alice"}, "alice", "marvanekey"), KeySplit::notStarted);
  EXPECT_EQ(read({"root"}, {"alice"}, "alice", "marvanekey"), KeySplit::noAdminLeft);
  EXPECT_EQ(read({"bob"}, {"alice"}, "alice", "marvanekey"), KeySplit::otherAdmin);
}

TEST(KeySplit, ReadsGroupMembers) {
  EXPECT_TRUE(KeySplitReading::admins("RecordName: admin\n").empty());
  EXPECT_EQ(
      KeySplitReading::admins("x\nGroupMembership: root   alice  bob\nGroupMembership: eve\n"),
      (std::set<std::string>{"root", "alice", "bob"}));
}

}  // namespace
}  // namespace MacKey
