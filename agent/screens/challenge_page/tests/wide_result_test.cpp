// The desktop problem block, result banner and result head.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/screens/challenge_page/wide_challenge_result.hpp"
#include "agent/screens/challenge_page/wide_problem.hpp"
#include "agent/screens/challenge_page/wide_result_banner.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

using probe::box;

// Each width is wider than the 320 cap, and the 120 unbroken letters need more than that, so the
// cap and not the window limits the line. The 300 × 300 art is larger than its slot in both
// directions, which shows that an oversized picture doesn't push the title down.
TEST(WideProblemTest, TheArtKeepsItsFrameAndTheLineWrapsWithin320Centred) {
  for (const double width : {400.0, 1200.0}) {
    ui::testkit::ViewFixture f;
    const std::string line(120, 'l');
    ui::Harness h = f.show(MVWideProblem{.title = "Can't load this challenge",
                                         .line = line,
                                         .art = box("art", 300, 300),
                                         .action = box("action", 120, 44)},
                           {.size = {width, 700}});
    // Whatever the picture's own size, it is centred in its 108 × 119 slot, 40 below the top,
    // and the title starts 14 under the slot.
    EXPECT_NEAR(h.get(Query::testId("art")).frame().midY(), 40 + 119 / 2.0, 1e-9);
    // 40 + 119 + 14 puts the title's top at 173, the same at both widths. The sum uses the slot's
    // 119 and not the art's 300.
    EXPECT_EQ(h.get(Query::text("Can't load this challenge")).frame().y, 40 + 119 + 14);
    const ui::Rect words = h.get(Query::text(line)).frame();
    EXPECT_LE(words.width, 320);
    // The centre must be at 200 in the 400 wide window and at 600 in the 1200 wide one, so a line
    // stuck to the leading edge fails in both.
    EXPECT_NEAR(words.midX(), width / 2, 1e-9);
    // 18 above the action, from the line's box (its line of 1.45 pads it by 0.645 at each end).
    EXPECT_NEAR(h.get(Query::testId("action")).frame().y,
                words.maxY() + (1.45 - 1.364) * 15 / 2 + 18, 1e-6);
    EXPECT_TRUE(h.get(Query::text("Can't load this challenge"))
                    .element()
                    .hasTrait(ui::AccessibilityTrait::header));
  }
}

// The row is measured from the banner's own frame, and the key is then pressed through the
// harness, so both placement and input are covered by a single build.
TEST(WideResultBannerTest, TheArtOverhangsTheRowInsideTheRoundedBannerAndTheKeyIsReachable) {
  ui::testkit::ViewFixture f;
  int shared = 0;
  ui::Harness h = f.show(ui::View(MVWideResultBanner{.title = "Challenge done",
                                                     .line = "30 of 30 days",
                                                     .art = box("art", 76, 88),
                                                     .key = ui::Button("Share", [&] { ++shared; })})
                             .accessibilityIdentifier("banner"),
                         {.size = {700, 300}});
  const ui::Rect banner = h.get(Query::testId("banner")).frame();
  const ui::Rect art = h.get(Query::testId("art")).frame();
  // The art keeps the size it came with; the offsets below count on its 76 width.
  EXPECT_EQ(art.size(), (ui::Size{76, 88}));
  // The art starts 11 below the banner's top, 7 higher than an 18 inset would place it, yet still
  // inside the banner.
  EXPECT_EQ(art.y - banner.y, 18 - 7);
  EXPECT_EQ(art.x, 24);
  // 24 of leading inset, 76 of art and a gap of 20 put the title at x 120.
  EXPECT_EQ(h.get(Query::text("Challenge done")).frame().x, 24 + 76 + 20);
  // The key is found by its spoken label, so the tap fails if the banner hides the button from
  // accessibility or merges it into its text.
  h.tap(Query::label("Share"));
  EXPECT_EQ(shared, 1);
  EXPECT_TRUE(
      h.get(Query::text("Challenge done")).element().hasTrait(ui::AccessibilityTrait::header));
}

TEST(WideChallengeResultTest, TheMotionFadesScalesAndJoltsWithoutChangingTheLayout) {
  // The start of the entrance: texts and trailing group are transparent, the title is a fifth too
  // large and everything with a jolt is pushed 15 sideways. Each value differs from its settled
  // one, so a motion field that is ignored shows up below.
  const MVWideResultMotion hidden{.titleOpacity = 0,
                                  .titleScale = 1.2,
                                  .lineOpacity = 0,
                                  .lineY = 12,
                                  .restOpacity = 0,
                                  .restY = 8,
                                  .jolt = 15};
  // Filled in the settled pass and compared in the moving one, so false must stay first in the
  // loop.
  ui::Rect settledTitle;
  for (const bool moving : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVWideChallengeResult{.title = "You did it",
                                                 .line = "Thirty days",
                                                 .motion = moving ? hidden : MVWideResultMotion{},
                                                 .art = box("art", 80, 80),
                                                 .trailing = box("rest", 100, 40)},
                           {.size = {900, 300}});
    const ui::Found title = h.get(Query::text("You did it"));
    // The settled pass records the title's frame and checks the resting look, then skips the
    // checks on the moving state.
    if (!moving) {
      settledTitle = title.frame();
      EXPECT_DOUBLE_EQ(title.opacity(), 1);
      EXPECT_DOUBLE_EQ(h.get(Query::testId("rest")).opacity(), 1);
      // At 900 wide there is room for one row, and the trailing group ends flush with the window's
      // right edge.
      EXPECT_EQ(h.get(Query::testId("rest")).frame().maxX(), 900);
      continue;
    }
    EXPECT_EQ(title.frame(), settledTitle);  // the layout keeps the settled sizes
    // Opacity is zero but the frame above is unchanged: a hidden part still takes its room, so
    // nothing jumps when it fades in.
    EXPECT_DOUBLE_EQ(title.opacity(), 0);
    EXPECT_DOUBLE_EQ(h.get(Query::text("Thirty days")).opacity(), 0);
    EXPECT_DOUBLE_EQ(h.get(Query::testId("rest")).opacity(), 0);
    // Scale and jolt live in the draw transform and not in the frame. A title settled at x 100,
    // for example, would need a tx of -5, since 1.2 × 100 - 5 = 115, which is the settled edge
    // plus the jolt of 15.
    const ui::Transform t = title.drawTransform();
    EXPECT_NEAR(t.a, 1.2, 1e-9);
    // The leading edge stays put apart from the jolt.
    EXPECT_NEAR(t.a * settledTitle.x + t.tx, settledTitle.x + 15, 1e-6);
    // The art takes the whole jolt as a plain shift of 15.
    EXPECT_NEAR(h.get(Query::testId("art")).drawTransform().tx, 15, 1e-9);
  }
}

// The art's 80 and the trailing group's 300 leave 40 of the 420 for the words and the gaps, too
// little for one row.
TEST(WideChallengeResultTest, ANarrowWidthStacksTheTrailingGroupUnderTheArtRow) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVWideChallengeResult{.title = "You did it",
                                               .line = "Thirty days",
                                               .art = box("art", 80, 80),
                                               .trailing = box("rest", 300, 40)},
                         {.size = {420, 400}});
  // Both forms are built; the stacked one, second, is the one placed.
  EXPECT_EQ(h.get(Query::testId("rest", 1)).frame().y, 80 + 18);
  // Stacked, the trailing group starts at the leading edge instead of ending at the trailing one.
  // Index 1 picks the second of the two built copies.
  EXPECT_EQ(h.get(Query::testId("rest", 1)).frame().x, 0);
}

}  // namespace
}  // namespace MarvaneChallengePage
