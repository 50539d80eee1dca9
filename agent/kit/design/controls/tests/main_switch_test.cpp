// The three-position protection switch: its frames at its widths, colours per level and
// appearance, titles, the badge, spoken form and the tick of every tap.

#include "agent/kit/design/controls/main_switch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "agent/kit/design/controls/tests/on_page.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/display_list.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using Mode = MVMainSwitch::Mode;
using ui::Query;
using ui::Rect;

using MarvaneDesign::testing::onPage;

// Where a view is drawn: its frame moved by its offsets.
Rect placed(const ui::Found& found) {
  // Only the translation is added, which is enough for views moved by offsets; a scale or rotation
  // would not show in the result.
  Rect r = found.frame();
  const ui::Transform t = found.drawTransform();
  r.x += t.tx;
  r.y += t.ty;
  return r;
}

// A switch whose level a test holds, as a screen would: taps are recorded and, when
// `follows`, become the new level.
struct Bench {
  // Not owned. make() fills it in, so tests that go through make() pass null or leave it out,
  // while a Bench mounted directly must be given a list before any tap.
  std::vector<Mode>* tapped;
  bool follows = true;
  bool alert = false;
  std::optional<std::vector<std::string>> titles{};
  std::optional<std::string> label{};
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<Mode> kLevel{"level"};
    // The level starts at On, so an untouched switch has its thumb in the middle.
    auto level = ctx.state(kLevel, Mode::on);
    // The callback takes copies of the list pointer, the flag and the state handle instead of
    // this, so it does not depend on the Bench object still existing when a tap arrives.
    auto* log = tapped;
    const bool f = follows;
    return MVMainSwitch(level.get(), alert, titles, label, [log, level, f](Mode m) {
      // Recorded before and regardless of any change of level, so a tap that the bench ignores is
      // still seen.
      log->push_back(m);
      if (f) level.set(m);
    });
  }
};

class MainSwitchTest : public ::testing::Test {
 protected:
  ui::testkit::Fixture f;
  std::vector<Mode> tapped;
  // Harnesses made in one test share the fixture and the list of taps, so a test that taps in two
  // of them has to clear the list in between.
  ui::Harness make(Bench bench, ui::Size size = {360, 200},
                   ui::ColorScheme scheme = ui::ColorScheme::light) {
    bench.tapped = &tapped;
    ui::EnvironmentValues env;
    env.colorScheme = scheme;
    return ui::Harness(onPage(bench), f.options(size, env));
  }
};

TEST_F(MainSwitchTest, ThreeEqualPositionsInABarOfAtMost300By46) {
  struct Case {
    double offered;
    double width;
  };
  // An offer of 360 is capped at 300, while the bar takes a narrower offer such as 240 in full.
  for (const Case& c : {Case{360, 300}, Case{300, 300}, Case{240, 240}}) {
    SCOPED_TRACE(c.offered);
    ui::Harness h = make({}, {c.offered, 200});
    EXPECT_EQ(h.get(Query::testId("main-switch-bar")).frame(), Rect(0, 0, c.width, 46));
    // The 3-point margins at both ends come off before dividing: (300 - 6) / 3 = 98, or 78 in a
    // bar of 240.
    const double w = (c.width - 6) / 3;
    // The thumb sits behind the chosen position (On), 3 points clear all round.
    EXPECT_EQ(placed(h.get(Query::testId("main-switch-thumb"))), Rect(3 + w, 3, w, 40));
    for (int i = 0; i < 3; ++i) {
      const char* title = i == 0 ? "Off" : i == 1 ? "On" : "Strict";
      // Each position answers over the full 46 points of the bar's height, although the thumb
      // drawn in it is 40 high.
      EXPECT_EQ(h.get(Query::label(title)).element().frame, Rect(3 + i * w, 0, w, 46)) << title;
    }
  }
}

