// The centred moment and the cover built on it: where the group sits in tall and short
// windows, the stage's measures, the buttons' guards and keys, and the cover's frame,
// tone, corners and optional pieces.

#include "agent/kit/wide/wide_cover.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/wide/wide_centred_moment.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// A flat colour at a fixed size, so nothing inside it can stretch or shrink and a frame read back
// shows only what the layout did. The id is what the queries look up.
ui::View block(double w, double h, const char* id) {
  return ui::View(ui::Color::hex(0x00AA00)).frame(w, h).accessibilityIdentifier(id);
}

// With both gaps at their default of 0 the group is 100 + 50 + 40 = 190 high, the number the
// spacer sums below start from. The three widths differ so that each block has its own centred x:
// in a 1000-point window (1000 − 100) / 2 = 450, then 400 and 350.
ui::View moment(double wordsGap = 0, double actionsGap = 0, double stageHeight = 100) {
  return MVWideCentredMoment{.wordsGap = wordsGap,
                             .actionsGap = actionsGap,
                             .stage = block(100, stageHeight, "stage"),
                             .words = block(200, 50, "words"),
                             .actions = block(300, 40, "actions")};
}

// Also the base of the cover's fixture, which takes its harness options and show() from here.
struct WideMomentTest : ::testing::Test {
  ui::testkit::Fixture f;
  // Lays the view out once before handing it back, so a test can read frames straight away. The
  // expected positions in many tests assume the default 1000 by 900 window; changing it moves
  // them.
  std::unique_ptr<ui::Harness> show(ui::View v, ui::Size window = {1000, 900},
                                    ui::EnvironmentValues env = {}) {
    auto h = std::make_unique<ui::Harness>(std::move(v), f.options(window, env));
    h->update();
    return h;
  }
};

TEST_F(WideMomentTest, InATallWindowTheGroupSitsAboveTheCentre) {
  // Free height 900 − 190 = 710: the bottom spacer is capped at 68, the other two share
  // the rest, so the group's middle is 34 above the window's.
  auto h = show(moment());
  // The stage starts below the top spacer: (710 − 68) / 2 = 321. With no gaps the words follow at
  // 321 + 100 = 421 and the actions at 421 + 50 = 471.
  EXPECT_EQ(h->get(Query::testId("stage")).frame(), (ui::Rect{450, 321, 100, 100}));
  EXPECT_EQ(h->get(Query::testId("words")).frame(), (ui::Rect{400, 421, 200, 50}));
  EXPECT_EQ(h->get(Query::testId("actions")).frame(), (ui::Rect{350, 471, 300, 40}));
  const ui::Rect s = h->get(Query::testId("stage")).frame();
  // 450 is the middle of the 900-point window and 95 is half of the 190-point group, so this reads
  // 450 − 416 = 34. That is half the 68-point cap; a change to the cap has to change the lift with
  // it.
  EXPECT_DOUBLE_EQ(450 - (s.y + 95), MVWideCentredMetrics::lift);
}

// Positions are taken from the stage's own bottom edge, so the test holds wherever the spacers put
// the group. The 50 in the second sum is the height of the words.
TEST_F(WideMomentTest, GapsSeparateStageWordsAndActions) {
  auto h = show(moment(16, 30));
  const ui::Rect stage = h->get(Query::testId("stage")).frame();
  EXPECT_EQ(h->get(Query::testId("words")).frame().y, stage.maxY() + 16);
  EXPECT_EQ(h->get(Query::testId("actions")).frame().y, stage.maxY() + 16 + 50 + 30);
}

TEST_F(WideMomentTest, FreeHeightUnderTheCapIsSharedEqually) {
  // 190 of group in 340: 150 free, 50 for each spacer.
  auto h = show(moment(), {1000, 340});
  // 50 is still under the 68-point cap, so the bottom spacer is not held back. The cap starts to
  // matter once the free height passes 3 × 68 = 204.
  EXPECT_EQ(h->get(Query::testId("stage")).frame().y, 50);
}

