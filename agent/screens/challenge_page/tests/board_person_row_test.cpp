// The board's person row, rank mark, you tag and cohort bar.

#include "agent/screens/challenge_page/board_person_row.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/cohort_bar.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Builds rows and bars from fixed data, draws them through a fixture, then reads frames, fills and
// texts back from the harness. This view stands in for the row's face slot: it paints nothing, so
// it adds no colour to the fills a test searches, and its id lets the tests measure where the row
// puts it.
ui::View face() {
  return ui::View(ui::Color::clear()).frame(36, 36).accessibilityIdentifier("face");
}

// The one flag sets both the tag and the row's own state, so the two can't disagree here. The run
// is "12" on purpose to the reader of the rank tests: a rank of 12 puts the same text in the row
// twice.
MVBoardPersonRow person(std::optional<int> rank, bool you) {
  return {.rank = rank,
          .name = "Maya",
          .youTag = you ? std::optional<std::string>("you") : std::nullopt,
          .status = "Day 12",
          .statusTone = MVColor::leafInk,
          .run = "12",
          .you = you,
          .divider = true,
          .face = face()};
}

TEST(BoardPersonRowTest, TheRowStartsWithItsRankMarkOrItsFace) {
  struct Case {
    std::optional<int> rank;
    double faceX;
    bool plate;
  };
  // A medal is 28 wide; a plate at least 28; 11 to the face.
  for (const Case& c : {Case{std::nullopt, 0, false}, Case{2, 39, false}, Case{12, 39, true}}) {
    ui::testkit::ViewFixture f;
    // Dark, where the plate's well and the divider's line differ.
    ui::Harness h =
        f.show(person(c.rank, false), {.size = {360, 100}, .appearance = ui::ColorScheme::dark});
    EXPECT_EQ(h.get(Query::testId("face")).frame().x, c.faceX);
    EXPECT_EQ(probe::filled(h, MVColor::well.resolve(ui::ColorScheme::dark).hex()), c.plate);
    // With a plate, match 0 for "12" is the rank and match 1 is the run, so the index moves on by
    // one. Either way the run ends at the row's right edge.
    EXPECT_EQ(h.get(Query::text("12", c.plate ? 1 : 0)).frame().maxX(), 360);
  }
}

TEST(BoardPersonRowTest, TheUsersOwnRowIsWashedAndEdgedAndOthersTakeTheDivider) {
  for (const bool you : {false, true})
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      ui::testkit::ViewFixture f;
      ui::Harness h = f.show(ui::View(person(std::nullopt, you)).accessibilityIdentifier("row"),
                             {.size = {360, 100}, .appearance = scheme});
      // The wash and the divider exclude each other even though person() always asks for a
      // divider. The user's own row also moves its face in by 10.
      EXPECT_EQ(probe::filled(h, MVChallengeInk::youWash.resolve(scheme).hex()), you);
      EXPECT_EQ(probe::filled(h, MVColor::lineSoft.resolve(scheme).hex()), !you);
      EXPECT_EQ(h.get(Query::testId("face")).frame().x, you ? 10 : 0);
      EXPECT_GE(h.get(Query::testId("row")).frame().height, 56);
      EXPECT_EQ(h.count(Query::text("you")), you ? 1u : 0u);
      EXPECT_EQ(*h.get(Query::text("Day 12")).textColor(), MVColor::leafInk.resolve(scheme));
      ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
    }
}

TEST(CohortBarTest, SegmentsShareTheWidthAtLeastEightWideWithoutOverflowingTheirSum) {
  struct Case {
    int standing, seeds, quiet;
    std::vector<double> widths;
  };
  // Zero and negative counts give no segment, and each gap between two segments takes 3. For 3, 0,
  // 1 that leaves 197, split into 147.75 and 49.25. For 1000, 1, 1 a small share is 194 / 1002,
  // about 0.19, so it is raised to 8. Three times INT_MAX doesn't fit in an int, so the sum needs
  // a wider type.
  const Case cases[] = {
      {3, 0, 1, {(200 - 3) * 3 / 4.0, (200 - 3) / 4.0}},
      {0, 0, 0, {}},
      {1, 0, 0, {200}},
      {1000, 1, 1, {(200 - 6) * 1000 / 1002.0, 8, 8}},
      {-5, 2, 0, {200}},
      {INT_MAX, INT_MAX, INT_MAX, {(200 - 6) / 3.0, (200 - 6) / 3.0, (200 - 6) / 3.0}},
  };
  for (const Case& c : cases) {
    const auto segments =
        MVCohortBar{.standing = c.standing, .seeds = c.seeds, .quiet = c.quiet}.segments(200);
    // This has to stop the test on a mismatch, since the loop below indexes the expected widths by
    // segment.
    ASSERT_EQ(segments.size(), c.widths.size()) << c.standing;
    for (std::size_t i = 0; i < segments.size(); ++i)
      EXPECT_NEAR(segments[i].width, c.widths[i], 1e-6);
  }
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(
      ui::View(MVCohortBar{.standing = 3, .seeds = 1, .quiet = 1}).accessibilityIdentifier("bar"),
      {.size = {200, 50}, .appearance = ui::ColorScheme::dark});
  EXPECT_EQ(h.get(Query::testId("bar")).frame(), ui::Rect(0, 0, 200, 10));
  // The comparison is exact, so a track or background fill behind the segments would fail it too.
  EXPECT_EQ(probe::fills(h), (std::vector<std::string>{"#7DB82F", "#C8955E", "#4D4C54"}));
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

}  // namespace
}  // namespace MarvaneChallengePage
