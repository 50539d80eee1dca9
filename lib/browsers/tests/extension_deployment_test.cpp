#include "lib/browsers/extension_deployment.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fs/fs_error.hpp"

namespace MacBrowsers {
namespace {

namespace fs = std::filesystem;
using Development = MarvaneExtension::Development;

constexpr const char* kTestExtension = "ahogdbfnnemnmfndjgpdplfmkjacfkpo";

ExtensionDeployment parsed(const std::string& text) {
  return ExtensionDeployment::parse(platform::toBytes(text));
}

TEST(ExtensionDeployment, NamesOverTheShippedIdentities) {
  const MarvaneExtension shipped;
  EXPECT_EQ(parsed("{}"), ExtensionDeployment{});
  EXPECT_EQ(ExtensionDeployment{}.development, Development::excluded);

  // A development extension is admitted; the store's stay.
  const auto development = parsed(std::string(R"({"development": ")") + kTestExtension + "\"}");
  EXPECT_EQ(development.development, Development::included);
  EXPECT_EQ(development.ids.developmentID, kTestExtension);
  EXPECT_EQ(development.ids.chromiumIDs(development.development),
            (std::vector<std::string>{shipped.chromeID, *shipped.edgeID, kTestExtension}));

  // Another deployment's store ids, without Edge.
  const auto other = parsed(R"({"chrome": "aaaabbbbccccddddeeeeffffgggghhhh", "edge": null,
                                "firefox": "other@example.org"})");
  EXPECT_EQ(other.development, Development::excluded);
  EXPECT_EQ(other.ids.chromiumIDs(other.development),
            std::vector<std::string>{"aaaabbbbccccddddeeeeffffgggghhhh"});
  EXPECT_EQ(other.ids.firefoxID, "other@example.org");
  EXPECT_EQ(other.ids.developmentID, shipped.developmentID);
}

TEST(ExtensionDeployment, RefusesWhatNamesNoExtension) {
  struct Case {
    const char* text;
    const char* fault;
  };
  const std::vector<Case> cases{
      {"", "not a JSON object"},
      {"[]", "not a JSON object"},
      {R"({"development": "ahogdbfnnemnmfndjgpdplfmkjacfkp"})", "\"development\""},
      {R"({"development": "ahogdbfnnemnmfndjgpdplfmkjacfkpoo"})", "\"development\""},
      {R"({"development": "zhogdbfnnemnmfndjgpdplfmkjacfkpo"})", "\"development\""},
      {R"({"development": "ahogdbfnnemnmfndjgpdplfmkjacfkpo/"})", "\"development\""},
      {R"({"development": null})", "\"development\""},
      {R"({"chrome": 7})", "\"chrome\""},
      {R"({"edge": ""})", "\"edge\""},
      {R"({"firefox": "no at sign"})", "\"firefox\""},
      {R"({"Development": "ahogdbfnnemnmfndjgpdplfmkjacfkpo"})", "unknown key \"Development\""},
  };
  for (const auto& c : cases) {
    try {
      parsed(c.text);
      ADD_FAILURE() << "taken: " << c.text;
    } catch (const std::invalid_argument& fault) {
      EXPECT_THAT(fault.what(), ::testing::HasSubstr(c.fault)) << c.text;
    }
  }
}

class ExtensionDeploymentFile : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "the file must be root's";
    app_ = fs::temp_directory_path() / ("deployment-" + std::to_string(::getpid())) / "X.app";
    fs::create_directories(app_ / "Contents/Resources");
  }
  void TearDown() override {
    if (!app_.empty()) fs::remove_all(app_.parent_path());
  }
  fs::path write(const std::string& text, mode_t mode = 0644) {
    const auto file = ExtensionDeployment::fileIn(app_);
    std::ofstream(file) << text;
    ::chmod(file.c_str(), mode);
    return file;
  }
  fs::path app_;
};

TEST_F(ExtensionDeploymentFile, AnApplicationWithoutOneShipsTheStoreIdentities) {
  EXPECT_EQ(ExtensionDeployment::fileIn(app_), app_ / "Contents/Resources/extension.json");
  EXPECT_EQ(ExtensionDeployment::readFrom(app_), ExtensionDeployment{});
  write(std::string(R"({"development": ")") + kTestExtension + "\"}");
  EXPECT_EQ(ExtensionDeployment::readFrom(app_).ids.developmentID, kTestExtension);
}

// Whoever could change the file could choose who talks to the host.
TEST_F(ExtensionDeploymentFile, RefusesAFileSomeoneElseCouldChange) {
  const auto text = std::string(R"({"development": ")") + kTestExtension + "\"}";
  const auto file = write(text, 0664);
  EXPECT_THROW(ExtensionDeployment::readFrom(app_), platform::fs::FsError);
  ::chmod(file.c_str(), 0644);
  ASSERT_EQ(::chown(file.c_str(), 1, 1), 0);
  EXPECT_THROW(ExtensionDeployment::readFrom(app_), platform::fs::FsError);
  fs::remove(file);
  const auto elsewhere = app_.parent_path() / "elsewhere.json";
  std::ofstream(elsewhere) << text;
  fs::create_symlink(elsewhere, file);
  EXPECT_THROW(ExtensionDeployment::readFrom(app_), platform::fs::FsError);

  fs::remove(file);
  write("{\"development\": 1}");
  try {
    ExtensionDeployment::readFrom(app_);
    ADD_FAILURE() << "a malformed file was taken";
  } catch (const std::invalid_argument& fault) {
    EXPECT_THAT(fault.what(), ::testing::HasSubstr(file.string()));
  }
}

}  // namespace
}  // namespace MacBrowsers
