/*
 * Checks the pot sheet's opening animation, first as plain functions of a time in milliseconds,
 * then as drawn views. The motion tests compare poses, glow, ring, chip and burst with values
 * worked out by hand. The view tests show a growth line or pot plot at a fixed time and read
 * colours, boxes and text back from the harness. No test waits for a clock: the time is an
 * argument or a field, and MVPotSheetTimes::settled stands for the finished state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "agent/screens/garden/growth_line.hpp"
#include "agent/screens/garden/pot_plot.hpp"
#include "agent/screens/garden/pot_sheet_motion.hpp"
#include "agent/screens/garden/sheet_rise.hpp"
#include "agent/screens/garden/tests/painted.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneGarden {
namespace {

using MarvaneDesign::MVPlantStage;
namespace S = MVPotSheetMotion;
constexpr double kDeg = std::numbers::pi / 180;

TEST(PotSheetTimes, StepsComeInOneAfterAnother) {
  EXPECT_EQ(MVPotSheetTimes::stepTime(0), 820);
  // Steps start 120 ms apart: 820 + 3 × 120 = 1180.
  EXPECT_EQ(MVPotSheetTimes::stepTime(3), 1180);
  EXPECT_EQ(MVPotSheetTimes::growStart + MVPotSheetTimes::growLength, 840);
}

TEST(PotSheetMotion, ThePlantStandsAtAScaleItsCardAllows) {
  struct Case {
    MVPlantStage stage;
    double scale;
  };
  // On the same card the star is shrunk to about 0.82 and the seed enlarged to 1.06. The foot
  // follows the scale: for the star it stands at 214 - 12 - 44 × 0.8235, about 165.8.
  const Case cases[] = {{MVPlantStage::star, 168.0 / 204}, {MVPlantStage::seed, 1.06}};
  for (const Case& c : cases) {
    const auto geo = S::plotGeometry({300, 214}, c.stage);
    EXPECT_NEAR(geo.scale, c.scale, 1e-12);
    EXPECT_NEAR(geo.foot.x, 150, 1e-12);
    EXPECT_NEAR(geo.foot.y, 214 - 12 - 44 * c.scale, 1e-12);
    EXPECT_NEAR(geo.heart.y, geo.foot.y - (0.6 * MarvaneDesign::rise(c.stage) + 44) * c.scale,
                1e-12);
  }
  // With almost no height to stand in, the scale stops at 0; a negative one would draw the plant
  // mirrored.
  EXPECT_EQ(S::plotGeometry({300, 10}, MVPlantStage::star).scale, 0);  // never negative
}

TEST(PotSheetMotion, ThePlantShootsUpBulgesSettlesAndSways) {
  struct Case {
    double time;
    std::optional<S::PlantPose> pose;
  };
  const double swayPeak = 840 + 900;  // a quarter of the 3.6 s period, the sway grown in
  // No pose exists up to and including 180. Growth then takes 660 ms: the height peaks at 0.55 of
  // it (543 ms) and is lowest at 0.8 (708 ms), where the width is greatest. At 14000 the sway is
  // about 3.66 periods in, so its 0 shows that the sway has ended, not that it is crossing the
  // middle.
  const Case cases[] = {
      {0, std::nullopt},
      {180, std::nullopt},
      {180 + 660 * 0.55, S::PlantPose{1.12, 1, 0}},
      {180 + 660 * 0.675, S::PlantPose{1.04, 1.025, 0}},
      {180 + 660 * 0.8, S::PlantPose{0.96, 1.05, 0}},
      {840, S::PlantPose{1, 1, 0}},
      {swayPeak, S::PlantPose{1, 1, 2.2}},
      {14000, S::PlantPose{1, 1, 0}},
      {MVPotSheetTimes::settled, S::PlantPose{1, 1, 0}},
      {std::nan(""), S::PlantPose{1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    const auto pose = S::plantPose(c.time);
    // Stops the test on a mismatch, because the checks below dereference both optionals.
    ASSERT_EQ(pose.has_value(), c.pose.has_value());
    if (!pose) continue;
    EXPECT_NEAR(pose->height, c.pose->height, 1e-9);
    EXPECT_NEAR(pose->width, c.pose->width, 1e-9);
    EXPECT_NEAR(pose->swayDegrees, c.pose->swayDegrees, 1e-9);
  }
}

TEST(PotSheetMotion, TheGlowRingAndChipFollowTheClock) {
  EXPECT_EQ(S::glowOpacity(0, false), 0);
  EXPECT_NEAR(S::glowOpacity(850, false), 0.62 * (0.86 + 0.14 * 1), 1e-12);  // a wave's crest
  // The second argument lowers the crest from 0.62 to 0.42; the wave itself is unchanged.
  EXPECT_NEAR(S::glowOpacity(850, true), 0.42 * (0.86 + 0.14 * 1), 1e-12);

  // Both ends are exclusive: there is no ring at its first instant nor at its 640 ms end.
  EXPECT_EQ(S::ring(543), std::nullopt);
  EXPECT_EQ(S::ring(543 + 640), std::nullopt);
  const auto ring = S::ring(543 + 320);
  ASSERT_TRUE(ring);
  // Half way through, the eased progress is 1 - 0.5³ = 0.875, so the radius is 95.25 and the line
  // has thinned from 6 to 1.625.
  EXPECT_NEAR(ring->radius, 86 * 0.875 + 20, 1e-12);
  EXPECT_NEAR(ring->lineWidth, 6 - 5 * 0.875, 1e-12);
  EXPECT_NEAR(ring->opacity, 0.25, 1e-12);

  struct Stamp {
    double time, scale, opacity, tilt;
  };
  // The stamp runs for 360 ms from 623. Its lowest point comes at 0.6 of that, 216 ms in, when 0.4
  // of the tilt is left.
  const Stamp stamps[] = {{0, 1.9, 0, -12 * kDeg},
                          {623, 1.9, 0, -12 * kDeg},
                          {623 + 216, 0.92, 1, -12 * kDeg * 0.4},
                          {983, 1, 1, 0},
                          {MVPotSheetTimes::settled, 1, 1, 0}};
  for (const Stamp& s : stamps) {
    const auto got = S::chipStamp(s.time);
    EXPECT_NEAR(got.scale, s.scale, 1e-12) << s.time;
    EXPECT_NEAR(got.opacity, s.opacity, 1e-12) << s.time;
    EXPECT_NEAR(got.tilt, s.tilt, 1e-12) << s.time;
  }

  EXPECT_NEAR(S::rise(500, 500).opacity, 0, 1e-12);
  EXPECT_NEAR(S::rise(500, 500).drop, 8, 1e-12);
  // The time comes first, then the start. 690 is 190 ms into a 380 ms rise, so half of the 8-point
  // drop remains.
  EXPECT_NEAR(S::rise(690, 500).drop, 4, 1e-12);
  EXPECT_NEAR(S::rise(880, 500).opacity, 1, 1e-12);
}

TEST(PotSheetMotion, TheBurstFansTwelvePiecesUpAndLetsThemFall) {
  // Like the ring, the burst is absent at its first instant and again once its 1100 ms are over.
  EXPECT_EQ(S::burst(543, {0, 0}), std::nullopt);
  EXPECT_EQ(S::burst(543 + 1100, {0, 0}), std::nullopt);
  const auto pieces = S::burst(543 + 500, {100, 50});  // t = 0.5 s
  ASSERT_TRUE(pieces);
  // Piece 0 leans furthest left, θ = −71.5 − 90 − 4.5 = −166°, at 170 points a second.
  const double theta = -166 * kDeg;
  EXPECT_NEAR((*pieces)[0].at.x, 100 + std::cos(theta) * 85, 1e-9);
  // Half a second at 170 points a second carries the piece 85 points along its angle; the added 65
  // is how far it has fallen, as y grows downwards.
  EXPECT_NEAR((*pieces)[0].at.y, 50 + std::sin(theta) * 85 + 65, 1e-9);
  EXPECT_NEAR((*pieces)[0].spinDegrees, 100, 1e-9);
  // Piece 1: a = 37 (mod 11 = 4), q = 53 (mod 13 = 1); it spins the other way.
  const double theta1 = (-4.5 * 13 - 90 + (0.4 - 0.5) * 9) * kDeg;
  // Speed varies by piece: q mod 13 = 1 adds 70 / 12 to the base 170, so piece 1 has flown about
  // 87.9 points.
  EXPECT_NEAR((*pieces)[1].at.x, 100 + std::cos(theta1) * (70.0 / 12 + 170) * 0.5, 1e-9);
  EXPECT_NEAR((*pieces)[1].spinDegrees, 37 - 240 * 0.5, 1e-9);
  // Shrinking follows the share of the 1100 ms that has passed: 500 ms gives about 0.84.
  EXPECT_NEAR((*pieces)[0].size, 1 - 0.35 * 500 / 1100, 1e-12);
  EXPECT_EQ((*pieces)[0].fade, 1);
  // Fading starts only at 0.55 of the burst, which is why the piece was still whole at 500 ms
  // (0.45). At 880 ms, 0.8 of the way, about 0.44 is left.
  EXPECT_NEAR((*S::burst(543 + 880, {0, 0}))[0].fade, 1 - (0.8 - 0.55) / 0.45, 1e-12);
}

MVGrowthStep step(MVPlantStage stage, bool ahead = false) { return {stage, "x", ahead}; }

TEST(GrowthLine, FindsTheCurrentStepAndHowFarTheTrackRuns) {
  using V = std::vector<MVGrowthStep>;
  struct Case {
    V steps;
    double along;
    std::size_t current;
    double position, row;
  };
  const V reachedTwo{step(MVPlantStage::bud), step(MVPlantStage::bloom),
                     step(MVPlantStage::double_, true)};
  // The current step is the last one reached, or 0 when there is none. The fraction along is held
  // to 0 to 1 and added to it, so 0.4 after step 1 gives 1.4. It counts only while a step lies
  // ahead: with both steps reached the position stays at 1.
  const Case cases[] = {
      {{}, 0.5, 0, 0, 28},
      {reachedTwo, 0.4, 1, 1.4, 40},  // (40 + 100) × 34 ÷ 120 = 39.67
      {reachedTwo, 3, 1, 2, 40},
      {reachedTwo, -1, 1, 1, 40},
      {{step(MVPlantStage::seed), step(MVPlantStage::sprout)}, 0.5, 1, 1, 28},
      {{step(MVPlantStage::leafy, true), step(MVPlantStage::star, true)}, 0.5, 0, 0.5, 46},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(MVGrowthLine::current(c.steps), c.current);
    EXPECT_NEAR(MVGrowthLine::position(c.steps, c.along), c.position, 1e-12);
    EXPECT_EQ(MVGrowthLine::rowHeight(c.steps), c.row);
  }
  // Row heights are rounded to whole points.
  EXPECT_EQ(MVGrowthLine::rowHeight({step(MVPlantStage::bloom)}), 38);  // 37.97
}

using testkit::Painted;

// Two steps are reached and one is ahead, so the track should end at position 1.5. Only the time
// differs between the tests that use this.
MVGrowthLine threeSteps(double time) {
  return {.steps = {{MVPlantStage::bud, "Day 14"},
                    {MVPlantStage::bloom, "Day 30"},
                    {MVPlantStage::double_, "Day 60", true}},
          .along = 0.5,
          .time = time,
          .description = "Bloom, half way to the next"};
}

TEST(GrowthLine, TheTrackStartsGreyAndFillsUpToThePosition) {
  ui::testkit::ViewFixture f;
  ui::Harness start =
      f.show(ui::View(threeSteps(0)).frame(300, std::nullopt), {.size = {300, 200}});
  // At time 0 neither the green track nor a green dot has been painted yet.
  EXPECT_EQ(Painted(start).strokes.count("#7DB82F"), 0U);
  EXPECT_EQ(Painted(start).fills.count("#7DB82F"), 0U);

  ui::Harness done = f.show(ui::View(threeSteps(MVPotSheetTimes::settled)).frame(300, std::nullopt),
                            {.size = {300, 200}});
  const Painted painted(done);
  const auto green = testkit::strokeBoxes(done, "#7DB82F");
  ASSERT_EQ(green.size(), 1U);
  // Slots of 100: from the first centre (50) one and a half slots on; the row is 40 high.
  EXPECT_NEAR(green[0].x, 50, 1e-9);
  EXPECT_NEAR(green[0].width, 150, 1e-9);
  // The track lies 11 points below the 40-point row of plants.
  EXPECT_NEAR(green[0].y, 40 + 11, 1e-9);
  EXPECT_EQ(painted.fills.count("#7DB82F"), 2U);  // the two reached dots

  // Assistive technology meets the line as one element with the description as its label; the day
  // texts are still drawn and can be found by text, but are not children of it.
  const auto& element = done.get(ui::Query::label("Bloom, half way to the next")).element();
  EXPECT_TRUE(element.children.empty());
  EXPECT_EQ(done.get(ui::Query::text("Day 30")).font()->size, 12.5);  // the current step
  EXPECT_EQ(done.get(ui::Query::text("Day 60")).font()->size, 12);
}

TEST(GrowthLine, RightToLeftTheTrackRunsFromTheRightUnderItsSteps) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(threeSteps(MVPotSheetTimes::settled)).frame(300, std::nullopt),
                         {.size = {300, 200}, .direction = ui::LayoutDirection::rightToLeft});
  const ui::Rect first = h.get(ui::Query::text("Day 14")).frame();
  EXPECT_NEAR(first.x + first.width / 2, 250, 1e-9);  // the first step stands on the right
  const auto green = testkit::strokeBoxes(h, "#7DB82F");
  ASSERT_EQ(green.size(), 1U);
  // The track now spans 100 to 250: it starts under the first step on the right and stops half way
  // between the second centre (150) and the third (50).
  EXPECT_NEAR(green[0].x + green[0].width, 250, 1e-9);
  EXPECT_NEAR(green[0].width, 150, 1e-9);
}

TEST(GrowthLine, OneStepHasADotAndNoTrack) {
  ui::testkit::ViewFixture f;
  MVGrowthLine line = threeSteps(MVPotSheetTimes::settled);
  line.steps.resize(1);
  ui::Harness h = f.show(ui::View(line).frame(300, std::nullopt), {.size = {300, 200}});
  const Painted painted(h);
  // Neither the grey base nor the green part is stroked, since a single step has no second centre
  // to run to.
  EXPECT_EQ(painted.strokes.count("#E8E6F0"), 0U);
  EXPECT_EQ(painted.strokes.count("#7DB82F"), 0U);
  EXPECT_EQ(painted.fills.count("#7DB82F"), 1U);
}

TEST(PotPlot, IsOneCardOf214PointsInItsRibbonsHue) {
  struct Case {
    std::optional<MVPotRibbon> ribbon;
    ui::ColorScheme scheme;
    const char *face, *edge, *pot;
  };
  // The gold pot belongs to the best ribbon alone; the other rows share one pot colour, in the
  // dark scheme too.
  const Case cases[] = {
      {MVPotRibbon::now, ui::ColorScheme::light, "#F3F0FF", "#E7E1FD", "#E0855A"},
      {MVPotRibbon::best, ui::ColorScheme::light, "#FFF9E6", "#FFF0C2", "#F5B82E"},
      {MVPotRibbon::new_, ui::ColorScheme::light, "#F3FAE6", "#E4F4C8", "#E0855A"},
      {std::nullopt, ui::ColorScheme::dark, "#202023", "#37363C", "#E0855A"},
  };
  // Two widths show that the height stays at 214 however wide the card is.
  for (const double width : {300.0, 390.0}) {
    for (const Case& c : cases) {
      ui::testkit::ViewFixture f;
      ui::Harness h = f.show(ui::View(MVPotPlot{.stage = MVPlantStage::bloom,
                                                .days = 34,
                                                .ribbon = c.ribbon,
                                                .ribbonText = "Best",
                                                .description = "Best stretch, 34 days"})
                                 .frame(width, std::nullopt)
                                 .accessibilityIdentifier("plot"),
                             {.size = {width, 400}, .appearance = c.scheme});
      EXPECT_EQ(h.get(ui::Query::testId("plot")).frame().size(), ui::Size(width, 214));
      const Painted painted(h);
      EXPECT_TRUE(painted.fills.contains(c.face)) << c.face;
      EXPECT_TRUE(painted.strokes.contains(c.edge)) << c.edge;
      EXPECT_TRUE(painted.fills.contains(c.pot)) << c.pot;
      // The ribbon text is passed in every case, so it is the missing ribbon that must keep it
      // from being drawn.
      EXPECT_EQ(h.count(ui::Query::text("Best")), c.ribbon ? 1U : 0U);
      EXPECT_TRUE(h.get(ui::Query::label("Best stretch, 34 days")).element().children.empty());
    }
  }
}

// The pieces of a burst, told apart by their outline: the sparkles are curves of four
// quadratic segments.
std::size_t sparklesDrawn(ui::Harness& h) {
  std::size_t n = 0;
  for (const auto& item : h.displayList()) {
    const auto* fill = std::get_if<ui::FillItem>(&item.content);
    // The size test guards the index. Only the second element is looked at, so any other fill
    // whose outline opens with a quadratic curve would be counted too; the confetti check
    // expecting 0 shows that this plot has none.
    if (fill && fill->path.elements().size() >= 2 &&
        fill->path.elements()[1].op == ui::Path::Op::quad) {
      ++n;
    }
  }
  return n;
}

TEST(PotPlot, AtTheStartShowsThePotAloneAndTheBestStretchBurstsInSparkles) {
  ui::testkit::ViewFixture f;
  MVPotPlot plot{.stage = MVPlantStage::star,
                 .days = 1000,
                 .ribbon = MVPotRibbon::best,
                 .ribbonText = "Best",
                 .description = "Best stretch",
                 .time = 0};
  ui::Harness start = f.show(ui::View(plot).frame(300, std::nullopt), {.size = {300, 400}});
  const Painted first(start);
  // The best card's edge uses this same colour in the light scheme, but as a stroke, so the fills
  // alone must be asked.
  EXPECT_FALSE(first.fills.contains("#FFF0C2"));  // the star tree's glow art is not yet drawn
  // The ribbon is laid out from the start and merely transparent, which is why the query finds it.
  EXPECT_EQ(start.get(ui::Query::text("Best")).opacity(), 0);
  // "1000" on the pot in the smaller size, at the plant's scale.
  bool label = false;
  for (const auto& item : start.displayList()) {
    const auto* text = std::get_if<ui::TextItem>(&item.content);
    if (text && text->lines.size() == 1 && text->lines[0].text == "1000") {
      label = true;
      EXPECT_NEAR(text->font.size, 12.5 * 168.0 / 204, 1e-9);
    }
  }
  // Without this flag the font check would pass unnoticed if the label were never drawn.
  EXPECT_TRUE(label);

  // 300 ms into the burst, well inside its 1100 ms.
  plot.time = 543 + 300;
  ui::Harness bursting = f.show(ui::View(plot).frame(300, std::nullopt), {.size = {300, 400}});
  EXPECT_EQ(sparklesDrawn(bursting), 4U);  // pieces 1, 4, 7 and 10
  // Same moment, other ribbon: the burst's pieces depend on the ribbon, and only the best one has
  // sparkles.
  plot.ribbon = MVPotRibbon::now;
  ui::Harness confetti = f.show(ui::View(plot).frame(300, std::nullopt), {.size = {300, 400}});
  EXPECT_EQ(sparklesDrawn(confetti), 0U);
}

TEST(SheetRise, FadesAndLowersATextBeforeItsStart) {
  ui::testkit::ViewFixture f;
  // 690 is the time and 500 the start, so the text is caught half way: opacity 0.5 and 4 of the 8
  // points still to climb.
  ui::Harness h =
      f.show(ui::Text("Best stretch").modifier(mvSheetRise(690, 500)), {.size = {300, 100}});
  EXPECT_NEAR(h.get(ui::Query::text("Best stretch")).opacity(), 0.5, 1e-12);
  EXPECT_NEAR(h.get(ui::Query::text("Best stretch")).drawTransform().ty, 4, 1e-12);
}

}  // namespace
}  // namespace MarvaneGarden

namespace MarvaneGarden {
namespace {

TEST(PotSheetMotion, TimesThatAreNoFiniteNumberReadAsAnEnd) {
  struct Case {
    double time, clock;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Not a number and plus infinity read as the finished sheet and minus infinity as long before
  // its start, while a finite time passes through unchanged. An infinite time inside a sine would
  // otherwise give not a number.
  const Case cases[] = {{std::nan(""), MVPotSheetTimes::settled},
                        {inf, MVPotSheetTimes::settled},
                        {-inf, -MVPotSheetTimes::settled},
                        {623, 623}};
  for (const Case& c : cases) {
    EXPECT_EQ(MVPotSheetMotion::clock(c.time), c.clock);
    EXPECT_TRUE(std::isfinite(MVPotSheetMotion::glowOpacity(c.time, false))) << c.time;
  }
  // Being finite is not enough here: before the start the glow must also be dark.
  EXPECT_EQ(MVPotSheetMotion::glowOpacity(-inf, false), 0);
}

}  // namespace
}  // namespace MarvaneGarden
