/*
 * Checks how people found on a display are used again instead of being searched for at each look.
 * keep stores their boxes with the print of the screen, reuse hands them back while a new print is
 * near enough, and changedPart narrows the search to the area that differs, whose result keepPart
 * stores. beginLook opens a look with its epoch, and people kept under another epoch no longer
 * count. The number given to the constructor limits how often a finding may be used before the
 * whole screen is searched again.
 */
#include "agent/services/shield/kept_people.hpp"

#include <gtest/gtest.h>

namespace MacAIShield {
namespace {

ScreenPrint peoplePrint(std::uint8_t level, int changedCells = 0) {
  ScreenPrint print;
  print.levels.fill(level);
  // The cast brings the sum back to a byte, so level has to stay at or below 215, or the changed
  // cells wrap round to darker ones.
  for (int i = 0; i < changedCells; ++i) print.levels[std::size_t(i)] = std::uint8_t(level + 40);
  return print;
}

const std::vector<ShieldRect> kPeopleBoxes = {{10, 20, 64, 128}};

TEST(KeptPeopleTest, PeopleFoundStandWhileTheScreenStaysTheSameForAFewLooks) {
  KeptPeople people{3};
  people.beginLook(0);
  EXPECT_FALSE(people.reuse(1, peoplePrint(100))) << "nothing found yet";
  people.keep(1, peoplePrint(100), kPeopleBoxes);
  // A print within the unchanged bound (four changed cells) keeps them, three looks in a row.
  for (int look = 0; look < 3; ++look) {
    people.beginLook(0);
    EXPECT_EQ(people.reuse(1, peoplePrint(100, 4)), kPeopleBoxes) << look;
  }
  people.beginLook(0);
  EXPECT_FALSE(people.reuse(1, peoplePrint(100))) << "found again after three";
  // keep starts the count of three afresh. An empty finding is still a finding, so reuse returns
  // an empty vector and not nullopt.
  people.keep(1, peoplePrint(100), {});
  people.beginLook(0);
  EXPECT_EQ(people.reuse(1, peoplePrint(100)), std::vector<ShieldRect>{})
      << "none found stands too";
}

TEST(KeptPeopleTest, AChangedScreenAnotherDisplayNoPrintOrNewEpochFindsThemAfresh) {
  const auto keptThenAsked = [](std::uint32_t display, std::optional<ScreenPrint> print,
                                std::uint64_t epoch) {
    KeptPeople people{5};
    people.beginLook(0);
    people.keep(1, peoplePrint(100), kPeopleBoxes);
    // Only the second look gets the epoch under test; the people were kept under 0.
    people.beginLook(epoch);
    return people.reuse(display, print).has_value();
  };
  EXPECT_TRUE(keptThenAsked(1, peoplePrint(100), 0));
  EXPECT_FALSE(keptThenAsked(1, peoplePrint(100, 5), 0)) << "five changed cells";
  EXPECT_FALSE(keptThenAsked(1, peoplePrint(120), 0)) << "brighter all over";
  EXPECT_FALSE(keptThenAsked(2, peoplePrint(100), 0));
  EXPECT_FALSE(keptThenAsked(1, std::nullopt, 0));
  EXPECT_FALSE(keptThenAsked(1, peoplePrint(100), 1));

  // With zero uses allowed, even an identical print gives nothing back.
  KeptPeople never{0};
  never.beginLook(0);
  never.keep(1, peoplePrint(100), kPeopleBoxes);
  EXPECT_FALSE(never.reuse(1, peoplePrint(100)));
}

// A print of level 100 whose cells (column, row) listed are brighter.
ScreenPrint printChangedAt(const std::vector<std::pair<int, int>>& cells) {
  ScreenPrint print = peoplePrint(100);
  // One level of difference is enough for changedPart, while reuse lets up to four changed cells
  // pass.
  for (const auto& [column, row] : cells)
    print.levels[std::size_t(row * ScreenPrint::side + column)] = 101;
  return print;
}

// On a 3200 x 1600 picture each print cell is 100 x 50 pixels.
TEST(KeptPeopleTest, AScreenChangedInAPartLooksThereAloneAndKeepsThePeopleElsewhere) {
  const ShieldRect picture{0, 0, 3200, 1600};
  const ShieldRect farAway{2800, 1200, 100, 200};
  const ShieldRect inThePart{420, 210, 100, 200};
  const ShieldRect acrossThePart{300, 0, 400, 400};
  // The area is the bounding box of the changed cells, grown on each side by one cell plus a
  // quarter of the box's own size. For cells 4 to 5 that is 100 + 50 = 150 across, so 400 to 600
  // becomes 250 to 750; downwards 50 + 25 = 75 gives 125 to 375, and the kept person's foot at 410
  // moves the end there. Two changed cells in opposite corners span the whole screen, so they give
  // no area.
  struct Row {
    const char* what;
    std::vector<std::pair<int, int>> changed;  // print cells
    std::vector<ShieldRect> kept;
    std::optional<ShieldRect> area;  // none: the whole screen is looked at
    std::vector<ShieldRect> standing;
  } rows[] = {
      // Cells 4..5 x 4..5: 200 x 100 pixels at (400, 200), grown by a cell and a quarter, and
      // down to the foot of the person kept in it.
      {"a part changed",
       {{4, 4}, {5, 5}},
       {farAway, inThePart},
       ShieldRect{250, 125, 500, 285},
       {farAway}},
      {"a kept person across the part widens it",
       {{4, 4}, {5, 5}},
       {farAway, acrossThePart},
       ShieldRect{250, 0, 500, 400},
       {farAway}},
      {"a change in one corner is clipped to the picture",
       {{0, 0}},
       {farAway},
       ShieldRect{0, 0, 225, 112.5},
       {farAway}},
      {"more than half of the screen changed", {{0, 0}, {31, 31}}, {farAway}, std::nullopt, {}},
      {"a change of the faintest level counts",
       {{10, 10}},
       {},
       ShieldRect{875, 437.5, 350, 175},
       {}},
  };
  for (const Row& row : rows) {
    KeptPeople people{5};
    people.beginLook(0);
    people.keep(1, peoplePrint(100), row.kept);
    const auto part = people.changedPart(1, printChangedAt(row.changed), picture);
    ASSERT_EQ(part.has_value(), row.area.has_value()) << row.what;
    if (!part) continue;
    EXPECT_EQ(part->area, *row.area) << row.what;
    // Kept people whom the area takes in are not among those standing, because the look at that
    // area has to find them again.
    EXPECT_EQ(part->standing, row.standing) << row.what;
  }
}

TEST(KeptPeopleTest, PeopleFoundInAPartStandOnlyAsLongAsTheWholeScreensWould) {
  const ShieldRect picture{0, 0, 3200, 1600};
  const auto changed = printChangedAt({{4, 4}});
  KeptPeople people{2};
  people.beginLook(0);
  EXPECT_FALSE(people.changedPart(1, changed, picture)) << "nothing kept yet";
  people.keep(1, peoplePrint(100), kPeopleBoxes);
  ASSERT_TRUE(people.changedPart(1, changed, picture));
  // Unlike keep, keepPart does not start the count again; otherwise a screen that goes on changing
  // in parts would never be searched whole.
  people.keepPart(1, changed, kPeopleBoxes);  // one use
  EXPECT_EQ(people.reuse(1, changed), kPeopleBoxes) << "the part's print is the display's now";
  EXPECT_FALSE(people.changedPart(1, peoplePrint(100), picture)) << "two uses: the whole again";
  EXPECT_FALSE(people.changedPart(2, changed, picture)) << "another display";
  EXPECT_FALSE(people.changedPart(1, std::nullopt, picture)) << "no print";
  people.beginLook(1);
  EXPECT_FALSE(people.changedPart(1, changed, picture)) << "another epoch";
}

}  // namespace
}  // namespace MacAIShield
