// The onboarding kit's views with the fixed measurer and the manual clock: narrated words mid
// way, the fit box and said-over layout, the beat button, progress and dots, the set-up rows,
// the timed moment and the streak clock.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/onboarding/keep_it_views.hpp"
#include "agent/kit/onboarding/motion_kit.hpp"
#include "agent/kit/onboarding/onboarding_chrome.hpp"
#include "agent/kit/onboarding/said_text.hpp"
#include "agent/kit/onboarding/scene_kit.hpp"
#include "agent/kit/onboarding/setup_views.hpp"
#include "agent/kit/onboarding/try_it_views.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using stories::MVEmberLook;

// The words a text's renderer drew, with the opacity and vertical place of each.
struct Drawn {
  std::string text;
  // The alpha of the text's color times the opacity of the groups around it, so 1 means that
  // nothing dims the word.
  double opacity;
  // The item's origin as the display list records it. No transform is applied here, so the tests
  // compare these values only between words of one line.
  double y;
};
// The opacity of the groups open around `at` in the display list.
double groupOpacity(ui::Harness& h, const ui::DisplayItem* at) {
  // A stack of the groups still open when the walk reaches `at`. The match is by address, so `at`
  // must point into the list this harness returns, not at a copy of an item.
  std::vector<double> open;
  for (const auto& item : h.displayList()) {
    if (&item == at) break;
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content)) open.push_back(g->opacity);
    // Popping on each end leaves just the groups that enclose `at`, not the ones already closed
    // before it. The empty check keeps an end without a begin from popping an empty vector.
    if (std::holds_alternative<ui::EndGroup>(item.content) && !open.empty()) open.pop_back();
  }
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25. With no group open the product stays 1.
  double o = 1;
  for (double v : open) o *= v;
  return o;
}
// Walks the display list in drawing order and keeps one entry per text line that can be seen. The
// size of the result therefore counts visible words, and an empty result means nothing shows, even
// where invisible text still takes up room.
std::vector<Drawn> words(ui::Harness& h) {
  std::vector<Drawn> out;
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      for (const auto& l : t->lines) {
        const double opacity = t->color.alpha * groupOpacity(h, &item);
        if (opacity > 0)  // not the unseen text that sizes the line
          out.push_back({l.text, opacity, t->origin.y});
      }
  return out;
}

