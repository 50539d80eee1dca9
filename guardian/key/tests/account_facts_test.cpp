#include "guardian/key/account_facts.hpp"

#include <gtest/gtest.h>

namespace MacKey {
namespace {

using namespace AccountFactsParsing;

TEST(AccountFactsParsing, CanSignIn) {
  EXPECT_FALSE(canSignInFromAuthenticationAuthority(""));
  EXPECT_FALSE(canSignInFromAuthenticationAuthority(
      "AuthenticationAuthority: ;DisabledUser; ;ShadowHash;HASHLIST:<x>"));
  EXPECT_TRUE(canSignInFromAuthenticationAuthority("AuthenticationAuthority: ;LocalCachedUser;/x"));
  EXPECT_TRUE(canSignInFromAuthenticationAuthority("AuthenticationAuthority: ;ShadowHash;"));
  EXPECT_FALSE(canSignInFromAuthenticationAuthority("AuthenticationAuthority: ;shadowhash;"));
}

TEST(AccountFactsParsing, SecureTokenAndFileVault) {
  EXPECT_EQ(hasSecureTokenFromSysadminctl("Secure Token is ENABLED for user alice"), true);
  EXPECT_EQ(hasSecureTokenFromSysadminctl("secure token is disabled"), false);
  EXPECT_EQ(hasSecureTokenFromSysadminctl("unknown user"), std::nullopt);
  EXPECT_EQ(hasSecureTokenFromAuthenticationAuthority("AuthenticationAuthority: ;SecureToken;"),
            true);
  EXPECT_EQ(hasSecureTokenFromAuthenticationAuthority("No such key"), std::nullopt);
  EXPECT_EQ(fileVaultOnFromFdesetup("FileVault is On."), true);
  EXPECT_EQ(fileVaultOnFromFdesetup("Encryption in progress: 40%"), true);
  EXPECT_EQ(fileVaultOnFromFdesetup("FILEVAULT IS OFF."), false);
  EXPECT_EQ(fileVaultOnFromFdesetup(""), std::nullopt);
}

struct LastSetCase {
  const char* name;
  const char* text;
  std::optional<double> seconds;
};

TEST(AccountFactsParsing, PasswordLastSetReadsTheValueRightAfterItsKey) {
  const LastSetCase cases[] = {
      {"real with a fraction", "<key>passwordLastSetTime</key><real>1700000000.25</real>",
       1700000000.25},
      {"integer", "<key>passwordLastSetTime</key>\n\t<integer>1700000000</integer>", 1700000000},
      {"blanks inside the tag", "<key>passwordLastSetTime</key><real> 12 </real>", 12},
      {"value on its own line", "<key>passwordLastSetTime</key><real>\n12\n</real>", std::nullopt},
      {"a later key's real is not this key's value",
       "<key>passwordLastSetTime</key><integer>5</integer><key>x</key><real>9.5</real>", 5},
      {"no tag right after the key",
       "<key>passwordLastSetTime</key><string>x</string><real>9.5</real>", std::nullopt},
      {"not finite", "<key>passwordLastSetTime</key><real>inf</real>", std::nullopt},
      {"not a number", "<key>passwordLastSetTime</key><real>nan</real>", std::nullopt},
      {"characters left over", "<key>passwordLastSetTime</key><real>12abc</real>", std::nullopt},
      {"empty", "<key>passwordLastSetTime</key><real></real>", std::nullopt},
      {"unclosed", "<key>passwordLastSetTime</key><real>12", std::nullopt},
      {"no key", "<real>12</real>", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto date = passwordLastSetFromAccountPolicyData(c.text);
    ASSERT_EQ(date.has_value(), c.seconds.has_value()) << c.name;
    if (date) {
      EXPECT_DOUBLE_EQ(date->secondsSince1970(), *c.seconds) << c.name;
    }
  }
}

TEST(AccountFactsParsing, HintAndRoot) {
  EXPECT_EQ(hasHintFromDSCL("No such key: AuthenticationHint:"), false);
  EXPECT_EQ(hasHintFromDSCL("AuthenticationHint:\n\n"), false);
  EXPECT_EQ(hasHintFromDSCL("AuthenticationHint:\n the dog\n"), true);
  EXPECT_EQ(hasHintFromDSCL(""), std::nullopt);
  EXPECT_EQ(rootEnabledFromAuthenticationAuthority(""), std::nullopt);
  EXPECT_EQ(rootEnabledFromAuthenticationAuthority("No such key: AuthenticationAuthority"), false);
  EXPECT_EQ(rootEnabledFromAuthenticationAuthority("AuthenticationAuthority: ;Kerberosv5;"), false);
  EXPECT_EQ(rootEnabledFromAuthenticationAuthority("AuthenticationAuthority: ;ShadowHash;"), true);
}

TEST(AccountFacts, SplitNeedsAdminsAndAccounts) {
  AccountFacts facts{.me = "alice"};
  EXPECT_EQ(facts.split("marvanekey"), std::nullopt);
  facts.admins = {{"marvanekey", "root"}};
  facts.accounts = {{"alice", "marvanekey"}};
  EXPECT_EQ(facts.split("marvanekey"), KeySplit::split);
  facts.admins->insert("bob");
  EXPECT_EQ(facts.split("marvanekey"), KeySplit::otherAdmin);
  facts.admins = {{"alice"}};
  facts.accounts = {{"alice"}};
  EXPECT_EQ(facts.split("marvanekey"), KeySplit::notStarted);
  facts.accounts->insert("marvanekey");
  EXPECT_EQ(facts.split("marvanekey"), KeySplit::keyAccountNotAdmin);
}

}  // namespace
}  // namespace MacKey