TEST_F(MainSwitchTest, TheThumbMovesOnlyWhenTheCallerPassesANewLevel) {
  // This bench records the tap but keeps passing On, so the thumb must stay at 3 + 98 = 101.
  ui::Harness stubborn = make({.tapped = nullptr, .follows = false});
  EXPECT_TRUE(stubborn.tap(Query::label("Strict")));
  EXPECT_EQ(tapped, std::vector<Mode>{Mode::strict});
  EXPECT_EQ(placed(stubborn.get(Query::testId("main-switch-thumb"))).x, 101);

  tapped.clear();
  ui::Harness h = make({});
  // Left edges of the thumb by position index, one width of 98 apart after the 3-point margin.
  const double xs[] = {3, 101, 199};
  // The switch starts at On, so this order moves the thumb on every tap. Tapping On first would
  // start no animation and the check on the glide would fail.
  for (Mode m : {Mode::strict, Mode::off, Mode::on}) {
    EXPECT_TRUE(h.tap(Query::label(m == Mode::off ? "Off" : m == Mode::on ? "On" : "Strict")));
    EXPECT_EQ(placed(h.get(Query::testId("main-switch-thumb"))),
              Rect(xs[MVMainSwitch::index(m)], 3, 98, 40));
    EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{MVMainSwitch::glide()});
  }
  EXPECT_EQ(tapped, (std::vector<Mode>{Mode::strict, Mode::off, Mode::on}));
  EXPECT_EQ(MVMainSwitch::glide().duration, 0.26);
}

TEST_F(MainSwitchTest, EveryTapTicksAlsoOnTheChosenPositionButNotOnPress) {
  ui::Harness h = make({});
  h.press(Query::label("Off"));
  EXPECT_TRUE(f.haptics.played.empty());
  h.release(Query::label("Off"));
  h.tap(Query::label("Off"));
  // The position is already chosen here, yet the tap is reported and ticks like the one before.
  h.tap(Query::label("Off"));
  // Two entries for two taps: the press and release made by hand above report nothing.
  EXPECT_EQ(tapped, (std::vector<Mode>{Mode::off, Mode::off}));
  EXPECT_EQ(f.haptics.played, (std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection,
                                                               ui::HapticFeedback::selection}));
  // Nothing moved on the second tap.
  EXPECT_TRUE(h.host().animations().empty());
}

