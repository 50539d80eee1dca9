// The lip button and its companions, laid out at the button sizes, per appearance, with
// their presses and ticks.

#include "agent/kit/design/controls/button_style.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/kit/design/controls/tests/on_page.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using ui::Rect;
using ui::Transform;

// Reads the colour of a stroke. Both the stroke and its solid colour are dereferenced unchecked,
// so use it only on views drawn with a plain coloured stroke.
std::string strokeHex(const ui::Found& found) {
  return ui::solidColor(found.stroke()->paint)->hex();
}

// The button at the top-left of a 300 × 400 page.
using MarvaneDesign::testing::onPage;

// GoogleTest builds a new fixture for each test, so taps and the recorded haptics start empty
// there. Loops inside one test share them, and their totals cover all rounds.
class ButtonStyleTest : public ::testing::Test {
 protected:
  ui::testkit::Fixture f;
  int taps = 0;

  // The action captures the fixture by pointer, so a harness showing this button must not outlive
  // the test. The style goes on before disabled, and the style is what draws the disabled look.
  ui::View button(MVButtonStyle style, std::string title = "Save", bool disabled = false) {
    return ui::Button(ui::Text(std::move(title)), [this] { ++taps; })
        .buttonStyle(style)
        .disabled(disabled);
  }
  // Lays the view out on the 300 × 400 page with the wanted appearance in its environment, which
  // is how one view can be checked in light and dark.
  ui::Harness make(ui::View v, ui::ColorScheme scheme = ui::ColorScheme::light) {
    ui::EnvironmentValues env;
    env.colorScheme = scheme;
    return ui::Harness(onPage(std::move(v)), f.options({300, 400}, env));
  }
};

// "Save" is 4 characters of 8.5 points at 17, 21.25 high; the face is 54 high and the
// lip band adds 4 below it.
TEST_F(ButtonStyleTest, ALargeFullWidthPrimaryStandsOnItsLip) {
  ui::Harness h = make(button(MVButtonStyle::primary()));
  // The button's own frame includes the band: 54 + 4 = 58.
  EXPECT_EQ(h.get(Query::label("Save")).frame(), Rect(0, 0, 300, 58));
  EXPECT_EQ(h.get(Query::testId("face")).frame(), Rect(0, 0, 300, 54));
  // The lip is laid out exactly behind the face and only drawn 4 points lower, so its frame alone
  // does not show the shift; the transform does.
  EXPECT_EQ(h.get(Query::testId("lip")).frame(), Rect(0, 0, 300, 54));
  EXPECT_EQ(h.get(Query::testId("lip")).drawTransform(), Transform::translation(0, 4));
  // Centred in the face and not in the whole button: (300 - 34) / 2 = 133 across and (54 - 21.25)
  // / 2 = 16.375 down. Centring in 58 would give 18.375.
  EXPECT_EQ(h.get(Query::text("Save")).frame(), Rect(133, 16.375, 34, 21.25));
  EXPECT_EQ(h.get(Query::text("Save")).font()->face, "Nunito-Black");
  EXPECT_EQ(h.get(Query::text("Save")).font()->size, 17);
  EXPECT_EQ(h.get(Query::text("Save")).font()->relativeTo, ui::TextStyle::headline);
  EXPECT_TRUE(h.get(Query::label("Save")).element().hasTrait(ui::AccessibilityTrait::button));
}

// The primary face and label keep their colours in both appearances and only the lip changes. The
// secondary button is read in dark, where its border colour is checked as well.
TEST_F(ButtonStyleTest, ColoursFollowTheAppearance) {
  struct Case {
    ui::ColorScheme scheme;
    const char *face, *lip, *label;
  };
  const Case cases[] = {{ui::ColorScheme::light, "#A08CF3", "#5957BC", "#1B1433"},
                        {ui::ColorScheme::dark, "#A08CF3", "#5640C2", "#1B1433"}};
  for (const auto& c : cases) {
    ui::Harness h = make(button(MVButtonStyle::primary()), c.scheme);
    EXPECT_EQ(h.get(Query::testId("face")).fillColor()->hex(), c.face);
    EXPECT_EQ(h.get(Query::testId("lip")).fillColor()->hex(), c.lip);
    EXPECT_EQ(h.get(Query::text("Save")).textColor()->hex(), c.label);
  }
  ui::Harness secondary = make(button(MVButtonStyle::secondary()), ui::ColorScheme::dark);
  EXPECT_EQ(secondary.get(Query::testId("face")).fillColor()->hex(), "#262529");
  EXPECT_EQ(strokeHex(secondary.get(Query::testId("border"))), "#37363C");
  EXPECT_EQ(secondary.get(Query::text("Save")).textColor()->hex(), "#C8BBFF");
}

