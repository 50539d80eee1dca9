/*
 * Offers signed rule bundles to RuleAdoption and checks which one stays in force, by its returned
 * version, the stored file, the snapshot count and the announced reason. A bundle has to verify
 * against the signer's keys and be no older than the current one to replace it.
 */
#include "netext/service/rule_adoption.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <mutex>

#include "netext/service/tests/authority_state_fixture.hpp"

namespace netext::service {
namespace {

class RuleAdoptionTest : public testing::StateTest {
 protected:
  std::int64_t offer(const platform::Bytes& bytes) {
    return adoption.adopt(
        bytes,
        [this](const std::function<void(AuthorityState&)>& work) {
          std::lock_guard guard(mutex);
          work(state);
        },
        snapshots.maker(), [this](const std::string& reason) { reasons.push_back(reason); });
  }

  // Declared before `adoption`, whose initializer takes the keys from it.
  testing::BundleSigner signer;
  RuleAdoption adoption{files, signer.keys(), log};
  std::mutex mutex;
  std::vector<std::string> reasons;
};

TEST_F(RuleAdoptionTest, ANewerBundleIsAdoptedStoredAndCuresNoRules) {
  state.addStanding(Standing::noRules);
  // Set to a value the test can recognise after the new snapshot is made.
  state.snapshot.peek = false;
  const auto bytes = signer.bundle(5, 2);
  EXPECT_EQ(offer(bytes), 5);
  ASSERT_TRUE(state.bundle);
  EXPECT_EQ(state.bundle->rulesVersion(), 5u);
  EXPECT_TRUE(state.standing.empty());
  EXPECT_EQ(*files.read("rules.mvrb"), bytes);
  EXPECT_EQ(snapshots.count, 1);
  EXPECT_FALSE(state.snapshot.peek) << "the snapshot keeps its peek";
  EXPECT_EQ(reasons, std::vector<std::string>{"rules v5"});
  EXPECT_TRUE(logged("adopted rules v5 (2 hosts)"));
}

TEST_F(RuleAdoptionTest, AnOlderBundleIsSetAsideAndAnEqualOneAdoptedAgain) {
  const auto seven = signer.bundle(7);
  ASSERT_EQ(offer(seven), 7);
  sink->clear();

  EXPECT_EQ(offer(signer.bundle(6)), 7);
  EXPECT_EQ(state.bundle->rulesVersion(), 7u);
  EXPECT_EQ(*files.read("rules.mvrb"), seven);
  EXPECT_TRUE(sink->texts().empty());
  EXPECT_EQ(snapshots.count, 1);

  // The same version with three hosts instead of the default content, so the file and host count
  // show that an equal version does replace the bundle.
  const auto sevenAgain = signer.bundle(7, 3);
  EXPECT_EQ(offer(sevenAgain), 7);
  EXPECT_EQ(*files.read("rules.mvrb"), sevenAgain);
  EXPECT_EQ(state.bundle->count(rules::RuleBundle::Section::suffixHosts), 3u);
  EXPECT_EQ(snapshots.count, 2);
  // The reason names the version in force after the offer, so the refused version 6 is also
  // announced as "rules v7".
  EXPECT_EQ(reasons, (std::vector<std::string>{"rules v7", "rules v7", "rules v7"}));
}

TEST_F(RuleAdoptionTest, BundlesThatDoNotVerifyChangeNothing) {
  testing::BundleSigner stranger;
  EXPECT_EQ(offer(stranger.bundle(9)), 0);
  auto tampered = signer.bundle(9);
  // Flipping a single bit is enough to make a properly signed bundle fail.
  tampered[60] ^= 0x01;
  EXPECT_EQ(offer(tampered), 0);
  EXPECT_EQ(offer(platform::toBytes("MVRB")), 0);
  EXPECT_FALSE(state.bundle);
  EXPECT_FALSE(exists("rules.mvrb"));
  EXPECT_EQ(snapshots.count, 0);
  EXPECT_EQ(reasons, (std::vector<std::string>{"rules v0", "rules v0", "rules v0"}));

  offer(signer.bundle(4));
  // A higher version does not help a bundle signed with an unknown key: the answer stays at 4.
  EXPECT_EQ(offer(stranger.bundle(10)), 4);
}

TEST_F(RuleAdoptionTest, VersionsBeyondTheSignedRangeAnswerTheLargest) {
  EXPECT_EQ(RuleAdoption::answer(42), 42);
  // The largest unsigned value does not fit the signed answer. It is clamped, since a plain
  // conversion would give -1.
  EXPECT_EQ(RuleAdoption::answer(std::numeric_limits<std::uint64_t>::max()),
            std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace netext::service
