#include "agent/services/shell/keeper.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "agent/services/shell/tests/main_app_fixture.hpp"
#include "lib/health/updating_marker.hpp"

namespace MarvaneShell {
namespace {

class KeeperTest : public ::testing::Test, public MarvaneShell::fixtures::MainAppFixture {
 protected:
  KeeperTest()
      : mainApp_(environment(), agent_),
        keeper_({.mainApp = mainApp_,
                 .apps = apps_,
                 .main = loop_,
                 .clock = clock_,
                 .paths = platform::Paths(root_.path()),
                 .log = platform::Logger(sink_, "in.corvella.marvane.agent", "menubar")},
                [this] { return lockHolds_; }) {}

  std::size_t openings() const { return launcher_.launches().size(); }
  // Dates the guardian's marker `offset` seconds from the clock's now.
  void markUpdating(double offset) {
    const auto file = MacHealth::UpdatingMarker::file(platform::Paths(root_.path()));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file};
    const double at = clock_.now().secondsSince1970() + offset;
    const timespec times[2] = {{static_cast<time_t>(at), 0}, {static_cast<time_t>(at), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  }
  void advance(double seconds) { loop_.advance(seconds); }

  platform::fs::testing::TemporaryFolder root_;
  bool lockHolds_ = true;
  MainApp mainApp_;
  MarvaneKeeper keeper_;
};

TEST_F(KeeperTest, AQuitUnderTheLockIsReopenedOnceAboutThreeSecondsLater) {
  mainAppStarts(500);
  keeper_.start();
  advance(10);  // the first watch
  apps_.end(500);
  keeper_.mainAppEnded();  // the exit seen a second time
  advance(2.9);
  EXPECT_EQ(openings(), 0u);
  advance(0.1);
  EXPECT_EQ(openings(), 1u);
  EXPECT_EQ(launcher_.launches()[0].arguments, (std::vector<std::string>{"-menuBarOnly", "YES"}));
  mainAppStarts(501);
  advance(2);  // watched again
  advance(60);
  EXPECT_EQ(openings(), 1u);
  // The reopened copy is watched: its end is seen too.
  apps_.end(501);
  advance(3);
  EXPECT_EQ(openings(), 2u);
}

TEST_F(KeeperTest, TheLockNotHoldingNeverOpens) {
  lockHolds_ = false;
  mainAppStarts(500);
  keeper_.start();
  advance(10);
  apps_.end(500);
  advance(600);
  EXPECT_EQ(openings(), 0u);
}

TEST_F(KeeperTest, AFreshMarkerStandsTheKeeperAsideAFarFutureOneDoesNot) {
  if (::geteuid() != 0) GTEST_SKIP() << "the marker is root's";
  keeper_.start();
  markUpdating(-30);
  keeper_.reopenIfNeeded();
  EXPECT_EQ(openings(), 0u);
  advance(60);  // the timer's check: the marker is 90 seconds old
  EXPECT_EQ(openings(), 0u);
  advance(60);  // 150 seconds old
  EXPECT_EQ(openings(), 1u);

  // A marker dated a day ahead would otherwise stop keeping for that day.
  markUpdating(86400);
  EXPECT_FALSE(keeper_.updateMarkerFresh());
  markUpdating(100);
  EXPECT_TRUE(keeper_.updateMarkerFresh());
}

TEST_F(KeeperTest, APowerOffNoticeKeepsItQuietFor180Seconds) {
  keeper_.start();
  keeper_.poweringOff();
  advance(179);  // two timer checks inside the pause
  EXPECT_EQ(openings(), 0u);
  advance(60);
  EXPECT_EQ(openings(), 1u);
}

}  // namespace
}  // namespace MarvaneShell
