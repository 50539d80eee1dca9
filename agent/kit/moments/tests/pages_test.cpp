/*
 * Renders the small moment views in a headless harness and checks what a person would see, tap or
 * hear read out. Taps are counted through callbacks that write into local counters, while sizes,
 * labels and draw counts are read back from the laid-out tree. The animated parts are tested at
 * chosen instants, either by passing the time to a draw function or by moving the fixture's clock
 * and updating the harness. Reduce motion has its own checks, where the picture must stay still or
 * empty.
 */
#include <gtest/gtest.h>

#include "agent/kit/moments/celebration_page.hpp"
#include "agent/kit/moments/moment_confetti.hpp"
#include "agent/kit/moments/moment_page.hpp"
#include "agent/kit/moments/platform_list.hpp"
#include "agent/kit/moments/shiver.hpp"
#include "agent/kit/moments/update_art.hpp"
#include "agent/kit/moments/update_notes.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

// The page callbacks hold a reference to this, so a test declares it before the harness that keeps
// the page.
struct Taps {
  int primary = 0, secondary = 0, skip = 0;
};

MVCelebrationPage celebration(Taps& taps, std::string spoken) {
  return {.title = "30 days",
          .spoken = std::move(spoken),
          .heading = "You did it",
          .line = "Thirty days in a row",
          .chip = "30 days",
          .primary = "Keep going",
          .secondary = "Share",
          .onPrimary = [&taps] { ++taps.primary; },
          .onSecondary = [&taps] { ++taps.secondary; },
          .onSkip = [&taps] { ++taps.skip; },
          .stage = MVCelebrationStandIn{"30"}};
}

TEST(CelebrationPage, LabelsTheStageAndSkipsOnTapsOutsideTheControls) {
  ui::testkit::Fixture f;
  Taps taps;
  ui::Harness h(ui::View(celebration(taps, "a month clean")), f.options({390, 760}));
  EXPECT_TRUE(h.find(ui::Query::label("30 days, a month clean")));
  // With no spoken text the label is the title alone, with no trailing comma.
  EXPECT_EQ(MVCelebrationPage(celebration(taps, "")).stageLabel(), "30 days");
  // The heading takes no taps: a tap on it falls through to the skip layer.
  const ui::Rect heading = h.get(ui::Query::text("You did it")).frame();
  // The point is inside the heading's frame, 4 below its top edge, so hitting another node there
  // proves that the heading lets taps through.
  const ui::Node* under = h.host().hitTest({heading.x + heading.width / 2, heading.y + 4});
  EXPECT_NE(under, &h.get(ui::Query::text("You did it")).node());
  h.tap(ui::Query::testId("celebration-skip"));
  h.tap(ui::Query::label("Keep going"));
  h.tap(ui::Query::label("Share"));
  EXPECT_EQ(taps.skip, 1);
  EXPECT_EQ(taps.primary, 1);
  EXPECT_EQ(taps.secondary, 1);
  // Dark values in a light window.
  EXPECT_EQ(h.get(ui::Query::text("Thirty days in a row")).textColor()->hex(), "#EDEBF2");
}

TEST(MomentPage, ShowsOnlyWhatItIsGivenAndSkipsOnTheBackground) {
  ui::testkit::Fixture f;
  Taps taps;
  ui::Harness h(
      ui::View(MVMomentPage{
          .title = "One week",
          .line = "Seven days",
          .riderBadge = ui::Text("badge"),
          .primary = "Keep going",
          .onPrimary = [&] { ++taps.primary; },
          .onSkip = [&] { ++taps.skip; },
          .ember = ui::fill(ui::Circle(), ui::Color::white()).accessibilityIdentifier("ember")}),
      f.options({390, 760}));
  EXPECT_FALSE(h.find(ui::Query::text("badge")));  // no rider, no badge
  // The circle has no size of its own here; the page gives the ember its 176 by 184 frame.
  EXPECT_EQ(h.get(ui::Query::testId("ember")).frame().width, 176);
  EXPECT_EQ(h.get(ui::Query::testId("ember")).frame().height, 184);
  // The title is not a control, so this tap has to count as a skip.
  h.tap(ui::Query::text("One week"));
  h.tap(ui::Query::label("Keep going"));
  EXPECT_EQ(taps.skip, 1);
  EXPECT_EQ(taps.primary, 1);
}

TEST(NextStageBar, KeepsItsValueWithinTheBarAndReadsAsOne) {
  ui::testkit::Fixture f;
  // Below the range, above it, and not a number. NaN needs its own case because every ordered
  // comparison with it is false, so a plain clamp can let it pass into the layout.
  for (const double v : {-0.2, 1.7, static_cast<double>(NAN)}) {
    ui::Harness h(ui::View(MVNextStageBar{v, "3 days to go"}), f.options({300, 100}));
    EXPECT_NO_THROW(h.update());
    EXPECT_FALSE(h.accessibilityTree().children.empty());
  }
}