// Variants with a lip reserve 4 points below the face; the outlined ones draw a border.
TEST_F(ButtonStyleTest, EveryVariantDrawsItsLipAndBorder) {
  // Expectations come from the variant's own colour table: an optional lip or border that is
  // absent there must be absent from the drawing. A new variant is covered once it is in
  // kAllButtonVariants.
  for (auto variant : kAllButtonVariants) {
    const MVButtonColors c = colors(variant);
    ui::Harness h = make(button(mv(variant, MVButtonStyle::Size::large, true)));
    // Names the variant by its number when a check in this round fails.
    SCOPED_TRACE(static_cast<int>(variant));
    EXPECT_EQ(h.get(Query::label("Save")).frame().height, c.lip ? 58 : 54);
    EXPECT_EQ(h.find(Query::testId("lip")).has_value(), c.lip.has_value());
    EXPECT_EQ(h.find(Query::testId("border")).has_value(), c.border.has_value());
  }
}

// The test font gives a character half its point size, so "Go" at 17 is 2 × 8.5 = 17 wide, and 20
// points of padding on both sides make 57. The small size has 14 on each side: 14 + 28 = 42.
TEST_F(ButtonStyleTest, SizesSetHeightPaddingAndFont) {
  struct Case {
    MVButtonStyle::Size size;
    double height, fontSize, width;  // width: "Go" plus the padding on both sides
  };
  const Case cases[] = {{MVButtonStyle::Size::large, 54, 17, 17 + 40},
                        {MVButtonStyle::Size::medium, 46, 16, 16 + 40},
                        {MVButtonStyle::Size::small, 38, 14, 14 + 28}};
  for (const auto& c : cases) {
    // With false as the last argument the button hugs its label; with true, as in the variants
    // test, it takes the full width.
    ui::Harness h = make(button(mv(MVButtonVariant::quiet, c.size, false), "Go"));
    EXPECT_EQ(h.get(Query::label("Go")).frame(), Rect(0, 0, c.width, c.height));
    EXPECT_EQ(h.get(Query::text("Go")).font()->size, c.fontSize);
  }
  // Corner radii do not show in a frame, so they are read from the metrics directly.
  EXPECT_EQ(MVButtonStyle::metrics(MVButtonStyle::Size::small).radius, 12);
  EXPECT_EQ(MVButtonStyle::metrics(MVButtonStyle::Size::medium).radius, 16);
}

// Follows one press and release. Face and label move down together by the lip's 4 points while the
// lip stays put, so the face covers it. This is done by drawing transforms alone.
TEST_F(ButtonStyleTest, PressMovesTheFaceOverTheLipWithOneTick) {
  ui::Harness h = make(button(MVButtonStyle::primary()));
  h.press(Query::text("Save"));
  EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), Transform::translation(0, 4));
  EXPECT_EQ(h.get(Query::text("Save")).drawTransform(), Transform::translation(0, 4));
  EXPECT_EQ(h.get(Query::testId("lip")).drawTransform(), Transform::translation(0, 4));
  // Layout is untouched by the press, so nothing around the button would jump.
  EXPECT_EQ(h.get(Query::label("Save")).frame().height, 58);
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
  // The list holds just the animation of the latest change: 0.09 for going down here, and 0.13 for
  // coming up after the release.
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{ui::Animation::easeOut(0.09)});
  h.release(Query::text("Save"));
  EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), Transform{});
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{ui::Animation::easeOut(0.13)});
  // Haptics do accumulate, so a size still at 1 shows that letting go adds no tick.
  EXPECT_EQ(f.haptics.played.size(), 1u);
  EXPECT_TRUE(h.tap(Query::label("Save")));
  // The count is 1 after the tap, so the separate press and release above did not run the action.
  EXPECT_EQ(taps, 1);
}

// Without a lip there is nothing to sink onto: the height stays 54 and the label keeps the
// identity transform. The tick does not depend on the movement.
TEST_F(ButtonStyleTest, AFlatVariantDoesNotMoveButStillTicks) {
  ui::Harness h = make(button(MVButtonStyle::ghost()));
  EXPECT_EQ(h.get(Query::label("Save")).frame().height, 54);
  EXPECT_EQ(h.get(Query::testId("face")).fillColor()->alpha, 0);
  h.press(Query::text("Save"));
  EXPECT_EQ(h.get(Query::text("Save")).drawTransform(), Transform{});
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
}

// Uses the secondary variant because it has a border when enabled, so the missing border here is
// the work of the disabled state. Lip, border and press movement all go, and the height falls to
// the bare face.
TEST_F(ButtonStyleTest, ADisabledButtonIsFlatGreyStillAndSilent) {
  for (auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h = make(button(MVButtonStyle::secondary(), "Save", true), scheme);
    const bool dark = scheme == ui::ColorScheme::dark;
    EXPECT_FALSE(h.find(Query::testId("lip")));
    EXPECT_FALSE(h.find(Query::testId("border")));
    EXPECT_EQ(h.get(Query::testId("face")).fillColor()->hex(), dark ? "#202023" : "#E8E6F0");
    EXPECT_EQ(h.get(Query::text("Save")).textColor()->hex(), dark ? "#6E6B78" : "#8E8A9C");
    EXPECT_EQ(h.get(Query::label("Save")).frame().height, 54);
    h.press(Query::text("Save"));
    EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), Transform{});
    EXPECT_FALSE(h.tap(Query::label("Save")));
  }
  // Checked after the loop, so it covers the presses and taps of both appearances.
  EXPECT_TRUE(f.haptics.played.empty());
  EXPECT_EQ(taps, 0);
}

