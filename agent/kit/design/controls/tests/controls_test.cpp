// The switch, progress bar, pills, cards and icon tiles at their sizes, per appearance.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/pill.hpp"
#include "agent/kit/design/controls/progress_bar.hpp"
#include "agent/kit/design/controls/switch.hpp"
#include "agent/kit/design/controls/tests/on_page.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using ui::Rect;

using MarvaneDesign::testing::onPage;

// Reads a solid fill, dereferenced unchecked. The gradient of the wash card is read through fill()
// instead.
std::string fillHex(const ui::Found& found) { return found.fillColor()->hex(); }
// The same for strokes: the view must have one, painted in a solid colour.
std::string controlsStrokeHex(const ui::Found& found) {
  return ui::solidColor(found.stroke()->paint)->hex();
}

// Each test gets a new fixture and so an empty haptics record; several harnesses made in one test
// share it.
class ControlsTest : public ::testing::Test {
 protected:
  ui::testkit::Fixture f;
  // Puts the view on a page, 300 × 400 unless told otherwise, and passes the appearance in through
  // the environment, so the controls resolve their own colours.
  ui::Harness make(ui::View v, ui::ColorScheme scheme = ui::ColorScheme::light,
                   ui::Size size = {300, 400}) {
    ui::EnvironmentValues env;
    env.colorScheme = scheme;
    return ui::Harness(onPage(std::move(v)), f.options(size, env));
  }
};

// A switch bound to state of its own, and a button that changes that state from outside.
struct SwitchBench {
  std::function<ui::View(ui::Binding<bool>)> control;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kOn{"on"};
    auto on = ctx.state(kOn, false);
    return ui::VStack(
        {control(on.binding()), ui::Button(ui::Text("Flip"), [on] { on.set(!on.get()); })});
  }
};

// The 28-point thumb keeps 2 points from the track's edge. Off it stands at x 2, on at 52 - 28 - 2
// = 22. The track's off colour depends on the appearance, its on colour does not.
TEST_F(ControlsTest, TheSwitchShowsItsValueByThumbAndTrack) {
  for (auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h = make(
        SwitchBench{[](ui::Binding<bool> on) { return MVSwitch("Daily reminder", on); }}, scheme);
    EXPECT_EQ(h.get(Query::testId("track")).frame(), Rect(0, 0, 52, 32));
    EXPECT_EQ(h.get(Query::testId("thumb")).frame(), Rect(2, 2, 28, 28));
    EXPECT_EQ(fillHex(h.get(Query::testId("track"))),
              scheme == ui::ColorScheme::dark ? "#202023" : "#E8E6F0");
    EXPECT_TRUE(h.tap(Query::testId("track")));
    EXPECT_EQ(h.get(Query::testId("thumb")).frame(), Rect(22, 2, 28, 28));
    EXPECT_EQ(fillHex(h.get(Query::testId("track"))), "#7DB82F");
  }
}

// The first change comes from a tap on the control, the second from the button beside it. Both
// must spring and tick alike, so the feedback has to follow the value and not the gesture.
TEST_F(ControlsTest, TheSwitchTicksAndSpringsOnEveryChangeAlsoFromOutside) {
  ui::Harness h =
      make(SwitchBench{[](ui::Binding<bool> on) { return MVSwitch("Daily reminder", on); }});
  h.tap(Query::testId("track"));
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{MVMotion::snappy});
  h.tap(Query::label("Flip"));
  EXPECT_EQ(h.get(Query::testId("thumb")).frame(), Rect(2, 2, 28, 28));
  // The list holds the latest change's animation only, so one entry here belongs to the flip.
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{MVMotion::snappy});
  // Haptics add up over the test: one tick for each of the two changes.
  EXPECT_EQ(f.haptics.played, (std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection,
                                                               ui::HapticFeedback::selection}));
}

// The label exists for assistive technologies alone, so it is found as a label and not as text.
// The value is spoken as "0" or "1".
TEST_F(ControlsTest, TheSwitchSpeaksItsLabelButDrawsNoText) {
  ui::Harness h =
      make(SwitchBench{[](ui::Binding<bool> on) { return MVSwitch("Daily reminder", on); }});
  const ui::AccessibilityElement& element = h.get(Query::label("Daily reminder")).element();
  EXPECT_TRUE(element.hasTrait(ui::AccessibilityTrait::toggle));
  EXPECT_EQ(element.value, "0");
  EXPECT_FALSE(h.find(Query::text("Daily reminder")));
  // Activates the element by its label, without aiming at the track. The value is then looked up
  // afresh, not read from the element fetched before the change.
  h.activate(Query::label("Daily reminder"));
  EXPECT_EQ(h.get(Query::label("Daily reminder")).element().value, "1");
  EXPECT_EQ(h.get(Query::testId("thumb")).frame(), Rect(22, 2, 28, 28));
}