TEST_F(WideMomentTest, ContentTallerThanTheWindowScrollsAtItsNaturalHeight) {
  auto h = show(moment(0, 0, 600), {1000, 500});
  EXPECT_EQ(h->count(Query::kind("scrollView")), 1u);
  // The group is now 600 + 50 + 40 = 690 high in a 500-point window, so there is no free height to
  // share. The stage keeps all its 600 points and starts 16 below the top edge; it is neither
  // squeezed nor centred with its top cut off.
  EXPECT_EQ(h->get(Query::testId("stage")).frame(), (ui::Rect{450, 16, 100, 600}));
  h->scroll(Query::kind("scrollView"), 100);
  h->update();
  // Frames are read in window coordinates after scrolling: 16 − 100 = −84.
  EXPECT_EQ(h->get(Query::testId("stage")).frame().y, -84);
}

TEST_F(WideMomentTest, AStillMomentHasNoScrollView) {
  ui::EnvironmentValues env;
  // Drawing still drops the scroll view but must not move anything: the stage is expected at the
  // same 321 as in the scrolling layout of the same window.
  env.set<mvDrawsStill>(true);
  auto h = show(moment(), {1000, 900}, env);
  EXPECT_EQ(h->count(Query::kind("scrollView")), 0u);
  EXPECT_EQ(h->get(Query::testId("stage")).frame().y, 321);
}

TEST_F(WideMomentTest, WordsNeverGrowPastSixHundred) {
  // The words ask for unlimited width, so whatever width they end up with is the limit set by the
  // moment. The fixed height of 10 keeps them visible to the layout without affecting that.
  ui::View v = MVWideCentredMoment{
      .stage = ui::EmptyView(),
      .words = ui::View(ui::Color::hex(0x00AA00))
                   .frame({.maxWidth = ui::infinity, .minHeight = 10, .maxHeight = 10})
                   .accessibilityIdentifier("words"),
      .actions = ui::EmptyView()};
  auto h = show(v, {1400, 600});
  // The window is 1400 wide, far more than 600 plus margins, so it is the cap that decides here.
  // In the 400-point window below the margins decide instead: 400 − 2 × 24 = 352.
  EXPECT_EQ(h->get(Query::testId("words")).frame().width, 600);
  auto narrow = show(v, {400, 600});
  EXPECT_EQ(narrow->get(Query::testId("words")).frame().width, 352);  // 24 on each side
}

TEST_F(WideMomentTest, TwinklesSitAtTheirFractionsOfTheStage) {
  ui::View v = MVWideCentredMoment{.twinkles = true,
                                   .stage = block(200, 100, "stage"),
                                   .words = ui::EmptyView(),
                                   .actions = ui::EmptyView()};
  auto h = show(v, {600, 600});
  const ui::Rect stage = h->get(Query::testId("stage")).frame();
  const auto& table = MVWideScene::twinkles();
  // Stops the test here if the number is off, because the loop below asks for each twinkle by its
  // index.
  ASSERT_EQ(h->count(Query::testId("twinkle")), 3u);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto sparkle = h->get(Query::testId("twinkle", i));
    const ui::Rect laid = sparkle.frame();
    EXPECT_EQ(laid.width, table[i].size) << i;
    // The table's fractions place a twinkle's centre, not its corner: on this 200-point stage a
    // fraction of 0.25 would put the centre 50 points from the left edge. The small tolerance
    // absorbs rounding in the product.
    EXPECT_NEAR(laid.midX(), stage.x + table[i].x * stage.width, 1e-9) << i;
    EXPECT_NEAR(laid.midY(), stage.y + table[i].y * stage.height, 1e-9) << i;
  }
  // moment() leaves the twinkles unset, which must mean none.
  auto off = show(moment(), {600, 600});
  EXPECT_EQ(off->count(Query::testId("twinkle")), 0u);
}

