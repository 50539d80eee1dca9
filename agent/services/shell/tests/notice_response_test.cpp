/*
 * Checks the mapping from an answered notice to what the agent does next: open the main
 * application at a page, open it with a command, open it plainly, or do nothing. The time is
 * passed in, so the resulting requests can be compared exactly. A second test fixes the JSON form
 * of a page request.
 */
#include "agent/services/shell/notice_response.hpp"

#include <gtest/gtest.h>

#include "platform/json/json.hpp"

namespace MarvaneShell {
namespace {

using platform::notices::NoticeResponse;

const platform::Date kAnswerNow(1'800'000'000);

TEST(NoticeResponseTest, ResponseTable) {
  struct Case {
    const char* category;
    const char* action;
    std::optional<OpenMainApp> effect;
  };
  // The category is decided first: a Safari notice opens the Safari page whatever the action is,
  // while for a block notice the action matters. `OpenMainApp{}` means open without a request,
  // which differs from `std::nullopt`, where nothing opens. An unknown category does nothing even
  // with an action known elsewhere, such as `help`.
  const Case cases[] = {
      {"in.corvella.marvane.safari", "default",
       OpenMainApp{
           MarvaneCore::PageRequest{.page = MarvaneCore::MacPage::safari(), .at = kAnswerNow}}},
      {"in.corvella.marvane.safari", "anything",
       OpenMainApp{
           MarvaneCore::PageRequest{.page = MarvaneCore::MacPage::safari(), .at = kAnswerNow}}},
      {"in.corvella.marvane.block", "help",
       OpenMainApp{MarvaneCore::PageRequest{.command = "urgeSOS", .at = kAnswerNow}}},
      {"in.corvella.marvane.block", "default", OpenMainApp{}},
      {"in.corvella.marvane.block", "ok", std::nullopt},
      {"", "default", std::nullopt},
      {"other", "help", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " / " + c.action);
    EXPECT_EQ(respond({.requestIdentifier = "r",
                       .categoryIdentifier = c.category,
                       .actionIdentifier = c.action},
                      kAnswerNow),
              c.effect);
  }
}

TEST(NoticeResponseTest, PageRequestFileShape) {
  const MarvaneCore::PageRequest request{.command = "urgeSOS",
                                         .at = platform::Date(1'700'000'000.5)};
  // Dates are stored as whole milliseconds, so 1'700'000'000.5 seconds becomes 1700000000500. The
  // unset page is left out of the object rather than written as null.
  EXPECT_EQ(platform::json::dump(platform::json::toJson(request)),
            R"({"at":1700000000500,"command":"urgeSOS"})");
  EXPECT_EQ(platform::json::decode<MarvaneCore::PageRequest>(platform::json::encode(request)),
            request);
}

}  // namespace
}  // namespace MarvaneShell
