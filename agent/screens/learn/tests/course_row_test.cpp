// The course list row in both families and the learn ring: frames, what each family shows,
// colours by token, the one accessibility element, right to left, and the ring's clamp.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/learn/course_list_row.hpp"
#include "agent/screens/learn/learn_ring.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneLearn {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using MarvaneDesign::MVLayout;
using ui::Query;
using Kind = MVLessonBead::Kind;

// artSides records each side the row asks its art for. The art callback reaches it through this,
// so a row must not outlive the fixture.
struct CourseRowTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<double> artSides;

  MVCourseListRow row(bool started = true, std::optional<std::string> line = "Why urges pass") {
    return {.number = "02",
            .title = "Urges",
            .line = std::move(line),
            .beads = {Kind::read, Kind::notYet},
            .beadsDescription = "1 of 2 read",
            .started = started,
            .description = "Course 2, Urges",
            .art = [this](double side) -> ui::View {
              artSides.push_back(side);
              return ui::View(ui::Color::clear()).frame(side, side).accessibilityIdentifier("art");
            }};
  }
  // A width of 320 is taken to mean that the test chose no size, and becomes 600 by 300. Other
  // sizes are kept, such as the 300 by 400 of the wrapping test, but a test cannot ask for 320
  // itself. The layout is set last and replaces one already in the options.
  ui::Harness show(const MVCourseListRow& r, MVLayout layout, ui::testkit::ShowOptions o = {}) {
    o.environment.set<MarvaneDesign::mvLayout>(layout);
    if (o.size.width == 320) o.size = {600, 300};
    return f.show(ui::View(r).accessibilityIdentifier("row"), o);
  }
};

// The art's x is the sum of what stands before it: 30 + 14 = 44 on a phone, and 4 + 52 + 22 = 78
// when wide, where the row has an inset of 4.
TEST_F(CourseRowTest, EachFamilyHasItsColumnsArtAndPadding) {
  struct Case {
    MVLayout layout;
    double art, artX, top;
    bool lineShown;
    std::size_t beadStrips;
  } cases[] = {{MVLayout::phone, 48, 30 + 14, 14, false, 1},
               {MVLayout::wide, 60, 4 + 52 + 22, 18, true, 1}};
  for (const Case& c : cases) {
    artSides.clear();
    ui::Harness h = show(row(), c.layout);
    // The art may be asked for more than once during layout, so the last side is the one compared.
    EXPECT_EQ(artSides.back(), c.art);
    const ui::Rect art = h.get(Query::testId("art")).frame();
    EXPECT_EQ(art.x, c.artX);
    EXPECT_EQ(h.get(Query::text("02")).frame().x, c.layout == MVLayout::wide ? 4 : 0);
    EXPECT_EQ(h.find(Query::text("Why urges pass")).has_value(), c.lineShown);
    EXPECT_EQ(h.count(Query::testId("bead")), 2u * c.beadStrips);
    // The hairline runs across the whole row, padding included.
    EXPECT_EQ(h.get(Query::testId("course-row-rule")).frame(), (ui::Rect{0, 0, 600, 1}));
    // A lower bound, because the text may need more height than the art: at least 48 + 28 = 76 on
    // a phone and 60 + 36 = 96 when wide.
    EXPECT_GE(h.get(Query::testId("row")).frame().height, c.art + 2 * c.top);
  }
}

// Uses the wide layout for the empty line, as a phone row hides any line and would prove nothing.
// Colours are resolved per scheme, so light and dark are both compared with the token.
TEST_F(CourseRowTest, AnEmptyLineIsHiddenAndTheNumberIsInkOnlyOnceStarted) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness started = show(row(true, ""), MVLayout::wide, {.appearance = scheme});
    EXPECT_EQ(started.count(Query::kind("text")), 2u);  // the number and the title
    EXPECT_EQ(started.get(Query::text("02")).textColor()->hex(),
              MVColor::ink.resolve(scheme).hex());
    ui::Harness fresh = show(row(false), MVLayout::phone, {.appearance = scheme});
    EXPECT_EQ(fresh.get(Query::text("02")).textColor()->hex(),
              MVColor::textFaint.resolve(scheme).hex());
  }
}

// The bead strip's own description must not be found, because the row's label speaks for
// everything inside it. Mirrored, the number column starts at the right edge, so it ends at 600.
TEST_F(CourseRowTest, TheRowIsReadAsOneElementAndMirrorsRightToLeft) {
  ui::Harness h = show(row(), MVLayout::phone, {.direction = ui::LayoutDirection::rightToLeft});
  const auto& element = h.get(Query::label("Course 2, Urges")).element();
  EXPECT_TRUE(element.children.empty());
  EXPECT_FALSE(h.find(Query::label("1 of 2 read")));
  EXPECT_EQ(h.get(Query::text("02")).frame().maxX(), 600);
}

// Only the title differs between the rows, so the extra height comes from its wrapping. The 90
// letters have no spaces, which means the title also has to break inside a word.
TEST_F(CourseRowTest, ALongTitleWrapsAndMakesTheRowTaller) {
  MVCourseListRow longRow = row();
  longRow.title = std::string(90, 'w');
  ui::Harness shortOne = show(row(), MVLayout::phone, {.size = {300, 400}});
  ui::Harness longOne = show(longRow, MVLayout::phone, {.size = {300, 400}});
  EXPECT_GT(longOne.get(Query::testId("row")).frame().height,
            shortOne.get(Query::testId("row")).frame().height);
  EXPECT_GT(longOne.get(Query::text(longRow.title)).linesShown().size(), 1u);
}

// The stroke is centred on its path, so the track is inset by half the line width to keep the
// outer edge at the full side. For side 22 the width is 3.52, the inset 1.76 and the track 22 -
// 3.52 = 18.48. NaN is listed separately from -1 because it compares false with everything and can
// slip through a plain range clamp.
TEST(LearnRingTest, TheStrokeReachesTheOuterDiameterAndTheArcIsClamped) {
  ui::testkit::ViewFixture f;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double fraction, drawn;
  } cases[] = {{kNaN, 0}, {-1, 0}, {0, 0}, {0.5, 0.5}, {1, 1}, {3, 1}};
  for (const Case& c : cases) {
    ui::Harness h = f.show(MVLearnRing{.fraction = c.fraction, .side = 22});
    const auto track = h.get(Query::testId("ring-track"));
    EXPECT_NEAR(track.frame().x, 1.76, 1e-9);
    EXPECT_NEAR(track.frame().width, 18.48, 1e-9);
    EXPECT_NEAR(track.stroke()->style.lineWidth, 3.52, 1e-9);
    const auto arc = h.get(Query::testId("ring-arc"));
    const ui::Rect r{0, 0, arc.frame().width, arc.frame().height};
    const auto arcStroke = arc.stroke();
    // Nothing drawn may show up as no stroke or as an empty path; either is accepted, and the
    // checks below need a stroke to read.
    if (c.drawn == 0) {
      EXPECT_TRUE(!arcStroke || arcStroke->path.empty()) << c.fraction;
      continue;
    }
    ASSERT_TRUE(arcStroke) << c.fraction;
    // Compares the number of path elements with a circle trimmed to the clamped fraction, so 3 has
    // to give as many as 1. The points themselves are not compared.
    EXPECT_EQ(arcStroke->path.elements().size(),
              ui::Circle().trim(0, c.drawn).path(r).elements().size())
        << c.fraction;
    EXPECT_EQ(arcStroke->style.lineCap, ui::LineCap::round);
  }
}

}  // namespace
}  // namespace MarvaneLearn
