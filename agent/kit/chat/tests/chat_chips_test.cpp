// The reaction chips: their size and colours by case in both appearances, taps and long
// presses with their feedback, the tap after a long press, and what assistive technologies
// are told.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_reactions.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using MVChatBubble::Reaction;
using ui::Query;

// Shows chips and records what they do: emojis tapped, holds run and haptics played. The callbacks
// and the recorder capture `this`, so the fixture must stay in place and outlive the harness; each
// test declares it first.
struct ChipsShown {
  ui::testkit::ViewFixture f;
  std::vector<std::string> tapped;
  int holds = 0;
  std::vector<MVHaptic> felt;

  ui::Harness show(MVChatChips chips, ui::testkit::ShowOptions shown = {.size = {300, 200}}) {
    // A haptics object with a recorder goes into the environment, where the chips' body looks it
    // up, so a test can read the feedback in order.
    auto haptics = std::make_shared<MVChatHaptics>();
    haptics->recorder = [this](MVHaptic kind) { felt.push_back(kind); };
    shown.environment.set<mvChatHaptics>(haptics);
    return f.show(ui::View(chips).accessibilityIdentifier("chips"), std::move(shown));
  }
  MVChatChips chips(std::vector<Reaction> reactions) {
    return {.reactions = std::move(reactions),
            .onTap = [this](std::string e) { tapped.push_back(std::move(e)); },
            .onHold = [this] { ++holds; }};
  }
};

TEST(ChatChipsTest, EachChipIsTwentyEightHighAndAsWideAsItsWordsInAWrappingFlow) {
  ChipsShown s;
  // Under the fixed measurer: the emoji 7 wide at 14 pt, each digit 6 at 12 pt, 4 between,
  // 6 each side; 4 between chips and between lines.
  ui::Harness h =
      s.show(s.chips({{"🙏", 9, false}, {"🔥", 1000, true}, {"👀", 12, false}}), {.size = {79, 200}});
  const ui::Rect chips = h.get(Query::testId("chips")).frame();
  // The widths add up as 6 + 7 + 4 + 6 per digit + 6: one digit gives 29, two give 35 and four
  // give 47. The first two chips would need 29 + 4 + 47 = 80, one point more than the 79 offered,
  // so the second wraps.
  EXPECT_EQ(h.get(Query::label("🙏 9")).frame(), (ui::Rect{chips.x, chips.y, 29, 28}));
  EXPECT_EQ(h.get(Query::label("🔥 1000")).frame(), (ui::Rect{chips.x, chips.y + 32, 47, 28}));
  EXPECT_EQ(h.get(Query::label("👀 12")).frame(), (ui::Rect{chips.x, chips.y + 64, 35, 28}));
  EXPECT_EQ(h.get(Query::label("🔥 1000")).linesShown(), (std::vector<std::string>{"🔥", "1000"}));
  // The run is as wide as its widest chip, not as the offer; its height is 3 × 28 plus two gaps of
  // 4.
  EXPECT_EQ(chips.width, 47);
  EXPECT_EQ(chips.height, 92);
}

TEST(ChatChipsTest, NoReactionsTakeNoSpace) {
  ChipsShown s;
  // An empty list returns an empty view before any state or layout is made, yet the identifier can
  // still be found.
  ui::Harness h = s.show(s.chips({}));
  const ui::Rect chips = h.get(Query::testId("chips")).frame();
  EXPECT_EQ(chips.width, 0);
  EXPECT_EQ(chips.height, 0);
}

TEST(ChatChipsTest, ColoursByCaseInBothAppearances) {
  // Each pair holds the light value first and the dark value second, picked by `k` below.
  struct Case {
    bool onAccent, mine;
    const char* fill[2];
    const char* count[2];
    const char* border[2];  // null: none
  };
  // Eight-digit values end in the alpha: the ring on the accent bubble is the text colour at 0.55,
  // and 0.55 × 255 ≈ 140 is 8C.
  const Case cases[] = {
      {false, false, {"#E8E6F0", "#2E2D32"}, {"#3E3B4A", "#C0BDCB"}, {nullptr, nullptr}},
      {false, true, {"#E7E1FD", "#302A4B"}, {"#5640C2", "#C8BBFF"}, {"#5640C2", "#C8BBFF"}},
      {true, false, {"#FFFFFF1F", "#FFFFFF1F"}, {"#FFFFFF", "#FFFFFF"}, {nullptr, nullptr}},
      {true, true, {"#FFFFFF1F", "#FFFFFF1F"}, {"#FFFFFF", "#FFFFFF"}, {"#FFFFFF8C", "#FFFFFF8C"}},
  };
  for (const auto& c : cases) {
    for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      const int k = scheme == ui::ColorScheme::dark ? 1 : 0;
      SCOPED_TRACE(testing::Message() << "onAccent " << c.onAccent << " mine " << c.mine << " "
                                      << (k ? "dark" : "light"));
      ChipsShown s;
      MVChatChips chips = s.chips({{"🙏", 3, c.mine}});
      chips.onAccent = c.onAccent;
      ui::Harness h = s.show(chips, {.size = {300, 200}, .appearance = scheme});
      const auto chip = h.get(Query::label("🙏 3"));
      // An assertion rather than an expectation, because the next line dereferences the colour.
      ASSERT_TRUE(chip.fillColor());
      EXPECT_EQ(chip.fillColor()->hex(), c.fill[k]);
      EXPECT_EQ(h.get(Query::text("3")).textColor()->hex(), c.count[k]);
      const auto stroke = chip.stroke();
      EXPECT_EQ(stroke.has_value(), c.border[k] != nullptr);
      // A ring that is missing or unexpected has already failed above; this guard keeps the test
      // from dereferencing it.
      if (stroke && c.border[k]) {
        EXPECT_EQ(ui::solidColor(stroke->paint).value_or(ui::RGBA{}).hex(), c.border[k]);
        EXPECT_EQ(stroke->style.lineWidth, 1);
      }
    }
  }
}

