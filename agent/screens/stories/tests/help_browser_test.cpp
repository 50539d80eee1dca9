// The help story's browser and day pill: what the default frame shows, the loading bar, the
// rows' reveal, the wipe and its edge, the shield's pop, the press, the typed address and
// caret, and the pill's reserved width, colours and scale.

#include "agent/screens/stories/help_browser.hpp"

#include <gtest/gtest.h>

#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/stories/help_day_pill.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneStories {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using ui::Query;

// The day pill's test borrows the day label from here, so both views word the day alike.
MVHelpPage page() {
  return {.blocked = "Blocked", .day = [](int n) { return "Day " + std::to_string(n); }};
}

struct HelpBrowserTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  // The area of 300 by 320 is larger than the browser, so the size measured in the tests is the
  // browser's own and not one forced by the surroundings.
  ui::Harness show(const MVHelpFrame& frame, std::string typed = "", bool caret = false,
                   ui::ColorScheme scheme = ui::ColorScheme::light) {
    return f.show(
        ui::View(MVHelpBrowser{
                     .frame = frame, .page = page(), .typed = std::move(typed), .caret = caret})
            .accessibilityIdentifier("browser"),
        {.size = {300, 320}, .appearance = scheme});
  }
};

// The other tests start from this default frame and change a few fields, so it has to stay a
// settled picture: no loading bar, no wipe edge, no header, with the shield and address bar at
// their natural scale.
TEST_F(HelpBrowserTest, TheDefaultFrameShowsTheBlockedCardAndNothingElse) {
  ui::Harness h = show(MVHelpFrame());
  EXPECT_EQ(h.get(Query::testId("browser")).frame().size(), (ui::Size{206, 264}));
  EXPECT_EQ(h.count(Query::testId("browser-load")), 0u);
  EXPECT_EQ(h.count(Query::testId("browser-wipe-edge")), 0u);
  EXPECT_EQ(h.get(Query::testId("browser-header")).opacity(), 0);
  EXPECT_EQ(h.get(Query::testId("browser-shield")).drawTransform().a, 1);
  EXPECT_EQ(h.get(Query::text("Blocked")).opacity(), 1);
  EXPECT_EQ(h.get(Query::testId("browser-address")).drawTransform().a, 1);
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

// The bar needs a load of 0 or more and some opacity. A load of 0 already draws it, with no width;
// 0.5 fills 91 of the page area's 182 points; -1 means that nothing is loading.
TEST_F(HelpBrowserTest, TheLoadingBarRunsOnlyWhileLoadingAndVisible) {
  struct Case {
    double load, alpha;
    bool drawn;
    double width;
  } cases[] = {{0, 1, true, 0}, {0.5, 1, true, 91}, {-1, 1, false, 0}, {0.5, 0, false, 0}};
  for (const Case& c : cases) {
    MVHelpFrame frame;
    frame.load = c.load;
    frame.loadAlpha = c.alpha;
    ui::Harness h = show(frame);
    // An ASSERT is used because the width query below makes sense only when the bar is there; a
    // wrong count ends the test at once.
    ASSERT_EQ(h.count(Query::testId("browser-load")), c.drawn ? 1u : 0u) << c.load << c.alpha;
    if (c.drawn) {
      EXPECT_EQ(h.get(Query::testId("browser-load")).frame().width, c.width);
    }
  }
}

TEST_F(HelpBrowserTest, TheWipeEdgeRidesOnTheWipeLineOnlyBetweenItsEnds) {
  // Both ends are excluded exactly: at 0 the wipe has not begun and at 1 it is over, so an edge
  // drawn there would be left standing on a still page.
  for (const double wipe : {0.0, 1.0}) {
    MVHelpFrame frame;
    frame.wipe = wipe;
    EXPECT_EQ(show(frame).count(Query::testId("browser-wipe-edge")), 0u) << wipe;
  }
  MVHelpFrame half;
  half.wipe = 0.5;
  ui::Harness h = show(half);
  const ui::Found edge = h.get(Query::testId("browser-wipe-edge"));
  EXPECT_EQ(edge.opacity(), 1);
  // The page area is 182 wide: the edge's right end at its middle.
  EXPECT_EQ(edge.drawTransform().tx, 91 - 26);
}

// The shield's value is used as the scale unclamped, so 1.2 is drawn as 1.2 and its overshoot
// stays visible. A full press shrinks the address bar by 4 percent, to 0.96.
TEST_F(HelpBrowserTest, TheShieldOvershootsAboutItsCentreAndThePressDipsTheBar) {
  MVHelpFrame frame;
  frame.shield = 1.2;
  frame.press = 1;
  ui::Harness h = show(frame);
  EXPECT_DOUBLE_EQ(h.get(Query::testId("browser-shield")).drawTransform().a, 1.2);
  EXPECT_DOUBLE_EQ(h.get(Query::testId("browser-address")).drawTransform().a, 0.96);
}

TEST_F(HelpBrowserTest, TheAddressShowsWhatIsTypedAndTheCaretKeepsItsPlace) {
  // The full address has nine characters, five bullets and ".com". A share of 0.1 is 0.9 of a
  // character and shows one; 0.5 is 4.5 and shows five. Shares above 1 show the whole address. A
  // bullet takes several bytes in UTF-8, so the cut must fall between characters, not bytes.
  struct Case {
    double share;
    std::string typed;
  } cases[] = {{0, ""},
               {0.1, "\u2022"},
               {0.5, "\u2022\u2022\u2022\u2022\u2022"},
               {1, "\u2022\u2022\u2022\u2022\u2022.com"},
               {7, "\u2022\u2022\u2022\u2022\u2022.com"}};
  for (const Case& c : cases) EXPECT_EQ(MVHelpBrowser::typedPart(c.share), c.typed) << c.share;
  // A hidden caret stays in the layout at zero opacity. Equal frames in the two states mean that
  // blinking cannot make the address jump.
  ui::Harness on = show(MVHelpFrame(), "", true);
  ui::Harness off = show(MVHelpFrame(), "", false);
  EXPECT_EQ(on.get(Query::testId("browser-caret")).opacity(), 1);
  EXPECT_EQ(off.get(Query::testId("browser-caret")).opacity(), 0);
  EXPECT_EQ(on.get(Query::testId("browser-caret")).frame(),
            off.get(Query::testId("browser-caret")).frame());
}

TEST_F(HelpBrowserTest, TheRowsRevealWithTheirOwnShareOfTheRowsOpacity) {
  MVHelpFrame frame;
  // The first share belongs to the header and the next two to rows 0 and 1. Each is multiplied by
  // rowsAlpha: 1 * 0.8 = 0.8 for the header, 0.5 * 0.8 = 0.4 for row 0, and 0 for row 1. Half
  // revealed, row 0 still sits 3 points low.
  frame.rows = {1, 0.5, 0};
  frame.rowsAlpha = 0.8;
  ui::Harness h = show(frame);
  EXPECT_DOUBLE_EQ(h.get(Query::testId("browser-header")).opacity(), 0.8);
  EXPECT_DOUBLE_EQ(h.get(Query::testId("browser-row", 0)).opacity(), 0.4);
  EXPECT_DOUBLE_EQ(h.get(Query::testId("browser-row", 0)).drawTransform().ty, 3);
  EXPECT_EQ(h.get(Query::testId("browser-row", 1)).opacity(), 0);
}

TEST_F(HelpBrowserTest, TheDayPillKeepsTheWidthOfDayNinetyAndScalesWithItsReveal) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    MVHelpFrame frame;
    frame.pill = 1;
    frame.day = 1;
    ui::Harness one = f.show(ui::View(MVHelpDayPill{.frame = frame, .label = page().day})
                                 .accessibilityIdentifier("pill"),
                             {.size = {300, 100}, .appearance = scheme});
    frame.day = 90;
    ui::Harness ninety = f.show(ui::View(MVHelpDayPill{.frame = frame, .label = page().day})
                                    .accessibilityIdentifier("pill"),
                                {.size = {300, 100}, .appearance = scheme});
    // The first harness is read after the second was shown from the same fixture, so this also
    // relies on each harness keeping its own view.
    EXPECT_EQ(one.get(Query::testId("pill")).frame(), ninety.get(Query::testId("pill")).frame());
    EXPECT_EQ(one.get(Query::testId("pill")).frame().height, 34);
    EXPECT_EQ(one.get(Query::testId("pill-face")).fillColor()->hex(),
              MVColor::leafTint.resolve(scheme).hex());
    EXPECT_EQ(one.get(Query::testId("pill-day")).textColor()->hex(),
              MVColor::leafInk.resolve(scheme).hex());
  }
  MVHelpFrame hidden;  // pill 0: invisible at 0.85
  ui::Harness h = f.show(ui::View(MVHelpDayPill{.frame = hidden, .label = page().day})
                             .accessibilityIdentifier("pill"));
  // At zero the face is still in the tree, merely transparent, so the reveal can fade and scale it
  // from 0.85 without adding a view.
  EXPECT_EQ(h.get(Query::testId("pill-face")).opacity(), 0);
  EXPECT_DOUBLE_EQ(h.get(Query::testId("pill-face")).drawTransform().a, 0.85);
}

}  // namespace
}  // namespace MarvaneStories
