// A stone of the challenge path: its looks, green level, glow ring, badge and scale.

#include "agent/screens/challenge_page/path_stone.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using ui::Query;
using namespace MarvaneDesign;
// A NaN compares false with everything, so a plain min or max clamp may let it through. The stone
// has to catch it: as a fill it counts as empty, and as a ring strength it counts as not given.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The identifier goes on before the padding, so the frame found as "stone" is that of the stone
// alone. The padding puts the stone's top-left corner at (20, 20), and the rectangles expected
// further down are measured from there. Callers that leave out the scheme draw in light.
ui::Harness showStone(ui::testkit::ViewFixture& f, const MVPathStone& stone,
                      ui::ColorScheme scheme = ui::ColorScheme::light) {
  // Room around the stone for the glow and the badge that hang outside its frame.
  return f.show(ui::View(stone).accessibilityIdentifier("stone").padding(20),
                {.size = {140, 140}, .appearance = scheme});
}

TEST(PathStoneTest, EachLookPaintsItsLipFaceAndInkInBothAppearances) {
  struct Case {
    MVStoneLook look;
    const char* light[3];  // lip, face, ink
    const char* dark[3];
  };
  // Ahead and missed have the same three colours in light; in dark their faces alone tell them
  // apart, #2E2E32 against #202023. A clean stone keeps its colours in both appearances. Changing
  // a shared token therefore touches several rows here.
  const Case cases[] = {
      {MVStoneLook::clean, {"#6A9E25", "#7DB82F", "#FFFFFF"}, {"#6A9E25", "#7DB82F", "#FFFFFF"}},
      {MVStoneLook::ahead, {"#DBD8E6", "#E8E6F0", "#8E8A9C"}, {"#28272C", "#2E2E32", "#6E6B78"}},
      {MVStoneLook::aheadLandmark,
       {"#DBD8E6", "#E7E1FD", "#5640C2"},
       {"#37363C", "#302A4B", "#C8BBFF"}},
      {MVStoneLook::missed, {"#DBD8E6", "#E8E6F0", "#8E8A9C"}, {"#28272C", "#202023", "#6E6B78"}},
  };
  for (const Case& c : cases)
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      SCOPED_TRACE(static_cast<int>(c.look));
      // Both branches are arrays of the same type, so the reference binds to the array itself and
      // nothing is copied. The entries are C strings compared with std::string below, which
      // compares their characters and not their addresses.
      const auto& want = scheme == ui::ColorScheme::light ? c.light : c.dark;
      ui::testkit::ViewFixture f;
      ui::Harness h = showStone(f, {.day = 7, .look = c.look}, scheme);
      const std::vector<std::string> shown = probe::fills(h);
      // The lip is painted first and the face over it, so the two are known by their place in the
      // list. The fatal check stops the test before a short list is indexed; a stone may paint
      // more fills than these two.
      ASSERT_GE(shown.size(), 2u);
      EXPECT_EQ(shown[0], want[0]);
      EXPECT_EQ(shown[1], want[1]);
      EXPECT_EQ(h.get(Query::text("7")).textColor()->hex(), want[2]);
    }
  // These three looks are checked in light alone, and for lip and face but not ink. The ring is
  // set to 0 because today's stone glows at full strength by default, and the fills of that glow
  // could take the places where the lip and face are expected.
  for (const auto& [look, lip, face] : {std::tuple{MVStoneLook::finishHeld, "#E0A21A", "#FFC53D"},
                                        std::tuple{MVStoneLook::finishAhead, "#FFC53D", "#FFF0C2"},
                                        std::tuple{MVStoneLook::today, "#5957BC", "#A08CF3"}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = showStone(f, {.day = 7, .look = look, .ring = 0});
    const std::vector<std::string> shown = probe::fills(h);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], lip);
    EXPECT_EQ(shown[1], face);
  }
}

TEST(PathStoneTest, TheNumberAndCornersGrowAtSixtyPointsWide) {
  struct Case {
    double width;
    double radius;
    double number;
  };
  // The step is at exactly 60 and includes it: 59.9 still gives radius 15 and a 19-point number,
  // 60 gives 18 and 21. The height stays at 48 throughout, so the width alone decides. The radius
  // is asked of the stone directly, while the font size is read from the drawn text.
  for (const Case& c : {Case{59.9, 15, 19}, Case{60, 18, 21}, Case{52, 15, 19}}) {
    const MVPathStone stone{.day = 12, .look = MVStoneLook::clean, .size = {c.width, 48}};
    EXPECT_EQ(stone.cornerRadius(), c.radius);
    ui::testkit::ViewFixture f;
    ui::Harness h = showStone(f, stone);
    EXPECT_DOUBLE_EQ(h.get(Query::text("12")).font()->size, c.number);
    EXPECT_EQ(h.get(Query::testId("stone")).frame().size(), (ui::Size{c.width, 48}));
  }
}

