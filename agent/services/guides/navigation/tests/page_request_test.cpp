// The page-request file: its form on disk, freshness at both edges, the take that always
// consumes the file, files that are not requests, and the size cap on the reader.

#include "agent/core/page_request.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/json/json.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneGuides {
namespace {

namespace fs = std::filesystem;

// Each test works in a folder of its own, named from the process id and the test's name. The
// request file has one fixed name, so separate folders are what keep tests running in parallel
// from taking each other's requests.
class PageRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("page-request-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left when it ended before
    // TearDown.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path file() const { return folder_ / MarvaneCore::PageRequest::fileName; }
  // The stream is a temporary, so it is flushed and closed when the statement ends and a take on
  // the next line sees the whole text. Opening it truncates what was there before.
  void put(const std::string& text) { std::ofstream(file(), std::ios::binary) << text; }
  // Parsed rather than returned as text, so the comparison is between JSON values and not their
  // spelling.
  platform::json::Json onDisk() {
    std::ifstream in(file());
    return platform::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  }

  fs::path folder_;
  // In seconds, while the file holds milliseconds: 1'700'000'000.0 here is 1700000000000 under
  // "at". Being fixed, it lets the expected JSON be written out as literals.
  const platform::Date now_{1'700'000'000.0};
};

TEST_F(PageRequestTest, TheAgentsRequestsOnDisk) {
  struct Case {
    MarvaneCore::PageRequest request;
    std::string_view json;
  } cases[] = {
      {pageRequest(std::nullopt, MacCommand::urgeSOS, {}, {}, now_),
       R"({"at":1700000000000,"command":"urgeSOS"})"},
      {pageRequest(MacPage::safari(), {}, {}, {}, now_),
       R"({"at":1700000000000,"page":{"safari":{}}})"},
      {pageRequest(MacPage::protect(MacProtectPage::of(MacProtectPage::Kind::sitesKeywords)), {},
                   {}, {}, now_),
       R"({"at":1700000000000,"page":{"protect":{"_0":{"sitesKeywords":{}}}}})"},
      {pageRequest(MacPage::protect(MacProtectPage::apps()), {}, {}, {}, now_.adding(0.5)),
       R"({"at":1700000000500,"page":{"protect":{"_0":{"apps":{}}}}})"},
  };
  for (const auto& c : cases) {
    c.request.write(folder_);
    EXPECT_EQ(onDisk(), platform::json::parse(c.json));
    // The fourth request is dated half a second after `now_`, so this take also shows that a
    // slightly later date is accepted.
    EXPECT_EQ(MarvaneCore::PageRequest::take(folder_, now_), c.request);
    EXPECT_FALSE(fs::exists(file()));
  }
}

TEST_F(PageRequestTest, FreshnessAtBothEdges) {
  // The age is how far `at` lies before `now_`, and both limits are inclusive. An age of 60 is
  // written as 1699999940 and still read, and -5 is written as 1700000005 and still read; one
  // millisecond beyond either is refused.
  struct Case {
    double age;
    bool fresh;
  } cases[] = {{60, true}, {60.001, false}, {-5, true}, {-5.001, false}, {0, true}};
  for (const auto& c : cases) {
    (void)MarvaneCore::PageRequest{.command = "today", .at = now_.adding(-c.age)}.write(folder_);
    EXPECT_EQ(MarvaneCore::PageRequest::take(folder_, now_).has_value(), c.fresh) << c.age;
    // A request refused for its age is deleted too, so it can't be met again by a later take.
    EXPECT_FALSE(fs::exists(file())) << c.age;
  }
}

TEST_F(PageRequestTest, TakenOnceAndTheLaterWriteWins) {
  (void)MarvaneCore::PageRequest{.command = "today", .at = now_}.write(folder_);
  (void)MarvaneCore::PageRequest{.page = MacPage::browsers(), .at = now_}.write(folder_);
  const auto taken = MarvaneCore::PageRequest::take(folder_, now_);
  // Stops the test here when nothing was taken, since the next lines look inside the optional.
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->page, MacPage::browsers());
  // The second write replaces the whole file: the first one's command is gone, not merged with the
  // page.
  EXPECT_FALSE(taken->command);
  EXPECT_FALSE(MarvaneCore::PageRequest::take(folder_, now_));
}

TEST_F(PageRequestTest, FilesThatAreNoRequestAreDeleted) {
  // These fail on structure or type: no "at", a date that is text, two pages at once, a page whose
  // value has the wrong form, a command that is a number. A command that is text but unknown is
  // not among them; WhatStillReads covers it.
  for (const std::string text :
       {"", "not json", "{}", R"({"at":"soon"})",
        R"({"at":1700000000000,"page":{"safari":{},"browsers":{}}})",
        R"({"at":1700000000000,"page":{"course":{}}})", R"({"at":1700000000000,"command":3})"}) {
    put(text);
    EXPECT_FALSE(MarvaneCore::PageRequest::take(folder_, now_)) << text;
    EXPECT_FALSE(fs::exists(file())) << text;
  }
}

// The reader's tolerance: only "at" is required, unknown keys are passed over, and an unknown page
// key beside a known one does no harm.
TEST_F(PageRequestTest, WhatStillReads) {
  put(R"({"at":1700000000000})");
  EXPECT_EQ(MarvaneCore::PageRequest::take(folder_, now_), (MarvaneCore::PageRequest{.at = now_}));
  put(R"({"at":1700000000000,"page":{"safari":{},"nothing":{}},"extra":[1]})");
  EXPECT_EQ(MarvaneCore::PageRequest::take(folder_, now_)->page, MacPage::safari());
  put(R"({"at":1700000000000,"command":"dance","pane":"p","settingsPage":"s"})");
  const auto odd = MarvaneCore::PageRequest::take(folder_, now_);
  ASSERT_TRUE(odd);
  // The request keeps the command as plain text, so "dance" survives the read, and it is
  // `commandOf` that finds no MacCommand for it.
  EXPECT_FALSE(commandOf(*odd));
  EXPECT_EQ(odd->pane, "p");
  EXPECT_EQ(odd->settingsPage, "s");
  EXPECT_EQ(commandOf(MarvaneCore::PageRequest{.command = "urgeSOS"}), MacCommand::urgeSOS);
  // No file: nothing, and nothing is made.
  EXPECT_FALSE(MarvaneCore::PageRequest::take(folder_, now_));
  EXPECT_FALSE(fs::exists(file()));
}

TEST_F(PageRequestTest, OnlyADateOfThisCenturyReadsAndItsRoundTripStays) {
  struct Case {
    const char* milliseconds;
    bool reads;
  } cases[] = {
      {"978307200000", true},      // 2001-01-01, the first moment taken
      {"978307199999", false},     // the moment before
      {"4102444799999", true},     // 2099-12-31, the last moment taken
      {"4102444800000", false},    // 2100-01-01
      {"350000000000000", false},  // the year 13,089, whose round trip moves
      {"-62135769600000", false},  // the distant past
      {"1e300", false},
  };
  for (const auto& c : cases) {
    const std::string text = std::string(R"({"command":"today","at":)") + c.milliseconds + "}";
    // Decoded directly instead of through `take`, so the 60-second freshness limit plays no part
    // and dates decades away can be tried.
    const auto request = MarvaneCore::PageRequest::fromJSON(
        platform::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    ASSERT_EQ(request.has_value(), c.reads) << c.milliseconds;
    if (!request) continue;
    const auto again = MarvaneCore::PageRequest::fromJSON(*request->jsonData());
    ASSERT_TRUE(again) << c.milliseconds;
    // Dates are floating-point seconds, so the round trip is held to a microsecond, not to
    // equality.
    EXPECT_LT(std::fabs(again->at.since(request->at)), 1e-6) << c.milliseconds;
  }
}

TEST_F(PageRequestTest, AFileOverTheCapIsDeletedUnread) {
  // A valid request padded past the cap with a key the format ignores.
  const std::string padding(MarvaneCore::PageRequest::kMaxFileSize, 'x');
  put(R"({"at":1700000000000,"command":"today","pad":")" + padding + "\"}");
  EXPECT_FALSE(MarvaneCore::PageRequest::take(folder_, now_));
  EXPECT_FALSE(fs::exists(file()));
  // Just under the cap it still reads.
  const std::string head = R"({"at":1700000000000,"command":"today","pad":")";
  // The 2 stands for the closing quote and brace. The head's 45 characters, the padding and those
  // two add up to exactly kMaxFileSize, so a file of that very size is still read.
  put(head + std::string(MarvaneCore::PageRequest::kMaxFileSize - head.size() - 2, 'x') + "\"}");
  EXPECT_TRUE(MarvaneCore::PageRequest::take(folder_, now_));
}

TEST_F(PageRequestTest, AFailedWriteIsLogged) {
  // The sink collects entries across both failed writes, hence one entry after the first and two
  // after the second.
  auto sink = std::make_shared<platform::MemorySink>();
  const platform::Logger log(sink, "in.corvella.marvane.agent", "pages");
  const MarvaneCore::PageRequest today{.command = "today", .at = now_};
  // The parent folders don't exist and `write` doesn't make them, so it returns false.
  EXPECT_FALSE(today.write(folder_ / "missing" / "deeper", log));
  ASSERT_EQ(sink->entries().size(), 1u);
  EXPECT_NE(sink->entries()[0].message.find("couldn't write the page request"), std::string::npos);
  // A date with no JSON form encodes to nothing.
  const MarvaneCore::PageRequest undated{.at = platform::Date(std::nan(""))};
  EXPECT_FALSE(undated.write(folder_, log));
  EXPECT_EQ(sink->entries().size(), 2u);
  EXPECT_FALSE(fs::exists(file()));
}

}  // namespace
}  // namespace MarvaneGuides
