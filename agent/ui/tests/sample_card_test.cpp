// The composed sample card, checked frame by frame.

#include "agent/ui/samples/sample_card.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

using samples::kPressDown;
using samples::kPressUp;
using samples::kSnappy;
using samples::SampleCard;

// Builds the sample card in a 332 by 400 window and checks its frames, colours, motion and
// haptics, at rest and after input. Each test makes its own harness from the shared fixture, which
// records the haptics played, while the card's save action counts into a member here. That action
// holds a pointer to the test object, so a harness must not outlive the test that made it. The
// switch starts on, so a single tap on it leads to the off state.
class SampleCardTest : public ::testing::Test {
 protected:
  testkit::Fixture f;
  int saves = 0;
  Harness make(bool disabled = false, EnvironmentValues env = {}) {
    return Harness(SampleCard{[this] { ++saves; }, disabled}, f.options({332, 400}, env));
  }
};

// Title 10 characters of 10 points, 25 high; the row is as high as the 32-point switch;
// the button is 54 high plus a 4-point lip. Card: 16 + 25 + 12 + 32 + 12 + 58 + 16 = 171
// high, centred in 400: it starts at y 114.5.
TEST_F(SampleCardTest, LaysOutAsTheStylesAsk) {
  Harness h = make();
  EXPECT_EQ(h.get(Query::text("Protection")).frame(), Rect(16, 130.5, 100, 25));
  // Centred beside the switch, which starts at 114.5 + 16 + 25 + 12 = 167.5: 167.5 + (32 - 16.25)
  // / 2 = 175.375.
  EXPECT_EQ(h.get(Query::text("Block adult sites")).frame(), Rect(16, 175.375, 110.5, 16.25));
  EXPECT_EQ(h.get(Query::testId("track")).frame(), Rect(264, 167.5, 52, 32));
  // The thumb keeps 2 points from the track's edges: 264 + 52 - 28 - 2 = 286.
  EXPECT_EQ(h.get(Query::testId("thumb")).frame(),
            Rect(286, 169.5, 28, 28));  // on: at the trailing end
  EXPECT_EQ(h.get(Query::testId("face")).frame(), Rect(16, 211.5, 300, 54));
  // Laid out exactly behind the face and only drawn 4 points lower, which is why the two frames
  // are equal.
  EXPECT_EQ(h.get(Query::testId("lip")).frame(), Rect(16, 211.5, 300, 54));
  EXPECT_EQ(h.get(Query::testId("lip")).drawTransform(), Transform::translation(0, 4));
  EXPECT_EQ(h.get(Query::label("Save")).frame(), Rect(16, 211.5, 300, 58));
  // Centred in the 54-high face, not in the 58 of the whole button: 211.5 + (54 - 21.25) / 2 =
  // 227.875.
  EXPECT_EQ(h.get(Query::text("Save")).frame(), Rect(149, 227.875, 34, 21.25));

  EXPECT_EQ(h.get(Query::testId("face")).fillColor()->hex(), "#A08CF3");
  EXPECT_EQ(h.get(Query::testId("lip")).fillColor()->hex(), "#5957BC");
  EXPECT_EQ(h.get(Query::text("Save")).textColor()->hex(), "#1B1433");
  EXPECT_EQ(h.get(Query::text("Save")).font()->face, "Nunito-Black");
  EXPECT_EQ(h.get(Query::testId("track")).fillColor()->hex(), "#7DB82F");
}

TEST_F(SampleCardTest, PressMovesTheFaceOverTheLipWithOneTick) {
  Harness h = make();
  h.press(Query::text("Save"));
  // The face goes down by the same 4 points the lip is drawn at, so it covers the lip fully.
  EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), Transform::translation(0, 4));
  EXPECT_EQ(h.get(Query::text("Save")).drawTransform(), Transform::translation(0, 4));
  EXPECT_EQ(h.get(Query::label("Save")).frame().height, 58);  // the layout does not move
  EXPECT_EQ(f.haptics.played, std::vector<HapticFeedback>{HapticFeedback::selection});
  EXPECT_EQ(h.host().animations(), std::vector<Animation>{kPressDown});
  h.release(Query::text("Save"));
  EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), Transform{});
  EXPECT_EQ(h.host().animations(), std::vector<Animation>{kPressUp});
  // Still the one tick from the press; letting go adds none.
  EXPECT_EQ(f.haptics.played.size(), 1u);
  EXPECT_TRUE(h.tap(Query::label("Save")));
  // The press and release above and this tap add up to a single save.
  EXPECT_EQ(saves, 1);
}

TEST_F(SampleCardTest, ADisabledButtonHasNoLipAndDoesNotMove) {
  Harness h = make(true);
  EXPECT_FALSE(h.find(Query::testId("lip")));
  EXPECT_EQ(h.get(Query::testId("face")).fillColor()->hex(), "#E8E6F0");
  EXPECT_EQ(h.get(Query::text("Save")).textColor()->hex(), "#8E8A9C");
  // Without the lip the button gives up its 4 points of layout as well, 58 - 4 = 54.
  EXPECT_EQ(h.get(Query::label("Save")).frame().height, 54);
  h.press(Query::text("Save"));
  EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), Transform{});
  EXPECT_TRUE(f.haptics.played.empty());
  EXPECT_FALSE(h.tap(Query::label("Save")));
  EXPECT_EQ(saves, 0);
}

TEST_F(SampleCardTest, TappingTheLabelFlipsTheSwitchOnce) {
  Harness h = make();
  EXPECT_TRUE(h.tap(Query::text("Block adult sites")));
  // 264 + 2 = 266. Had the label and the switch both taken the tap, the thumb would be back at
  // 286.
  EXPECT_EQ(h.get(Query::testId("thumb")).frame().x, 266);  // off: at the leading end
  EXPECT_EQ(h.get(Query::testId("track")).fillColor()->hex(), "#E8E6F0");
  EXPECT_EQ(f.haptics.played, std::vector<HapticFeedback>{HapticFeedback::selection});
  EXPECT_EQ(h.host().animations(), std::vector<Animation>{kSnappy});
}

TEST_F(SampleCardTest, TheSwitchReadsAsAToggleAndNeverDrawsItsLabelTwice) {
  Harness h = make();
  const AccessibilityElement& el = h.get(Query::label("Block adult sites")).element();
  EXPECT_TRUE(el.hasTrait(AccessibilityTrait::toggle));
  EXPECT_EQ(el.value, "1");
  h.activate(Query::label("Block adult sites"));
  // The element is looked up again after the activation, so the value is the current one and not
  // the one read before.
  EXPECT_EQ(h.get(Query::label("Block adult sites")).element().value, "0");
  EXPECT_EQ(h.count(Query::text("Block adult sites")), 1u);  // the stand-in is not drawn
  std::size_t drawnTexts = 0;
  for (const auto& i : h.displayList()) drawnTexts += std::holds_alternative<TextItem>(i.content);
  // The title, the switch's label and the button's title, each drawn once.
  EXPECT_EQ(drawnTexts, 3u);
}

TEST_F(SampleCardTest, DarkAppearanceUsesTheDarkValues) {
  EnvironmentValues dark;
  dark.colorScheme = ColorScheme::dark;
  Harness h = make(false, dark);
  EXPECT_EQ(h.get(Query::testId("lip")).fillColor()->hex(), "#5640C2");
  // Turns the switch off, so the colour checked next is the dark track's off colour.
  h.tap(Query::text("Block adult sites"));
  EXPECT_EQ(h.get(Query::testId("track")).fillColor()->hex(), "#202023");
}

}  // namespace
