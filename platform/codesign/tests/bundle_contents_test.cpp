#include "platform/codesign/bundle_contents.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/codesign/seal_error.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"

namespace platform::codesign {
namespace {

using testing::TempFolder;

std::optional<SealError::Kind> failure(const std::filesystem::path& bundle) {
  try {
    readBundleContents(bundle);
  } catch (const SealError& error) {
    return error.kind();
  }
  return std::nullopt;
}

TEST(BundleContents, ListsFilesAndLinksWithoutFollowingLinks) {
  TempFolder folder;
  testing::writeText(folder.path() / "outside/secret.txt", "outside\n");
  const auto bundle = folder.path() / "A.app";
  testing::writeText(bundle / "Contents/A/B/deep.txt", "deep\n");
  testing::writeText(bundle / "Contents/.hidden", "");
  std::filesystem::create_directory_symlink(folder.path() / "outside", bundle / "Contents/Out");
  // The seal file itself is never part of what is sealed.
  testing::writeText(bundle / "Contents/_CodeSeal/seal.json", "{}");

  const BundleContents contents = readBundleContents(bundle);
  std::vector<std::string> files;
  for (const auto& [path, digest] : contents.files) files.push_back(path);
  EXPECT_EQ(files, (std::vector<std::string>{"Contents/.hidden", "Contents/A/B/deep.txt"}));
  EXPECT_EQ(contents.files.at("Contents/.hidden"),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(
      contents.links,
      (std::map<std::string, std::string>{{"Contents/Out", (folder.path() / "outside").string()}}));
}

TEST(BundleContents, RefusesALinkedBundleMissingBundleAndDeepTrees) {
  TempFolder folder;
  const auto bundle = testing::makeBundle(folder.path());
  std::filesystem::create_directory_symlink(bundle, folder.path() / "Link.app");
  EXPECT_EQ(failure(folder.path() / "Link.app"), SealError::Kind::unreadable);
  EXPECT_EQ(failure(folder.path() / "Missing.app"), SealError::Kind::unreadable);

  auto deep = folder.path() / "Deep.app";
  for (std::size_t i = 0; i <= kMaxBundleDepth + 1; ++i) deep /= "d";
  std::filesystem::create_directories(deep);
  EXPECT_EQ(failure(folder.path() / "Deep.app"), SealError::Kind::tooLarge);
}

}  // namespace
}  // namespace platform::codesign