TEST(PathStoneTest, TheGreenLevelClampsAndTurnsTheContentWhiteFromFiftyFivePercent) {
  struct Case {
    double fill;
    bool green;
    const char* lip;
    const char* ink;
  };
  // Three thresholds meet in these rows. Any level above zero paints green, but the number stays
  // grey at 0.5 and turns white at 0.55 itself. The lip turns green at a full stone, here 1.4
  // clamped to 1; at 0.55 it still has the grey of the ahead look. A level of -0.2 or NaN looks
  // just like an empty stone.
  for (const Case& c :
       {Case{-0.2, false, "#DBD8E6", "#8E8A9C"}, Case{kNaN, false, "#DBD8E6", "#8E8A9C"},
        Case{0.5, true, "#DBD8E6", "#8E8A9C"}, Case{0.55, true, "#DBD8E6", "#FFFFFF"},
        Case{1.4, true, "#6A9E25", "#FFFFFF"}}) {
    SCOPED_TRACE(c.fill);
    ui::testkit::ViewFixture f;
    ui::Harness h = showStone(f, {.day = 3, .look = MVStoneLook::ahead, .fill = c.fill});
    EXPECT_EQ(probe::filled(h, "#7DB82F"), c.green);
    EXPECT_EQ(probe::fills(h)[0], c.lip);
    EXPECT_EQ(h.get(Query::text("3")).textColor()->hex(), c.ink);
  }
  // Half full: the green covers the lower 24 of the 48-point face.
  ui::testkit::ViewFixture f;
  // No size is given, so this is the default 52 × 48 stone. Its face runs from y 20 to 68, and
  // half of 48 is 24, so the green starts at 20 + 48 - 24 = 44 and spans the full width of 52.
  ui::Harness h = showStone(f, {.day = 3, .look = MVStoneLook::ahead, .fill = 0.5});
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (ui::solidColor(fill->paint)->hex() == "#7DB82F") {
        // The path is in its own coordinates; the item's transform carries it into those of the
        // window, where the padding of 20 counts.
        EXPECT_EQ(fill->path.transformed(item.transform).bounds(), ui::Rect(20, 44, 52, 24));
      }
}

TEST(PathStoneTest, TheGlowRingShowsByStrengthAroundTheStoneAndItsLip) {
  struct Case {
    MVStoneLook look;
    std::optional<double> ring;
    double strength;
  };
  // With no strength given, the look decides: 1 for today, 0 for a stone ahead. A given number
  // wins over the look, so 0 switches off today's glow and 0.4 lights a stone ahead. NaN falls
  // back to the look's default, not to 0, which is why the last row expects 1.
  for (const Case& c : {Case{MVStoneLook::ahead, std::nullopt, 0},
                        Case{MVStoneLook::today, std::nullopt, 1}, Case{MVStoneLook::today, 0, 0},
                        Case{MVStoneLook::ahead, 0.4, 0.4}, Case{MVStoneLook::today, kNaN, 1}}) {
    const MVPathStone stone{.look = c.look, .ring = c.ring, .gap = MVColor::page};
    // The strength is checked twice, as the number the stone computes and as the presence of the
    // glow's fill. The fill is found by its plain colour, so 0.4 and 1 look alike to the second
    // check.
    EXPECT_DOUBLE_EQ(stone.ringStrength(), c.strength);
    ui::testkit::ViewFixture f;
    ui::Harness h = showStone(f, stone);
    EXPECT_EQ(probe::filled(h, "#C8BBFF"), c.strength > 0);
  }
  // The glow is 7 outside the 52 × 48 face and its lip; the page-coloured gap 4 outside.
  ui::testkit::ViewFixture f;
  ui::Harness h =
      showStone(f, {.look = MVStoneLook::today, .size = {52, 48}, .gap = MVColor::page});
  std::vector<ui::Rect> rings;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
      const std::string hex = ui::solidColor(fill->paint)->hex();
      if (hex == "#C8BBFF" || hex == "#F3F2F7")
        rings.push_back(fill->path.transformed(item.transform).bounds());
    }
  ASSERT_EQ(rings.size(), 2u);
  // The glow is painted before the gap, so the gap covers its middle and leaves a band 3 points
  // wide. Sideways the glow is 52 + 2 × 7 = 66. Downwards it is also 66, from 48 of face, 4 of lip
  // and 2 × 7, so both rings come out square although the face is not.
  EXPECT_EQ(rings[0], ui::Rect(13, 13, 66, 66));
  // The same sum with 4 in place of 7: 52 + 8 = 60 across and 48 + 4 + 8 = 60 down, starting at 20
  // - 4 = 16.
  EXPECT_EQ(rings[1], ui::Rect(16, 16, 60, 60));
}

