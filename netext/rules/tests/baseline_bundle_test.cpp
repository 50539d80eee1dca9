// The built-in bundle as the build signed it: it must verify under the keys this build pins,
// and block what it is meant to block.

#include <gtest/gtest.h>

#include "netext/rules/filter_rules.hpp"
#include "netext/rules/rule_bundle_choice.hpp"
#include "netext/rules/shipped_rules.hpp"
#include "platform/fs/safe_reader.hpp"

namespace netext::rules {
namespace {

std::shared_ptr<const RuleBundle> baseline() {
  const auto keys = RuleKeys::pinned(shippedRulesSettings());
  return RuleBundleChoice::adopt(platform::fs::readFile(MARVANE_BASELINE_BUNDLE).value(), keys,
                                 std::nullopt);
}

TEST(BaselineBundleTest, VerifiesUnderThePinnedKey) {
  EXPECT_EQ(RuleKeys::pinned(shippedRulesSettings()).size(), 1u);
  const auto bundle = baseline();
  ASSERT_NE(bundle, nullptr);
  EXPECT_GE(bundle->rulesVersion(), 1u);
  // Without the pinned key nothing is believed.
  EXPECT_EQ(RuleBundleChoice::adopt(platform::fs::readFile(MARVANE_BASELINE_BUNDLE).value(), {},
                                    std::nullopt),
            nullptr);
}

TEST(BaselineBundleTest, JudgesHostsAsShipped) {
  const FilterRules rules(baseline(),
                          {.adultBlockerOn = true, .safeSearchOn = true, .youTubeStrict = true});
  const std::vector<std::pair<std::string, HostVerdict>> cases = {
      {"www.pornhub.com", HostVerdict::blocked(BlockReason::adultList)},
      {"dns.google", HostVerdict::blocked(BlockReason::encryptedDNS)},
      {"freepornvids.example", HostVerdict::blocked(BlockReason::adultKeyword)},
      {"www.essex.ac.uk", HostVerdict::allowListed()},
      {"en.wikipedia.org", HostVerdict::allow()},
  };
  for (const auto& [host, verdict] : cases) {
    SCOPED_TRACE(host);
    EXPECT_EQ(rules.verdict(host), verdict);
  }
  EXPECT_EQ(rules.safeSearchTarget("www.google.com"), "forcesafesearch.google.com");
  EXPECT_EQ(rules.safeSearchTarget("www.youtube.com"), "restrict.youtube.com");
}

}  // namespace
}  // namespace netext::rules
