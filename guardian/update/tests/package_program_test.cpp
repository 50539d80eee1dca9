// marvane-package as a real process: a sealed application in, a package the guardian's checks
// accept out, signed by the team and the notary named; wrong usage and unreadable keys write
// nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "guardian/update/signed_package.hpp"
#include "platform/codesign/sealer.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"
#include "platform/tools/testing/spawned_program.hpp"

namespace MacUpdate {
namespace {

namespace fs = std::filesystem;
namespace codesign = platform::codesign;

// Gives each test a team key pair, a notary key pair and a sealed application in one temporary
// folder. pack() runs the program on them, and inspect() judges the result with the matching
// public keys.
class PackageProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    codesign::writeKeyPair(keys() / "team.key", keys() / "team.pub");
    codesign::writeKeyPair(keys() / "notary.key", keys() / "notary.pub");
    app_ = codesign::testing::makeBundle(folder_.path(), "Marvane.app", "in.corvella.marvane.mac");
    // The bundle and the team key must exist by now, since the request is made from the bundle's
    // Info.plist and the seal from the key file.
    codesign::sealBundle(app_, codesign::sealRequestFromInfoPlist(app_, codesign::testing::kTeam),
                         codesign::readSigningKey(keys() / "team.key"));
  }
  fs::path keys() const { return folder_.path(); }

  // Returns the program's exit status, or -1 when there is none, which matches none of the
  // statuses 0, 1 and 2 that the tests expect.
  int pack(const std::vector<std::string>& arguments) const {
    platform::tools::SpawnedProgram program(MARVANE_PACKAGE_PROGRAM, arguments);
    program.rest();
    return program.stop().value_or(-1);
  }

  // Copies no more than the key type holds. A file with too few bytes leaves the rest zero instead
  // of reading past its end.
  static platform::crypto::ed25519::PublicKey publicKey(const fs::path& file) {
    const auto bytes = codesign::readPublicKey(file);
    platform::crypto::ed25519::PublicKey key{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), key.size()), key.begin());
    return key;
  }

  // Trusts just the two keys made in SetUp, the team's under its identifier and the notary's in a
  // separate list, so that a team signature cannot pass for a notary's.
  PackageInspection inspect(const fs::path& package) const {
    PackageTrust trust;
    trust.teamKeys.keys[codesign::testing::kTeam].push_back(publicKey(keys() / "team.pub"));
    trust.notaryKeys.push_back(publicKey(keys() / "notary.pub"));
    return inspectPackage(package, trust);
  }

  codesign::testing::TempFolder folder_;
  fs::path app_;
};

TEST_F(PackageProgramTest, PacksASealedApplicationThatTheChecksAccept) {
  const fs::path package = folder_.path() / "Marvane-412.pkg";
  ASSERT_EQ(
      pack({"--team", codesign::testing::kTeam, "--key", (keys() / "team.key").string(),
            "--notary-key", (keys() / "notary.key").string(), app_.string(), package.string()}),
      0);
  const auto inspection = inspect(package);
  EXPECT_TRUE(inspection.accepted) << inspection.report;
  EXPECT_EQ(inspection.signature.teamID, codesign::testing::kTeam);
  EXPECT_TRUE(inspection.signature.notarized);

  // Without the notary the package is the team's, but not accepted for install.
  const fs::path plain = folder_.path() / "plain.pkg";
  // The same command without --notary-key still succeeds. Packing does not require the notary; the
  // later inspection does.
  ASSERT_EQ(pack({"--team", codesign::testing::kTeam, "--key", (keys() / "team.key").string(),
                  app_.string(), plain.string()}),
            0);
  EXPECT_FALSE(inspect(plain).signature.notarized);
  EXPECT_FALSE(inspect(plain).accepted);
}

TEST_F(PackageProgramTest, RefusesWrongUsageAndAKeyOthersCanReadWritingNothing) {
  const fs::path package = folder_.path() / "out.pkg";
  const std::string key = (keys() / "team.key").string();
  // Exit status 2 means wrong usage, here a missing team and then a missing package path. Status 1
  // means the arguments were complete but the work failed, as with the missing application.
  EXPECT_EQ(pack({"--key", key, app_.string(), package.string()}), 2) << "no team";
  EXPECT_EQ(pack({"--team", codesign::testing::kTeam, "--key", key, app_.string()}), 2)
      << "no package path";
  EXPECT_EQ(pack({"--team", codesign::testing::kTeam, "--key", key,
                  (folder_.path() / "missing.app").string(), package.string()}),
            1);
  ::chmod(key.c_str(), 0644);
  // This command is complete, and the key file's new mode 0644, which lets group and others read
  // it, is the one thing in its way.
  EXPECT_EQ(
      pack({"--team", codesign::testing::kTeam, "--key", key, app_.string(), package.string()}), 1);
  // Checked after the last run, so it covers the earlier refusals that named this path as well.
  EXPECT_FALSE(fs::exists(package));
}

}  // namespace
}  // namespace MacUpdate