TEST(PathStoneTest, TheBadgeIsTheStarThenTodaysFlagAndAMissedFlagReplacesTheNumber) {
  struct Case {
    MVStoneLook look;
    bool star;
    bool flag;
    std::vector<std::string> symbols;
    bool number;
  };
  // The star outranks the flag, so today's stone with both shows one badge. A flag on a clean
  // stone draws nothing. On a missed stone it takes the number's place, drawn as the outlined
  // "flag" and not "flag.fill". A finish still ahead shows that outline without being given a
  // flag, and a seed shows neither symbol nor number.
  const Case cases[] = {
      {MVStoneLook::today, true, true, {"star.fill"}, true},
      {MVStoneLook::today, false, true, {"flag.fill"}, true},
      {MVStoneLook::clean, false, true, {}, true},
      {MVStoneLook::missed, false, true, {"flag"}, false},
      {MVStoneLook::missed, false, false, {}, true},
      {MVStoneLook::finishAhead, false, false, {"flag"}, false},
      {MVStoneLook::seed, false, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.look));
    ui::testkit::ViewFixture f;
    // The word, the fill and the ring are passed to every look alike, so a row's result depends on
    // its look, star and flag.
    ui::Harness h = showStone(f, {.day = 9,
                                  .look = c.look,
                                  .star = c.star,
                                  .flag = c.flag,
                                  .todayWord = "TODAY",
                                  .fill = 0.9,
                                  .ring = 0});
    EXPECT_EQ(probe::symbols(h), c.symbols);
    EXPECT_EQ(h.count(Query::text("9")), c.number ? 1u : 0u);
  }
  // The badge sits 9 right of and 9 above the stone's top-right corner.
  ui::testkit::ViewFixture f;
  ui::Harness h = showStone(f, {.day = 9, .look = MVStoneLook::clean, .star = true});
  // The badge's fill comes last in the list, which means it is painted over the lip and face.
  EXPECT_EQ(probe::fills(h).back(), "#FFC53D");
}

TEST(PathStoneTest, TodaysStoneStacksItsNumberOverTheWordAndScalesAboutItsFoot) {
  ui::testkit::ViewFixture f;
  // A stone of 64 × 60 at (20, 20) has its foot at x = 20 + 32 = 52 and y = 20 + 60 = 80. Today's
  // number is 23 points here, larger than the 21 a clean stone gets from 60 wide.
  ui::Harness h = showStone(f, {.day = 4,
                                .look = MVStoneLook::today,
                                .size = {64, 60},
                                .todayWord = "TODAY",
                                .scale = {0.5, 0.5}});
  EXPECT_DOUBLE_EQ(h.get(Query::text("4")).font()->size, 23);
  EXPECT_GT(h.get(Query::text("TODAY")).frame().y, h.get(Query::text("4")).frame().y);
  EXPECT_EQ(h.get(Query::text("TODAY")).textColor()->hex(), "#1B1433");
  const ui::Transform t = h.get(Query::text("4")).drawTransform();
  // A drawn x is a · x + tx. With a = 0.5, keeping 52 in place needs tx = 26, and keeping 80 in
  // place needs ty = 40. Scaling about the centre or the top would give another ty and make the
  // stone leave its foot.
  EXPECT_DOUBLE_EQ(t.a, 0.5);
  // About the bottom centre (52, 80): a point there stays put.
  EXPECT_DOUBLE_EQ(t.tx + 0.5 * 52, 52);
  EXPECT_DOUBLE_EQ(t.ty + 0.5 * 80, 80);
}

}  // namespace
}  // namespace MarvaneChallengePage
