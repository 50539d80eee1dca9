// The program's own identity is what its code was when first found: deleting or replacing its
// files afterwards changes nothing.

#include "platform/codesign/own_identity.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace platform::codesign {
namespace {

// Answers from a script, one answer per look, the last one again once the script runs out.
class ScriptedIdentity final : public OwnIdentity {
 public:
  explicit ScriptedIdentity(std::vector<std::optional<CodeIdentity>> answers)
      : answers_(std::move(answers)) {}
  std::optional<CodeIdentity> identity() override {
    ++looks;
    const auto at = std::min(next_++, answers_.size() - 1);
    return answers_[at];
  }
  int looks = 0;

 private:
  std::vector<std::optional<CodeIdentity>> answers_;
  std::size_t next_ = 0;
};

TEST(RememberedOwnIdentity, KeepsTheFirstIdentityFoundAndLooksAgainUntilThen) {
  const CodeIdentity first{"in.corvella.marvane.mac", "R5KX8WQ3TE", "120"};
  const CodeIdentity replaced{"in.corvella.marvane.mac", "R5KX8WQ3TE", "121"};
  // Not yet found, then found, then the files gone, then another build in their place.
  ScriptedIdentity files({std::nullopt, first, std::nullopt, replaced});
  RememberedOwnIdentity own(files);

  EXPECT_EQ(own.identity(), std::nullopt);
  EXPECT_EQ(own.identity(), first);
  EXPECT_EQ(own.identity(), first) << "the files are gone; the code is not";
  EXPECT_EQ(own.identity(), first) << "another build's files; the same code runs";
  EXPECT_EQ(files.looks, 2);
}

}  // namespace
}  // namespace platform::codesign
