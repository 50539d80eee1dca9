#include "agent/services/shield/kept_people.hpp"

#include <gtest/gtest.h>

namespace MacAIShield {
namespace {

ScreenPrint peoplePrint(std::uint8_t level, int changedCells = 0) {
  ScreenPrint print;
  print.levels.fill(level);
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
    people.beginLook(epoch);
    return people.reuse(display, print).has_value();
  };
  EXPECT_TRUE(keptThenAsked(1, peoplePrint(100), 0));
  EXPECT_FALSE(keptThenAsked(1, peoplePrint(100, 5), 0)) << "five changed cells";
  EXPECT_FALSE(keptThenAsked(1, peoplePrint(120), 0)) << "brighter all over";
  EXPECT_FALSE(keptThenAsked(2, peoplePrint(100), 0));
  EXPECT_FALSE(keptThenAsked(1, std::nullopt, 0));
  EXPECT_FALSE(keptThenAsked(1, peoplePrint(100), 1));

  KeptPeople never{0};
  never.beginLook(0);
  never.keep(1, peoplePrint(100), kPeopleBoxes);
  EXPECT_FALSE(never.reuse(1, peoplePrint(100)));
}

}  // namespace
}  // namespace MacAIShield