TEST_F(WideMomentTest, TheNameTakesThePlaceOfTheLines) {
  MVWideCentredWords words{.title = "Well done", .lines = {"one", "two"}, .size = {}};
  auto h = show(words, {800, 400});
  EXPECT_EQ(h->count(Query::text("one")), 1u);
  // The lines are stacked 2 points apart, measured from the bottom of one to the top of the next.
  EXPECT_EQ(h->get(Query::text("two")).frame().y - h->get(Query::text("one")).frame().maxY(), 2);
  EXPECT_TRUE(h->get(Query::text("Well done")).element().hasTrait(ui::AccessibilityTrait::header));
  // The lines are still set on this value, so their absence below shows that a name wins over them
  // and not that they were cleared.
  words.name = "Sam";
  auto named = show(words, {800, 400});
  EXPECT_EQ(named->count(Query::text("one")), 0u);
  EXPECT_EQ(named->get(Query::text("Sam")).textColor()->hex(), "#5640C2");
  // With neither name nor lines the title must be the one text element; an empty placeholder text
  // would make the count 2.
  auto bare = show(MVWideCentredWords{.title = "Alone", .lines = {}}, {800, 400});
  EXPECT_EQ(bare->count(Query::kind("text")), 1u);
}

TEST_F(WideMomentTest, ABusyMomentButtonIgnoresClicksAndReturnAndKeepsItsTitleInPlace) {
  int runs = 0;
  // Every button built here adds to the same counter, so the expected totals run on across the
  // three harnesses: 1 after the key, 2 after the click, and still 2 to the end.
  auto make = [&](bool busy, bool returnKey) {
    return ui::View(MVWideMomentButton{
        .title = "Go", .busy = busy, .returnKey = returnKey, .action = [&] { ++runs; }});
  };
  auto idle = show(make(false, true), {600, 200});
  EXPECT_EQ(idle->get(Query::kind("button")).frame().width, 320);
  // Kept to compare with the busy button. Both are shown in a 600 by 200 window, so equal frames
  // mean the title did not shift when the keycap went away.
  const ui::Rect title = idle->get(Query::text("Go")).frame();
  EXPECT_TRUE(idle->key(ui::defaultActionKey()));
  EXPECT_EQ(runs, 1);
  idle->tap(Query::kind("button"));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(idle->count(Query::text("Enter")), 1u);  // the return keycap, as this keyboard names it

  auto busy = show(make(true, true), {600, 200});
  // What the key call returns is left open for a busy button; the rule is that neither the key nor
  // the click reaches the action.
  busy->key(ui::defaultActionKey());
  busy->tap(Query::kind("button"));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(busy->get(Query::text("Go")).frame(), title);  // the padding stays
  EXPECT_EQ(busy->count(Query::text("Enter")), 0u);        // no keycap

  auto plain = show(make(false, false), {600, 200});
  // Without returnKey the button claims no key at all, so the press comes back unhandled.
  EXPECT_FALSE(plain->key(ui::defaultActionKey()));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(plain->count(Query::text("Enter")), 0u);
}

TEST(WideCoverStage, MeasuresFollowSizeAndRings) {
  const struct {
    MVWideCoverSize size;
    bool rings;
    double figure, halo, height;
  } cases[] = {
      {MVWideCoverSize::screen, true, 150, 249, 249},
      {MVWideCoverSize::screen, false, 150, 225, 195},
      {MVWideCoverSize::page, true, 116, 192.56, 192.56},
      {MVWideCoverSize::page, false, 116, 174, 150.8},
  };
  for (const auto& c : cases) {
    const auto m = MVWideCoverStage::measures(c.size, c.rings);
    EXPECT_DOUBLE_EQ(m.figure, c.figure);
    // Products such as 116 × 1.66 have no exact binary value, hence the tolerance; the figure is a
    // plain whole number and can be compared directly.
    EXPECT_NEAR(m.halo, c.halo, 1e-9);
    EXPECT_NEAR(m.height, c.height, 1e-9);
  }
}