// 80 characters of 8.5 points need three lines in 260 points; two are shown.
TEST_F(ButtonStyleTest, ALongLabelIsCutToTwoLines) {
  // The 260 points come from the page's 300 less the large size's 20 of padding on each side. The
  // text is 80 × 8.5 = 680 points long, more than two lines' 520.
  const std::string title =
      "Keep going and lock the settings for me until the morning comes round once again";
  ui::Harness h = make(button(MVButtonStyle::primary(), title));
  // The query still matches the whole title; only the lines shown are shortened.
  const auto lines = h.get(Query::text(title)).linesShown();
  ASSERT_EQ(lines.size(), 2u);
  // The ellipsis is three bytes in UTF-8, so the last three bytes of the line are compared. The
  // size check before this guarantees that there is a last line.
  EXPECT_EQ(lines.back().substr(lines.back().size() - 3), "\u2026");
}

// This style answers a press by fading to 0.6 instead of moving. The haptics are read after the
// release, so the single tick covers the whole gesture.
TEST_F(ButtonStyleTest, IconStyleFadesWhilePressedAndTicksOnce) {
  ui::Harness h = make(ui::Button(ui::Text("X"), [] {}).buttonStyle(MVIconButtonStyle{}));
  EXPECT_EQ(h.get(Query::text("X")).opacity(), 1);
  h.press(Query::text("X"));
  EXPECT_DOUBLE_EQ(h.get(Query::text("X")).opacity(), 0.6);
  h.release(Query::text("X"));
  EXPECT_EQ(h.get(Query::text("X")).opacity(), 1);
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
}

// Compares the same button idle and busy. The text stays in the layout at opacity 0, which keeps
// the frame equal and lets the button still be found as "Save" while the spinner is drawn.
TEST_F(ButtonStyleTest, ABusyLabelKeepsTheButtonsSizeAndSpinsInTheLabelColour) {
  auto make_busy = [&](bool busy) {
    return make(ui::Button(MVBusyLabel(busy, ui::Text("Save")), [] {
                }).buttonStyle(mv(MVButtonVariant::secondary, MVButtonStyle::Size::medium, false)));
  };
  ui::Harness idle = make_busy(false);
  ui::Harness busy = make_busy(true);
  EXPECT_FALSE(idle.find(Query::testId("spinner")));
  EXPECT_EQ(busy.get(Query::label("Save")).frame(), idle.get(Query::label("Save")).frame());
  EXPECT_EQ(busy.get(Query::text("Save")).opacity(), 0);
  EXPECT_EQ(strokeHex(busy.get(Query::testId("spinner"))), "#5640C2");
  // Showing the label busy from the start records no animation on the host.
  EXPECT_EQ(busy.host().animations(), std::vector<ui::Animation>{});
}

// Dimming does two things at once: it draws at 0.4 and stops the action. With false the wrapper
// must let the tap through, which the second harness checks.
TEST_F(ButtonStyleTest, ADimmedControlIsFaintAndIgnoresClicks) {
  ui::Harness h = make(mvDimmed(button(MVButtonStyle::primary()), true));
  EXPECT_DOUBLE_EQ(h.get(Query::testId("face")).opacity(), 0.4);
  EXPECT_FALSE(h.tap(Query::label("Save")));
  EXPECT_EQ(taps, 0);
  ui::Harness bright = make(mvDimmed(button(MVButtonStyle::primary()), false));
  EXPECT_TRUE(bright.tap(Query::label("Save")));
}

// Black on white turns into white on black with the scheme. There is no lip, so the height is 54,
// and a press fades the face to 0.8 where the other styles move or tick.
TEST_F(ButtonStyleTest, AppleStyleInvertsWithTheScheme) {
  for (auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h =
        make(ui::Button(ui::Text("Continue"), [] {}).buttonStyle(MVAppleButtonStyle{}), scheme);
    const bool dark = scheme == ui::ColorScheme::dark;
    EXPECT_EQ(h.get(Query::label("Continue")).frame(), Rect(0, 0, 300, 54));
    EXPECT_EQ(h.get(Query::testId("face")).fillColor()->hex(), dark ? "#FFFFFF" : "#000000");
    EXPECT_EQ(h.get(Query::text("Continue")).textColor()->hex(), dark ? "#000000" : "#FFFFFF");
    h.press(Query::text("Continue"));
    EXPECT_DOUBLE_EQ(h.get(Query::testId("face")).opacity(), 0.8);
  }
  // No haptic in either round, although both pressed the button.
  EXPECT_TRUE(f.haptics.played.empty());
}

}  // namespace
}  // namespace MarvaneDesign
