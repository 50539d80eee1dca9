#include "lib/browsers/beat_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/fs/tests/temporary_folder.hpp"

namespace MacBrowsers {
namespace {

namespace fs = std::filesystem;
using platform::Date;

std::string beatText(const std::string& browser, double atMs, bool closed = false) {
  return R"({"at":)" + std::to_string(static_cast<long long>(atMs)) + R"(,"browser":")" + browser +
         "\"" + (closed ? R"(,"closedAt":5000)" : "") + "}";
}

BeatFiles::NamedFile named(const std::string& name, const std::string& text) {
  return {name, platform::toBytes(text)};
}

TEST(BeatFileGrouping, BrowserComesFromTheName) {
  const auto beats = BeatFiles::group({
      named("chrome.default.json", beatText("chrome", 1000)),
      named("chrome.work.json", beatText("chrome", 2000)),
      named("edge.default.json", beatText("chrome", 3000)),
      named("chrome.json", beatText("chrome", 4000)),
      named("other.default.json", beatText("other", 1000)),
      named("Chrome.default.json", beatText("chrome", 1000)),
      named("chrome.default.txt", beatText("chrome", 1000)),
      named("brave.default.json", "{\"browser\":\"brave\"}"),
  });
  ASSERT_EQ(beats.size(), 2u);
  ASSERT_EQ(beats.at(LockedBrowser::chrome).size(), 3u);
  EXPECT_EQ(beats.at(LockedBrowser::chrome)[1].at, Date(2));
  EXPECT_EQ(beats.at(LockedBrowser::edge).front().browser, "chrome");
}

TEST(BeatFileGrouping, LatestTakesTheFirstOfEquals) {
  NativeMessage::Beat a, b, c;
  a.at = Date(5);
  a.profile = "a";
  b.at = Date(5);
  b.profile = "b";
  c.at = Date(4);
  EXPECT_EQ(BeatFiles::latest(std::vector{c, a, b})->profile, "a");
  EXPECT_FALSE(BeatFiles::latest(std::nullopt));
  EXPECT_FALSE(BeatFiles::latest(std::vector<NativeMessage::Beat>{}));
}

class BeatsFolder : public ::testing::Test {
 protected:
  void put(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  platform::fs::testing::TemporaryFolder temporary_;
  fs::path folder_ = temporary_.path();
};

TEST_F(BeatsFolder, RemovesOnlyTheBrowsersClosedBeats) {
  put("brave.default.json", beatText("brave", 1000, true));
  put("brave.work.json", beatText("brave", 1000));
  put("brave.broken.json", "{\"closedAt\":5000");
  put("brave.json", beatText("brave", 1000, true));
  put("chrome.default.json", beatText("chrome", 1000, true));
  put("other.default.json", beatText("other", 1000, true));
  EXPECT_EQ(BeatFiles::removeClosed(LockedBrowser::brave, folder_), 2u);
  EXPECT_FALSE(fs::exists(folder_ / "brave.default.json"));
  EXPECT_FALSE(fs::exists(folder_ / "brave.json"));
  for (const auto* kept :
       {"brave.work.json", "brave.broken.json", "chrome.default.json", "other.default.json"}) {
    EXPECT_TRUE(fs::exists(folder_ / kept)) << kept;
  }
  const auto beats = BeatFiles::read(folder_);
  EXPECT_EQ(beats.at(LockedBrowser::brave).size(), 1u);
  EXPECT_EQ(beats.at(LockedBrowser::chrome).size(), 1u);
}

TEST_F(BeatsFolder, MissingFolderReadsEmpty) {
  EXPECT_TRUE(BeatFiles::read(folder_ / "nothing").empty());
  EXPECT_EQ(BeatFiles::removeClosed(LockedBrowser::chrome, folder_ / "nothing"), 0u);
}

TEST(BeatFileGrouping, ClosedNamesNeedADecodableClosedBeat) {
  EXPECT_EQ(BeatFiles::closedNames({named("chrome.a.json", beatText("chrome", 1, true)),
                                    named("chrome.b.json", beatText("chrome", 1)),
                                    named("chrome.c.json", "{\"closedAt\":1}"),
                                    named("chromex.d.json", beatText("chrome", 1, true))},
                                   LockedBrowser::chrome),
            std::vector<std::string>{"chrome.a.json"});
}

}  // namespace
}  // namespace MacBrowsers