TEST(ChatChipsTest, ATapHandsOverTheEmojiWithTheFeelOfAddingOrTakingBack) {
  ChipsShown s;
  ui::Harness h = s.show(s.chips({{"🙏", 9, false}, {"🔥", 2, true}}));
  h.tap(Query::label("🙏 9"));
  h.tap(Query::label("🔥 2"));
  EXPECT_EQ(s.tapped, (std::vector<std::string>{"🙏", "🔥"}));
  // Adding a reaction and taking back one's own feel different, and the order follows the taps.
  EXPECT_EQ(s.felt, (std::vector<MVHaptic>{MVHaptic::controlTap, MVHaptic::clear}));
  EXPECT_EQ(s.holds, 0);
}

TEST(ChatChipsTest, ALongPressHoldsOnceAndTheNextTapStillCounts) {
  // Released on the chip, and dragged off it after the hold: neither leaves the next tap
  // swallowed.
  for (const double releaseAt : {0.0, 8.0}) {
    SCOPED_TRACE(releaseAt);
    ChipsShown s;
    ui::Harness h = s.show(s.chips({{"🙏", 9, false}, {"🔥", 2, false}}));
    const ui::Rect chip = h.get(Query::label("🙏 9")).frame();
    const ui::Point at{chip.midX(), chip.midY()};
    h.input().pointerDown(at, 0);
    // The input clock is driven by hand: 0.39 s is just short of the chip's 0.4 s hold, and 0.41 s
    // just past it.
    h.input().tick(0.39);
    EXPECT_EQ(s.holds, 0);
    h.input().tick(0.41);
    EXPECT_EQ(s.holds, 1);
    h.input().pointerUp({at.x + releaseAt, at.y + 40}, 0.6);
    h.update();
    EXPECT_TRUE(s.tapped.empty());
    // The hold's haptic is the only one: the release adds neither a tap nor its feedback.
    EXPECT_EQ(s.felt, std::vector<MVHaptic>{MVHaptic::menuOpen});
    // The next press goes to another chip because one flag serves the whole run. If no tap came to
    // clear it after the hold, it is still set here, and only the start of this press keeps the
    // tap from being swallowed.
    const ui::Rect next = h.get(Query::label("🔥 2")).frame();
    h.input().pointerDown({next.midX(), next.midY()}, 1);
    h.input().pointerUp({next.midX(), next.midY()}, 1.1);
    h.update();
    EXPECT_EQ(s.tapped, std::vector<std::string>{"🔥"});
    EXPECT_EQ(s.holds, 1);
  }
}

TEST(ChatChipsTest, WithoutAHoldActionALongPressIsATap) {
  ChipsShown s;
  MVChatChips chips = s.chips({{"🙏", 9, false}});
  // With no hold action the chip gets no long-press gesture, so nothing sets the flag and the
  // release after 0.9 s counts as an ordinary tap.
  chips.onHold = nullptr;
  ui::Harness h = s.show(chips);
  const ui::Rect chip = h.get(Query::label("🙏 9")).frame();
  h.input().pointerDown({chip.midX(), chip.midY()}, 0);
  h.input().tick(0.5);
  h.input().pointerUp({chip.midX(), chip.midY()}, 0.9);
  h.update();
  EXPECT_EQ(s.tapped, std::vector<std::string>{"🙏"});
  EXPECT_EQ(s.felt, std::vector<MVHaptic>{MVHaptic::controlTap});
}

TEST(ChatChipsTest, WithoutActionsChipsAreNoButtonsAndStaySilent) {
  ChipsShown s;
  // Built without the fixture's helper, so both callbacks are empty.
  ui::Harness h = s.show({.reactions = {{"🙏", 9, true}}});
  const auto& element = h.get(Query::label("🙏 9")).element();
  // The button trait depends on the tap action, the selected trait only on whose reaction it is,
  // so the second remains.
  EXPECT_FALSE(element.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_TRUE(element.hasTrait(ui::AccessibilityTrait::selected));
  h.tap(Query::label("🙏 9"));
  h.input().pointerDown({10, 10}, 1);
  h.input().tick(1.5);
  h.input().pointerUp({10, 10}, 1.6);
  EXPECT_TRUE(s.felt.empty());
}

TEST(ChatChipsTest, AssistiveTechnologiesReadOneElementAndActivateWithoutFeel) {
  ChipsShown s;
  ui::Harness h = s.show(s.chips({{"🙏", 9, false}}));
  const auto& element = h.get(Query::label("🙏 9")).element();
  EXPECT_TRUE(element.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_FALSE(element.hasTrait(ui::AccessibilityTrait::selected));
  // The count's text is folded into the chip's single element and cannot be found by itself.
  EXPECT_FALSE(h.find(Query::label("9")));
  // This goes through the default action, which calls onTap without playing a haptic; a pointer
  // tap would have recorded controlTap.
  h.activate(Query::label("🙏 9"));
  EXPECT_EQ(s.tapped, std::vector<std::string>{"🙏"});
  EXPECT_TRUE(s.felt.empty());
}

}  // namespace
}  // namespace MarvaneDesign
