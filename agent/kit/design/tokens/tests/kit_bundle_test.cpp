// Finding the kit's resource bundle, and the start-up refusal without it.

#include "agent/kit/design/tokens/kit_bundle.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace MarvaneDesign {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty application folder in the temporary directory, with no kit bundle in
// it; a test adds bundles where it needs them through makeBundle.
class KitBundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() /
           (std::string("kit-bundle-") + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name, since a stale bundle would
    // change what the search finds.
    fs::remove_all(root);
    app = root / "Marvane Agent.app";
    fs::create_directories(app / "Contents" / "MacOS");
    // resources() is built from app, so app has to be set before this call.
    fs::create_directories(resources());
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path resources() const { return app / "Contents" / "Resources"; }
  // Only a path: no program is written there, and the lookups work from its location.
  fs::path executable() const { return app / "Contents" / "MacOS" / "Marvane Agent"; }
  static void makeBundle(const fs::path& folder) {
    fs::create_directories(folder / kKitBundleName / "Fonts");
  }

  fs::path root;
  fs::path app;
};

TEST_F(KitBundleTest, LocationsOfAProgramInsideItsApplication) {
  const auto locations = kitBundleLocations(executable());
  EXPECT_EQ(locations.mainResources, resources());
  EXPECT_EQ(locations.codeResources, resources());
  EXPECT_EQ(locations.mainBundle, app);
}

// The bin folder is never created, so these locations come from the path alone.
TEST_F(KitBundleTest, ProgramOutsideABundleIsItsOwnFolder) {
  const auto locations = kitBundleLocations(root / "bin" / "agent");
  EXPECT_EQ(locations.mainResources, root / "bin");
  EXPECT_EQ(locations.mainBundle, root / "bin");
}

// Bundles exist in both places, so the result shows which one is tried first.
TEST_F(KitBundleTest, FoundInTheResourcesBeforeAnyOtherPlace) {
  makeBundle(resources());
  makeBundle(app);
  const auto found = findKitBundle(kitBundleLocations(executable()));
  ASSERT_TRUE(std::holds_alternative<KitBundle>(found));
  EXPECT_EQ(std::get<KitBundle>(found).folder(), resources() / kKitBundleName);
  EXPECT_EQ(std::get<KitBundle>(found).fontsFolder(), resources() / kKitBundleName / "Fonts");
}

TEST_F(KitBundleTest, FoundBesideTheContentsWhenResourcesLackIt) {
  makeBundle(app);
  const auto found = findKitBundle(kitBundleLocations(executable()));
  ASSERT_TRUE(std::holds_alternative<KitBundle>(found));
  EXPECT_EQ(std::get<KitBundle>(found).folder(), app / kKitBundleName);
}

TEST_F(KitBundleTest, CandidatesAreTriedInOrderAndAbsentOnesPassedOver) {
  const fs::path a = root / "a", b = root / "b", c = root / "c";
  makeBundle(b);
  makeBundle(c);
  fs::create_directories(a);
  // A file of the bundle's name is no bundle: passed over.
  std::ofstream(a / kKitBundleName) << "not a folder";
  // The plain file in a is skipped and b wins over c, although both hold a bundle. Wrapping the
  // expected value in KitBundleSearch checks the kind of result together with its folder.
  EXPECT_EQ(findKitBundle({.mainResources = a, .codeResources = b, .mainBundle = c}),
            KitBundleSearch(KitBundle(b / kKitBundleName)));
  // Locations that are not set are passed over as well, leaving c.
  EXPECT_EQ(findKitBundle(
                {.mainResources = std::nullopt, .codeResources = std::nullopt, .mainBundle = c}),
            KitBundleSearch(KitBundle(c / kKitBundleName)));
}

// The fixture makes no bundle, so the search ends with the KitBundleMissing alternative, which
// carries the message.
TEST_F(KitBundleTest, NoBundleAnywhereRefusesWithTheMessage) {
  const auto found = findKitBundle(kitBundleLocations(executable()));
  ASSERT_TRUE(std::holds_alternative<KitBundleMissing>(found));
  EXPECT_EQ(std::get<KitBundleMissing>(found).message,
            "unable to find bundle named MarvaneKit_MarvaneDesign");
}

TEST_F(KitBundleTest, AccessorSearchesOnceAndKeepsItsAnswer) {
  makeBundle(root);
  const KitBundleAccessor accessor(
      {.mainResources = root, .codeResources = {}, .mainBundle = root});
  const KitBundleSearch& first = accessor.bundle();
  // With the folder gone, a second search would find nothing; the same object and the old path
  // show that the first answer was kept.
  fs::remove_all(root / kKitBundleName);
  const KitBundleSearch& second = accessor.bundle();
  EXPECT_EQ(&first, &second);
  ASSERT_TRUE(std::holds_alternative<KitBundle>(second));
  EXPECT_EQ(std::get<KitBundle>(second).folder(), root / kKitBundleName);
}

}  // namespace
}  // namespace MarvaneDesign