TEST(SaidLine, WordsRiseInOneAfterAnother) {
  ui::testkit::Fixture f;
  const ui::Font font = ui::Font::system(20);
  const std::string text = "one two three four five six seven eight";
  // Builds a new harness for each moment, so no state carries over from one time to the next.
  // `local` is in milliseconds since the line began, and an absent value stands for the line fully
  // said.
  const auto at = [&](std::optional<double> local, double exit = 0) {
    ui::Harness h(MVSaidLine{text, font, ui::Color::black(), local, exit, MVSaidPace::brisk},
                  f.options({1000, 100}));
    h.update();
    return words(h);
  };
  EXPECT_TRUE(at(0.0).empty());  // no word has started
  // At the brisk pace words start 65 ms apart and take 460 ms each. At 460 the first is just
  // finished, while the eighth, started at 7 × 65 = 455, is 5 ms in: the one moment shows both
  // ends of the motion.
  const auto mid = at(460.0);
  ASSERT_EQ(mid.size(), 8u);
  EXPECT_EQ(mid[0].opacity, 1);  // the first word is complete
  EXPECT_GT(mid[7].opacity, 0);  // the eighth started at 455
  EXPECT_LT(mid[7].opacity, 0.05);
  EXPECT_GT(mid[7].y, mid[0].y + 14);  // and is still near the bottom of its slot
  const auto whole = at(std::nullopt);
  ASSERT_EQ(whole.size(), 8u);
  for (const auto& w : whole) {
    EXPECT_EQ(w.opacity, 1);
    EXPECT_EQ(w.y, whole[0].y);
  }
  // A time before the line's start is not the same as an absent time: -1 shows nothing, while the
  // absent one shows the whole line.
  EXPECT_TRUE(at(-1.0).empty());
  // Full opacity at 55 % of a word's time, while it still rises.
  const MVSaidWordDrawing d = saidWordDrawing(253, MVSaidPace::brisk, 0, 25);
  // 253 is 55 % of the 460 ms a brisk word takes, and 341 below is 55 % of the 620 ms at the
  // slower pace. The drop is still above 0 here, so fading and rising must not share one progress
  // value.
  EXPECT_NEAR(d.opacity, 1, 1e-9);
  EXPECT_GT(d.drop, 0);
  EXPECT_NEAR(saidWordDrawing(341, MVSaidPace::moment, 0, 25).opacity, 1, 1e-9);
  // Leaving at 0.5: about 0.68 opacity, 3.2 points up.
  ui::Harness leaving(
      MVSaidLine{text, font, ui::Color::black(), std::nullopt, 0.5, MVSaidPace::brisk},
      f.options({1000, 100}));
  leaving.update();
  const auto left = words(leaving);
  ASSERT_EQ(left.size(), 8u);
  EXPECT_NEAR(left[0].opacity, 0.68, 0.01);
  // A finished exit hides even a line that was completely said, so the exit applies on top of the
  // narration.
  EXPECT_TRUE(at(std::nullopt, 1).empty());
  // A rising word is clipped to its slot on the line, two points wider either side.
  ui::Harness rising(MVSaidLine{"one", font, ui::Color::black(), 100.0, 0, MVSaidPace::brisk},
                     f.options({1000, 100}));
  rising.update();
  // Holds the bounds of the last clipped group found. It stays empty if the word is drawn without
  // a clip, which the assertion below catches before the value is read.
  std::optional<ui::Rect> slot;
  for (const auto& item : rising.displayList())
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
      if (g->clip) slot = g->clip->bounds();
  ASSERT_TRUE(slot.has_value());
  // The fixed measurer gives 10 points a character at size 20, so "one" is 30 wide, and 2 more on
  // either side make 34. The height of 25 is the line's own, with nothing added.
  EXPECT_EQ(slot->width, 34);
  EXPECT_EQ(slot->height, 25);
}

// With no time given, the lines show their resting state: a last line without an until stays up,
// and one with an until counts as already gone. The spoken label joins all the lines, so a
// listener gets "first line" although it is no longer drawn.
TEST(SaidLines, RestingShowsOnlyAFinalLineThatStays) {
  ui::testkit::Fixture f;
  const ui::Font font = ui::Font::system(20);
  const std::vector<MVSaid> staying{{"first line", 200, 1000}, {"last", 1280, std::nullopt}};
  ui::Harness h(MVSaidLines{staying, std::nullopt, font, ui::Color::black(), {"a longer reserve"}},
                f.options({400, 200}));
  h.update();
  const auto shown = words(h);
  ASSERT_EQ(shown.size(), 1u);  // "last", complete
  EXPECT_EQ(shown[0].text, "last");
  EXPECT_EQ(shown[0].opacity, 1);
  EXPECT_EQ(h.accessibilityTree().children.at(0).label, "first line last");
  EXPECT_TRUE(h.accessibilityTree().children.at(0).hasTrait(ui::AccessibilityTrait::header));
  // A last line with an until shows nothing, but keeps the reserve's room.
  const std::vector<MVSaid> leaving{{"gone", 0, 100}};
  ui::Harness empty(
      MVSaidLines{leaving, std::nullopt, font, ui::Color::black(), {"a longer reserve"}},
      f.options({400, 200}));
  empty.update();
  EXPECT_TRUE(words(empty).empty());
  // The reserve is found by its text although `words` sees nothing of it. Its 16 characters at 10
  // points each give the 160 that keeps the layout from collapsing once the line has left.
  EXPECT_EQ(empty.get(ui::Query::text("a longer reserve")).frame().width, 160);
}

