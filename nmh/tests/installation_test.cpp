// Where the host takes its system root and its extension's identities from: the application it
// was started from.
#include "nmh/installation.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "nmh/tests/host_fixture.hpp"

namespace nmh {
namespace {

namespace fs = std::filesystem;

TEST(Installation, TheRootIsWhereTheApplicationsFolderLies) {
  struct Case {
    const char* app;
    std::optional<fs::path> root;
  };
  const std::vector<Case> cases{
      {"/Applications/Marvane.app", fs::path("/")},
      {"/tmp/run/root/Applications/Marvane.app", fs::path("/tmp/run/root")},
      {"/tmp/run/root/Apps/Marvane.app", std::nullopt},
      {"/tmp/applications/Marvane.app", std::nullopt},
      {"/Marvane.app", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Installation::rootOf(c.app), c.root) << c.app;
}

// Lays out an application bundle in a temporary folder. The extension file is left out until a
// test writes it with name().
class InstallationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::chmod(scratch.path().c_str(), 0755);
    app_ = scratch.path() / "Applications/Marvane.app";
    fs::create_directories(app_ / "Contents/MacOS");
    fs::create_directories(app_ / "Contents/Resources");
    std::ofstream(host()) << "#!/bin/sh\n";
    ::chmod(host().c_str(), 0755);
  }
  fs::path host() const { return app_ / "Contents/MacOS/marvane-nmh"; }
  // The mode is set after writing because the umask would trim it at creation: with a umask of
  // 022, 0666 would end up as 0644.
  void name(const std::string& text, mode_t mode) {
    const auto file = app_ / "Contents/Resources/extension.json";
    std::ofstream(file) << text;
    ::chmod(file.c_str(), mode);
  }

  testing::ScratchFolder scratch;
  fs::path app_;
};

TEST_F(InstallationTest, AnInstalledApplicationGivesItsRootAndItsExtension) {
  // The file belongs to whoever runs the test, so it is root's only when the test runs as root.
  if (::geteuid() != 0) GTEST_SKIP() << "the extension file must be root's";
  name(R"({"development": "ahogdbfnnemnmfndjgpdplfmkjacfkpo"})", 0644);
  const auto installation = Installation::of(host());
  EXPECT_EQ(installation.root, scratch.path());
  EXPECT_EQ(installation.extension.developmentID, "ahogdbfnnemnmfndjgpdplfmkjacfkpo");
  EXPECT_EQ(installation.extension.chromeID, MacBrowsers::MarvaneExtension{}.chromeID);
}

TEST_F(InstallationTest, AnUnfitExtensionFileLeavesTheShippedIdentities) {
  // The first case has a valid ID but a file anyone may write; the second has fitting permissions
  // but a malformed ID; the third is cut-off JSON. The root comes from the path, so it is found
  // each time.
  for (const auto& [text, mode] : std::vector<std::pair<std::string, mode_t>>{
           {R"({"development": "ahogdbfnnemnmfndjgpdplfmkjacfkpo"})", 0666},
           {R"({"development": "not an id"})", 0644},
           {"{", 0644}}) {
    name(text, mode);
    const auto installation = Installation::of(host());
    EXPECT_EQ(installation.root, scratch.path()) << text;
    EXPECT_EQ(installation.extension, MacBrowsers::MarvaneExtension{}) << text;
  }
}

// Covers both an unknown executable path and one outside a bundle; each falls back to "/" and the
// shipped identities.
TEST(Installation, AHostOutsideAnApplicationKeepsTheSystemsPlaces) {
  for (const auto& executable :
       std::vector<std::optional<fs::path>>{std::nullopt, fs::path("/usr/local/bin/marvane-nmh")}) {
    const auto installation = Installation::of(executable);
    EXPECT_EQ(installation.root, "/");
    EXPECT_EQ(installation.extension, MacBrowsers::MarvaneExtension{});
  }
}

}  // namespace
}  // namespace nmh
