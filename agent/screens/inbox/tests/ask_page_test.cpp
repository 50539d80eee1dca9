// The ask page: the space between the bubble and the content, the bar pinned under the
// scrolling column, and the key's pop on a change of its counter (still with reduce motion).

#include "agent/screens/inbox/ask_page.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneInbox {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using ui::Query;

// Keeps the counter in state, as a screen does, and hands the test its binding.
struct AskPageHost {
  // Points at the fixture's optional, which the body fills on each run; it is empty until the view
  // has been shown, so a test must show the host before it sets the counter.
  std::optional<ui::Binding<int>>* pop;
  ui::View body(ui::Context& ctx) const;
};

struct AskPageTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::optional<ui::Binding<int>> pop;

  // The content has a set height and no width, and the art is clear, so the brand-coloured key
  // stays easy to find in the drawing.
  static ui::View page(double gap, int pop, double contentHeight = 100) {
    return MVAskPage{.bubble = "Type the words below.",
                     .gap = gap,
                     .pop = pop,
                     .bust = ui::View(ui::Color::clear()).frame(40, 40),
                     .content = ui::View(ui::Color::clear())
                                    .frame(std::nullopt, contentHeight)
                                    .accessibilityIdentifier("content"),
                     .above = ui::Text("Above"),
                     .key = ui::View(MVColor::brand).frame(200, 50).accessibilityIdentifier("key")};
  }
  // The key is the one view filled with the brand colour; its drawing carries the pop's scale.
  static double scaleOf(ui::Harness& h) {
    // Resolved for the light scheme, so the tests that measure the scale show the page in light.
    const std::string brand = MVColor::brand.resolve(ui::ColorScheme::light).hex();
    for (const ui::DisplayItem& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (const auto* rgba = std::get_if<ui::RGBA>(&fill->paint); rgba && rgba->hex() == brand)
          return item.transform.a;
    // The 0 returned afterwards matches none of the scales expected below, so a missing key cannot
    // pass for one at rest.
    ADD_FAILURE() << "no key drawn";
    return 0;
  }
};

// Starts at 3 and not at 0, so the test shows that a first value other than zero does not pop the
// key either. Defined after the fixture because it calls its `page`.
ui::View AskPageHost::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<int> kPop{"pop"};
  auto count = ctx.state(kPop, 3);
  *pop = count.binding();
  return AskPageTest::page(12, count.get());
}

TEST_F(AskPageTest, TheBubbleAndTheContentStandAtLeastFourteenApart) {
  ui::Harness reference = f.show(page(0, 0), {.size = {360, 700}});
  // A page with no gap still keeps 14 points, so taking 14 from the content's top gives the
  // bubble's bottom edge, from which the cases are measured.
  const double bubbleBottom = reference.get(Query::testId("content")).frame().y - 14;
  // The larger of the gap and 14 wins: 6 gives 14, while 20 stays 20.
  struct Case {
    double gap, space;
  } cases[] = {{0, 14}, {6, 14}, {14, 14}, {20, 20}};
  for (const Case& c : cases) {
    ui::Harness h = f.show(page(c.gap, 0), {.size = {360, 700}});
    EXPECT_EQ(h.get(Query::testId("content")).frame().y - bubbleBottom, c.space) << c.gap;
  }
}

// Content 2000 high in a window of 700 has to scroll, which shows that the bar keeps its place.
// The key ends at 684 and is 50 high, so it starts at 634 and the text above it ends at 626.
TEST_F(AskPageTest, TheBarSitsAtTheFootOnThePageColour) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h = f.show(page(12, 0, 2000), {.size = {360, 700}, .appearance = scheme});
    const ui::Rect bar = h.get(Query::testId("ask-bar")).frame();
    EXPECT_EQ(bar.maxY(), 700);
    EXPECT_EQ(h.get(Query::testId("key")).frame().maxY(), 700 - 16);
    EXPECT_EQ(h.get(Query::text("Above")).frame().maxY() + 8,
              h.get(Query::testId("key")).frame().y);
    EXPECT_EQ(h.get(Query::testId("ask-bar")).fillColor()->hex(),
              MVColor::page.resolve(scheme).hex());
  }
}

// The first second passes with no change of scale, which rules out a pop on appearing. After the
// counter changes, the samples fall at 0.002, 0.252 and 0.422 seconds: near the smallest scale, at
// the overshoot, and just past the track's 0.421 seconds, where the scale must be exactly 1 again.
TEST_F(AskPageTest, AChangeOfTheCounterPopsTheKeyButTheFirstValueDoesNot) {
  ui::Harness h = f.show(AskPageHost{&pop}, {.size = {360, 700}});
  EXPECT_DOUBLE_EQ(scaleOf(h), 1);
  f.clock.advance(1);
  h.update();
  EXPECT_DOUBLE_EQ(scaleOf(h), 1);
  pop->set(4);
  h.update();
  f.clock.advance(0.002);
  h.update();
  EXPECT_NEAR(scaleOf(h), 0.4, 0.01);
  f.clock.advance(0.25);
  h.update();
  EXPECT_NEAR(scaleOf(h), 1.12, 0.01);
  f.clock.advance(0.17);
  h.update();
  EXPECT_DOUBLE_EQ(scaleOf(h), 1);
  EXPECT_NEAR(MVAskPage::popTrack().duration(), 0.421, 1e-12);
}

// Samples run from 0 to 0.4 seconds after the change, all inside the time the pop would take, so a
// key that moved would be caught part way.
TEST_F(AskPageTest, WithReduceMotionTheKeyNeverMoves) {
  ui::Harness h = f.show(AskPageHost{&pop}, {.size = {360, 700}, .reduceMotion = true});
  pop->set(4);
  for (int i = 0; i < 5; ++i) {
    h.update();
    EXPECT_DOUBLE_EQ(scaleOf(h), 1);
    f.clock.advance(0.1);
  }
}

}  // namespace
}  // namespace MarvaneInbox