TEST_F(MainSwitchTest, ColoursOfThumbAndTitlesPerLevelAndAppearance) {
  struct Case {
    Mode mode;
    ui::ColorScheme scheme;
    const char *thumb, *title;
    const char* chosen;
  };
  const Case cases[] = {
      {Mode::off, ui::ColorScheme::light, "#D93A42", "#FFFFFF", "Off"},
      {Mode::off, ui::ColorScheme::dark, "#D93A42", "#FFFFFF", "Off"},
      {Mode::on, ui::ColorScheme::light, "#A08CF3", "#1B1433", "On"},
      {Mode::strict, ui::ColorScheme::light, "#251D57", "#FFD76A", "Strict"},
      {Mode::strict, ui::ColorScheme::dark, "#251D57", "#FFD76A", "Strict"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    ui::Harness h = make({.tapped = nullptr, .follows = true}, {360, 200}, c.scheme);
    // Tapping brings the bench from On to the level of the case; for the On case it changes
    // nothing.
    h.tap(Query::label(c.chosen));
    EXPECT_EQ(h.get(Query::testId("main-switch-thumb")).fillColor()->hex(), c.thumb);
    EXPECT_EQ(h.get(Query::text(c.chosen)).textColor()->hex(), c.title);
    EXPECT_EQ(h.get(Query::text(c.chosen)).font()->face, "Nunito-Black");
    // Picks a title that is not chosen, to compare with the chosen one. Its colour follows the
    // appearance, while the thumb and chosen title keep theirs in both.
    const char* other = c.mode == Mode::off ? "On" : "Off";
    EXPECT_EQ(h.get(Query::text(other)).textColor()->hex(),
              c.scheme == ui::ColorScheme::dark ? "#A6A2B3" : "#565266");
    EXPECT_EQ(h.get(Query::text(other)).font()->face, "Nunito-ExtraBold");
    EXPECT_EQ(h.get(Query::text(other)).font()->size, 15);
  }
  ui::Harness dark = make({}, {360, 200}, ui::ColorScheme::dark);
  const ui::RGBA bar = *dark.get(Query::testId("main-switch-bar")).fillColor();
  EXPECT_EQ(bar.hex(), "#EDEBF214");  // the text colour at 8 %
  // The hex form rounds to whole steps, 0.08 × 255 = 20.4 becoming 20 or hex 14, so the exact
  // alpha is checked separately.
  EXPECT_NEAR(bar.alpha, 0.08, 1e-9);
}

TEST_F(MainSwitchTest, TitlesAreReplacedByPositionAsFarAsTheListReaches) {
  // A list of one replaces just the first title; the positions after it keep their own words.
  ui::Harness one = make({.tapped = nullptr, .titles = std::vector<std::string>{"Paused"}});
  EXPECT_TRUE(one.find(Query::text("Paused")));
  EXPECT_FALSE(one.find(Query::text("Off")));
  EXPECT_TRUE(one.find(Query::text("On")));
  EXPECT_TRUE(one.find(Query::text("Strict")));
  ui::Harness all =
      make({.tapped = nullptr, .titles = std::vector<std::string>{"Aus", "An", "Streng"}});
  EXPECT_EQ(all.count(Query::text("Off")) + all.count(Query::text("On")) +
                all.count(Query::text("Strict")),
            0u);
  // A replaced title changes the word and not the meaning: the third position still reports
  // strict.
  all.tap(Query::label("Streng"));
  EXPECT_EQ(tapped, std::vector<Mode>{Mode::strict});
}

TEST_F(MainSwitchTest, TheAlertBadgeRidesOnTheThumbsCorner) {
  ui::Harness plain = make({});
  EXPECT_FALSE(plain.find(Query::testId("alert-badge")));
  ui::Harness h = make({.tapped = nullptr, .alert = true});
  // On comes first and leaves the thumb where it is; the next two taps move it, and the badge has
  // to follow each time.
  for (const char* title : {"On", "Strict", "Off"}) {
    SCOPED_TRACE(title);
    h.tap(Query::label(title));
    const Rect thumb = placed(h.get(Query::testId("main-switch-thumb")));
    const ui::Found badge = h.get(Query::testId("alert-badge"));
    // The badge reaches 6 points past the thumb's trailing edge and 8 above its top. At On that is
    // x = 101 + 98 - 22 + 6 = 183 and y = 3 - 8 = -5, so it overhangs the bar.
    EXPECT_EQ(placed(badge), Rect(thumb.x + thumb.width - 22 + 6, thumb.y - 8, 22, 22));
    EXPECT_EQ(badge.fillColor()->hex(), "#D93A42");
    EXPECT_EQ(badge.stroke()->style.lineWidth, 2);
    EXPECT_EQ(ui::solidColor(badge.stroke()->paint)->hex(), "#F3F2F7");
    EXPECT_EQ(h.get(Query::text("!")).font()->face, "Nunito-Black");
  }
  // The mark is drawn, as the text query above finds it, but it has no spoken label of its own.
  EXPECT_FALSE(h.find(Query::label("!")));
}

TEST_F(MainSwitchTest, SpokenAsAContainerOfThreePositions) {
  ui::Harness h = make({});
  const ui::AccessibilityElement& control = h.get(Query::label("Protection")).element();
  EXPECT_TRUE(control.isContainer);
  // Fatal, because the loop below indexes three children.
  ASSERT_EQ(control.children.size(), 3u);
  const char* values[] = {"Not selected", "Selected", "Not selected"};
  // The choice is exposed twice, as a spoken value and as the selected trait, and the two must
  // agree.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(control.children[i].value, values[i]);
    EXPECT_EQ(control.children[i].hasTrait(ui::AccessibilityTrait::selected), i == 1);
  }
  EXPECT_EQ(control.children[0].label, "Off");

  ui::Harness named = make({.tapped = nullptr, .label = std::string("Filter level")});
  EXPECT_TRUE(named.find(Query::label("Filter level")));
  EXPECT_FALSE(named.find(Query::label("Protection")));
  // Activating the element chooses the position just as a tap does, and its spoken value follows.
  named.activate(Query::label("Strict"));
  EXPECT_EQ(named.get(Query::label("Strict")).element().value, "Selected");
}

