#include "lib/ipc/self_signing.hpp"

#include <gtest/gtest.h>

#include "platform/codesign/code_identity_reader.hpp"
#include "platform/codesign/testing/fake_own_identity.hpp"

namespace MacIPC {
namespace {

using platform::codesign::CodeIdentity;

TEST(SelfSigning, TeamOfTheOwnIdentityReadAnewEachTime) {
  platform::codesign::FakeOwnIdentity self;
  EXPECT_EQ(SelfSigning::teamID(self), std::nullopt);
  self.set(CodeIdentity{"in.corvella.marvane.mac.net", "R5KX8WQ3TE", "698"});
  EXPECT_EQ(SelfSigning::teamID(self), "R5KX8WQ3TE");
  self.set(std::nullopt);
  EXPECT_EQ(SelfSigning::teamID(self), std::nullopt);
}

TEST(SelfSigning, NoTeamThatCouldNotStandInARequirement) {
  platform::codesign::FakeOwnIdentity self(CodeIdentity{"in.corvella.marvane.mac", "R5KX\"8"});
  EXPECT_EQ(SelfSigning::teamID(self), std::nullopt);
}

// This test program is no sealed bundle's executable, like an unsigned build.
TEST(SelfSigning, UnsealedProgramHasNoTeam) {
  platform::codesign::CodeIdentityReader reader(platform::codesign::TeamKeys{});
  platform::codesign::SealedOwnIdentity self(reader);
  EXPECT_EQ(SelfSigning::teamID(self), std::nullopt);
}

}  // namespace
}  // namespace MacIPC
