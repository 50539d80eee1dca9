// The set-up page: its scale from the window, roomy and compact looks, the column's width,
// the still layout, the bottom block's parts and the page's keys; and the step list.

#include "agent/kit/setup/setup_page.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/setup/step_list.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Checks the page from its scale arithmetic up to its keys, then the step list. page builds a
// complete page whose buttons append their titles to ran through action, and tests change the
// fields they are about before showing it. Given no still value, show lets the page work out its
// scale from the window; given one, it sets mvDrawsStill and that scale in the environment for the
// page to take. StepListTest reuses the fixture but lays out its list through at, which sets a
// scale without the still flag.
TEST(SetupPageScale, FollowsTheWindowWithinItsBounds) {
  struct Case {
    // The scale is the smaller of w / 760 and h / 640, held between 1 and 1.35. For 1520 by 700
    // these are 2 and 1.09375, so the height decides; 3000 by 3000 is cut to 1.35, and a side of 0
    // gives 1. The page turns roomy somewhere above 1.09375 and no later than 717 / 640, about
    // 1.12.
    double w, h, s;
    bool roomy;
  };
  const Case cases[] = {
      {760, 640, 1, false},        {1026, 864, 1.35, true},
      {1520, 700, 1.09375, false}, {1600, 717, 717.0 / 640, true},
      {400, 300, 1, false},        {0, 640, 1, false},
      {760, 0, 1, false},          {3000, 3000, 1.35, true},
  };
  for (const auto& c : cases) {
    const double s = MVWideSetupPage::pageScale({c.w, c.h});
    EXPECT_DOUBLE_EQ(s, c.s) << c.w << "x" << c.h;
    EXPECT_EQ(MVWideSetupPage::isRoomy(s), c.roomy) << c.w << "x" << c.h;
  }
  // The column is 800 × the scale, but the factor stops at 1.15: 1.1 gives 880, while 1.2 gives
  // 920 and not 960.
  EXPECT_DOUBLE_EQ(MVWideSetupPage::columnWidth(1.2), 920);
  EXPECT_DOUBLE_EQ(MVWideSetupPage::columnWidth(1.1), 880);
}

// Shows the scale the picture slot is handed.
struct ScaleProbe {
  ui::View body(ui::Context& ctx) const {
    // std::to_string writes six decimals, as in "scale 1.000000", so tests must build the text
    // they look for with the same call.
    return ui::Text("scale " + std::to_string(ctx.environment().get<mvWideScale>()));
  }
};

struct SetupPageTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  // Titles of the actions that ran, in order; harnesses shown within one test add to the same
  // list.
  std::vector<std::string> ran;
  // The title is copied into the callback, as the parameter is gone by the time a button is
  // pressed. The callback also holds this, so pages must not outlive the fixture.
  MVWideAction action(std::string title, bool cancel) {
    return {title, cancel, [this, title] { ran.push_back(title); }};
  }
  MVWideSetupPage page() {
    return MVWideSetupPage{
        .heading = "Turn on the filter",
        .text = "It covers **every** browser.",
        .notes = {},
        .primary = action("Open", true),
        .secondary = action("Later", false),
        .status = std::nullopt,
        .ember = ui::View(ui::Color::hex(0xFFC53D)).accessibilityIdentifier("ember"),
        .picture = ScaleProbe{}};
  }
  std::unique_ptr<ui::Harness> show(ui::View v, ui::Size window, std::optional<double> still = {}) {
    // The flag and the scale are set together, so a still page is not left without a scale to
    // take.
    if (still) v = v.environment<mvDrawsStill>(true).environment<mvWideScale>(*still);
    auto h = std::make_unique<ui::Harness>(f.show(v, {.size = window}));
    h->update();
    return h;
  }
};

