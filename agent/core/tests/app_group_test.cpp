#include "agent/core/app_group.hpp"

#include <gtest/gtest.h>

#include "agent/core/tests/core_fixture.hpp"

namespace MarvaneCore {
namespace {

using platform::Date;

class AppGroupTest : public ::testing::Test {
 protected:
  testing::TemporaryHome home;
  const platform::Paths& paths = home.paths;
};

TEST_F(AppGroupTest, FoldersAreNamedAfterTheBundleOrTheFallback) {
  const auto base = home.root.path() / "home/ann/Library";
  EXPECT_EQ(AppFolders::support(paths, "in.corvella.marvane.mac.agent"),
            base / "Application Support/in.corvella.marvane.mac.agent");
  EXPECT_EQ(AppFolders::support(paths, std::nullopt),
            base / "Application Support/in.corvella.marvane");
  EXPECT_EQ(AppFolders::caches(paths, std::nullopt), base / "Caches/in.corvella.marvane");
  EXPECT_EQ(AppFolders::caches(paths, "../evil"), base / "Caches/in.corvella.marvane");
  EXPECT_FALSE(std::filesystem::exists(base / "Caches"));
}

TEST_F(AppGroupTest, WithoutAContainerTheFallbackFolderIsMade) {
  EXPECT_FALSE(AppGroup::isShared(paths));
  const auto url = AppGroup::containerURL(paths);
  EXPECT_EQ(url, home.root.path() / "home/ann/Library/Application Support/AppGroupFallback");
  EXPECT_TRUE(std::filesystem::is_directory(url));
}

TEST_F(AppGroupTest, AnExistingContainerIsShared) {
  const auto container = *paths.groupContainer(AppGroup::identifier);
  std::filesystem::create_directories(container);
  EXPECT_TRUE(AppGroup::isShared(paths));
  EXPECT_EQ(AppGroup::containerURL(paths), container);
}

TEST(SharedSignal, NamesAreExact) {
  EXPECT_EQ(platform::fromRawValue<SharedSignal>("in.corvella.marvane.sos.changed"),
            SharedSignal::sosChanged);
  EXPECT_FALSE(platform::fromRawValue<SharedSignal>("in.corvella.marvane.SOS.changed"));
  EXPECT_EQ(platform::rawValue(SharedSignal::protectionChanged),
            "in.corvella.marvane.protection.changed");
}

TEST_F(AppGroupTest, AnAskIsTakenOnceWithinItsWindow) {
  const Date t(1'700'000'000);
  struct Case {
    double after;
    bool taken;
  };
  for (const Case c :
       {Case{0, true}, Case{120, true}, Case{120.001, false}, Case{121, false}, Case{-1, false}}) {
    SOSAsk::mark(paths, t);
    EXPECT_EQ(SOSAsk::take(paths, t.adding(c.after)), c.taken) << c.after;
    EXPECT_FALSE(SOSAsk::take(paths, t.adding(c.after))) << "second take " << c.after;
    EXPECT_FALSE(AppGroup::defaults(paths)->value(SOSAsk::kKey)) << c.after;
  }
}

TEST_F(AppGroupTest, AStoredZeroOrNegativeIsNoAsk) {
  for (const double stored : {0.0, -5.0}) {
    AppGroup::defaults(paths)->set(SOSAsk::kKey, platform::json::Json(stored));
    EXPECT_FALSE(SOSAsk::take(paths, Date(1)));
  }
  EXPECT_FALSE(SOSAsk::take(paths, Date(1)));
}

}  // namespace
}  // namespace MarvaneCore
