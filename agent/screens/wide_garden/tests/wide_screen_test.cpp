/*
 * Checks two calls of MVWideScreen, each with a table of cases run in one loop. The first turns a
 * reported scale that may be missing into one that can be used, and the second hands a spoken
 * message to the best listener there is. Recorders take the listeners' places, so a case can show
 * who stayed silent as well as who was told.
 */
#include "agent/screens/wide_garden/wide_screen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "agent/ui/testing/recorders.hpp"

namespace MarvaneWideGarden {
namespace {

TEST(WideScreenScale, IsTheMainScreensOrTwoWithoutAUsableOne) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  // Infinity is positive and NaN fails every comparison, so a check for above 0 alone would let
  // infinity through.
  const std::pair<std::optional<double>, double> cases[] = {
      {std::nullopt, 2}, {1, 1}, {1.5, 1.5}, {3, 3}, {0, 2}, {-1, 2}, {nan, 2}, {inf, 2}};
  for (const auto& [reported, scale] : cases)
    EXPECT_EQ(MVWideScreen::scale(reported), scale) << (reported ? *reported : -99);
}

TEST(WideScreenAnnounce, SpeaksLowThroughTheKeyWindowElseTheMainWindowElseTheApplication) {
  struct Case {
    const char* name;
    bool key, main, app;
    int heardBy;  // 0 key, 1 main, 2 application, -1 nobody
  };
  const Case cases[] = {
      {"all three", true, true, true, 0},   {"no key window", false, true, true, 1},
      {"no window", false, false, true, 2}, {"key window alone", true, false, false, 0},
      {"nothing", false, false, false, -1},
  };
  for (const Case& c : cases) {
    ui::testkit::RecordingAnnouncer heard[3];
    MVWideScreen::announce({.keyWindow = c.key ? &heard[0] : nullptr,
                            .mainWindow = c.main ? &heard[1] : nullptr,
                            .application = c.app ? &heard[2] : nullptr},
                           "Saved to Pictures");
    // The index matches `heardBy`, so the case with -1 matches no recorder and all three must have
    // heard nothing.
    for (int i = 0; i < 3; ++i) {
      if (i != c.heardBy) {
        EXPECT_TRUE(heard[i].announced.empty()) << c.name << " " << i;
        continue;
      }
      ASSERT_EQ(heard[i].announced.size(), 1U) << c.name;
      EXPECT_EQ(heard[i].announced[0].first, "Saved to Pictures") << c.name;
      EXPECT_EQ(heard[i].announced[0].second, ui::AnnouncementPriority::low) << c.name;
    }
  }
}

}  // namespace
}  // namespace MarvaneWideGarden
