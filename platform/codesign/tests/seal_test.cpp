/*
 * Exercises sealing from both ends: a seal is made from a bundle on disk, read back, and then
 * checked after the bundle, the seal file or the pinned keys have changed. The seal is stored as
 * an encoded payload plus a signature over that payload, so the tests can damage the files, the
 * payload or the signature separately and see which refusal results. The table tests start from a
 * state known to be good and apply one change per row, so a wrong verdict points at a single rule.
 * The last tests cover the inputs of sealing: the request and the key files.
 */
#include "platform/codesign/seal.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/codesign/seal_error.hpp"
#include "platform/codesign/seal_verifier.hpp"
#include "platform/codesign/sealer.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace platform::codesign {
namespace {

using testing::TeamKey;
using testing::TempFolder;

// Flattens a check into one string so that a table row can compare problem and path together. A
// refusal with a path gives "file_modified Contents/Resources/a.txt"; one with an empty path gives
// just the word, such as "seal_missing", without a trailing space.
std::string verdict(const SealCheck& check) {
  if (const auto* refused = std::get_if<SealRefusal>(&check)) {
    std::string text(sealProblemWord(refused->problem));
    if (!refused->path.empty()) text += " " + refused->path;
    return text;
  }
  return "sealed";
}

TEST(Seal, RecordsEveryFileLinkAndTheIdentity) {
  TempFolder folder;
  const TeamKey key;
  const auto bundle = testing::makeBundle(folder.path());
  const Seal seal = testing::sealWith(bundle, key);

  EXPECT_EQ(seal.identifier, testing::kIdentifier);
  EXPECT_EQ(seal.team, testing::kTeam);
  EXPECT_EQ(seal.version, "412");
  EXPECT_EQ(seal.executables,
            (std::map<std::string, std::string>{{"Contents/MacOS/tool", testing::kIdentifier}}));
  std::vector<std::string> files;
  // The comparison below depends on order, so the seal has to list its paths sorted. The seal file
  // itself is not among them, and neither is the link Contents/Current, which is recorded under
  // links.
  for (const auto& [path, digest] : seal.files) files.push_back(path);
  EXPECT_EQ(files, (std::vector<std::string>{"Contents/Info.plist", "Contents/MacOS/tool",
                                             "Contents/Resources/a.txt"}));
  EXPECT_EQ(seal.files.at("Contents/Resources/a.txt"),
            crypto::toHex(crypto::sha256(toBytes("resource a\n"))));
  // A link is recorded by its target text, "Resources", and is not followed to what it points at.
  EXPECT_EQ(seal.links, (std::map<std::string, std::string>{{"Contents/Current", "Resources"}}));

  // The file on disk is the signed payload and its signature, and the
  // payload reads back as the seal.
  const auto file = json::decode<SealFile>(fs::readFile(bundle / kSealPath).value());
  // Has to be an ASSERT, because the next checks dereference the decoded file.
  ASSERT_TRUE(file);
  EXPECT_EQ(json::decode<Seal>(file->payload), seal);
  // The signature covers the message built from the stored payload, not the bare payload, so
  // signer and verifier must both go through sealSigningMessage.
  EXPECT_TRUE(crypto::ed25519::verify(key.pair.publicKey, sealSigningMessage(file->payload),
                                      file->signature));
}

// The pass/fail table of seal verification: one bundle, sealed, then changed
// in one way per row.
TEST(SealVerification, JudgesChangedBundlesAsATable) {
  // A row may change the bundle on disk, the pinned keys, or both, since keys come by reference;
  // expected is compared with the text from verdict().
  struct Case {
    std::string name;
    std::function<void(const std::filesystem::path& bundle, TeamKeys& keys)> change;
    std::string expected;
  };
  // The key rows capture this pair by reference, so it must be declared before the table and
  // outlive it.
  const TeamKey other;
  const std::vector<Case> cases = {
      {"untouched", [](auto&, auto&) {}, "sealed"},
      {"tampered file",
       [](const auto& b, auto&) {
         // The new text is 11 bytes long, just like "resource a\n", so a comparison of sizes would
         // miss the change.
         testing::writeText(b / "Contents/Resources/a.txt", "resource b\n");
       },
       "file_modified Contents/Resources/a.txt"},
      {"tampered executable",
       [](const auto& b, auto&) { testing::writeText(b / "Contents/MacOS/tool", "evil", 0755); },
       "file_modified Contents/MacOS/tool"},
      {"added file",
       [](const auto& b, auto&) { testing::writeText(b / "Contents/Resources/b.txt", "new\n"); },
       "file_added Contents/Resources/b.txt"},
      {"added hidden file",
       [](const auto& b, auto&) { testing::writeText(b / "Contents/.hidden", "x"); },
       "file_added Contents/.hidden"},
      {"file added next to the seal",
       [](const auto& b, auto&) { testing::writeText(b / "Contents/_CodeSeal/extra", "x"); },
       "file_added Contents/_CodeSeal/extra"},
      {"removed file",
       [](const auto& b, auto&) { std::filesystem::remove(b / "Contents/Resources/a.txt"); },
       "file_removed Contents/Resources/a.txt"},
      {"retargeted link",
       [](const auto& b, auto&) {
         std::filesystem::remove(b / "Contents/Current");
         std::filesystem::create_directory_symlink("/tmp", b / "Contents/Current");
       },
       "file_modified Contents/Current"},
      {"file swapped for a link",
       [](const auto& b, auto&) {
         // The path stays in place but changes from a file to a link, and the expected verdict is
         // one modification, not a removal plus an addition.
         std::filesystem::remove(b / "Contents/Resources/a.txt");
         std::filesystem::create_symlink("/etc/hostname", b / "Contents/Resources/a.txt");
       },
       "file_modified Contents/Resources/a.txt"},
      {"added link",
       [](const auto& b, auto&) {
         // The link points at a sealed file and is still refused: a link needs its own entry in
         // the seal.
         std::filesystem::create_symlink("a.txt", b / "Contents/Resources/b.txt");
       },
       "file_added Contents/Resources/b.txt"},
      {"added empty folder (folders are implied)",
       [](const auto& b, auto&) { std::filesystem::create_directory(b / "Contents/Empty"); },
       "sealed"},
      {"a pipe in the bundle",
       [](const auto& b, auto&) { ::mkfifo((b / "Contents/pipe").c_str(), 0644); },
       "unexpected_item"},
      {"missing seal", [](const auto& b, auto&) { std::filesystem::remove(b / kSealPath); },
       "seal_missing"},
      {"seal is a link",
       [](const auto& b, auto&) {
         // The link leads to the intact seal, so following it would find a valid signature. The
         // expected word shows that the seal must be a file itself, and that this is decided
         // before real.json could be reported as added.
         std::filesystem::rename(b / kSealPath, b / "Contents/_CodeSeal/real.json");
         std::filesystem::create_symlink("real.json", b / kSealPath);
       },
       "seal_unreadable"},
      {"seal is not JSON",
       [](const auto& b, auto&) { testing::writeText(b / kSealPath, "not json"); },
       "seal_malformed"},
      {"wrong team key", [&other](auto&, TeamKeys& keys) { keys = other.pinned(); },
       "bad_signature"},
      {"team not pinned", [&other](auto&, TeamKeys& keys) { keys = other.pinned("OTHERTEAM1"); },
       "team_unknown"},
      {"no keys at all", [](auto&, TeamKeys& keys) { keys = {}; }, "team_unknown"},
      {"second pinned key of the team verifies",
       [&other](auto&, TeamKeys& keys) {
         // Puts the foreign key in front of the one that signed, so the row passes only if the
         // verifier goes on after the first key fails.
         keys.keys[testing::kTeam].insert(keys.keys[testing::kTeam].begin(), other.pair.publicKey);
       },
       "sealed"},
      {"payload changed under the old signature",
       [](const auto& b, auto&) {
         auto file = *json::decode<SealFile>(fs::readFile(b / kSealPath).value());
         auto seal = *json::decode<Seal>(file.payload);
         seal.executables["Contents/MacOS/tool"] = "in.corvella.marvane.mac";
         // The payload is encoded again and stays well formed while the signature is kept, so the
         // refusal must come from the signature and not from decoding.
         file.payload = json::encode(seal);
         testing::writeText(b / kSealPath, toString(json::encode(file)));
       },
       "bad_signature"},
      {"signature cut short",
       [](const auto& b, auto&) {
         auto file = *json::decode<SealFile>(fs::readFile(b / kSealPath).value());
         // An Ed25519 signature is 64 bytes. One byte less still decodes as a seal file, hence
         // bad_signature and not seal_malformed.
         file.signature.resize(63);
         testing::writeText(b / kSealPath, toString(json::encode(file)));
       },
       "bad_signature"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Folder, key and bundle are made anew for each row, so no change carries over to the next.
    TempFolder folder;
    const TeamKey key;
    const auto bundle = testing::makeBundle(folder.path());
    testing::sealWith(bundle, key);
    TeamKeys keys = key.pinned();
    // Must run after sealWith; a change made earlier would be sealed along with the rest and
    // verify.
    c.change(bundle, keys);
    EXPECT_EQ(verdict(verifyBundleSeal(bundle, keys)), c.expected);
  }
}

// A bundle path that does not exist is an ordinary refusal, not an exception.
TEST(SealVerification, MissingBundleHasNoSeal) {
  TempFolder folder;
  const TeamKey key;
  EXPECT_EQ(verdict(verifyBundleSeal(folder.path() / "Nothing.app", key.pinned())), "seal_missing");
}

TEST(SealFormat, RefusesMalformedPayloads) {
  Seal good;
  good.identifier = "in.corvella.marvane.mac";
  good.team = "R5KX8WQ3TE";
  // A digest is 64 lower-case hex digits, two for each of the 32 bytes of a SHA-256.
  good.files["Contents/MacOS/Marvane"] = std::string(64, 'a');
  good.executables["Contents/MacOS/Marvane"] = "in.corvella.marvane.mac";
  // Without this round trip the refusals below would prove nothing, as the starting seal might
  // itself be malformed.
  ASSERT_EQ(json::decode<Seal>(json::encode(good)), good);

  // The rules are enforced on decoding: each bad seal can be encoded, and reading it back fails.
  // Paths must be relative, without ".." or empty parts, and an executable must also be listed in
  // files.
  const std::vector<std::pair<std::string, std::function<void(Seal&)>>> bad = {
      {"other format", [](Seal& s) { s.format = 2; }},
      {"identifier with a quote", [](Seal& s) { s.identifier = "in\"x"; }},
      {"empty team", [](Seal& s) { s.team = ""; }},
      {"upper-case digest",
       [](Seal& s) { s.files["Contents/MacOS/Marvane"] = std::string(64, 'A'); }},
      {"short digest", [](Seal& s) { s.files["Contents/MacOS/Marvane"] = "abc"; }},
      {"absolute path", [](Seal& s) { s.files["/etc/passwd"] = std::string(64, 'a'); }},
      {"dot-dot path", [](Seal& s) { s.links["Contents/../../x"] = "y"; }},
      {"empty part", [](Seal& s) { s.files["Contents//x"] = std::string(64, 'a'); }},
      {"executable not sealed", [](Seal& s) { s.executables["Contents/MacOS/other"] = "a.b"; }},
      {"executable with bad identifier",
       [](Seal& s) { s.executables["Contents/MacOS/Marvane"] = "a b"; }},
  };
  for (const auto& [name, change] : bad) {
    Seal seal = good;
    change(seal);
    EXPECT_FALSE(json::decode<Seal>(json::encode(seal))) << name;
  }
}

TEST(Sealer, RefusesWhatCannotBeSealed) {
  TempFolder folder;
  const TeamKey key;
  const auto bundle = testing::makeBundle(folder.path());
  auto request = sealRequestFromInfoPlist(bundle, testing::kTeam);

  // Gives the kind of the SealError, or nullopt when sealing succeeds. An exception of another
  // type is not caught and fails the test.
  auto refusedAs = [&](SealRequest r) -> std::optional<SealError::Kind> {
    try {
      makeSeal(bundle, r);
    } catch (const SealError& error) {
      return error.kind();
    }
    return std::nullopt;
  };
  EXPECT_EQ(refusedAs(request), std::nullopt);
  auto badTeam = request;
  badTeam.team = "R5KX\"8WQ3TE";
  EXPECT_EQ(refusedAs(badTeam), SealError::Kind::invalidRequest);
  auto missingTool = request;
  missingTool.executables["Contents/MacOS/guardian"] = "in.corvella.marvane.mac.guardian";
  EXPECT_EQ(refusedAs(missingTool), SealError::Kind::invalidRequest);
  auto linkAsTool = request;
  // Contents/Current exists in the bundle, but as a link, which cannot stand as an executable.
  linkAsTool.executables["Contents/Current"] = "in.corvella.marvane.mac.guardian";
  EXPECT_EQ(refusedAs(linkAsTool), SealError::Kind::invalidRequest);

  // This is the folder given to makeBundle, not the bundle it returned, so the Info.plist is not
  // found there.
  EXPECT_THROW(sealRequestFromInfoPlist(folder.path(), testing::kTeam), SealError);
}

TEST(SigningKeyFile, IsReadOnlyWhenPrivate) {
  TempFolder folder;
  const auto privatePath = folder.path() / "team.key";
  const auto publicPath = folder.path() / "team.pub";
  writeKeyPair(privatePath, publicPath);
  struct stat status {};
  ASSERT_EQ(::stat(privatePath.c_str(), &status), 0);
  // The mask drops the file type but keeps the set-id and sticky bits, so the mode must be exactly
  // 0600.
  EXPECT_EQ(status.st_mode & 07777, 0600u);

  const auto seed = readSigningKey(privatePath);
  const auto publicKey = crypto::ed25519::publicKeyFromPrivate(seed.view());
  // Deriving the public key from the stored seed shows that the two files belong together.
  EXPECT_EQ(readPublicKey(publicPath), Bytes(publicKey.begin(), publicKey.end()));

  ::chmod(privatePath.c_str(), 0640);
  // The contents are still a good key here; group read permission alone causes the refusal.
  EXPECT_THROW(readSigningKey(privatePath), SealError);
  ::chmod(privatePath.c_str(), 0600);
  // The mode is private again, so this refusal comes from the contents, which are too short for a
  // 32-byte seed.
  testing::writeText(privatePath, "AAAA\n", 0600);
  EXPECT_THROW(readSigningKey(privatePath), SealError);
  // The old file has to go first, because create_symlink fails on a path that exists.
  std::filesystem::remove(privatePath);
  std::filesystem::create_symlink(publicPath, privatePath);
  EXPECT_THROW(readSigningKey(privatePath), SealError);
}

}  // namespace
}  // namespace platform::codesign
