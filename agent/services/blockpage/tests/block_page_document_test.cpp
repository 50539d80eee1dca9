// The block page's document and the facts and words it is built from: the streak line, the
// escaping of translated words, the display face override, the token in both forms only, and
// the page request the buttons write.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "agent/services/blockpage/block_page_facts.hpp"
#include "agent/services/blockpage/block_page_html.hpp"
#include "agent/services/blockpage/block_page_wiring.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneBlockPage {
namespace {

namespace fs = std::filesystem;

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t count(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class BlockPageDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run at the same time out of each other's folders;
    // removing the folder first clears what an earlier run with the same id may have left.
    root_ = fs::temp_directory_path() /
            ("blockpage-document-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(shared());
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path shared() const { return root_ / "shared"; }
  void writeFacts(const std::string& text) const {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(shared() / BlockPageFacts::fileName) << text;
  }
  // Lays out one language as a resource folder does, with the table in <tag>.lproj, and returns
  // the folder above it.
  fs::path resources(const std::string& tag, const std::string& table) const {
    const fs::path folder = root_ / "Resources";
    fs::create_directories(folder / (tag + ".lproj"));
    std::ofstream(folder / (tag + ".lproj") / "Localizable.json") << table;
    return folder;
  }

  fs::path root_;
};

constexpr double kNow = 1'765'000'000;  // seconds since 1970

TEST_F(BlockPageDocumentTest, TheStreakLineFollowsTheFacts) {
  struct Case {
    std::string facts;  // empty: no file
    std::optional<std::int64_t> days;
  };
  // Negative seconds put the start in the future, as when the clock was set back after the streak
  // began.
  const auto startAgo = [](double seconds) {
    return R"({"streakStartMs":)" +
           std::to_string(static_cast<std::int64_t>((kNow - seconds) * 1000)) + "}";
  };
  // A start less than 60 seconds ahead counts as day 0, and from 60 seconds on there is no streak.
  // Three days and two hours give 3, as only full days count. The last row is readable JSON with a
  // start, but over 4096 characters long, and gives none.
  const std::vector<Case> cases{
      {"", std::nullopt},
      {startAgo(3 * 86400 + 2 * 3600), 3},
      {startAgo(-30), 0},
      {startAgo(-120), std::nullopt},
      {startAgo(-59.999), 0},
      {startAgo(-60), std::nullopt},
      {"{}", std::nullopt},
      {"not json", std::nullopt},
      {R"({"streakStartMs":"soon"})", std::nullopt},
      {R"({"streakStartMs":0,"pad":")" + std::string(4096, 'x') + "\"}", std::nullopt},
  };
  for (const auto& c : cases) {
    // Without this the row that has no file would read a file left by another row.
    fs::remove(shared() / BlockPageFacts::fileName);
    if (!c.facts.empty()) writeFacts(c.facts);
    const auto facts = BlockPageFacts::read(shared());
    // No streak can come from facts that do not read or from facts without a usable start; the
    // page treats both alike.
    const auto days = facts ? facts->streakDays(platform::Date(kNow)) : std::nullopt;
    EXPECT_EQ(days, c.days) << c.facts.substr(0, 60);
  }
}

TEST_F(BlockPageDocumentTest, ThePageWithoutAStreakGoesFromTheLeadToTheActions) {
  const std::string page =
      BlockPageHTML::page("abc", BlockPageHTML::Words::english(std::nullopt), "en", false);
  EXPECT_TRUE(page.starts_with("<!doctype html>\n<html lang=\"en\">\n"));
  EXPECT_EQ(count(page, "class=\"streak\""), 0u);
  EXPECT_NE(page.find("to do.</p>\n<div class=\"actions\">"), std::string::npos);
  EXPECT_NE(page.find("<div class=\"page alone\">"), std::string::npos);
  // Once in each form's address. The token must appear nowhere else in the page, so a further use
  // of it would raise this count.
  EXPECT_EQ(count(page, "abc"), 2u);
  EXPECT_NE(page.find("<form method=\"post\" action=\"/open?t=abc\"><button class=\"primary\" "
                      "type=\"submit\">Open Marvane</button></form>"),
            std::string::npos);
  EXPECT_NE(page.find("<form method=\"post\" action=\"/help?t=abc\"><button class=\"quiet\" "
                      "type=\"submit\">I need help</button></form>"),
            std::string::npos);
  EXPECT_EQ(count(page, "@font-face"), 4u);
  EXPECT_EQ(count(page, "--display-weight:800"), 0u);
  // The buttons are plain forms that post, so the page works without any script.
  EXPECT_EQ(count(page, "<script"), 0u);
}

TEST_F(BlockPageDocumentTest, WordsAreEscapedOnceAndTheNunitoOverrideFollowsTheLanguage) {
  // The translation already contains "&amp;", which must come out as "&amp;amp;": the words are
  // taken as plain text and escaped exactly once, never as ready markup.
  const fs::path folder =
      resources("ru", R"({"Not this one.":"Fish & <b>chips</b> 'n' \"more\" &amp;",
                          "Day %lld of your streak":"День %lld"})");
  MarvaneCore::AppLanguage language({.resources = folder, .preferredLocalizations = {"ru"}});
  // The streak starts at the very moment of the page, so the %lld in the translated line becomes
  // 0.
  writeFacts(R"({"streakStartMs":)" + std::to_string(static_cast<std::int64_t>(kNow * 1000)) + "}");
  const auto page = makePageProvider({.sharedFolder = [&] { return shared(); },
                                      .language = language,
                                      .now = [] { return platform::Date(kNow); }})("T");
  EXPECT_NE(page.find("<h1>Fish &amp; &lt;b&gt;chips&lt;/b&gt; &#39;n&#39; &quot;more&quot; "
                      "&amp;amp;</h1>"),
            std::string::npos);
  EXPECT_NE(page.find("<span>День 0</span>"), std::string::npos);
  EXPECT_NE(page.find("<html lang=\"ru\">"), std::string::npos);
  // Nothing here asks for the override; it comes from the language being Russian, whereas the
  // English page above has none.
  EXPECT_EQ(count(page, "--display-weight:800"), 1u);
  EXPECT_EQ(count(page, "Open Marvane"), 1u);  // no translation: English
}

