/*
 * Exercises the model folder on real files, then the retry schedule and the status note as plain
 * values. install gets the signed envelope, its manifest and the fetched file; it checks size and
 * digest, puts the version's folder in place and makes that version the current one, which prune
 * then spares. The schedule and the note are given their times as arguments, so limits such as a
 * day's wait are tried to the second.
 */
#include "agent/services/shield/model_files.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "agent/services/shield/status_note.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MacAIShield {
namespace {

namespace fs = std::filesystem;
namespace json = platform::json;

class ShieldModelFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep tests that run side by side apart; anything an
    // earlier run left under the same name is removed first.
    base = fs::temp_directory_path() /
           ("shield-files-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base / "fetched");
    files = ShieldModelFiles::under(base);
  }
  void TearDown() override { fs::remove_all(base); }

  fs::path fetched(const std::string& name, const std::string& content) {
    const fs::path path = base / "fetched" / name;
    // The stream is a temporary, so the file is closed and its content written out when this
    // statement ends, before install reads it.
    std::ofstream(path) << content;
    return path;
  }
  ModelManifest manifestFor(const std::string& version, const std::string& content) {
    // Labels and address stay unset. install takes such a manifest all the same, so it does not
    // apply those usability rules itself.
    ModelManifest m;
    m.version = version;
    m.format = "onnx.zip";
    m.size = static_cast<std::int64_t>(content.size());
    m.sha256 = FileHash::sha256(platform::toBytes(content));
    return m;
  }
  void writeCurrent(const std::string& text) {
    fs::create_directories(files.root);
    std::ofstream(files.currentFile()) << text;
  }

  fs::path base;
  ShieldModelFiles files;
};

TEST_F(ShieldModelFilesTest, CurrentVersionOnlyWhenSafe) {
  EXPECT_FALSE(files.currentVersion());
  struct Row {
    const char* text;
    std::optional<std::string> version;
  };
  // The version becomes a folder name, so one that could lead out of the models folder is read as
  // no version.
  const Row rows[] = {{R"({"version":"v1"})", "v1"},
                      {R"({"version":".."})", std::nullopt},
                      {R"({"version":"a/b"})", std::nullopt},
                      {R"({"other":"v1"})", std::nullopt},
                      {"not json", std::nullopt}};
  for (const Row& row : rows) {
    writeCurrent(row.text);
    EXPECT_EQ(files.currentVersion(), row.version) << row.text;
  }
}

TEST_F(ShieldModelFilesTest, InstallChecksThenSwapsTheVersionInWhole) {
  const auto m = manifestFor("v1", "model-bytes");
  // One byte more than signed: refused, and the fetched file stays.
  const fs::path longer = fetched("long", "model-bytes!");
  EXPECT_EQ(files.install(platform::toBytes("env"), m, longer, std::nullopt).error().kind,
            ShieldModelFiles::InstallFailure::Kind::notTheFileSigned);
  EXPECT_TRUE(fs::exists(longer));

  ASSERT_TRUE(
      files.install(platform::toBytes("env"), m, fetched("m", "model-bytes"), std::nullopt));
  EXPECT_EQ(files.currentVersion(), "v1");
  EXPECT_TRUE(files.hasFiles(m));
  // This stray file marks the old folder: a reinstall that merely wrote over it would leave the
  // file behind.
  std::ofstream(files.versionFolder("v1") / "old-only") << "x";

  // Reinstalling the same version replaces its folder; nothing is left of the old one.
  ASSERT_TRUE(
      files.install(platform::toBytes("env2"), m, fetched("m2", "model-bytes"), std::nullopt));
  EXPECT_FALSE(fs::exists(files.versionFolder("v1") / "old-only"));
  EXPECT_EQ(platform::toString(*platform::fs::readFile(files.manifestFile("v1"))), "env2");
  // Neither a half-made folder nor the replaced one may stay beside v1.
  for (const auto& entry : fs::directory_iterator(files.modelsFolder())) {
    EXPECT_EQ(entry.path().filename(), "v1");
  }

  // A manifest with a second model needs its file.
  auto withVerifier = m;
  // The first model's file matches, so the refusal comes from the nullopt given where the second
  // model's file is due.
  withVerifier.verifier = ModelManifest::Verifier{};
  withVerifier.verifier->size = 1;
  withVerifier.verifier->sha256 = FileHash::sha256(platform::toBytes("v"));
  EXPECT_EQ(
      files
          .install(platform::toBytes("e"), withVerifier, fetched("m3", "model-bytes"), std::nullopt)
          .error()
          .kind,
      ShieldModelFiles::InstallFailure::Kind::notTheFileSigned);
}

