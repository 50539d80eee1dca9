/*
 * Checks which rule bundle is put in force: a downloaded file against the version already running,
 * and at start a stored download against a baseline. The fixture builds small signed files with
 * the writer, and these go as raw bytes to adopt() or are first read into bundles for atStart().
 * The last test follows pinned keys from the settings through to a successful adopt().
 */
#include "netext/rules/rule_bundle_choice.hpp"

#include <gtest/gtest.h>

#include "netext/rules/rule_bundle_writer.hpp"
#include "netext/rules/tests/rule_bundle_fixture.hpp"
#include "platform/json/base64.hpp"

namespace netext::rules {
namespace {

using platform::Bytes;
using testing::TestKey;

class RuleBundleChoiceTest : public ::testing::Test {
 protected:
  TestKey key;

  Bytes file(std::uint64_t version, const TestKey& signer) const {
    // No rules are added and the creation time and hash keys are fixed, so the files differ just
    // in version and signer.
    return RuleBundleWriter(version, 0, SipHash24{1, 2}).build(signer.pair.privateKey);
  }
  Bytes file(std::uint64_t version) const { return file(version, key); }
  std::shared_ptr<const RuleBundle> bundle(std::uint64_t version) const {
    return RuleBundle::read(file(version), key.keys());
  }
};

TEST_F(RuleBundleChoiceTest, AdoptByVersionInForce) {
  struct Case {
    std::uint64_t offered;
    std::optional<std::uint64_t> inForce;
    bool adopted;
  };
  // An equal version is adopted and an older one refused. The UINT64_MAX row guards the
  // comparison: a wrapping subtraction 0 - UINT64_MAX gives 1 and would make version 0 look newer.
  const std::vector<Case> cases = {
      {7, 7, true}, {6, 7, false},          {8, 7, true}, {0, std::nullopt, true},
      {1, 0, true}, {0, UINT64_MAX, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.offered));
    const auto adopted = RuleBundleChoice::adopt(file(c.offered), key.keys(), c.inForce);
    EXPECT_EQ(adopted != nullptr, c.adopted);
    if (adopted) {
      EXPECT_EQ(adopted->rulesVersion(), c.offered);
    }
  }
}

TEST_F(RuleBundleChoiceTest, AdoptRefusesWhatDoesNotVerify) {
  EXPECT_EQ(RuleBundleChoice::adopt(file(9), {}, std::nullopt), nullptr);
  EXPECT_EQ(RuleBundleChoice::adopt(file(9, TestKey{}), key.keys(), std::nullopt), nullptr);
  // 200 bytes is above the minimum file size of 112, so length alone does not refuse this one.
  EXPECT_EQ(RuleBundleChoice::adopt(Bytes(200, 0), key.keys(), std::nullopt), nullptr);
  EXPECT_EQ(RuleBundleChoice::adopt(Bytes{}, key.keys(), std::nullopt), nullptr);
}

TEST_F(RuleBundleChoiceTest, AtStartPrefersTheDownloadUnlessTheBaselineIsNewer) {
  const auto v4 = bundle(4);
  const auto v5 = bundle(5);
  // Read separately with the version of v5. Shared pointers compare by address, so the first check
  // below shows that the download wins a tie.
  const auto otherV5 = bundle(5);
  EXPECT_EQ(RuleBundleChoice::atStart(v5, otherV5), v5);
  EXPECT_EQ(RuleBundleChoice::atStart(v4, v5), v5);
  EXPECT_EQ(RuleBundleChoice::atStart(v5, v4), v5);
  EXPECT_EQ(RuleBundleChoice::atStart(nullptr, v4), v4);
  EXPECT_EQ(RuleBundleChoice::atStart(v4, nullptr), v4);
  EXPECT_EQ(RuleBundleChoice::atStart(nullptr, nullptr), nullptr);
}

TEST_F(RuleBundleChoiceTest, PinnedKeysComeFromSettingsAndBrokenTextsAreLeftOut) {
  platform::settings::RulesSettings settings;
  EXPECT_TRUE(RuleKeys::pinned(settings).empty());

  const std::string good = platform::json::base64Encode(key.publicKey());
  // One text that does not decode, one that decodes to 31 bytes instead of 32, and one usable key:
  // a bad entry is dropped without losing those after it.
  settings.pinnedRuleKeys = {"not base64!", platform::json::base64Encode(Bytes(31, 1)), good};
  const auto keys = RuleKeys::pinned(settings);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0], key.publicKey());
  EXPECT_NE(RuleBundleChoice::adopt(file(1), keys, std::nullopt), nullptr);
}

}  // namespace
}  // namespace netext::rules
