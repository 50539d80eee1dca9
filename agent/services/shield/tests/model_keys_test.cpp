/*
 * Follows the model keys from a file on disk to a model that loads. readFile first judges the file
 * itself, by its kind, owner and mode, and then its content, a JSON list of Base64 keys; either
 * kind of failure is thrown with the path in its message. The keys then go to a ShieldModelStore,
 * whose load accepts an installed model only if one of them signed its manifest. The last two
 * tests build real models and are skipped where Python has no ONNX module.
 */
#include "agent/services/shield/model_keys.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "agent/services/shield/tests/shield_fixtures.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/json/base64.hpp"

namespace MacAIShield {
namespace {

using namespace MacAIShield::testing;
namespace fs = std::filesystem;

class ModelKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::temp_directory_path() /
           ("shield-model-keys-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base);
  }
  void TearDown() override { fs::remove_all(base); }

  // Writes the key file with `text` and mode 0644.
  fs::path keyFile(const std::string& text) const {
    // Writing over an existing file keeps its owner, and the chmod that follows makes the mode the
    // same under any umask.
    const fs::path file = base / "model-keys.json";
    std::ofstream(file) << text;
    ::chmod(file.c_str(), 0644);
    return file;
  }
  static std::string listOf(const std::vector<platform::Bytes>& keys) {
    std::string text = "[";
    // Text longer than the opening bracket means that a key was already written, so a comma goes
    // first.
    for (const auto& key : keys)
      text += (text.size() > 1 ? ",\"" : "\"") + platform::json::base64Encode(key) + "\"";
    return text + "]";
  }