TEST_F(ShieldModelFilesTest, PruneNeverRemovesTheVersionInForce) {
  ASSERT_TRUE(files.install(platform::toBytes("e"), manifestFor("v1", "a"), fetched("a", "a"),
                            std::nullopt));
  // Installed last, v2 is the current version from here on.
  ASSERT_TRUE(files.install(platform::toBytes("e"), manifestFor("v2", "b"), fetched("b", "b"),
                            std::nullopt));
  fs::create_directories(files.modelsFolder() / ".incoming-left");
  files.prune({"v1"});
  EXPECT_TRUE(fs::exists(files.versionFolder("v1")));
  EXPECT_TRUE(fs::exists(files.versionFolder("v2")));  // current, though not asked to keep
  EXPECT_FALSE(fs::exists(files.modelsFolder() / ".incoming-left"));
  files.prune({});
  EXPECT_FALSE(fs::exists(files.versionFolder("v1")));
  EXPECT_TRUE(fs::exists(files.versionFolder("v2")));
}

TEST(ShieldModelScheduleTest, RetryDelaysAreCapped) {
  // The delay is 60 * 4^(failures - 1) seconds: five failures give 15360, and six, which would
  // give 61440, are held at 21600, six hours.
  const double delays[] = {0, 60, 240, 960, 3840, 15360, 21600, 21600};
  for (int i = 0; i < 8; ++i) {
    ShieldModelSchedule s;
    s.failures = i;
    EXPECT_DOUBLE_EQ(s.retryDelay(), delays[i]) << i;
  }
  ShieldModelSchedule huge;
  // With the largest count the delay must still come out as the cap, and failed must leave the
  // count alone, since adding one would overflow a signed integer.
  huge.failures = std::numeric_limits<std::int64_t>::max();
  EXPECT_DOUBLE_EQ(huge.retryDelay(), 21600);
  huge.failed(platform::Date(0));
  EXPECT_EQ(huge.failures, std::numeric_limits<std::int64_t>::max());
}

TEST(ShieldModelScheduleTest, WhenAnAttemptIsDue) {
  using platform::Date;
  ShieldModelSchedule s;
  s.failed(Date(1000));
  s.failed(Date(1000));
  // Two failures mean a wait of 240 seconds, counted from the last one at 1000.
  EXPECT_FALSE(s.isDue(true, false, false, Date(1239)));
  EXPECT_TRUE(s.isDue(true, false, false, Date(1240)));
  // With the third argument true the wait is skipped, but a false first argument still rules the
  // attempt out.
  EXPECT_TRUE(s.isDue(true, false, true, Date(1001)));
  EXPECT_FALSE(s.isDue(false, false, true, Date(5000)));
  s.settled(Date(0));
  // After a settled attempt the wait is a full day, 86400 seconds.
  EXPECT_FALSE(s.isDue(true, true, false, Date(86399)));
  EXPECT_TRUE(s.isDue(true, true, false, Date(86400)));

  // failures is required, while settledAt may be absent.
  EXPECT_FALSE(json::decode<ShieldModelSchedule>(platform::toBytes("{}")));
  const auto only = json::decode<ShieldModelSchedule>(platform::toBytes(R"({"failures":2})"));
  ASSERT_TRUE(only);
  EXPECT_FALSE(only->settledAt);
}

TEST(ShieldStatusNoteTest, CodingAndReading) {
  ShieldStatusNote note{
      4242,        platform::Date(100), "7", platform::Date(200), ShieldStatusNote::Model::ready,
      std::nullopt};
  // A field without a value is left out of the JSON, not written as null. Times are written in
  // milliseconds, so 200 seconds become 200000.
  note.launchedAt.reset();
  EXPECT_EQ(platform::toString(note.encoded()),
            R"({"build":"7","model":"ready","pid":4242,"writtenAt":200000})");
  EXPECT_EQ(ShieldStatusNote::decode(note.encoded()), note);
  EXPECT_FALSE(ShieldStatusNote::decode(
      platform::toBytes(R"({"build":"7","model":"great","pid":4242,"writtenAt":200000})")));

  using Kind = ShieldReading::Kind;
  note.launchedAt = platform::Date(1000);
  // Start times half a second apart still pass as the same process, but 1.5 seconds do not:
  // process numbers are used again, so the note may then come from an earlier process and tells
  // nothing about this one.
  EXPECT_EQ(reading(note, 4242, platform::Date(1000.5)).kind, Kind::ready);
  EXPECT_EQ(reading(note, 4242, platform::Date(1001.5)).kind, Kind::unknown);
  EXPECT_EQ(reading(note, std::nullopt, std::nullopt).kind, Kind::agentNotRunning);
  EXPECT_EQ(reading(std::nullopt, 1, std::nullopt).kind, Kind::unknown);
  note.model = ShieldStatusNote::Model::refused;
  EXPECT_EQ(reading(note, 4242, platform::Date(1000)).kind, Kind::couldntLoad);
  note.launchedAt.reset();
  // A note without a start time does not match a process whose start is known; when neither side
  // has one, the process number decides.
  EXPECT_FALSE(note.isSameProcess(4242, platform::Date(1000)));
  EXPECT_TRUE(note.isSameProcess(4242, std::nullopt));
}

}  // namespace
}  // namespace MacAIShield