TEST_F(SetupPageTest, ACompactPageUsesTheHeadlineAndARoomyOneTheDisplayStyle) {
  auto compact = show(page(), {760, 640});
  EXPECT_EQ(compact->get(Query::text("Turn on the filter")).font()->size, 28);
  EXPECT_EQ(compact->get(Query::text("Turn on the filter")).frame().y, 40);
  EXPECT_EQ(compact->get(Query::testId("ember")).frame().size(), (ui::Size{92, 96}));
  EXPECT_EQ(compact->count(Query::kind("scrollView")), 1u);
  EXPECT_EQ(compact->count(Query::text("scale " + std::to_string(1.0))), 1u);
  auto roomy = show(page(), {1600, 717});
  // The heading changes style and is not multiplied by the scale: 28 × 1.12 would be about 31.4,
  // not 34.
  EXPECT_EQ(roomy->get(Query::text("Turn on the filter")).font()->size, 34);
  const double s = 717.0 / 640;
  EXPECT_NEAR(roomy->get(Query::testId("ember")).frame().width, 92 * s, 1e-9);
  EXPECT_EQ(roomy->count(Query::text("scale " + std::to_string(s))), 1u);
}

TEST_F(SetupPageTest, AStillPageTakesItsScaleAsItComesWithoutAScrollView) {
  // 2.0 lies beyond the 1.35 that a window can give, and it must arrive unchanged. Lengths double
  // with it: the top margin goes from 40 to 80 and the ember from 92 by 96 to 184 by 192.
  auto h = show(page(), {2000, 1600}, 2.0);
  EXPECT_EQ(h->count(Query::kind("scrollView")), 0u);
  EXPECT_EQ(h->count(Query::text("scale " + std::to_string(2.0))), 1u);
  EXPECT_EQ(h->get(Query::text("Turn on the filter")).font()->size, 34);  // roomy
  EXPECT_EQ(h->get(Query::text("Turn on the filter")).frame().y, 80);
  EXPECT_EQ(h->get(Query::testId("ember")).frame().size(), (ui::Size{184, 192}));
  // The column is capped at 800 × 1.15 = 920 and centred in the 2000 window.
  EXPECT_DOUBLE_EQ(h->get(Query::text("Turn on the filter")).frame().x, (2000 - 920) / 2.0 + 80);
}

TEST_F(SetupPageTest, AnEmptyTextShowsNoLineUnderTheHeading) {
  auto p = page();
  p.text = "";
  auto h = show(p, {760, 640}, 1.0);
  EXPECT_EQ(h->count(Query::text("It covers every browser.")), 0u);
  // The picture follows the heading 18 below it, with no gap for a missing line.
  EXPECT_EQ(h->count(Query::text("Turn on the filter")), 1u);
}

TEST_F(SetupPageTest, WithoutAPictureTheColumnsSpacingClosesOverItsSlot) {
  auto p = page();
  p.picture = std::nullopt;
  p.notes = {"A note"};
  p.ember = ui::View(ui::Color::hex(0xFFC53D)).frame(10, 10);  // the 96 slot sets the row
  // A slot left standing for the missing picture would bring a second gap of 18 and put the note
  // at 172 instead of 154.
  auto h = show(p, {760, 640}, 1.0);
  // Head row 40 … 136, then one 18 gap before the note.
  EXPECT_DOUBLE_EQ(h->get(Query::text("A note")).frame().y, 40 + 96 + 18);
}

TEST_F(SetupPageTest, TheHintShowsOnlyWithItsWordsAndTheStatusWithItsDots) {
  auto p = page();
  // The status has an action for its hint but no hint words, and without the words the action's
  // button must not appear.
  p.status = MVWideStatus{"Waiting…", true, std::nullopt, action("Show me", false)};
  auto h = show(p, {760, 640}, 1.0);
  EXPECT_EQ(h->count(Query::text("Show me")), 0u);
  EXPECT_TRUE(h->find(Query::text("Waiting…")).has_value());
  p.status = MVWideStatus{"Waiting…", false, "Can’t find it?", action("Show me", false)};
  auto hinted = show(p, {760, 640}, 1.0);
  // The tap goes through the accessibility label and must reach the status's own action, not one
  // of the two page buttons.
  hinted->tap(Query::label("Show me"));
  EXPECT_EQ(ran, (std::vector<std::string>{"Show me"}));
  // The hint line stands 8 above the action row.
  EXPECT_LT(hinted->get(Query::text("Can’t find it?")).frame().maxY(),
            hinted->get(Query::text("Open")).frame().y);
}