  fs::path base;
};

TEST_F(ModelKeysTest, ReadsTheKeysOfAFileOfThisUserThatOnlyItMayWrite) {
  MacPolicy::testing::TestSigner first, second;
  const auto file = keyFile(listOf({first.publicKey(), second.publicKey()}));
  EXPECT_EQ(ModelKeys::readFile(file),
            (std::vector<platform::Bytes>{first.publicKey(), second.publicKey()}));
  // An empty list is a valid file without keys, not a failure.
  EXPECT_TRUE(ModelKeys::readFile(keyFile("[]")).empty());
}

TEST_F(ModelKeysTest, AFileOthersMayWriteOrThatIsNotOneIsRefusedByName) {
  const std::string oneKey = listOf({MacPolicy::testing::TestSigner().publicKey()});
  // mode is captured by value because the returned function runs after withMode has ended; oneKey
  // lives until the test is over, so a reference is enough.
  const auto withMode = [&](mode_t mode) {
    return [this, &oneKey, mode] {
      const auto file = keyFile(oneKey);
      ::chmod(file.c_str(), mode);
      return file;
    };
  };
  // Each row: how the file is made unfit, and the file layer's word for it.
  struct Row {
    const char* what;
    std::function<fs::path()> make;
    platform::fs::FsErrorKind kind;
  } rows[] = {
      {"group may write", withMode(0664), platform::fs::FsErrorKind::wrongMode},
      {"anyone may write", withMode(0646), platform::fs::FsErrorKind::wrongMode},
      {"another user's",
       [&] {
         const auto file = keyFile(oneKey);
         // Handing a file to another owner needs root rights, so this row can pass only when the
         // test runs with them.
         EXPECT_EQ(::chown(file.c_str(), 4321, 4321), 0);
         return file;
       },
       platform::fs::FsErrorKind::wrongOwner},
      {"a link to a good file",
       [&] {
         const auto link = base / "link.json";
         // The target would be accepted on its own, so the refusal is for the link itself.
         fs::create_symlink(keyFile(oneKey), link);
         return link;
       },
       platform::fs::FsErrorKind::isLink},
      {"missing", [&] { return base / "none.json"; }, platform::fs::FsErrorKind::missing},
  };
  for (const Row& row : rows) {
    const fs::path file = row.make();
    try {
      ModelKeys::readFile(file);
      ADD_FAILURE() << row.what << ": read";
    } catch (const platform::fs::FsError& e) {
      EXPECT_EQ(e.kind(), row.kind) << row.what;
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    // The file from the row above may belong to another user, and rewriting it would not change
    // that; with an empty folder each row is refused for its own reason only.
    fs::remove_all(base);
    fs::create_directories(base);
  }

  // What the file says must be a list of 32-byte keys.
  for (const std::string& text :
       std::vector<std::string>{"not json", "{\"keys\": []}", "[\"c2hvcnQ=\"]", "[42]",
                                "[\"" + std::string(44, '!') + "\"]"}) {
    // Forty-four exclamation marks have the length of a 32-byte key in Base64 (32 / 3 rounded up
    // to 11, times 4) but not its alphabet, so checking the length alone would not do. Bad content
    // throws invalid_argument and not the FsError of an unfit file.
    const auto file = keyFile(text);
    try {
      ModelKeys::readFile(file);
      ADD_FAILURE() << text << ": read";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }
}

TEST_F(ModelKeysTest, AModelSignedByAKeyOfTheFileLoadsAndOneSignedByAnotherIsRefused) {
  if (!haveModelMaker()) GTEST_SKIP() << "no ONNX module for Python (python3-onnx)";
  MacPolicy::testing::TestSigner local, stranger;
  // Only local's key is in the file. Both stores below get this same list, so the signer alone
  // decides between loading and refusal.
  const auto keys = ModelKeys::readFile(keyFile(listOf({local.publicKey()})));
  const auto storeWith = [&](const ShieldModelFiles& files) {
    return ShieldModelStore({.files = files,
                             .workFolder = base / "work",
                             .build = 5,
                             .keys = keys,
                             .settings = {.storeHost = "models.example.com"}});
  };

  const auto signedByTheFile = ShieldModelFiles::under(base / "local");
  ASSERT_FALSE(installRedModel(signedByTheFile, local, base / "scratch-local").version.empty());
  const auto loaded = storeWith(signedByTheFile).load();
  ASSERT_TRUE(loaded) << loaded.error().text();
  EXPECT_EQ(loaded->manifest.version, "v1");

  const auto signedElsewhere = ShieldModelFiles::under(base / "stranger");
  ASSERT_FALSE(
      installRedModel(signedElsewhere, stranger, base / "scratch-stranger").version.empty());
  const auto refused = storeWith(signedElsewhere).load();
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().text(), "refused(\"manifest unknownKey\")");
}

// What a local run lays (tools/shield-model/install-local-model.py): the package, its manifest
// signed with the development key and the key file, which together load as the agent loads them.
TEST_F(ModelKeysTest, AModelLaidForALocalRunLoadsWithTheKeyFileLaidBesideIt) {
  if (!haveModelMaker()) GTEST_SKIP() << "no ONNX module for Python (python3-onnx)";
  // A classifier folder as make-classifier.sh leaves it: model.onnx and labels.txt.
  const fs::path zip = base / "made.zip", classifier = base / "classifier";
  ASSERT_TRUE(makePackage(zip, "--side 64"));
  // The package is unpacked again because the installer is given a folder, not a zip.
  ASSERT_EQ(std::system(("/usr/bin/python3 -m zipfile -e '" + zip.string() + "' '" +
                         classifier.string() + "'")
                            .c_str()),
            0);
  // A development key as marvane-seal keygen writes it: the seed's Base64, mode 0600.
  const fs::path seed = base / "private.key";
  // The seed is 32 fixed bytes, so each run of the test signs with the same key.
  std::ofstream(seed) << platform::json::base64Encode(platform::Bytes(32, 7)) << "\n";
  ::chmod(seed.c_str(), 0600);
  // This local keyFile hides the fixture's method of the same name; here the installer writes the
  // file, not the helper.
  const fs::path shared = base / "shared", keyFile = base / "model-keys.json";
  // The macro has to expand to a string literal, since it is joined to its neighbours at compile
  // time. The paths stand in single quotes so that the shell takes each as one word.
  const std::string lay = "/usr/bin/python3 " MARVANE_SHIELD_LOCAL_INSTALLER " --key '" +
                          seed.string() + "' --shared '" + shared.string() + "' '" +
                          classifier.string() + "' '" + keyFile.string() + "' >/dev/null";
  ASSERT_EQ(std::system(lay.c_str()), 0);

  const auto files = ShieldModelFiles::under(shared);
  // The folder and the build stay the same from call to call, so a different result can only come
  // from the keys passed in.
  const auto store = [&](std::vector<platform::Bytes> keys) {
    return ShieldModelStore(
        {.files = files, .workFolder = base / "work", .build = 1, .keys = std::move(keys)});
  };
  const auto loaded = store(ModelKeys::readFile(keyFile)).load();
  ASSERT_TRUE(loaded) << loaded.error().text();
  EXPECT_EQ(loaded->manifest.labels, (std::vector<std::string>{"neutral", "porn"}));
  // One box over the whole picture gives one reading, which the scoring loaded with the model then
  // turns into a level.
  const auto readings = loaded->model->readings(solid(100, 100, 255, 0, 0), {{0, 0, 100, 100}});
  EXPECT_EQ(loaded->scoring.level(readings.at(0)), ShieldScoring::Level::strong);
  // The backend's pinned keys alone do not believe it.
  EXPECT_EQ(store(ManifestVerifier::keyList(false, {})).load().error().text(),
            "refused(\"manifest unknownKey\")");

  // Laid again: the same version, nothing changed for the agent.
  const auto version = files.currentVersion();
  ASSERT_EQ(std::system(lay.c_str()), 0);
  EXPECT_EQ(files.currentVersion(), version);

  // A key that others may read is refused before anything is signed.
  ::chmod(seed.c_str(), 0644);
  // Any exit status but 0 counts as the refusal; its error text is expected and kept out of the
  // test's output.
  EXPECT_NE(std::system((lay + " 2>/dev/null").c_str()), 0);
}

}  // namespace
}  // namespace MacAIShield