TEST_F(MainSwitchTest, FixedWordsComeFromTheInterfaceLanguage) {
  // The English words serve as lookup keys, and the function hands unknown keys back unchanged, so
  // Strict stays as it is. The level is fixed at Off with an empty callback, and nothing is
  // tapped.
  ui::View v = onPage(MVMainSwitch(Mode::off, false, std::nullopt, std::nullopt, {}))
                   .environment<mvWords>([](std::string_view key) {
                     if (key == "Off") return std::string("Aus");
                     if (key == "Protection") return std::string("Schutz");
                     if (key == "Selected") return std::string("Ausgewählt");
                     return std::string(key);
                   });
  ui::Harness h(v, f.options({360, 200}));
  EXPECT_TRUE(h.find(Query::text("Aus")));
  EXPECT_EQ(h.get(Query::label("Aus")).element().value, "Ausgewählt");
  EXPECT_TRUE(h.find(Query::label("Schutz")));
}

// The left edges of the thumbs shown: the fills 98 × 40 points.
std::vector<double> thumbsShown(const ui::DisplayList& list) {
  std::vector<double> xs;
  for (const auto& item : list)
    if (auto* fill = std::get_if<ui::FillItem>(&item.content)) {
      // The bounds are in the path's own coordinates; the item's transform turns the corner into a
      // position on the page.
      const Rect b = fill->path.bounds();
      // The thumb is recognised by size alone, so this works only for a bar 300 wide, where a
      // position is 98.
      if (b.height == 40 && b.width == 98) xs.push_back(item.transform.apply({b.x, b.y}).x);
    }
  return xs;
}

TEST_F(MainSwitchTest, TheThumbGlidesUnlessMotionIsReduced) {
  for (bool reduceMotion : {false, true}) {
    SCOPED_TRACE(reduceMotion);
    // Each pass has its own fixture, so the clock time used up by the first does not carry over
    // into the second.
    ui::testkit::Fixture fx;
    std::vector<Mode> log;
    ui::EnvironmentValues env;
    env.reduceMotion = reduceMotion;
    // Mounted without make(), which sets only the colour scheme and has no way to pass reduced
    // motion.
    ui::Harness h(onPage(Bench{&log}), fx.options({360, 200}, env));
    h.tap(Query::label("Strict"));
    // Half of the 0.26-second glide, so a moving thumb is strictly between On at 101 and Strict at
    // 199.
    fx.clock.advance(0.13);
    const std::vector<double> mid = thumbsShown(h.host().presentedList(fx.clock.now()));
    ASSERT_FALSE(mid.empty());
    for (double x : mid) {
      const bool atAPosition = std::abs(x - 101) < 1e-6 || std::abs(x - 199) < 1e-6;
      // With reduced motion every thumb found must sit exactly on a position; otherwise none may.
      EXPECT_EQ(atAPosition, reduceMotion) << x;
    }
    // Well past the end of the glide, when a single thumb remains, at Strict.
    fx.clock.advance(1);
    EXPECT_EQ(thumbsShown(h.host().presentedList(fx.clock.now())), std::vector<double>{199});
  }
}

TEST_F(MainSwitchTest, ADisabledSwitchNeitherReportsNorTicks) {
  // Disabling is applied around the bench and has to reach the switch inside it.
  ui::View v = onPage(ui::View(Bench{&tapped}).disabled());
  ui::Harness h(v, f.options({360, 200}));
  h.tap(Query::label("Strict"));
  EXPECT_TRUE(tapped.empty());
  EXPECT_TRUE(f.haptics.played.empty());
  // The position can still be found by its label; it is marked as not enabled instead of being
  // removed.
  EXPECT_TRUE(h.get(Query::label("Strict")).element().hasTrait(ui::AccessibilityTrait::notEnabled));
}

TEST(MainSwitchGlide, ItsCurveHasTheSwitchsControlPoints) {
  // The first four numbers are the x and y of the curve's two control points, (0.4, 0) and (0.2,
  // 1), and the last is the duration in seconds.
  EXPECT_EQ(MVMainSwitch::glide(), ui::Animation::timingCurve(0.4, 0, 0.2, 1, 0.26));
}

}  // namespace
}  // namespace MarvaneDesign