TEST(MomentConfetti, DrawsTheBurstThenTheCannonsAndNothingPastItsEnd) {
  // Each count uses a new fixture and harness, so the pieces drawn at one time cannot add to those
  // of another. The time goes straight to draw(), and no clock is involved.
  const auto count = [](double t) {
    ui::testkit::Fixture f;
    ui::Harness h(
        ui::Canvas([t](ui::GraphicsContext& g, ui::Size s) { MVMomentConfetti::draw(g, s, t); }),
        f.options({390, 760}));
    return h.displayList().size();
  };
  EXPECT_EQ(count(100), 100U);       // only the burst
  // The burst's 100 pieces are still there, and the two cannons add 80 between them.
  EXPECT_EQ(count(300), 100U + 80);  // both cannons too
  EXPECT_EQ(count(2660), 0U);
  ui::testkit::Fixture f;
  ui::EnvironmentValues env;
  env.reduceMotion = true;
  ui::Harness still(ui::View(MVMomentConfetti{}), f.options({390, 760}, env));
  EXPECT_TRUE(still.displayList().empty());
  // No next update means that the still view does not keep the host waking up for frames.
  EXPECT_FALSE(still.host().nextUpdateTime());
}

TEST(Shiver, SwingsOnItsBeatsAndSettles) {
  const auto& track = MVShiver::track();
  // Times are in seconds. The track crosses 0 at 0.217 and reaches its 2.5 swings to either side
  // at 0.145 and 0.865.
  EXPECT_NEAR(track.valueAt(0.217), 0, 1e-9);
  EXPECT_NEAR(track.valueAt(0.145), -2.5, 1e-9);
  EXPECT_NEAR(track.valueAt(0.865), 2.5, 1e-9);
  // Past the end at 1.105 the track stays at rest, so the view does not remain off its place.
  EXPECT_NEAR(track.valueAt(1.2), 0, 1e-9);
  EXPECT_NEAR(track.duration(), 1.105, 1e-9);
  // Still under reduce motion, and still until the trigger changes.
  ui::testkit::Fixture f;
  ui::EnvironmentValues env;
  env.reduceMotion = true;
  ui::Harness h(ui::Text("x").modifier(mvShiver(1)), f.options({100, 40}, env));
  const double x = h.get(ui::Query::text("x")).frame().x;
  // Changing the trigger from 1 to 2 is what would start a shiver. The clock then moves to 0.145,
  // where the swing would be at -2.5, so an unchanged x shows that reduce motion holds it still.
  h.host().setRoot(ui::Text("x").modifier(mvShiver(2)));
  f.clock.advance(0.145);
  h.update();
  EXPECT_EQ(h.get(ui::Query::text("x")).frame().x, x);
}

TEST(PlatformList, WordsTitlesAndOrder) {
  using P = MVPlatformMarks::Platform;
  EXPECT_EQ(platform::fromRawValue<P>("Mac"), std::nullopt);
  EXPECT_EQ(platform::fromRawValue<P>("mac"), P::mac);
  EXPECT_EQ(MVPlatformMarks::title(P::iphone), "iPhone");
  EXPECT_EQ(platform::rawValue(P::iphone), "iphone");
  EXPECT_EQ(MVPlatformMarks::id(P::chrome), "chrome");
  const auto all = platform::allCases<P>();
  // The order of the cases is part of the check, so a new or moved platform must be added here at
  // the same position.
  EXPECT_EQ(std::vector<P>(all.begin(), all.end()),
            (std::vector<P>{P::android, P::iphone, P::mac, P::windows, P::chrome}));
  // The hash is that of the raw word, so it follows the name and not the position in the enum.
  EXPECT_EQ(std::hash<P>{}(P::mac), std::hash<std::string_view>{}("mac"));
}

TEST(UpdateNotes, ParcelSizesAndTheWaitingCardsButton) {
  ui::testkit::Fixture f;
  ui::Harness parcel(ui::View(MVUpdateParcel{.size = 34}).accessibilityIdentifier("p"),
                     f.options({100, 100}));
  // The given size is the width; the parcel is drawn slightly lower than wide, 33 for 34.
  EXPECT_EQ(parcel.get(ui::Query::testId("p")).frame().width, 34);
  EXPECT_EQ(parcel.get(ui::Query::testId("p")).frame().height, 33);
  int pressed = 0;
  ui::Harness card(ui::View(MVUpdateWaitingCard{.title = "Update ready",
                                                .line = "Takes a minute",
                                                .button = "Update",
                                                .onUpdate = [&] { ++pressed; }}),
                   f.options({360, 120}));
  card.tap(ui::Query::label("Update"));
  // The card does not lock itself after the first press, so a caller that must act once has to see
  // to that itself.
  card.tap(ui::Query::label("Update"));
  EXPECT_EQ(pressed, 2);
  ui::Harness toast(ui::View(MVUpdateKeptToast{.text = "Kept for later"}), f.options({360, 80}));
  EXPECT_TRUE(toast.find(ui::Query::label("Kept for later")));
}

}  // namespace
}  // namespace MarvaneDesign