// The words and the switch share one row, with the track at the far end: 300 - 52 = 248. A tap on
// the words must flip the value once; a second flip would put it back to "0" and add a second
// tick.
TEST_F(ControlsTest, TheToggleRowFlipsOnceWhereverItIsTapped) {
  ui::Harness h = make(SwitchBench{[](ui::Binding<bool> on) {
    return ui::Toggle(ui::Text("Block adult sites"), on).toggleStyle(MVToggleStyle{});
  }});
  EXPECT_EQ(h.get(Query::testId("track")).frame().x, 300 - 52);
  EXPECT_TRUE(h.tap(Query::text("Block adult sites")));
  // The thumb's place when on: 248 + 22 = 270.
  EXPECT_EQ(h.get(Query::testId("thumb")).frame().x, 300 - 30);
  EXPECT_EQ(h.get(Query::label("Block adult sites")).element().value, "1");
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
}

// Values outside 0 to 1 are clamped, so 1.7 fills the bar and -0.2 counts as zero, which draws no
// fill at all. A tiny value is widened to the bar's height: 0.001 of 300 is 0.3 points, drawn as 8
// so that the rounded ends form a circle. The spoken value is not widened with it and stays "0%".
TEST_F(ControlsTest, TheProgressBarClampsItsValueAndShowsAtLeastACircle) {
  struct Case {
    double value;
    std::optional<double> fillWidth;  // none: no fill drawn
    const char* spoken;
  };
  const Case cases[] = {
      {1.7, 300, "100%"}, {-0.2, std::nullopt, "0%"}, {0, std::nullopt, "0%"},
      {0.001, 8, "0%"},   {0.5, 150, "50%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // The language is set because the spoken percentage is text, and the expected strings are the
    // English ones.
    ui::Harness h = make(ui::View(MVProgressBar(c.value, MVColor::leaf, 8))
                             .accessibilityLabel("Goal")
                             .environment<appLanguage>("en"));
    EXPECT_EQ(h.get(Query::testId("progress-track")).frame(), Rect(0, 0, 300, 8));
    auto fill = h.find(Query::testId("progress-fill"));
    // Stops the test on a mismatch, so below a drawn fill comes with an expected width to
    // dereference.
    ASSERT_EQ(fill.has_value(), c.fillWidth.has_value());
    if (fill) {
      EXPECT_EQ(fill->frame(), Rect(0, 0, *c.fillWidth, 8));
      EXPECT_EQ(fillHex(*fill), "#7DB82F");
    }
    EXPECT_EQ(h.get(Query::label("Goal")).element().value, c.spoken);
  }
  // The clamping happens when the bar is made, so the stored value is already 1.
  EXPECT_EQ(MVProgressBar(2, MVColor::leaf, 10).value, 1);
}

TEST_F(ControlsTest, TheProgressBarTrackFollowsTheAppearance) {
  ui::Harness h = make(MVProgressBar(0.3, MVColor::leaf, 10), ui::ColorScheme::dark);
  EXPECT_EQ(fillHex(h.get(Query::testId("progress-track"))), "#202023");
}

// "Strict" is 6 characters: 39 points at 13, 45 at 15.
TEST_F(ControlsTest, PillsTakeTheirTextPlusPaddingAndAFixedHeight) {
  // The regular pill adds 10 points on each side, 39 + 20 = 59, and the large one 12, 45 + 24 =
  // 69. The heights of 26 and 36 are fixed and do not come from the text.
  struct Case {
    MVPill::Size size;
    Rect frame;
  };
  const Case cases[] = {{MVPill::Size::regular, Rect(0, 0, 59, 26)},
                        {MVPill::Size::large, Rect(0, 0, 69, 36)}};
  for (const auto& c : cases) {
    // Two hues per size, since colour must not affect the size.
    for (auto hue : {MVPill::Hue::brand, MVPill::Hue::neutral}) {
      ui::Harness h = make(MVPill{.text = "Strict", .hue = hue, .size = c.size});
      EXPECT_EQ(h.get(Query::testId("pill")).frame(), c.frame);
    }
  }
}

// Night is the hue listed in both appearances with the same colours. None of the hues listed here
// draws a border; that is left to the outline pill.
TEST_F(ControlsTest, PillColoursPerHueAndAppearance) {
  struct Case {
    MVPill::Hue hue;
    ui::ColorScheme scheme;
    const char *fill, *text;
  };
  const Case cases[] = {
      {MVPill::Hue::brand, ui::ColorScheme::light, "#E7E1FD", "#5640C2"},
      {MVPill::Hue::brand, ui::ColorScheme::dark, "#302A4B", "#C8BBFF"},
      {MVPill::Hue::leaf, ui::ColorScheme::light, "#E4F4C8", "#3F6B0E"},
      {MVPill::Hue::sun, ui::ColorScheme::dark, "#3A3020", "#FFDC7A"},
      {MVPill::Hue::sky, ui::ColorScheme::light, "#DBF0FF", "#0B6AA8"},
      {MVPill::Hue::coral, ui::ColorScheme::dark, "#3D1F2C", "#FFA3A6"},
      {MVPill::Hue::neutral, ui::ColorScheme::light, "#E8E6F0", "#3E3B4A"},
      {MVPill::Hue::night, ui::ColorScheme::light, "#1B1540", "#FFD76A"},
      {MVPill::Hue::night, ui::ColorScheme::dark, "#1B1540", "#FFD76A"},
  };
  for (const auto& c : cases) {
    ui::Harness h = make(MVPill{.text = "On", .hue = c.hue}, c.scheme);
    EXPECT_EQ(fillHex(h.get(Query::testId("pill"))), c.fill) << static_cast<int>(c.hue);
    EXPECT_EQ(h.get(Query::text("On")).textColor()->hex(), c.text) << static_cast<int>(c.hue);
    EXPECT_FALSE(h.find(Query::testId("pill-border")));
  }
}

// The fill is fully transparent but still there, so the pill can be measured as usual.
TEST_F(ControlsTest, AnOutlinePillIsClearWithABorderInside) {
  ui::Harness h = make(MVPill{.text = "Weekdays", .hue = MVPill::Hue::outline});
  EXPECT_EQ(h.get(Query::testId("pill")).fillColor()->alpha, 0);
  EXPECT_EQ(controlsStrokeHex(h.get(Query::testId("pill-border"))), "#DBD8E6");
  EXPECT_EQ(h.get(Query::testId("pill-border")).stroke()->style.lineWidth, 2);
  EXPECT_EQ(h.get(Query::text("Weekdays")).textColor()->hex(), "#3E3B4A");
  // Equal frames: the 2-point border does not make the pill larger than a filled one.
  EXPECT_EQ(h.get(Query::testId("pill-border")).frame(), h.get(Query::testId("pill")).frame());
}

// Compares a plain pill with one that has both extras. The text starts after the 10-point padding;
// with a symbol it must start beyond 10 + 6, as the symbol's own width comes on top.
TEST_F(ControlsTest, ASymbolAndChevronSitSixPointsFromTheText) {
  ui::Harness plain = make(MVPill{.text = "Strict"});
  ui::Harness full = make(MVPill{.text = "Strict", .systemImage = "lock.fill", .disclosure = true});
  const Rect a = plain.get(Query::text("Strict")).frame();
  const Rect b = full.get(Query::text("Strict")).frame();
  EXPECT_EQ(a.x, 10);
  EXPECT_GT(b.x, 10 + 6);
  // The same at the other end: the pill reaches more than 6 points past the text, leaving room for
  // the chevron. These are bounds and not exact values, so the symbols' widths are not fixed by
  // the test.
  EXPECT_GT(full.get(Query::testId("pill")).frame().width, b.x + b.width + 6);
}

// The content is 100 × 40, padded 16 on every side.
TEST_F(ControlsTest, CardsTakeTheFullWidthAndStandOnTheirLip) {
  // The face is 16 + 40 + 16 = 72 high for all four looks. Looks with a border also have a lip,
  // which adds 4 and makes 76, so one flag stands for both. The width is the page's 300, not the
  // content's 100.
  struct Case {
    MVCard::Look look;
    double height;
    bool border;
  };
  const Case cases[] = {{MVCard::Look::standard, 76, true},
                        {MVCard::Look::selected, 76, true},
                        {MVCard::Look::flat, 72, false},
                        {MVCard::Look::wash, 72, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.look));
    ui::Harness h =
        make(ui::View(MVCard{.look = c.look,
                             .radius = 24,
                             .padding = 16,
                             .content = ui::View(ui::Color::hex(0xFF0000)).frame(100, 40)})
                 .accessibilityIdentifier("card"));
    EXPECT_EQ(h.get(Query::testId("card")).frame(), Rect(0, 0, 300, c.height));
    EXPECT_EQ(h.get(Query::testId("card-face")).frame(), Rect(0, 0, 300, 72));
    EXPECT_EQ(h.find(Query::testId("card-border")).has_value(), c.border);
    EXPECT_EQ(h.find(Query::testId("card-lip")).has_value(), c.border);
  }
}

