// The urge room's count card.

#include "agent/screens/challenge_page/wide_count_card.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// The day's wording comes from a function, so the card passes on the number and shows what it gets
// back: 12 becomes "12 days". Either number may be missing.
MVWideCountCard card(std::optional<int> beaten, std::optional<int> day) {
  return {.beaten = beaten,
          .day = day,
          .beatenLabel = "Urges beaten",
          .dayLabel = [](int d) { return std::to_string(d) + " days"; },
          .growing = "Growing for"};
}

// Moving the clock alone shows nothing; the update that follows lets the view act on the new time.
void wait(ui::testkit::ViewFixture& f, ui::Harness& h, double seconds) {
  f.clock.advance(seconds);
  h.update();
}

TEST(WideCountCardTest, ColumnsShowForTheNumbersGivenWithADividerOnlyBetweenTwo) {
  struct Case {
    std::optional<int> beaten;
    std::optional<int> day;
    bool beatenShown;
    bool dayShown;
  };
  // A missing number takes its whole column away, caption and badge included. With both missing
  // the card shrinks to no width instead of leaving an empty box. The 1234 also checks that the
  // number is written without a thousands separator.
  for (const Case& c : {Case{3, std::nullopt, true, false}, Case{std::nullopt, 12, false, true},
                        Case{1234, 12, true, true}, Case{std::nullopt, std::nullopt, false, false}})
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      ui::testkit::ViewFixture f;
      ui::Harness h = f.show(ui::View(card(c.beaten, c.day)).accessibilityIdentifier("card"),
                             {.size = {500, 200}, .appearance = scheme});
      EXPECT_EQ(h.count(Query::text("Urges beaten")), c.beatenShown ? 1u : 0u);
      EXPECT_EQ(h.count(Query::text("+1")), c.beatenShown ? 1u : 0u);
      EXPECT_EQ(h.count(Query::text("12 days")), c.dayShown ? 1u : 0u);
      // One column or two, the card fills the 500 offered.
      EXPECT_EQ(h.get(Query::testId("card")).frame().width, c.beatenShown || c.dayShown ? 500 : 0);
      if (c.beaten) {
        EXPECT_EQ(h.count(Query::text(std::to_string(*c.beaten))), 1u);
        EXPECT_EQ(*h.get(Query::text("Urges beaten")).textColor(), MVColor::text3.resolve(scheme));
      }
      if (c.beatenShown && c.dayShown) {
        // The two columns share the width; the day column starts past the middle's divider.
        EXPECT_NEAR(h.get(Query::text("Growing for")).frame().x, 250 + 0.5 + 18, 0.6);
      }
    }
}

TEST(WideCountCardTest, TheBadgePopsInAfterSixTenthsWithoutMovingTheNumber) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(card(3, std::nullopt), {.size = {400, 200}});
  // Taken before the pop and compared after it. The badge is there from the start at opacity 0, so
  // its arrival must not push the number aside.
  const ui::Rect number = h.get(Query::text("3")).frame();
  EXPECT_DOUBLE_EQ(h.get(Query::text("+1")).opacity(), 0);
  wait(f, h, 0.5);
  EXPECT_DOUBLE_EQ(h.get(Query::text("+1")).opacity(), 0);
  // Now 0.7 s have passed, beyond the 0.6 s delay, so the pop starts. The 2 s after it give the
  // animation time to settle at full opacity.
  wait(f, h, 0.2);
  wait(f, h, 2);
  EXPECT_DOUBLE_EQ(h.get(Query::text("+1")).opacity(), 1);
  EXPECT_EQ(h.get(Query::text("3")).frame(), number);
  // Read as caption and number; the badge is silent.
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  EXPECT_EQ(h.accessibilityTree().children[0].label, "Urges beaten, 3");
}

TEST(WideCountCardTest, ACardGoneBeforeItsPopWritesNothingAndOneArrivingLaterPops) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(card(3, std::nullopt), {.size = {400, 200}});
  wait(f, h, 0.3);
  // The card is removed at 0.3 s, halfway through its delay. The wait of 1 s then passes the
  // moment at which the badge would have popped.
  h.host().setRoot(ui::testkit::ViewFixture::placed(ui::EmptyView()));
  h.update();
  wait(f, h, 1);  // the cancelled sleep never wakes
  // A card with no numbers starts nothing; once a number arrives it pops 0.6 s later.
  h.host().setRoot(ui::testkit::ViewFixture::placed(card(std::nullopt, std::nullopt)));
  h.update();
  // The delay must count from the number's arrival and not from the card's. Had it started with
  // the empty card, this second would have used it up and the badge would already show when
  // checked 0.4 s after the number came.
  wait(f, h, 1);
  h.host().setRoot(ui::testkit::ViewFixture::placed(card(5, std::nullopt)));
  h.update();
  wait(f, h, 0.4);
  EXPECT_DOUBLE_EQ(h.get(Query::text("+1")).opacity(), 0);
  // This makes 0.7 s since the number arrived, past the delay; the longer wait then lets the pop
  // finish.
  wait(f, h, 0.3);
  wait(f, h, 2);
  EXPECT_DOUBLE_EQ(h.get(Query::text("+1")).opacity(), 1);
}

}  // namespace
}  // namespace MarvaneChallengePage
