// Finding the application that started the host from its parent's executable.
#include "nmh/parent_app.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "nmh/tests/host_fixture.hpp"
#include "platform/plist/property_list.hpp"

namespace nmh {
namespace {

namespace fs = std::filesystem;

void layOutBundle(const fs::path& bundle, const std::string& identifier) {
  const platform::plist::Value info(
      platform::plist::Dictionary{{"CFBundleIdentifier", identifier}});
  testing::writeText(bundle / "Contents/Info.plist", platform::toString(platform::plist::write(
                                                         info, platform::plist::Format::xml)));
}

TEST(ParentApp, TheOutermostBundleNamesTheApplication) {
  testing::ScratchFolder scratch;
  const fs::path chrome = scratch.path() / "Google Chrome.app";
  layOutBundle(chrome, "com.google.Chrome");
  layOutBundle(chrome / "Contents/Frameworks/Helper.app", "com.google.Chrome.helper");
  struct Case {
    fs::path executable;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases{
      {chrome / "Contents/MacOS/Google Chrome", "com.google.Chrome"},
      {chrome / "Contents/Frameworks/Helper.app/Contents/MacOS/Helper", "com.google.Chrome"},
      {scratch.path() / "chromium/chrome", std::nullopt},               // no bundle
      {scratch.path() / "Missing.app/Contents/MacOS/x", std::nullopt},  // no Info.plist
      {scratch.path() / "Google Chrome.apps/Contents/MacOS/x", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParentApp::bundleIDAround(c.executable), c.expected) << c.executable;
  }
}

TEST(ParentApp, ABundleWithoutAnIdentifierNamesNone) {
  testing::ScratchFolder scratch;
  testing::writeText(scratch.path() / "Odd.app/Contents/Info.plist", "not a property list");
  EXPECT_FALSE(ParentApp::bundleIDAround(scratch.path() / "Odd.app/Contents/MacOS/odd"));
  layOutBundle(scratch.path() / "Empty.app", "");
  EXPECT_FALSE(ParentApp::bundleIDAround(scratch.path() / "Empty.app/Contents/MacOS/e"));
}

TEST(ParentApp, AProcessExecutableIsWhatTheKernelShows) {
  EXPECT_EQ(ParentApp::executable(::getpid()), fs::read_symlink("/proc/self/exe"));
  EXPECT_FALSE(ParentApp::executable(0));
}

}  // namespace
}  // namespace nmh