// On a standard card the border and lip share one colour; on a selected card they differ, and only
// the lip and face change with the appearance. Flat and wash are left out because they have
// neither border nor lip to read.
TEST_F(ControlsTest, CardColoursPerLookAndAppearance) {
  struct Case {
    MVCard::Look look;
    ui::ColorScheme scheme;
    const char *face, *border, *lip;
  };
  const Case cases[] = {
      {MVCard::Look::standard, ui::ColorScheme::light, "#FCFCFE", "#DBD8E6", "#DBD8E6"},
      {MVCard::Look::standard, ui::ColorScheme::dark, "#262529", "#37363C", "#37363C"},
      {MVCard::Look::selected, ui::ColorScheme::light, "#E7E1FD", "#A08CF3", "#5957BC"},
      {MVCard::Look::selected, ui::ColorScheme::dark, "#302A4B", "#A08CF3", "#5640C2"},
  };
  for (const auto& c : cases) {
    ui::Harness h = make(MVCard{.look = c.look, .content = ui::Text("Hi")}, c.scheme);
    EXPECT_EQ(fillHex(h.get(Query::testId("card-face"))), c.face);
    EXPECT_EQ(controlsStrokeHex(h.get(Query::testId("card-border"))), c.border);
    EXPECT_EQ(fillHex(h.get(Query::testId("card-lip"))), c.lip);
    // As with the lip button, the lip is moved down when drawn, not in the layout.
    EXPECT_EQ(h.get(Query::testId("card-lip")).drawTransform(), ui::Transform::translation(0, 4));
  }
}