// The view must ask for updates while it is being revealed and stop asking once it is done, or it
// would keep the screen redrawing for nothing. The presence of a next update time is what tells
// the two states apart.
TEST(SaidText, SettlesAfterItsRevealAndAStillDelayNeverTimes) {
  ui::testkit::Fixture f;
  ui::Harness h(MVSaidText{"one two three", ui::Font::system(20), ui::Color::black(), 300.0,
                           MVSaidPace::brisk},
                f.options({400, 100}));
  h.update();
  EXPECT_TRUE(h.host().nextUpdateTime());
  // 989 ms is one short of the end at 990 and the next step lands on 991, so the pair pins the end
  // to within 2 ms. The 590 in that sum is three brisk words: 460 + 2 × 65.
  f.clock.advance(0.989);
  h.update();
  EXPECT_TRUE(h.host().nextUpdateTime());
  f.clock.advance(0.002);
  h.update();
  h.update();
  EXPECT_FALSE(h.host().nextUpdateTime());  // settled at 300 + 590 + 100 ms
  // Neither delay can ever run out: comparisons with NaN are false and infinity is never reached.
  // Such a view has to rest from the start instead of waiting on a timeline without an end.
  for (double bad : {std::nan(""), HUGE_VAL}) {
    ui::Harness still(
        MVSaidText{"a b", ui::Font::system(20), ui::Color::black(), bad, MVSaidPace::brisk},
        f.options({400, 100}));
    still.update();
    EXPECT_FALSE(still.host().nextUpdateTime());
  }
  EXPECT_EQ(MVSaidText::sayFont(700, 20, ui::TextStyle::body),
            mvFont(MarvaneDesign::MVFace::nunitoBold, 20));
  EXPECT_EQ(MVSaidText::sayFont(900, 20, ui::TextStyle::body),
            mvFont(MarvaneDesign::MVFace::nunitoBlack, 20));
}

TEST(SceneKit, FitBoxesScaleToTheirRoom) {
  ui::testkit::Fixture f;
  // `grow` is the upper limit on the scale. The content reads its size through a GeometryReader,
  // so it fills the box's own 300 by 600 and the test can then measure how large that is drawn.
  const auto box = [](double grow) {
    return ui::View(
               MVFitBox(300, 600,
                        [] {
                          return ui::GeometryReader([](const ui::GeometryProxy&) {
                            return ui::View(ui::Color::black()).accessibilityIdentifier("content");
                          });
                        }))
        .environment<mvSceneGrow>(grow);
  };
  const struct {
    ui::Size offered;
    double grow;
    // The scale is the smaller of the two ratios, capped at `grow`. For 900 by 1200 the ratios are
    // 3 and 2, so 2 is cut to 1.5 and the content shows at 450 by 900; with a limit of 1 it stays
    // at 300 by 600.
    ui::Size shown;
  } cases[] = {{{600, 600}, 1, {300, 600}},
               {{150, 1000}, 1, {150, 300}},
               {{900, 1200}, 1.5, {450, 900}},
               {{900, 1200}, 1, {300, 600}}};
  for (const auto& c : cases) {
    ui::Harness h(box(c.grow), f.options(c.offered));
    h.update();
    const ui::Rect frame = h.get(ui::Query::testId("content")).frame();
    const ui::Transform tr = h.get(ui::Query::testId("content")).drawTransform();
    // The frame is in the content's unscaled space, so both corners go through the draw transform
    // and their difference is the size on screen. Reading the frame alone would miss the scaling.
    const ui::Point a = tr.apply(ui::Point{frame.x, frame.y});
    const ui::Point b = tr.apply(ui::Point{frame.x + frame.width, frame.y + frame.height});
    const ui::Size r{b.x - a.x, b.y - a.y};
    EXPECT_NEAR(r.width, c.shown.width, 1e-6) << c.offered.width;
    EXPECT_NEAR(r.height, c.shown.height, 1e-6) << c.offered.width;
  }
  const MVSaidOverLayout wide(100, 390, 1.3, false);
  // The width is divided by 390 and the result kept between 1 and 1.3: 780 gives 2, cut to 1.3,
  // and 300 gives less than 1, raised to 1. A reference width of 0 yields 1 rather than a division
  // by zero.
  EXPECT_DOUBLE_EQ(wide.scale(780), 1.3);
  EXPECT_DOUBLE_EQ(wide.scale(300), 1);
  EXPECT_DOUBLE_EQ(MVSaidOverLayout(100, 0, 1.3, false).scale(780), 1);
  const MVEmberLook look{stories::MVFace::happy, stories::MVGesture::idle,
                         MarvaneCore::EmberStage::spark, 0};
  // Equality leaves out the builder function, so a slot with a lambda equals one with none. A
  // change in the closure alone therefore does not make two slots differ.
  EXPECT_EQ((MVLookSlot{look, 1, [](const MVEmberLook&) { return ui::EmptyView(); }}),
            (MVLookSlot{look, 1, nullptr}));
}

