// The key form of a course tone, and the card press: its width, its lip, its press and tick.

#include "agent/kit/design/content/card_press.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/content/learn_key.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using ui::Rect;
using ui::Transform;

// Blanks around the key are cut and its letters are matched in either case, so " SUN\t" gives sun.
// A line break stays part of the key, so "sun\n" matches no tone and ends in sky, as do unknown,
// empty and missing keys.
TEST(LearnToneOfKey, TrimsBlanksButNotLineBreaks) {
  struct Case {
    std::optional<std::string> key;
    MVLearnTone tone;
  };
  const Case cases[] = {
      {" SUN\t", MVLearnTone::sun}, {"sun\n", MVLearnTone::sky},      {"Sun", MVLearnTone::sun},
      {"", MVLearnTone::sky},       {std::nullopt, MVLearnTone::sky}, {"night", MVLearnTone::night},
      {"ink ", MVLearnTone::ink},   {"forest", MVLearnTone::sky},
  };
  for (const auto& c : cases) EXPECT_EQ(learnToneOfKey(c.key), c.tone) << c.key.value_or("(none)");
  // The raw value itself stays case-sensitive.
  EXPECT_EQ(platform::fromRawValue<MVLearnTone>("Sun"), std::nullopt);
}

// The card's action captures this fixture and counts into taps, so a harness must not outlive the
// fixture; each test keeps its own as a local.
struct CardPressTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int taps = 0;

  // The label fixes only its height, at 60, and leaves the width open, so a face as wide as the
  // window can only come from the style.
  ui::View card(MVCardPress style) {
    return ui::Button(ui::Text("Course").frame(std::nullopt, 60), [this] { ++taps; })
        .buttonStyle(style)
        .accessibilityIdentifier("card");
  }
};

TEST_F(CardPressTest, TheCardSpansTheWidthOnItsLipWithRoomBelow) {
  for (const double width : {320.0, 200.0}) {
    ui::Harness h = f.show(card({}), {.size = {width, 300}});
    // The card is 64 high because the 60 of the label is followed by 4 of room for the lip; the
    // face below it stays at 60.
    EXPECT_EQ(h.get(Query::testId("card")).frame(), (Rect{0, 0, width, 64}));
    EXPECT_EQ(h.get(Query::testId("face")).frame(), (Rect{0, 0, width, 60}));
    EXPECT_EQ(h.get(Query::testId("lip")).drawTransform(), Transform::translation(0, 4));
    // The words keep to the leading edge.
    EXPECT_EQ(h.get(Query::text("Course")).frame().x, 0);
  }
}

TEST_F(CardPressTest, FaceLipAndBorderTakeTheSurfaceAndLineTokens) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h = f.show(card({}), {.size = {300, 200}, .appearance = scheme});
    // Colours are compared as resolved hex values, since a token gives its colour only for a given
    // scheme.
    EXPECT_EQ(h.get(Query::testId("face")).fillColor()->hex(),
              MVColor::surface.resolve(scheme).hex());
    EXPECT_EQ(h.get(Query::testId("lip")).fillColor()->hex(), MVColor::line.resolve(scheme).hex());
    EXPECT_EQ(h.get(Query::testId("border")).stroke()->style.lineWidth, 2);
  }
}

TEST_F(CardPressTest, APressSinksTheCardEasesAndTicksOnlyAsItBegins) {
  ui::Harness h = f.show(card({.radius = 20}), {.size = {300, 200}});
  // The press is held until the release below, so the checks in between see the pressed state.
  h.press(Query::text("Course"));
  EXPECT_EQ(h.get(Query::text("Course")).drawTransform(), Transform::translation(0, 4));
  // Words and face sink by the same 4 points that the lip is shifted by, so the pressed face lands
  // exactly on the lip.
  EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), Transform::translation(0, 4));
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{ui::Animation::easeOut(0.09)});
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
  h.release(Query::text("Course"));
  EXPECT_EQ(h.get(Query::text("Course")).drawTransform(), Transform{});
  // The expected list again has one entry, the slower ease of the release, and no longer the 0.09
  // ease of the press.
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{ui::Animation::easeOut(0.13)});
  // The count is still one, which proves that letting go adds no second tick.
  EXPECT_EQ(f.haptics.played.size(), 1u);
  EXPECT_TRUE(h.tap(Query::testId("card")));
  // The count runs from the start of the test, so the expected 1 covers the held press above as
  // well as this tap.
  EXPECT_EQ(taps, 1);
}

TEST_F(CardPressTest, TheWholeRoundedCardTakesThePressNotOnlyItsWords) {
  ui::Harness h = f.show(card({}), {.size = {300, 200}});
  // This pins the default radius, which the press test replaces with 20.
  EXPECT_EQ(MVCardPress{}.radius, 24);
  // The face's middle lies far to the trailing side of the words, inside the card.
  EXPECT_TRUE(h.tap(Query::testId("face")));
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace MarvaneDesign
