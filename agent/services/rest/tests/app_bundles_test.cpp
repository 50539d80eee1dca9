#include "agent/services/rest/app_bundles.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace MarvaneRest {
namespace {

namespace fs = std::filesystem;

class AppBundlesTest : public ::testing::Test {
 protected:
  AppBundlesTest() : folder_(fs::temp_directory_path() / "rest-app-bundles-test") {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~AppBundlesTest() override { fs::remove_all(folder_); }

  void entry(const std::string& id, const std::string& lines) {
    std::ofstream(folder_ / id) << "[Desktop Entry]\nType=Application\nExec=/bin/true\n" << lines;
    platform::desktop::DesktopEntry made;
    made.id = id;
    made.file = folder_ / id;
    made.program = "/bin/true";
    entries_.push_back(made);
  }

  fs::path folder_;
  platform::desktop::DesktopEntryList entries_;
};

TEST_F(AppBundlesTest, TheCatalogueFromDesktopEntriesSortsNumbersByValue) {
  entry("org.sample.Tool10.desktop", "Name=Tool 10\nCategories=Utility;Development;\n");
  entry("org.sample.Tool2.desktop", "Name=tool 2\n");
  entry("org.sample.Atlas.desktop", "Name=Atlas\n");
  entry("org.sample.helper.desktop", "Name=Helper\nNoDisplay=true\n");
  entry("chromium.desktop", "Name=Chromium\nMimeType=text/html;x-scheme-handler/https;\n");
  const auto bundles = installedApps(entries_);
  ASSERT_EQ(bundles.size(), 5u);
  EXPECT_EQ(bundles[0].category, "Utility");
  EXPECT_TRUE(bundles[3].backgroundOnly);

  const platform::text::Formatters formats;
  const auto apps = AppCatalog::pickable(bundles, formats, "en_US");
  std::vector<std::string> names;
  for (const auto& app : apps) names.push_back(app.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Atlas", "Chromium", "tool 2", "Tool 10"}));
  // The desktop layer's names: Chromium stands in for Chrome, and is a browser.
  EXPECT_EQ(apps[1].bundleID, "com.google.Chrome");
  EXPECT_TRUE(apps[1].isBrowser);
  EXPECT_EQ(apps[0].bundleID, "org.sample.Atlas");
}

}  // namespace
}  // namespace MarvaneRest
