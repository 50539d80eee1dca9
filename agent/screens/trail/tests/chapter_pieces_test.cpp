// The chapter pieces: the band's progress track, lock, chevron, colours by hue and press; the
// picker tile's dimming, ring, dot and tick; the chip's tint; the back button's arrow.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>
#include <vector>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/trail/chapter_band.hpp"
#include "agent/screens/trail/chapter_chip.hpp"
#include "agent/screens/trail/chapter_tile.hpp"
#include "agent/screens/trail/tests/trail_test_support.hpp"
#include "agent/screens/trail/trail_back_button.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneTrail {
namespace {

using MarvaneDesign::MVChapterHue;
using testing::drawnAt;
using ui::Query;

// Only the hue and the progress vary. The lock and the action keep their defaults, and the tests
// that need them set them on the returned copy.
MVChapterBand band(MVChapterHue hue, double progress) {
  return {.hue = hue,
          .stage = MarvaneCore::EmberStage::glow,
          .chapter = "Chapter 3",
          .title = "Glow",
          .progress = progress,
          .goal = "12 of 30"};
}

TEST(ChapterBandTest, TheTrackFillsItsShareOfProgressClampedAndNeverNoNumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double progress, share;
  };
  // Values outside 0 to 1 go to the nearer end, infinity included, so 1.5 fills the whole track
  // and -0.2 none of it. NaN needs its own answer, because it compares false with both limits; it
  // counts as no progress.
  for (const Case& c : {Case{1.5, 1}, Case{-0.2, 0}, Case{0.25, 0.25}, Case{nan, 0},
                        Case{std::numeric_limits<double>::infinity(), 1}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(band(MVChapterHue::sky, c.progress), {.size = {320, 100}});
    // The width is read from the layout, so the expected fill follows the band's own insets: at
    // 0.25 it is a quarter of whatever the track measures.
    const double track = h.get(Query::testId("band.track")).frame().width;
    // With a track of no width every share would come to 0 and the comparison below would say
    // nothing.
    ASSERT_GT(track, 0);
    const ui::Found fill = h.get(Query::testId("band.fill"));
    // A fill of no width may draw no item at all, so an empty list counts as 0. Otherwise the
    // width is that of the path actually painted, not of the view's frame.
    EXPECT_NEAR(fill.drawn().empty()
                    ? 0
                    : std::get<ui::FillItem>(fill.drawn()[0]->content).path.bounds().width,
                track * c.share, 1e-9)
        << c.progress;
  }
  // Asked directly as well, since an exact comparison with 0 fails if NaN comes back out.
  EXPECT_EQ(MVChapterBand::filled(nan), 0);
}

TEST(ChapterBandTest, TheRowIs56TallAtEveryWidthAndTextSizeWithTheLip4Below) {
  for (double width : {320.0, 260.0}) {
    for (double scale : {1.0, 1.5}) {
      ui::testkit::ViewFixture f;
      // The identifier is put on the view around the band, so the frame found by it is that of the
      // whole band.
      ui::Harness h =
          f.show(ui::View(band(MVChapterHue::leaf, 0.5)).accessibilityIdentifier("band"),
                 {.size = {width, 100}, .textScale = scale});
      // The height stays 56 even with text at 1.5 times its size. The lip adds nothing to it,
      // because it is moved down by a draw transform and not by layout.
      EXPECT_EQ(h.get(Query::testId("band")).frame(), ui::Rect(0, 0, width, 56));
      EXPECT_EQ(h.get(Query::testId("lip")).drawTransform(), ui::Transform::translation(0, 4));
    }
  }
}

TEST(ChapterBandTest, LockedShowsTheLockAndTheGoalAtTheLeadingEndWithoutATrack) {
  // Progress stays at half, so it is the lock that takes the track away and not an empty progress.
  MVChapterBand locked = band(MVChapterHue::grape, 0.5);
  locked.locked = true;
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(locked, {.size = {320, 100}});
  EXPECT_FALSE(h.find(Query::testId("band.track")).has_value());
  ui::SymbolItem lock;
  // The last symbol in the list is kept. If none were drawn, the name would stay at its default
  // and the check on it would fail.
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::SymbolItem>(&item.content)) lock = *s;
  EXPECT_EQ(lock.name, "lock.fill");
  // The goal follows the lock 5 points on.
  EXPECT_EQ(h.get(Query::text("12 of 30")).frame().x, lock.rect.x + lock.rect.width + 5);
}