struct WideCoverTest : WideMomentTest {
  // A cover with no tag, caption or window corner; tests set those on the returned value. Of the
  // two buttons just the first takes Return, and both have empty actions because these tests look
  // at layout and colour.
  MVWideCover cover(MVWideCoverSize size = MVWideCoverSize::screen, bool rings = false) {
    return MVWideCover{
        .tone = MVWideCoverTone::dark,
        .size = size,
        .title = "Resting",
        .line = "Back soon.",
        .rings = rings,
        .stage = block(10, 10, "mascot"),
        .actions = ui::Group(
            {ui::View(MVWideMomentButton{.title = "Okay", .returnKey = true, .action = {}}),
             ui::View(MVWideCoverButton{.title = "Later", .action = {}})})};
  }
};

TEST_F(WideCoverTest, TheStageFramesTheFigure) {
  auto h = show(cover(MVWideCoverSize::screen, false));
  const ui::Rect figure = h->get(Query::testId("figure")).frame();
  const ui::Rect halo = h->get(Query::testId("halo")).frame();
  EXPECT_EQ(figure.size(), (ui::Size{150, 150}));
  // The halo is 225 points in a stage of 195, so it reaches 15 points past the stage above and
  // below and must not be shrunk to fit.
  EXPECT_EQ(halo.size(), (ui::Size{225, 225}));
  // Without rings the stage is 195 high, the halo overflows it, the figure sits 18 lower.
  EXPECT_DOUBLE_EQ(figure.midY() - halo.midY(), 0);
  // The 18-point drop is applied when drawing, not in layout. The frames compared above share one
  // centre, so the offset can be seen only in the difference between the two draw transforms.
  EXPECT_DOUBLE_EQ(h->get(Query::testId("mascot")).drawTransform().ty -
                       h->get(Query::testId("halo")).drawTransform().ty,
                   18);
  EXPECT_EQ(h->count(Query::testId("outerRing")), 0u);
  auto ringed = show(cover(MVWideCoverSize::page, true));
  EXPECT_NEAR(ringed->get(Query::testId("outerRing")).frame().width, 192.56, 1e-9);
  // The inner ring is 0.72 of the outer one: 192.56 × 0.72 = 138.6432.
  EXPECT_NEAR(ringed->get(Query::testId("innerRing")).frame().width, 138.6432, 1e-9);
  EXPECT_EQ(ringed->get(Query::testId("figure")).frame().size(), (ui::Size{116, 116}));
}

TEST_F(WideCoverTest, DarkToneDrawsDarkTokensInALightAppearance) {
  auto h = show(cover());
  // No environment is passed, so the appearance is the default light one and the dark value has to
  // come from the cover's own tone.
  EXPECT_EQ(h->get(Query::text("Resting")).textColor()->hex(), "#EDEBF2");
  EXPECT_EQ(h->get(Query::text("Back soon.")).textColor()->hex(), "#C0BDCB");
  MVWideCover light = cover();
  // With this tone the same title follows the environment: its light value here, and in the dark
  // environment below the same #EDEBF2 that the dark tone forced.
  light.tone = MVWideCoverTone::followsAppearance;
  auto follows = show(light);
  EXPECT_EQ(follows->get(Query::text("Resting")).textColor()->hex(), "#19171F");
  ui::EnvironmentValues dark;
  dark.colorScheme = ui::ColorScheme::dark;
  auto night = show(light, {1000, 900}, dark);
  EXPECT_EQ(night->get(Query::text("Resting")).textColor()->hex(), "#EDEBF2");
}