TEST_F(SetupPageTest, ReturnPressesThePrimaryAndEscapeOnlyACancellingSecondary) {
  auto h = show(page(), {760, 640}, 1.0);
  // key returns whether something took the press, so the result is checked along with the title
  // added to ran.
  EXPECT_TRUE(h->key({.key = "Return"}));
  EXPECT_FALSE(
      h->key({.key = "Escape"}));  // the secondary does not cancel; the primary's flag is not read
  auto p = page();
  p.secondary = action("Later", true);
  auto cancels = show(p, {760, 640}, 1.0);
  EXPECT_TRUE(cancels->key({.key = "Escape"}));
  // The first harness added "Open" and the second "Later"; the Escape that nothing took left no
  // entry.
  EXPECT_EQ(ran, (std::vector<std::string>{"Open", "Later"}));
  p.primary = std::nullopt;
  p.secondary = std::nullopt;
  auto bare = show(p, {760, 640}, 1.0);
  EXPECT_EQ(bare->count(Query::kind("button")), 0u);
}

// Reuses the page fixture for its harness set-up; the list has one step for each of three marks,
// so rows can be compared side by side.
struct StepListTest : SetupPageTest {
  MVWideStepList list(std::optional<std::string> note = {}) {
    return MVWideStepList{
        .title = "Set up",
        .steps = {{"a", 1, "Filter", MVWideStepMark::done, "Filter, done"},
                  {"b", 2, "Browsers", MVWideStepMark::denied, "Browsers, needs you"},
                  {"c", 3, "Partner", MVWideStepMark::skipped, "Partner, skipped"}},
        .footnote = "About five minutes",
        .note = std::move(note),
        .later = std::nullopt};
  }
  std::unique_ptr<ui::Harness> at(double s, MVWideStepList l) {
    // The scale is set on the list from outside and the window stays 600 by 700, the height from
    // which the footnote's place is measured.
    auto h = std::make_unique<ui::Harness>(
        f.show(ui::View(std::move(l)).accessibilityIdentifier("list").environment<mvWideScale>(s),
               {.size = {600, 700}}));
    h->update();
    return h;
  }
};

TEST_F(StepListTest, ItsWidthFollowsTheScaleUpToAFifthMore) {
  struct Case {
    // The width is 290 × the scale, with the factor held between 1 and 1.2: 1.1 gives 319, 1.3
    // gives 348 and not 377, and 0.8 stays at 290. The heading goes from 22 to 28 between 1.1 and
    // 1.12.
    double s, width, heading;
  };
  const Case cases[] = {
      {1, 290, 22}, {1.1, 319, 22}, {1.12, 290 * 1.12, 28}, {1.3, 348, 28}, {0.8, 290, 22}};
  for (const auto& c : cases) {
    auto h = at(c.s, list());
    EXPECT_NEAR(h->get(Query::testId("list")).frame().width, c.width, 1e-9) << c.s;
    EXPECT_EQ(h->get(Query::text("Set up")).font()->size, c.heading) << c.s;
    // Row text follows the scale without the limits put on the width: 12 points at 0.8 and 19.5 at
    // 1.3.
    EXPECT_NEAR(h->get(Query::text("Filter")).font()->size, 15 * c.s, 1e-9) << c.s;
  }
}

TEST_F(StepListTest, RowsLookAndReadByTheirMarks) {
  auto h = at(1, list("Takes a minute."));
  EXPECT_EQ(h->get(Query::text("Browsers")).textColor()->hex(), "#B42A31");
  EXPECT_EQ(h->get(Query::text("Browsers")).font()->face, "Nunito-Black");
  EXPECT_EQ(h->get(Query::text("Partner")).font()->face, "Nunito-Bold");
  EXPECT_EQ(h->get(Query::text("Partner")).textColor()->hex(), "#3E3B4A");
  EXPECT_EQ(h->get(Query::text("Filter")).textColor()->hex(), "#19171F");
  // The denied step is the one announced as selected, matching its heavier face; a skipped step
  // gets neither.
  EXPECT_TRUE(h->get(Query::label("Browsers, needs you"))
                  .element()
                  .hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h->get(Query::label("Partner, skipped"))
                   .element()
                   .hasTrait(ui::AccessibilityTrait::selected));
  // The footnote sits at the foot of the column, 16 above the bottom edge.
  EXPECT_DOUBLE_EQ(h->get(Query::text("About five minutes")).frame().maxY(), 700 - 16);
  EXPECT_EQ(h->count(Query::text("Takes a minute.")), 1u);
}

}  // namespace
}  // namespace MarvaneDesign