TEST_F(ControlsTest, AWashCardRunsFromWash2ToTheSurface) {
  ui::Harness h = make(MVCard{.look = MVCard::Look::wash, .content = ui::Text("Hi")});
  const auto paint = h.get(Query::testId("card-face")).fill();
  // Must stop the test on failure: the next line dereferences the paint, and std::get throws if it
  // is not a linear gradient.
  ASSERT_TRUE(paint && std::holds_alternative<ui::ResolvedLinear>(*paint));
  const auto& gradient = std::get<ui::ResolvedLinear>(*paint);
  EXPECT_EQ(gradient.stops.front().color.hex(), "#EEEBF9");
  EXPECT_EQ(gradient.stops.back().color.hex(), "#FCFCFE");
}

// Each look has its own size, 40, 44 or 56 points, and the hue sets the fill.
TEST_F(ControlsTest, IconTilesPerLookAreHiddenFromAssistiveTechnologies) {
  struct Case {
    MVIconTile::Look look;
    MVIconTile::Hue hue;
    double side;
    const char* fill;
  };
  const Case cases[] = {{MVIconTile::Look::tint, MVIconTile::Hue::brand, 40, "#E7E1FD"},
                        {MVIconTile::Look::solid, MVIconTile::Hue::leaf, 44, "#7DB82F"},
                        {MVIconTile::Look::badge, MVIconTile::Hue::night, 56, "#251D57"}};
  for (const auto& c : cases) {
    // The text beside the tile gives the accessibility tree one element to hold.
    ui::Harness h = make(ui::HStack(
        {ui::View(MVIconTile{"moon.fill", c.hue, c.look}).accessibilityIdentifier("tile"),
         ui::Text("Sleep")}));
    EXPECT_EQ(h.get(Query::testId("tile")).frame().width, c.side);
    EXPECT_EQ(h.get(Query::testId("tile")).fillColor()->hex(), c.fill);
    // The single child is "Sleep"; a tile that was not hidden would make it two.
    EXPECT_EQ(h.accessibilityTree().children.size(), 1u);
  }
}

// The divider sets only its height and stretches over the page's 300 points.
TEST_F(ControlsTest, TheRowDividerIsTwoPointsOfTheDividerColour) {
  ui::Harness h =
      make(ui::View(MVRowDivider()).accessibilityIdentifier("divider"), ui::ColorScheme::dark);
  EXPECT_EQ(h.get(Query::testId("divider")).frame(), Rect(0, 0, 300, 2));
  EXPECT_EQ(fillHex(h.get(Query::testId("divider"))), "#2E2D32");
}

}  // namespace
}  // namespace MarvaneDesign