TEST(SceneKit, SaidOverLayoutCentresAboveTheMascot) {
  ui::testkit::Fixture f;
  // Returns the top of a text of the given height inside 390 by 400. At that width the scale is 1,
  // so the expected places need no scaling.
  const auto place = [&](double textHeight, bool atTop) {
    ui::Harness h(
        ui::LayoutView(
            MVSaidOverLayout(100, 390, 1, atTop),
            {ui::View(ui::Color::black()).frame(50, textHeight).accessibilityIdentifier("said")}),
        f.options({390, 400}));
    h.update();
    return h.get(ui::Query::testId("said")).frame().y;
  };
  EXPECT_EQ(place(100, false), 150);  // centred: room 280 holds it
  // Centring would put the text at (400 - 260) / 2 = 70 and its end at 330, past the room's 280.
  // It moves up until the end meets 280, which gives 20. For 390 the same step would give -110,
  // hence the stop at 0.
  EXPECT_EQ(place(260, false), 20);   // pushed up to meet the room's bottom
  EXPECT_EQ(place(390, false), 0);    // never above the top
  EXPECT_EQ(place(390, true), 4);
}

TEST(BeatButton, FillsNudgesAndSettles) {
  // The start and the argument of `progress` are in seconds, the other two values in milliseconds.
  // This beat begins at second 10 with 500 of its 1000 ms already played, so 500 remain, and that
  // remainder is what `length` returns.
  const MVBeatPlayback beat(10, 1000, 500);
  EXPECT_EQ(beat.progress(10), 0.5);
  EXPECT_EQ(beat.progress(10.5), 1);
  EXPECT_EQ(beat.length(), 500);
  EXPECT_EQ(MVBeatPlayback::played().progress(0), 1);
  EXPECT_FALSE(MVBeatPlayback::played().length());
  // A beat of no length counts as full at once, which avoids dividing zero by zero.
  EXPECT_EQ(MVBeatPlayback(0, 0, 0).progress(5), 1);
  // The nudge takes milliseconds and has two bumps, the second less than half as high as the
  // first. It is back at 0 at 300, at 750 and from then on at 1000, so the button ends where it
  // began.
  EXPECT_EQ(MVBeatPlayback::nudge(0), 0);
  EXPECT_NEAR(MVBeatPlayback::nudge(118), 6.15, 0.02);
  EXPECT_EQ(MVBeatPlayback::nudge(300), 0);
  EXPECT_NEAR(MVBeatPlayback::nudge(609), 2.68, 0.02);
  EXPECT_NEAR(MVBeatPlayback::nudge(750), 0, 1e-12);
  EXPECT_EQ(MVBeatPlayback::nudge(1000), 0);

  ui::testkit::Fixture f;
  ui::Harness h(MVBeatButton{std::nullopt, MVBeatPlayback(0, 1000, 0), [] {}},
                f.options({300, 200}));
  h.update();
  const ui::Rect r = h.get(ui::Query::label("Next")).frame();
  EXPECT_EQ(r.width, 64);
  EXPECT_EQ(r.height, 69);
  // The fill is done after 1000 ms, but the button must keep updating for the nudge that follows.
  // The two steps, to 2.049 and 2.051 seconds, bracket the moment at which it may stop.
  f.clock.advance(2.049);
  h.update();
  EXPECT_TRUE(h.host().nextUpdateTime());
  f.clock.advance(0.002);
  h.update();
  h.update();
  EXPECT_FALSE(h.host().nextUpdateTime());  // settled: the timeline rests
  ui::Harness labelled(MVBeatButton{"Let's go", MVBeatPlayback::played(), [] {}},
                       f.options({300, 200}));
  labelled.update();
  EXPECT_GT(labelled.get(ui::Query::label("Let's go")).frame().width, 64);
}