// The part before the first "-" or "_" is kept, and an empty locale falls back to English.
TEST_F(BlockPageDocumentTest, TheLanguageCodeOfALocale) {
  EXPECT_EQ(languageCode("en-US"), "en");
  EXPECT_EQ(languageCode("pt_BR"), "pt");
  EXPECT_EQ(languageCode("de"), "de");
  EXPECT_EQ(languageCode(""), "en");
}

TEST_F(BlockPageDocumentTest, TheButtonsWriteThePageRequestOnTheMainThreadAndOpenTheApp) {
  platform::ManualClock clock;
  platform::ManualExecutor main(clock);
  int opened = 0;
  const auto perform = makeActionPerformer({.main = main,
                                            .sharedFolder = [&] { return shared(); },
                                            .now = [] { return platform::Date(kNow); },
                                            .openMainApp = [&] { ++opened; }});
  // Reads the whole file, so the comparisons below would also notice anything left over from an
  // earlier request.
  const auto request = [&] {
    std::ifstream in(shared() / MarvaneCore::PageRequest::fileName);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  perform(BlockPageServer::Action::open);
  EXPECT_EQ(opened, 0);  // not yet: it waits for the main thread
  main.runUntilIdle();
  EXPECT_EQ(opened, 1);
  // The time is in milliseconds: 1'765'000'000 seconds times 1000.
  EXPECT_EQ(request(), R"({"at":1765000000000,"command":"today"})");
  perform(BlockPageServer::Action::help);
  main.runUntilIdle();
  // The second press replaces the first request, so only the latest command is there to be read.
  EXPECT_EQ(request(), R"({"at":1765000000000,"command":"urgeSOS"})");
  EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace MarvaneBlockPage
