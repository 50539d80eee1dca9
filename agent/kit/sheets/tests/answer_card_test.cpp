// The answer card: its two chromes' frames and colours, what a pick plays for each look and
// under reduce motion, the invitation, and what assistive technologies read.

#include "agent/kit/sheets/answer_card.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/sheets/tests/page.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using testing::scheme;
using testing::topLeft;
using ui::Query;
using ui::Rect;

// A card whose selection lives in the test, as a screen's would.
struct Question {
  MVAnswerCard card;
  // The pick lives in state seeded from the card's own flag, so a test can start with a selected
  // card. A tap sets the state first and then calls the test's action, and the next build hands
  // the card `selected` as true.
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kPicked{"picked"};
    auto picked = ctx.state(kPicked, card.selected);
    // `card` stays the starting description, so the live flag and the wrapped action go on a copy.
    MVAnswerCard c = card;
    c.selected = picked.get();
    auto act = card.action;
    c.action = [picked, act] {
      // The state goes from false to true and never back. A tap on a selected card writes true
      // again, so the card sees no new pick to play for.
      picked.set(true);
      if (act) act();
    };
    // The width is fixed and the height is left to the card, so a frame's height below is the
    // card's own choice.
    return ui::View(c).frame(300, std::nullopt);
  }
};

class AnswerCardTest : public ::testing::Test {
 protected:
  // One fixture serves every harness a test makes, so the clock and the recorded haptics run on
  // from one card to the next.
  ui::testkit::Fixture f;
  int taps = 0;
  MVAnswerCard card(MVAnswerCard::Look look, MVAnswerCard::Chrome chrome, bool selected = false) {
    return {.title = "Clean day",
            .icon = MVChallengeIcon::leaf,
            .look = look,
            .selected = selected,
            .chrome = chrome,
            .action = [this] { ++taps; }};
  }
  ui::Harness make(MVAnswerCard c, ui::EnvironmentValues env = {}) {
    return ui::Harness(topLeft(Question{std::move(c)}), f.options({320, 300}, env));
  }
  // The clock moves when told to, and the update after it lets the card act on the new time.
  void wait(ui::Harness& h, double seconds) {
    f.clock.advance(seconds);
    h.update();
  }
};

TEST_F(AnswerCardTest, TheFlatCardIsAWideRowWithItsBadgeInTheCorner) {
  ui::Harness h = make(card(MVAnswerCard::Look::clean, MVAnswerCard::Chrome::flat));
  EXPECT_EQ(h.get(Query::testId("card-face")).frame(), Rect(0, 0, 300, 92));
  // The disc is centred in the height, (92 - 46) / 2 = 23. The ring keeps 12 points from the top
  // and from the right edge, 264 + 24 + 12 = 300.
  EXPECT_EQ(h.get(Query::testId("disc")).frame(), Rect(18, 23, 46, 46));
  EXPECT_EQ(h.get(Query::testId("ring")).frame(), Rect(264, 12, 24, 24));
  EXPECT_EQ(h.get(Query::text("Clean day")).font()->size, 16.5);
  EXPECT_EQ(h.get(Query::testId("disc")).fillColor()->hex(), "#E4F4C8");
  EXPECT_EQ(h.get(Query::testId("card-rim")).stroke()->style.lineWidth, 1.5);
}

TEST_F(AnswerCardTest, TheLippedCardStandsOnItsLipInTheSelectedColours) {
  ui::Harness h = make(card(MVAnswerCard::Look::slip, MVAnswerCard::Chrome::lipped, true),
                       scheme(ui::ColorScheme::dark));
  EXPECT_EQ(h.get(Query::testId("disc")).frame().width, 56);
  EXPECT_EQ(h.get(Query::testId("disc")).fillColor()->hex(), "#A08CF3");
  EXPECT_EQ(h.get(Query::testId("lip")).fillColor()->hex(), "#5957BC");
  EXPECT_EQ(h.get(Query::testId("face")).fillColor()->hex(), "#2A273A");
  // The lip's 4 points come from a drawing transform, so they do not show in its layout frame.
  EXPECT_EQ(h.get(Query::testId("lip")).drawTransform(), ui::Transform::translation(0, 4));
  EXPECT_EQ(h.get(Query::text("Clean day")).textColor()->hex(), "#C8BBFF");
  EXPECT_TRUE(h.find(Query::testId("check")).has_value());
}