TEST(OnboardingChrome, ProgressAndDotsSpeakTheirPlace) {
  ui::testkit::Fixture f;
  const auto spoken = [&](ui::View v) {
    ui::Harness h(v, f.options({300, 40}));
    h.update();
    const auto& e = h.accessibilityTree().children.at(0);
    return e.label + " / " + e.value;
  };
  // The value is (part + fraction) / 4, rounded. An absent part counts as the first: 0.5 / 4 is
  // 12.5 %, spoken as 13, and 2.25 / 4 is 56.25 %, spoken as 56. A fraction that is not a number
  // makes the whole value 0.
  EXPECT_EQ(spoken(MVOnboardingProgress{std::nullopt, 0.5}), "Setup progress, part 1 of 4 / 13 %");
  EXPECT_EQ(spoken(MVOnboardingProgress{2, 0.25}), "Setup progress, part 3 of 4 / 56 %");
  EXPECT_EQ(spoken(MVOnboardingProgress{1, std::nan("")}), "Setup progress, part 2 of 4 / 0 %");
  EXPECT_EQ(spoken(MVPagerDots{5, 2}), "3 of 5 / ");
  // A negative count is taken as 0, while the place is still spoken one higher than its index.
  EXPECT_EQ(spoken(MVPagerDots{-3, 0}), "1 of 0 / ");
  ui::Harness dots(MVPagerDots{5, 2}, f.options({300, 40}));
  dots.update();
  std::vector<double> widths;
  for (const auto& item : dots.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      widths.push_back(fill->path.bounds().width);
  EXPECT_EQ(widths, (std::vector<double>{10, 10, 26, 10, 10}));
}

TEST(SetupViews, PowerRowsAndReadyRows) {
  ui::testkit::Fixture f;
  const MVPowerSpec spec{"bolt.fill", ui::Color::black(), ui::Color::white(), "Filter",
                         "Blocks sites"};
  MVStepFrame done;
  done.done = 1;
  done.check = 1;
  done.rail = 1;
  ui::Harness on(MVPowerRow{spec, done, true, 0, "Refused", "On"}, f.options({320, 100}));
  on.update();
  EXPECT_EQ(on.get(ui::Query::text("On · Blocks sites")).frame().height, 16.25);
  EXPECT_EQ(on.get(ui::Query::text("Filter")).frame().x, 60);
  MVStepFrame half = done;
  // Exactly half done still shows the plain line; the "On" prefix needs more than half.
  half.done = 0.5;
  ui::Harness notYet(MVPowerRow{spec, half, true, 0, "Refused", "On"}, f.options({320, 100}));
  notYet.update();
  EXPECT_TRUE(notYet.find(ui::Query::text("Blocks sites")).has_value());
  MVStepFrame hidden;
  hidden.rise = 0;
  ui::Harness low(MVPowerRow{spec, hidden, false, 20, "Refused", "On"}, f.options({320, 100}));
  low.update();
  // The two rows are compared through their draw transforms because the rise moves the drawing: a
  // row that has not risen is drawn 12 points lower.
  EXPECT_EQ(low.get(ui::Query::text("Filter")).drawTransform().apply(ui::Point{0, 0}).y -
                on.get(ui::Query::text("Filter")).drawTransform().apply(ui::Point{0, 0}).y,
            12);

  int fixes = 0;
  ui::Harness failed(MVReadyRow{"bolt.fill", "Filter", MVReadyState::failed, "", [&] { ++fixes; }},
                     f.options({320, 60}));
  failed.update();
  EXPECT_GE(failed.get(ui::Query::text("Filter")).frame().height, 16);
  EXPECT_GE(failed.get(ui::Query::kind("button")).frame().width, 0);
}

// The working dots follow the wall date, as the wide busy dots do, so two indicators on one
// screen blink together: a change of the wall clock alone moves them.
TEST(SetupViews, WorkingDotsFollowTheWallDate) {
  ui::testkit::Fixture f;
  ui::Harness h(MVStepDot::working(), f.options({40, 40}));
  const auto dots = [&] {
    h.update();
    std::vector<double> lit;
    for (const auto& item : h.displayList()) {
      const auto* fill = std::get_if<ui::FillItem>(&item.content);
      // The size filter picks the three dots out of any other fills. They come in drawing order,
      // so the position in the list is the dot's index.
      if (fill && fill->path.bounds().size() == ui::Size{5, 5})
        lit.push_back(groupOpacity(h, &item));
    }
    return lit;
  };
  // The fixture's wall clock starts on a whole second since 2001: dots 0 and 2 are lit.
  EXPECT_EQ(dots(), (std::vector<double>{1, 0.35, 1}));
  // The wall clock 0.4 ahead, then one tick of both clocks: 0.45 into the second.
  f.clock.jumpWall(0.4);
  // The wall clock is now 0.45 into the second and the next pair takes it to 0.80, while the other
  // clock has moved only 0.05 and then 0.10. Dots driven by that other clock would not reach these
  // patterns.
  f.clock.advance(0.05);
  EXPECT_EQ(dots(), (std::vector<double>{1, 1, 0.35}));
  f.clock.jumpWall(0.3);
  f.clock.advance(0.05);
  EXPECT_EQ(dots(), (std::vector<double>{0.35, 1, 1}));
}

TEST(KeepItViews, AMomentRunsForItsLengthThenShowsTheFarEnd) {
  ui::testkit::Fixture f;
  // Records each time handed to the content. The lambda holds it by reference, so it must outlive
  // the harnesses, and it is cleared between cases so that old entries cannot pass for new ones.
  std::vector<double> seen;
  const auto content = [&seen](double t) {
    seen.push_back(t);
    return ui::EmptyView();
  };
  ui::Harness h(MVMoment{500, false, content}, f.options({100, 100}));
  h.update();
  EXPECT_LT(seen.back(), 1);
  f.clock.advance(0.5);
  h.update();
  h.update();
  EXPECT_EQ(seen.back(), MVTime::settled);
  EXPECT_FALSE(h.host().nextUpdateTime());
  // A length that is not finite has no end to wait for, so the content gets the settled time on
  // its first draw and in every later one. Reduced motion below takes the same shortcut for an
  // ordinary length.
  for (double until : {std::nan(""), HUGE_VAL}) {
    seen.clear();
    ui::Harness still(MVMoment{until, false, content}, f.options({100, 100}));
    still.update();
    ASSERT_FALSE(seen.empty());
    for (double t : seen) EXPECT_EQ(t, MVTime::settled);
  }
  ui::EnvironmentValues calm;
  calm.reduceMotion = true;
  seen.clear();
  ui::Harness reduced(MVMoment{500, false, content}, f.options({100, 100}, calm));
  reduced.update();
  for (double t : seen) EXPECT_EQ(t, MVTime::settled);
}

TEST(TryItViews, TheStreakClockCountsAndSpeaksMinutes) {
  ui::testkit::Fixture f;
  // The start is set relative to the fixture's own clock, which does not move during the test, so
  // each age is exact.
  const platform::Date now = f.clock.wallDate();
  const auto label = [&](double secondsAgo, ui::EnvironmentValues env = {}) {
    ui::Harness h(MVStreakClock{now.adding(-secondsAgo)}, f.options({400, 80}, env));
    h.update();
    return h.accessibilityTree().children.at(0).label;
  };
  // Minutes are cut off, not rounded: 3599.999 / 60 is just under 60 and speaks as 59.
  EXPECT_EQ(label(3599.999), "Streak running for 59 minutes");
  EXPECT_EQ(label(3600), "Streak running for 60 minutes");
  EXPECT_EQ(label(-100), "Streak running for 0 minutes");  // a start in the future
  // 30 × 365 days of 1440 minutes make 15768000. The same span in milliseconds is about 9.5 ×
  // 10^11, far beyond 32 bits, so the count must not pass through a narrow integer.
  EXPECT_EQ(label(30.0 * 365 * 86400), "Streak running for 15768000 minutes");
  ui::EnvironmentValues still;
  still.set<mvDrawsStill>(true);
  // Drawing still ignores the real age, so the label does not depend on when it is drawn.
  EXPECT_EQ(label(3600, still), "Streak running for 0 minutes");
}

}  // namespace
}  // namespace MarvaneDesign
