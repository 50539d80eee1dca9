// The door watch's page requests as the agent hands them to the main application: each page by
// its name, the urge help as its menu command, the moment kept.

#include <gtest/gtest.h>

#include "agent/services/shell/service_wiring.hpp"

namespace MarvaneShell {
namespace {

using Page = MarvaneRest::PageRequest::Page;

TEST(PageRequestOf, PagesGoByNameAndTheUrgeHelpAsItsCommand) {
  const platform::Date at(1'766'000'000.5);
  struct Case {
    MarvaneRest::PageRequest in;
    PageRequest out;
  };
  const Case cases[] = {
      {{.page = Page::browsers, .at = at}, {.page = "browsers", .at = at}},
      {{.page = Page::protectSitesKeywords, .at = at}, {.page = "protectSitesKeywords", .at = at}},
      {{.page = Page::protectApps, .at = at}, {.page = "protectApps", .at = at}},
      {{.urgeSOS = true, .at = at}, {.command = "urgeSOS", .at = at}},
      {{.at = at}, {.at = at}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pageRequestOf(c.in), c.out) << c.out.page.value_or("-");
  }
}

}  // namespace
}  // namespace MarvaneShell