TEST_F(WideCoverTest, ItFillsTheWindowAsOneModalContainer) {
  auto h = show(cover(), {1000, 300});  // shorter than its content: it scrolls
  EXPECT_EQ(h->count(Query::kind("scrollView")), 1u);
  const auto& root = h->accessibilityTree();
  const ui::AccessibilityElement* modal = nullptr;
  // The lambda calls itself for the children, so it needs a named std::function. A later match
  // replaces an earlier one, and the pointer it leaves points into the tree held by root.
  std::function<void(const ui::AccessibilityElement&)> walk = [&](const auto& e) {
    if (e.hasTrait(ui::AccessibilityTrait::isModal)) modal = &e;
    for (const auto& c : e.children) walk(c);
  };
  walk(root);
  ASSERT_NE(modal, nullptr);
  EXPECT_TRUE(modal->isContainer);
  // The modal element covers the whole window even though its content is taller and scrolls inside
  // it.
  EXPECT_EQ(modal->frame, (ui::Rect{0, 0, 1000, 300}));
  // The page colour lies under the whole window, in its dark value.
  bool paged = false;
  // Bounds and colour must match on the same fill. Checking the colour alone would also accept a
  // smaller patch that leaves part of the window uncovered.
  for (const auto& item : h->displayList())
    if (auto* f = std::get_if<ui::FillItem>(&item.content))
      if (f->path.bounds() == ui::Rect{0, 0, 1000, 300} &&
          ui::solidColor(f->paint)->hex() == "#1C1C1F")
        paged = true;
  EXPECT_TRUE(paged);
}

TEST_F(WideCoverTest, OnlyTheRightHandCornersRound) {
  MVWideCover c = cover();
  c.windowCorner = 26;
  auto h = show(c, {1000, 900});
  std::optional<ui::Path> clip;
  // The first group that carries a clip is taken as the cover's own; clips nested deeper come
  // later and are ignored.
  for (const auto& item : h->displayList())
    if (auto* g = std::get_if<ui::BeginGroup>(&item.content))
      if (g->clip && !clip) clip = g->clip;
  ASSERT_TRUE(clip);
  // The probes lie half a point inside each corner. With a radius of 26 the arc's centre is 25.5
  // points away in both directions, about 36 in all, so a rounded corner leaves the probe outside
  // and a square one keeps it.
  EXPECT_TRUE(clip->contains({0.5, 0.5}));       // top left: square
  EXPECT_TRUE(clip->contains({0.5, 899.5}));     // bottom left: square
  EXPECT_FALSE(clip->contains({999.5, 0.5}));    // top right: rounded
  EXPECT_FALSE(clip->contains({999.5, 899.5}));  // bottom right: rounded
  // windowCorner is left at its default, which must keep the right side square. Again the first
  // clip is the one looked at, and a cover that draws no clip is accepted too.
  auto square = show(cover(), {1000, 900});
  for (const auto& item : square->displayList())
    if (auto* g = std::get_if<ui::BeginGroup>(&item.content))
      if (g->clip) {
        EXPECT_TRUE(g->clip->contains({999.5, 0.5}));
        break;
      }
}

TEST_F(WideCoverTest, TheTagAndTheCaptionAreOptional) {
  auto bare = show(cover());
  EXPECT_EQ(bare->count(Query::kind("button")), 2u);
  // Index 1 is the second button, the plainer MVWideCoverButton; it shares the 320-point width of
  // the moment button.
  EXPECT_EQ(bare->get(Query::kind("button", 1)).frame().width, 320);
  const ui::Rect stage = bare->get(Query::testId("halo")).frame();
  (void)stage;
  EXPECT_EQ(bare->count(Query::text("Settings lock")), 0u);

  MVWideCover c = cover();
  c.tag =
      MVWideCoverTag{.label = "Settings lock", .systemImage = "lock.fill", .hue = MVWideHue::coral};
  c.caption = "Protection stays on.";
  auto h = show(c);
  EXPECT_EQ(h->count(Query::text("Settings lock")), 1u);
  const ui::Rect later = h->get(Query::kind("button", 1)).frame();
  const ui::Rect caption = h->get(Query::text("Protection stays on.")).frame();
  // The caption hangs 20 points under the last button, twice the space between the buttons, so it
  // reads as apart from them.
  EXPECT_DOUBLE_EQ(caption.y - later.maxY(), 20);
  // Between the buttons: 10 points.
  EXPECT_DOUBLE_EQ(later.y - h->get(Query::kind("button", 0)).frame().maxY(), 10);
}

}  // namespace
}  // namespace MarvaneDesign
