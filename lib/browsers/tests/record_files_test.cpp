/*
 * Checks how usage records, requests and beats are stored as one JSON file apiece: which names are
 * accepted, when a clash of names leads to a further file and when it replaces the old one. The
 * tests that write do so in a folder of their own, then list it or decode what was stored. Usage
 * records and add requests must pile up, while adoptions and beats are overwritten in place.
 */
#include "lib/browsers/record_files.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers {
namespace {

namespace fs = std::filesystem;
using platform::Date;

class RecordFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("mac-browsers-records-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that ended before TearDown may have left files under this
    // very name; they would upset the exact listings compared below.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::set<std::string> names(const fs::path& folder) const {
    const auto listed = platform::fs::listFolder(folder).value();
    return {listed.begin(), listed.end()};
  }

  fs::path root_;
};

TEST_F(RecordFilesTest, NamesMustStayOneReadableFileOfTheFolder) {
  // The name with a zero byte needs its length, 9, spelled out: built from the bare literal, the
  // string would end after "nul" and lose its extension. The last two cases mark the length limit:
  // 195 letters plus the 5 characters of ".json" make 200 and pass, 196 make 201 and fail.
  const std::vector<std::pair<std::string, bool>> cases{
      {"chrome.default.json", true},
      {"chrome.Default.1700000000250.12.json", true},
      {".json", false},
      {".hidden.json", false},
      {"a/b.json", false},
      {"../up.json", false},
      {std::string("nul\0.json", 9), false},
      {"no-extension", false},
      {"chrome.default.json.tmp-0011223344556677", false},
      {std::string(195, 'n') + ".json", true},
      {std::string(196, 'n') + ".json", false},
  };
  for (const auto& [name, safe] : cases) EXPECT_EQ(RecordFiles::isSafeName(name), safe) << name;
}

TEST_F(RecordFilesTest, UsageInOneMillisecondFromTwoWritersKeepsBoth) {
  const SiteUsage record{"safari", "default", "2025-03-31", "example.com", 30, Date(1700000000.25),
                         0};
  // Both calls pass the same record with seq 0, and its time of 1700000000.25 seconds becomes
  // 1700000000250 milliseconds in the name. The second call has to find 0 taken and move on to 1,
  // which it reports in the record it returns.
  const auto first = RecordFiles::writeUsage(root_ / "usage", record);
  const auto second = RecordFiles::writeUsage(root_ / "usage", record);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->seq, 0);
  EXPECT_EQ(second->seq, 1);
  EXPECT_EQ(names(root_ / "usage"), (std::set<std::string>{"safari.default.1700000000250.0.json",
                                                           "safari.default.1700000000250.1.json"}));
  // Each file holds the record under its own name.
  const auto stored = platform::json::decode<SiteUsage>(
      platform::fs::readFile(root_ / "usage" / "safari.default.1700000000250.1.json").value());
  EXPECT_EQ(stored, second);
}

TEST_F(RecordFilesTest, RacingWritersLoseNoRecord) {
  // With one shared time, the 15 names can differ only in seq, so two threads that settled on the
  // same number would leave fewer than 15 files.
  const SiteUsage record{"safari", "default", "2025-03-31", "example.com", 1, Date(1700000000), 0};
  constexpr int kWriters = 3;
  constexpr int kEach = 5;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) RecordFiles::writeUsage(root_ / "usage", record);
    });
  }
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(names(root_ / "usage").size(), static_cast<std::size_t>(kWriters * kEach));
}

TEST_F(RecordFilesTest, UnsafeNamesAreNotWritten) {
  const SiteUsage usage{"safari", "../x", "d", "a.com", 1, Date(1), 0};
  EXPECT_FALSE(RecordFiles::writeUsage(root_ / "usage", usage));
  const SiteUsage hidden{".safari", "p", "d", "a.com", 1, Date(1), 0};
  EXPECT_FALSE(RecordFiles::writeUsage(root_ / "usage", hidden));
  HostRequest request{HostRequest::Kind::add, "chrome", "a/b", {"a.com"}, {},
                      std::nullopt,           Date(1)};
  EXPECT_FALSE(RecordFiles::writeRequest(root_ / "requests", request));
  EXPECT_FALSE(RecordFiles::writeBeat(root_, "x/y.json", NativeMessage::Beat{.browser = "chrome"}));
  // A refusal must leave no trace either: a writer that created parent folders before checking the
  // name would have made x for the beat.
  EXPECT_FALSE(fs::exists(root_ / "x"));
  EXPECT_FALSE(fs::exists(root_ / "usage" / ".safari"));
}

TEST_F(RecordFilesTest, RequestsOfOneMillisecondGetFilesOfTheirOwnAdoptionsReplace) {
  const HostRequest add{HostRequest::Kind::add, "chrome",           "work", {"a.com"}, {},
                        std::nullopt,           Date(1700000000.25)};
  const auto first = RecordFiles::writeRequest(root_ / "requests", add);
  const auto second = RecordFiles::writeRequest(root_ / "requests", add);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->filename(), "add.chrome.work.1700000000250.json");
  EXPECT_NE(*second, *first);
  EXPECT_TRUE(second->filename().string().starts_with("add.chrome.work.1700000000250."));
  EXPECT_TRUE(second->filename().string().ends_with(".json"));
  EXPECT_EQ(platform::json::decode<HostRequest>(platform::fs::readFile(*second).value()), add);

  // The second adoption differs from the first only in its sites, so it has to land on the same
  // file and its list must win. Two adds and one adoption make the 3 files counted at the end.
  HostRequest adopt{
      HostRequest::Kind::adopt, "chrome", "work", {"a.com"}, {}, std::nullopt, Date(1)};
  RecordFiles::writeRequest(root_ / "requests", adopt);
  adopt.sites = {"b.com"};
  const auto replaced = RecordFiles::writeRequest(root_ / "requests", adopt);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(platform::json::decode<HostRequest>(platform::fs::readFile(*replaced).value())->sites,
            std::vector<std::string>{"b.com"});
  EXPECT_EQ(names(root_ / "requests").size(), 3u);
}

TEST_F(RecordFilesTest, BeatFilesAreReplacedWhole) {
  NativeMessage::Beat beat{.browser = "chrome", .at = Date(1), .profile = "default"};
  ASSERT_TRUE(RecordFiles::writeBeat(root_, "chrome.default.json", beat));
  beat.at = Date(2);
  ASSERT_TRUE(RecordFiles::writeBeat(root_, "chrome.default.json", beat));
  EXPECT_EQ(
      NativeMessage::Beat::decode(platform::fs::readFile(root_ / "chrome.default.json").value()),
      beat);
  // Finding exactly one name also shows that neither write left a temporary file beside the
  // target.
  EXPECT_EQ(names(root_), std::set<std::string>{"chrome.default.json"});
}

}  // namespace
}  // namespace MacBrowsers
