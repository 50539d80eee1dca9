#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "agent/services/shield/model_package.hpp"
#include "agent/services/shield/shield_model_store.hpp"
#include "agent/services/shield/shield_vision.hpp"
#include "agent/services/shield/tests/shield_fixtures.hpp"
#include "lib/policy/tests/test_signer.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/queue/serial_queue.hpp"

namespace MacAIShield {
namespace {

using namespace MacAIShield::testing;

namespace fs = std::filesystem;
namespace json = platform::json;
using FailureKind = ShieldModelStore::Failure::Kind;

class ShieldModelStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveModelMaker()) GTEST_SKIP() << "no ONNX module for Python (python3-onnx)";
    base = fs::temp_directory_path() /
           ("shield-store-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base / "fetched");
    files = ShieldModelFiles::under(base / "shared");
  }
  void TearDown() override { fs::remove_all(base); }

  ShieldModelStore store() const { return testStore(files, base / "work", signer); }

  // Installs a version whose package the maker builds with `arguments`.
  ModelManifest install(const std::string& version = "v1", const std::string& arguments = "",
                        bool withVerifier = false) {
    const auto m = installRedModel(
        files, signer, base / "fetched", version, 64,
        withVerifier ? std::optional<std::string>("--flagged yes") : std::nullopt, arguments);
    EXPECT_FALSE(m.version.empty());
    return m;
  }

  fs::path base;
  ShieldModelFiles files;
  MacPolicy::testing::TestSigner signer;
};

TEST_F(ShieldModelStoreTest, NoVersionInForceIsNone) {
  EXPECT_EQ(store().load().error(), (ShieldModelStore::Failure{FailureKind::none, ""}));
  EXPECT_EQ(ShieldModelStore::Failure{}.text(), "none");
}

TEST_F(ShieldModelStoreTest, LoadsAModelThatFlagsRedRegions) {
  const auto m = install("v1", "", true);
  auto loaded = store().load();
  ASSERT_TRUE(loaded) << loaded.error().text();
  EXPECT_EQ(loaded->manifest, m);
  ASSERT_TRUE(loaded->verifier);

  platform::SerialQueue queue(ShieldVision::queueLabel);
  ShieldVision vision(queue);
  vision.use(loaded->model, loaded->verifier);
  auto image = solid(400, 300, 128, 128, 128);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      std::uint8_t* px = &image.bgra[(static_cast<std::size_t>(y) * 400 + x) * 4];
      px[0] = 0, px[1] = 0, px[2] = 255;
    }
  }
  std::optional<std::vector<Reading>> readings;
  std::optional<std::vector<float>> second;
  queue.sync([&] {
    readings =
        vision.classify(image, {{0, 0, 100, 100}, {200, 100, 100, 100}, {-500, -500, 10, 10}});
    second = vision.verify(image, {{0, 0, 100, 100}}, "yes");
  });
  ASSERT_TRUE(readings);
  ASSERT_EQ(readings->size(), 3u);
  EXPECT_EQ(loaded->scoring.level((*readings)[0]), ShieldScoring::Level::strong);
  EXPECT_EQ(loaded->scoring.level((*readings)[1]), ShieldScoring::Level::clean);
  EXPECT_EQ(loaded->scoring.level((*readings)[2]), ShieldScoring::Level::clean);  // whole image
  ASSERT_TRUE(second);
  EXPECT_GT((*second)[0], 0.9f);
  queue.stop();
  queue.join();
}

TEST_F(ShieldModelStoreTest, ASecondLoadReusesTheUnpackedModel) {
  const auto m = install();
  ASSERT_TRUE(store().load());
  const fs::path unpacked = store().unpackedFolder(ShieldModelStore::mainKey(m));
  struct stat before {
  }, after{};
  ASSERT_EQ(::stat(unpacked.c_str(), &before), 0);
  ASSERT_TRUE(store().load());
  ASSERT_EQ(::stat(unpacked.c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
  for (const auto& entry : fs::directory_iterator(base / "work")) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".aishield-"));
  }
}