TEST_F(AnswerCardTest, PickingACleanAnswerBurstsAndTicksOnce) {
  ui::Harness h = make(card(MVAnswerCard::Look::clean, MVAnswerCard::Chrome::flat));
  EXPECT_FALSE(h.find(Query::testId("burst")).has_value());
  EXPECT_TRUE(h.tap(Query::label("Clean day")));
  EXPECT_EQ(taps, 1);
  wait(h, 0.2);
  EXPECT_TRUE(h.find(Query::testId("burst")).has_value());
  EXPECT_EQ(h.get(Query::testId("burst")).frame().width, 120);
  // This is 1.2 s after the tap, when the burst must have left the tree and not merely faded.
  wait(h, 1);
  EXPECT_FALSE(h.find(Query::testId("burst")).has_value());
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
  // A tap on the selected card only calls the action.
  EXPECT_TRUE(h.tap(Query::label("Clean day")));
  wait(h, 0.2);
  EXPECT_EQ(taps, 2);
  EXPECT_FALSE(h.find(Query::testId("burst")).has_value());
  EXPECT_EQ(f.haptics.played.size(), 1u);
}

TEST_F(AnswerCardTest, SlipAnswersStayQuietAndReduceMotionKeepsOnlyTheTick) {
  // This card must leave the haptics list empty, because the second card below records into the
  // same list and its count of 1 has to be its own.
  ui::Harness slip = make(card(MVAnswerCard::Look::slip, MVAnswerCard::Chrome::flat));
  slip.tap(Query::label("Clean day"));
  wait(slip, 0.2);
  EXPECT_FALSE(slip.find(Query::testId("burst")).has_value());
  EXPECT_TRUE(f.haptics.played.empty());

  ui::Harness still = make(card(MVAnswerCard::Look::clean, MVAnswerCard::Chrome::flat),
                           scheme(ui::ColorScheme::light, true));
  still.tap(Query::label("Clean day"));
  wait(still, 0.2);
  EXPECT_FALSE(still.find(Query::testId("burst")).has_value());
  // An identity transform shows that the disc is neither scaled nor moved at a moment when the
  // burst would be playing.
  EXPECT_EQ(still.get(Query::testId("disc")).drawTransform(), ui::Transform());
  EXPECT_EQ(f.haptics.played.size(), 1u);
}

TEST_F(AnswerCardTest, ADisabledCardIgnoresTaps) {
  MVAnswerCard c = card(MVAnswerCard::Look::clean, MVAnswerCard::Chrome::flat);
  c.enabled = false;
  ui::Harness h = make(c);
  h.tap(Query::label("Clean day"));
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(f.haptics.played.empty());
}

TEST_F(AnswerCardTest, AnUnpickedCardInvitesOnceAfterItsDelay) {
  MVAnswerCard c = card(MVAnswerCard::Look::clean, MVAnswerCard::Chrome::lipped);
  c.inviteAfter = 2;
  ui::Harness h = make(c);
  // The delay is 2 s, so at 1.9 s nothing shows yet. The next wait reaches 2.4 s, and the one
  // after it 3.4 s, past the ring's end at 2.9 s.
  wait(h, 1.9);
  EXPECT_FALSE(h.find(Query::testId("invite")).has_value());
  wait(h, 0.5);  // 0.4 s into the ring's 0.9
  ASSERT_TRUE(h.find(Query::testId("invite")).has_value());
  EXPECT_EQ(h.get(Query::testId("invite")).frame(), Rect(264, 12, 24, 24));  // behind the badge
  wait(h, 1);
  EXPECT_FALSE(h.find(Query::testId("invite")).has_value());
  wait(h, 5);  // only once
  EXPECT_FALSE(h.find(Query::testId("invite")).has_value());

  // The delay of 2 s is still set on this copy, so the selection alone keeps the invitation away.
  // The wait of 2.4 s lands where the unpicked card showed its ring.
  c.selected = true;
  ui::Harness chosen = make(c);
  wait(chosen, 2.4);
  EXPECT_FALSE(chosen.find(Query::testId("invite")).has_value());
}

TEST_F(AnswerCardTest, AssistiveTechnologiesReadOneButtonMarkedWhenSelected) {
  ui::Harness h = make(card(MVAnswerCard::Look::clean, MVAnswerCard::Chrome::flat, true));
  const auto& e = h.get(Query::label("Clean day")).element();
  EXPECT_TRUE(e.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_TRUE(e.hasTrait(ui::AccessibilityTrait::selected));
  // No children means that the title and the badge are not read as elements of their own beside
  // the button.
  EXPECT_TRUE(e.children.empty());
}

}  // namespace
}  // namespace MarvaneDesign
