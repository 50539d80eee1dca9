/*
 * Runs the seal command within the test process and checks its exit status and what it writes to
 * its two streams. Each test starts with a new bundle and a key pair made by the command's own
 * keygen, then seals, verifies or misuses them. Status 0 means done, 1 a refusal and 2 a call that
 * is wrong in its arguments.
 */
#include "platform/codesign/seal_command.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/codesign/seal_verifier.hpp"
#include "platform/codesign/sealer.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"

namespace platform::codesign {
namespace {

using testing::TempFolder;

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

CommandRun run(std::vector<std::string> arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = runSealCommand(arguments, out, err);
  return {status, out.str(), err.str()};
}

class SealCommandTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so a key whose mode one test changes does not reach
  // the next. The check is an EXPECT because ASSERT returns from its function, which a constructor
  // does not allow.
  SealCommandTest() : bundle_(testing::makeBundle(folder_.path())) {
    EXPECT_EQ(run({"keygen", key(), pub()}).status, 0);
  }
  std::string key() const { return (folder_.path() / "dev.key").string(); }
  std::string pub() const { return (folder_.path() / "dev.pub").string(); }

  // Has to stay above bundle_, which is made from its path: members are initialised in the order
  // they are declared.
  TempFolder folder_;
  std::filesystem::path bundle_;
};

TEST_F(SealCommandTest, SealsFromInfoPlistAndVerifies) {
  // Written before sealing, so that the seal covers it and --tool can give this path its own
  // identifier.
  testing::writeText(bundle_ / "Contents/MacOS/nmh", "nmh", 0755);
  const CommandRun sealed =
      run({"seal", "--key", key(), "--team", "R5KX8WQ3TE", "--tool",
           "Contents/MacOS/nmh=in.corvella.marvane.mac.nmh", bundle_.string()});
  ASSERT_EQ(sealed.status, 0) << sealed.err;
  // The private key is never echoed.
  const auto seed = readSigningKey(key());
  EXPECT_EQ(sealed.out.find(toString(seed.view())), std::string::npos);

  const CommandRun verified =
      run({"verify", "--team-key", "R5KX8WQ3TE=" + pub(), bundle_.string()});
  EXPECT_EQ(verified.status, 0);
  EXPECT_EQ(verified.out, "sealed in.corvella.marvane.mac.agent of team R5KX8WQ3TE\n");

  TeamKeys keys;
  const Bytes publicKey = readPublicKey(pub());
  // Adds one entry for the copy below to fill, so the key read must not be longer than an entry.
  keys.keys["R5KX8WQ3TE"].push_back({});
  std::copy(publicKey.begin(), publicKey.end(), keys.keys["R5KX8WQ3TE"][0].begin());
  // The command reports the main identifier and the team, so the identifiers of the single
  // executables are read from the seal itself.
  const auto check = verifyBundleSeal(bundle_, keys);
  ASSERT_TRUE(std::holds_alternative<Seal>(check));
  EXPECT_EQ(
      std::get<Seal>(check).executables,
      (std::map<std::string, std::string>{{"Contents/MacOS/tool", "in.corvella.marvane.mac.agent"},
                                          {"Contents/MacOS/nmh", "in.corvella.marvane.mac.nmh"}}));

  testing::writeText(bundle_ / "Contents/Resources/a.txt", "changed\n");
  const CommandRun refused = run({"verify", "--team-key", "R5KX8WQ3TE=" + pub(), bundle_.string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "refused file_modified Contents/Resources/a.txt\n");
  // The changed file is still in place, yet the answer is team_unknown and not file_modified: the
  // team is looked up before the files are compared.
  const CommandRun otherTeam =
      run({"verify", "--team-key", "OTHERTEAM1=" + pub(), bundle_.string()});
  EXPECT_EQ(otherTeam.out, "refused team_unknown\n");
}

TEST_F(SealCommandTest, OverridesIdentifierAndVersion) {
  ASSERT_EQ(run({"seal", "--key", key(), "--team", "R5KX8WQ3TE", "--identifier",
                 "in.corvella.marvane.mac", "--version", "9", bundle_.string()})
                .status,
            0);
  EXPECT_EQ(run({"verify", "--team-key", "R5KX8WQ3TE=" + pub(), bundle_.string()}).out,
            "sealed in.corvella.marvane.mac of team R5KX8WQ3TE\n");
}

TEST_F(SealCommandTest, RefusesAnUnsafeKeyAndWrongUsage) {
  ::chmod(key().c_str(), 0644);
  const CommandRun unsafe = run({"seal", "--key", key(), "--team", "R5KX8WQ3TE", bundle_.string()});
  EXPECT_EQ(unsafe.status, 1);
  EXPECT_NE(unsafe.err.find("chmod 600"), std::string::npos) << unsafe.err;
  // The refused key must leave no seal behind, not even a partial one.
  EXPECT_FALSE(std::filesystem::exists(bundle_ / kSealPath));

  EXPECT_EQ(run({}).status, 2);
  EXPECT_EQ(run({"frobnicate"}).status, 2);
  EXPECT_EQ(run({"seal", "--team", "R5KX8WQ3TE", bundle_.string()}).status, 2);
  // The key is still readable by others here, which alone would give status 1. Status 2 shows that
  // an unknown option is refused before the key is read.
  EXPECT_EQ(
      run({"seal", "--key", key(), "--team", "R5KX8WQ3TE", "--colour", "red", bundle_.string()})
          .status,
      2);
  EXPECT_EQ(run({"verify", bundle_.string()}).status, 2);
  EXPECT_EQ(run({"verify", "--team-key", "nokey", bundle_.string()}).status, 2);
  EXPECT_EQ(run({"group", "extra"}).status, 2);
}

TEST_F(SealCommandTest, NamesTheSealedProgramsGroupForTheScripts) {
  const CommandRun group = run({"group"});
  EXPECT_EQ(group.status, 0);
  EXPECT_EQ(group.out, "marvane-sealed\n");
}

}  // namespace
}  // namespace platform::codesign