TEST_F(ShieldModelStoreTest, ATamperedUnpackedCopyIsUnpackedAgain) {
  const auto m = install();
  ASSERT_TRUE(store().load());
  const fs::path model = store().unpackedFolder(ShieldModelStore::mainKey(m)) / "model.onnx";
  std::ofstream(model, std::ios::app) << "x";
  ASSERT_TRUE(store().load());
  EXPECT_EQ(FileHash::sha256(model)->size(), 64u);
  const auto record = platform::fs::readFile(model.parent_path() / "unpacked.json");
  ASSERT_TRUE(record);
  EXPECT_NE(platform::toString(*record).find(*FileHash::sha256(model)), std::string::npos);
}

TEST_F(ShieldModelStoreTest, OneChangedByteIsRefused) {
  const auto m = install("v1", "", true);
  const auto flip = [](const fs::path& file) {
    auto bytes = *platform::fs::readFile(file);
    bytes[bytes.size() / 2] ^= 1;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  };
  flip(*files.verifierFile(m));
  EXPECT_EQ(
      store().load().error(),
      (ShieldModelStore::Failure{FailureKind::refused, "the second model isn't the one signed"}));
  flip(files.modelFile(m));
  EXPECT_EQ(store().load().error(),
            (ShieldModelStore::Failure{FailureKind::refused, "the file isn't the one signed"}));
}

TEST_F(ShieldModelStoreTest, RefusalsOfTheManifest) {
  install();
  // Signed by a key the store does not hold.
  MacPolicy::testing::TestSigner stranger;
  const auto bytes = *platform::fs::readFile(files.manifestFile("v1"));
  auto envelope = *json::decode<MacPolicy::SignedUnlock>(bytes);
  envelope.kid = stranger.kid();
  platform::fs::writeFileAtomically(files.manifestFile("v1"), json::encode(envelope));
  EXPECT_EQ(store().load().error().text(), "refused(\"manifest unknownKey\")");
  fs::remove(files.manifestFile("v1"));
  EXPECT_EQ(store().load().error().text(), "refused(\"no manifest\")");
}

TEST_F(ShieldModelStoreTest, LabelsMustBeTheManifests) {
  install("v1", "--package-labels porn,neutral");
  EXPECT_TRUE(store().load());  // another order
  install("v2", "--labels neutral,porn,sexy --package-labels neutral,porn,sexy");
  EXPECT_EQ(store().load().error().text(),
            R"(refused("labels ["neutral", "porn", "sexy"] aren't the manifest's"))");
}

TEST_F(ShieldModelStoreTest, AModelWithTooFewScoresIsNotLoadedAndNotKept) {
  const auto m = install("v1", "--labels neutral --package-labels neutral,porn");
  const auto failure = store().load().error();
  EXPECT_EQ(failure.kind, FailureKind::couldntLoad);
  EXPECT_TRUE(failure.reason.starts_with("load: ")) << failure.reason;
  EXPECT_FALSE(fs::exists(store().unpackedFolder(ShieldModelStore::mainKey(m))));
}

TEST_F(ShieldModelStoreTest, PackagesWithEntriesOutsideAreRefused) {
  for (const char* entry : {"../evil", "/etc/evil"}) {
    const fs::path zip = base / "fetched" / "bad.zip";
    ASSERT_TRUE(makePackage(zip, std::string("--entry '") + entry + "'"));
    const fs::path into = base / "into";
    fs::remove_all(into);
    fs::create_directories(into);
    const auto problem = unpackPackage(*platform::fs::readFile(zip), into, {});
    ASSERT_TRUE(problem) << entry;
    EXPECT_NE(problem->find("outside"), std::string::npos) << *problem;
    EXPECT_FALSE(fs::exists(base / "evil"));
  }
  const fs::path zip = base / "fetched" / "big.zip";
  ASSERT_TRUE(makePackage(zip));
  fs::create_directories(base / "small");
  EXPECT_TRUE(unpackPackage(*platform::fs::readFile(zip), base / "small", {.maxTotalBytes = 100}));
}

}  // namespace
}  // namespace MacAIShield
