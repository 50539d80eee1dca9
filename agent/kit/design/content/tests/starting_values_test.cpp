// The starting values of other parts of the interface.

#include "agent/kit/design/content/starting_values.hpp"

#include <gtest/gtest.h>

namespace MarvaneDesign {
namespace {

// The constants take their values from the default member initialisers in the header, so changing
// a default listed here breaks this test. Fields that are not listed, such as the pinned sheet's
// listHeight, can change unnoticed.
TEST(StartingValues, ARepresentativeFew) {
  EXPECT_EQ(MVStartingValues::tiltReader.lean, 0);
  EXPECT_EQ(MVStartingValues::tiltReader.users, 0);
  EXPECT_EQ(MVStartingValues::sleepDial.diameter, 232);
  EXPECT_EQ(MVStartingValues::sleepDial.ring, 24);
  EXPECT_EQ(MVStartingValues::wideDayStrip.space, "MVWideDayStrip");
  EXPECT_EQ(MVStartingValues::widePathWidth, 960);
  EXPECT_EQ(MVStartingValues::chatPinnedSheet.height, 320);
  EXPECT_EQ(MVStartingValues::wideReactionPicker.columns, 8);
  EXPECT_EQ(MVStartingValues::chromeFoldLogic.foldAfter, 64);
  EXPECT_EQ(MVStartingValues::sideProgress, 0.35);
  // The check goes by index, so the order of the helpful ids counts as well.
  EXPECT_EQ(MVStartingValues::threadsBoardSamples.helpful[1], "first30");
  EXPECT_EQ(MVStartingValues::threadsBoardSamples.reportReason, "self_harm");
}

}  // namespace
}  // namespace MarvaneDesign