TEST(ChapterBandTest, LightHuesDrawDarkContentAndADarkTrackOthersWhite) {
  struct Case {
    MVChapterHue hue;
    const char *content, *track;
  };
  // The dark track is #19171F at 41/255, the white one at 0.32 (0x52 of 255).
  for (const Case& c : {Case{MVChapterHue::sun, "#19171F", "#19171F29"},
                        Case{MVChapterHue::gold, "#19171F", "#19171F29"},
                        Case{MVChapterHue::night, "#FFFFFF", "#FFFFFF52"},
                        Case{MVChapterHue::leaf, "#FFFFFF", "#FFFFFF52"}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(band(c.hue, 0.5), {.size = {320, 100}});
    EXPECT_EQ(h.get(Query::text("Glow")).textColor()->hex(), c.content);
    // The chapter is passed in as "Chapter 3" and found in capitals, so the band changes the case
    // of the text itself.
    EXPECT_EQ(h.get(Query::text("CHAPTER 3")).textColor()->hex(), c.content);
    // An opaque colour prints as six digits and a translucent one as eight, the last two being its
    // alpha: 29 is 41 of 255.
    EXPECT_EQ(h.get(Query::testId("band.track")).fillColor()->hex(), c.track);
  }
}

TEST(ChapterBandTest, OnlyABandWithAnActionIsAButtonThatSinksAndTicks) {
  ui::testkit::ViewFixture f;
  ui::Harness still = f.show(band(MVChapterHue::sky, 0.5), {.size = {320, 100}});
  EXPECT_FALSE(still.find(Query::testId("band.chevron")).has_value());
  // The element is the one that speaks for the title. Without an action it is plain text to a
  // reader, yet its label still carries the chapter.
  const auto& plain = still.get(Query::text("Glow")).element();
  EXPECT_FALSE(plain.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_NE(plain.label.find("CHAPTER 3"), std::string::npos);

  int opened = 0;
  MVChapterBand live = band(MVChapterHue::sky, 0.5);
  live.action = [&opened] { ++opened; };
  // A second fixture gives the live band its own clock and its own haptics, so the count below
  // starts at zero.
  ui::testkit::ViewFixture g;
  ui::Harness h = g.show(live, {.size = {320, 100}});
  EXPECT_TRUE(h.find(Query::testId("band.chevron")).has_value());
  h.press(Query::text("Glow"));
  // A second passes so that the sinking has ended, and the update then draws the settled state.
  // Read any earlier, the transform could be somewhere on its way to 4.
  g.clock.advance(1);
  h.update();
  // The face goes down by the same 4 points at which the lip lies, so a pressed face covers its
  // lip.
  EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), ui::Transform::translation(0, 4));
  h.release(Query::text("Glow"));
  // Counted before the tap below, so the one tick belongs to this press and release.
  EXPECT_EQ(g.haptics.played.size(), 1u);
  EXPECT_TRUE(h.tap(Query::text("Glow")));
  // The held press and the tap together run the action once.
  EXPECT_EQ(opened, 1);
}

TEST(ChapterTileTest, DimmedUntilReachedOrCurrentRingOnlyWhenSelected) {
  struct Case {
    bool reached, current, selected;
    double opacity;
    // These are the cell's fill in each appearance and the dot's. In light, the tint's red is 0.84
    // × 252 + 0.16 × 44 = 218.72, which rounds to 219, or DB.
    const char *light, *dark, *dot;
  };
  // Sky's tint: 84 % of the surface and 16 % of #2CA6F4 (78 % and 22 % in the dark).
  for (const Case& c : {Case{false, false, false, 0.45, "#E8E6F0", "#202023", "#00000000"},
                        Case{true, false, true, 1, "#DBEEFC", "#274156", "#00000000"},
                        Case{false, true, false, 1, "#DBEEFC", "#274156", "#A08CF3"}}) {
    for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      ui::testkit::ViewFixture f;
      ui::Harness h = f.show(MVChapterTile{.stage = MarvaneCore::EmberStage::glow,
                                           .hue = MVChapterHue::sky,
                                           .reached = c.reached,
                                           .current = c.current,
                                           .selected = c.selected,
                                           .description = "Chapter 2",
                                           .action = [] {}},
                             {.size = {80, 80}, .appearance = scheme});
      EXPECT_EQ(h.get(Query::testId("tile.cell")).fillColor()->hex(),
                scheme == ui::ColorScheme::light ? c.light : c.dark);
      // The flame dims only when the tile is neither reached nor current; either one alone brings
      // it to full opacity.
      EXPECT_NEAR(h.get(Query::testId("flame.outer")).opacity(), c.opacity, 1e-9);
      // The ring is left out of the tree when the tile is not selected. The dot below is
      // different: it is there in each case and merely turns clear.
      EXPECT_EQ(h.find(Query::testId("tile.ring")).has_value(), c.selected);
      const ui::RGBA dot = *h.get(Query::testId("tile.dot")).fillColor();
      EXPECT_EQ(dot.hex(), c.dot);
      const auto& element = h.get(Query::label("Chapter 2")).element();
      EXPECT_EQ(element.hasTrait(ui::AccessibilityTrait::selected), c.selected);
    }
  }
}

