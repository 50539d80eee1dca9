// The agent's page requests as the main application takes them: each page the door watch and the
// covers ask for, written where the agent hands requests over, comes back whole through the
// navigation's own reader.

#include "agent/services/shell/page_request.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace MarvaneShell {
namespace {

namespace fs = std::filesystem;
using MarvaneCore::MacPage;
using MarvaneCore::MacProtectPage;

TEST(AgentPageRequests, TheMainApplicationTakesEachPageTheAgentAsksFor) {
  const fs::path folder =
      fs::temp_directory_path() / ("agent-page-requests-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  SharedFolderPageRequests requests([&] { return folder; });
  const platform::Date at(1'766'000'000.5);
  const MarvaneCore::PageRequest asked[] = {
      {.page = MacPage::browsers(), .at = at},
      {.page = MacPage::protect(MacProtectPage::of(MacProtectPage::Kind::sitesKeywords)), .at = at},
      {.page = MacPage::protect(MacProtectPage::apps()), .at = at},
      {.page = MacPage::safari(), .at = at},
      {.command = "urgeSOS", .at = at},
  };
  for (const auto& request : asked) {
    requests.write(request);
    EXPECT_EQ(MarvaneCore::PageRequest::take(folder, at.adding(1)), request);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace MarvaneShell