// Wrapping the tile gives each root the same type with one value changed, so a new root reads as a
// change to the tile already shown.
struct PickedTile {
  bool selected;
  ui::View body(ui::Context&) const {
    return MVChapterTile{
        .hue = MVChapterHue::leaf, .selected = selected, .description = "Chapter 1", .action = [] {
        }};
  }
};

TEST(ChapterTileTest, SelectingAndDeselectingEachTickOnce) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(PickedTile{false}, {.size = {80, 80}});
  h.update();
  for (bool selected : {true, false}) {
    // Each new root needs its own update. If both were set before a single one, the tile would go
    // from unselected to unselected and there would be no change to tick for.
    h.host().setRoot(ui::testkit::ViewFixture::placed(PickedTile{selected}));
    h.update();
  }
  // The whole list is compared, so the first showing must add no tick, and each change must add
  // exactly one of the selection kind.
  EXPECT_EQ(f.haptics.played, (std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection,
                                                               ui::HapticFeedback::selection}));
}

TEST(ChapterChipTest, TintedByItsHueOrNeutralWithout) {
  struct Case {
    std::optional<MVChapterHue> hue;
    ui::ColorScheme scheme;
    // A null capsule means that its colour is not compared for that case.
    const char *ink, *capsule;
  };
  for (const Case& c : {Case{std::nullopt, ui::ColorScheme::light, "#3E3B4A", "#E8E6F0"},
                        Case{std::nullopt, ui::ColorScheme::dark, "#C0BDCB", "#202023"},
                        Case{MVChapterHue::coral, ui::ColorScheme::light, "#B42A31", nullptr}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVChapterChip{.text = "Day 4", .systemImage = "flame.fill", .hue = c.hue})
                   .accessibilityIdentifier("chip"),
               {.appearance = c.scheme});
    EXPECT_EQ(h.get(Query::text("Day 4")).textColor()->hex(), c.ink);
    if (c.capsule) {
      EXPECT_EQ(h.get(Query::testId("chip.capsule")).fillColor()->hex(), c.capsule);
    }
    EXPECT_GE(h.get(Query::testId("chip")).frame().height, 32);
    // The label is the text alone, so the symbol beside it adds nothing to what is spoken.
    EXPECT_EQ(h.get(Query::text("Day 4")).element().label, "Day 4");
  }
}

// The arrow's stroke as the glyph draws it alone, for comparing.
ui::Path glyphStroke(ui::Harness& h) {
  // The first stroke in drawing order is taken, so in the button the arrow has to be stroked
  // before anything else is.
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::StrokeItem>(&item.content)) return s->path;
  return {};
}

TEST(TrailBackButtonTest, ShowsTheArrowItIsAskedForAndReadsAsItsLabel) {
  for (const bool up : {true, false}) {
    ui::testkit::ViewFixture f;
    int runs = 0;
    ui::Harness h = f.show(
        MVTrailBackButton{.up = up, .label = "Back to today", .action = [&runs] { ++runs; }});
    // The same glyph is drawn by itself, with the size and line width expected in the button, to
    // give the path to compare with.
    ui::testkit::ViewFixture g;
    ui::Harness alone = g.show(ui::View(MarvaneDesign::MVChallengeGlyph{
        up ? MarvaneDesign::MVChallengeIcon::arrowUp : MarvaneDesign::MVChallengeIcon::arrowDown,
        24, 2.8, MarvaneDesign::MVColor::onBrand}));
    // Only the paths are compared and not the items' transforms, so where the button places its
    // arrow plays no part here.
    EXPECT_EQ(glyphStroke(h), glyphStroke(alone)) << up;
    EXPECT_EQ(h.get(Query::testId("face")).frame(), ui::Rect(0, 0, 52, 48));
    EXPECT_TRUE(h.tap(Query::label("Back to today")));
    EXPECT_EQ(runs, 1);
  }
}

}  // namespace
}  // namespace MarvaneTrail
