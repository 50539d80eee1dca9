// The voice-note bubble over a player on the scripted engine: its frame at two widths and at
// larger text, its colours by token in both appearances, the disc, the waveform's tap and
// drag, the chip and the spoken surface.

#include "agent/screens/chat/voice_bubble.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_reactions.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat/tests/voice_player_fixture.hpp"
#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/internal/node.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVHaptic;
using platform::audio::ControlChanged;
using platform::audio::PlaybackFailed;
using platform::audio::TimeControl;
using ui::Query;

constexpr const char* kNote = "https://media.example/note.m4a";

// Shows a bubble in a test window over the fixture's player and scripted backend. Tests act
// through the harness or emit backend events, call update() so that the view catches up, then read
// frames, drawn items or the spoken element.
class VoiceBubbleTest : public testing::VoicePlayerFixture {
 protected:
  // The 12 second default is what the expected seconds below are worked out from, such as 3 for a
  // tap a quarter of the way along.
  MVVoiceBubble bubble(std::optional<double> duration = 12.0) {
    return MVVoiceBubble{
        .note = {.url = kNote, .duration = duration, .waveform = {1, 4, 2, 8, 5, 3, 7, 6}},
        .player = shared(),
        .wording = wording_};
  }
  // Takes the options by value because it adds its own haptics to their environment before moving
  // them on. The recorder holds `this`, so the harness must not outlive the fixture.
  ui::Harness show(const MVVoiceBubble& b, ui::testkit::ShowOptions shown = {.size = {320, 200}}) {
    auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
    haptics->recorder = [this](MVHaptic kind) { felt_.push_back(kind); };
    shown.environment.set<MarvaneDesign::mvChatHaptics>(haptics);
    ui::Harness h = f_.show(ui::View(b).accessibilityIdentifier("bubble"), std::move(shown));
    // The strip's width is reported after the first layout; settle it before looking.
    h.update();
    h.update();
    return h;
  }
  // A press of the primary button at a point of the window, dragged through `moves`.
  void drag(ui::Harness& h, ui::Point from, const std::vector<ui::Point>& moves) {
    // Each move comes 0.02 s after the one before and the release 0.02 s after the last, at the
    // same point, so letting go adds no movement. Five moves end at 0.10 and the release falls at
    // 0.12.
    double t = 0;
    h.input().pointerDown(from, t);
    for (const auto& p : moves) h.input().pointerMove(p, t += 0.02);
    h.input().pointerUp(moves.empty() ? from : moves.back(), t + 0.02);
  }

  ui::testkit::ViewFixture f_;
  // The table and formats are left empty, so the English phrases expected below do not depend on
  // entries supplied here.
  std::shared_ptr<const MVVoiceWording> wording_ = std::make_shared<const MVVoiceWording>(
      MVVoiceWording{.table = {}, .formats = {}, .locale = "en_US"});
  // Haptics in the order they were played. The list keeps growing through a test, so one that
  // cares only about a later gesture clears it first.
  std::vector<MVHaptic> felt_;
};

TEST_F(VoiceBubbleTest, IsFortyFourHighAtAnyWidthAndTallerAtAccessibilitySizes) {
  for (const double width : {320.0, 220.0}) {
    SCOPED_TRACE(width);
    ui::Harness h = show(bubble(), {.size = {width, 200}});
    EXPECT_EQ(h.get(Query::testId("bubble")).frame(), (ui::Rect{0, 0, width, 44}));
    EXPECT_EQ(h.get(Query::testId("voiceDisc")).frame(), (ui::Rect{4, 2, 40, 40}));
    const ui::Rect wave = h.get(Query::testId("voiceWave")).frame();
    // The strip starts after the disc's 4 point inset, its 40 points and a gap of 10, and stops 8
    // short of the edge: from 54 to 312 in a 320 window, from 54 to 212 in a 220 one.
    EXPECT_EQ(wave.x, 4 + 40 + 10);
    EXPECT_EQ(wave.maxX(), width - 8);
    EXPECT_EQ(wave.height, 22);
  }
  // Text at 1.5 times still fits the usual 44 points; at twice the size the bubble has to grow,
  // and the time starts at 54, the same left edge the waveform has above.
  ui::Harness larger = show(bubble(), {.size = {320, 200}, .textScale = 1.5});
  EXPECT_EQ(larger.get(Query::testId("bubble")).frame().height, 44);

  ui::Harness large = show(bubble(), {.size = {320, 200}, .textScale = 2});
  EXPECT_GT(large.get(Query::testId("bubble")).frame().height, 44);
  EXPECT_EQ(large.get(Query::text("0:12")).frame().x, 4 + 50);
}

TEST_F(VoiceBubbleTest, ItsColoursComeFromTheSunTokensInBothAppearances) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h = show(bubble(), {.size = {320, 200}, .appearance = scheme});
    bool tint = false;
    // The disc may draw several items, so one fill in the token's colour is enough, wherever it
    // stands in the list.
    for (const auto* item : h.get(Query::testId("voiceDisc")).drawn()) {
      if (const auto* fill = std::get_if<ui::FillItem>(&item->content)) {
        tint =
            tint || ui::solidColor(fill->paint) == MarvaneDesign::MVColor::sunTint.resolve(scheme);
      }
    }
    EXPECT_TRUE(tint);
    EXPECT_EQ(h.get(Query::text("0:12")).textColor(),
              MarvaneDesign::MVColor::text3.resolve(scheme));
  }
}

TEST_F(VoiceBubbleTest, TheDiscAsksForTheNoteAndTellsTheHaptic) {
  ui::Harness h = show(bubble());
  ASSERT_TRUE(h.tap(Query::testId("voiceDisc")));
  EXPECT_EQ(player().machine().current, kNote);
  // The recorded call reads as address, rate and starting second, here normal speed from the
  // beginning.
  EXPECT_EQ(backend().calls.front(), std::string("load ") + kNote + " 1 0");
  EXPECT_EQ(felt_, std::vector<MVHaptic>{MVHaptic::controlTap});
  // Passing no fallback length proves that the 12 comes from what the player stored, not from the
  // caller.
  EXPECT_EQ(player().length(kNote, std::nullopt), 12.0) << "the note's length is remembered";
}

TEST_F(VoiceBubbleTest, SpeaksItsStateAndOffersItsActions) {
  ui::Harness h = show(bubble());
  const auto& element = h.get(Query::testId("bubble")).element();
  EXPECT_EQ(element.label, "Voice note, 12 seconds");
  EXPECT_EQ(element.value, "Not played");
  EXPECT_TRUE(element.hasTrait(ui::AccessibilityTrait::button));

  h.activate(Query::testId("bubble"));
  backend().emit(ControlChanged{TimeControl::playing});
  h.update();
  EXPECT_EQ(h.get(Query::testId("bubble")).element().value, "Playing, 0 seconds of 12 seconds");

  // The backend reports 3 seconds, and an increment goes five further, hence the seek to 8.
  backend().nextPosition = 3;
  h.activate(Query::testId("bubble"), ui::kIncrementAction);
  EXPECT_EQ(backend().calls.back(), "seek 8");
  h.activate(Query::testId("bubble"), ui::kDecrementAction);
  h.activate(Query::testId("bubble"), "Playback speed");
  EXPECT_EQ(player().speed(), MVVoiceSpeed::faster);
  h.update();
  EXPECT_EQ(h.get(Query::testId("bubble")).element().value,
            "Playing, 3 seconds of 12 seconds, 1.5 times");
  // The single tap comes from the plain activation that started the note; the increment, decrement
  // and speed actions after it add nothing to the list.
  EXPECT_EQ(felt_, std::vector<MVHaptic>{MVHaptic::controlTap}) << "the spoken actions play none";

  // A failure replaces the label with the message and empties the value, so no stale position is
  // spoken. The text on screen is worded differently from the spoken one.
  backend().emit(PlaybackFailed{});
  h.update();
  EXPECT_EQ(h.get(Query::testId("bubble")).element().label,
            "Couldn\u2019t play the voice note. Retry");
  EXPECT_EQ(h.get(Query::testId("bubble")).element().value, "");
  EXPECT_TRUE(h.find(Query::text("Couldn\u2019t play \u00B7 Tap to retry")));
}

TEST_F(VoiceBubbleTest, MessageOptionsOnlyInsideABubbleThatOpensAMenu) {
  int opened = 0;
  for (const bool opens : {false, true}) {
    ui::testkit::ShowOptions shown{.size = {320, 200}};
    // Whether `onOpen` is set decides if the action is offered; the id is the same in both rounds.
    // `opened` lives outside the loop, so the final 1 also shows that only the round with a
    // handler called it.
    shown.environment.set<MarvaneDesign::mvChatBubbleActions>(MarvaneDesign::MVChatBubbleActions{
        .id = "m1", .onOpen = opens ? std::function<void()>([&] { ++opened; }) : nullptr});
    ui::Harness h = show(bubble(), shown);
    const auto& actions = h.get(Query::testId("bubble")).element().actions;
    const bool offered = std::any_of(actions.begin(), actions.end(),
                                     [](const auto& a) { return a.name == "Message options"; });
    EXPECT_EQ(offered, opens);
    if (opens) h.activate(Query::testId("bubble"), "Message options");
  }
  EXPECT_EQ(opened, 1);
}

TEST_F(VoiceBubbleTest, ATapOnTheWaveformSeeksByItsPlaceInEitherDirection) {
  struct Row {
    ui::LayoutDirection direction;
    double at;  // of the strip's width
    double seconds;
  };
  // Both rows mean a quarter of the note, 0.25 * 12 = 3. Right to left the note starts at the
  // right edge, so 0.75 from the left is 0.25 from its start.
  for (const Row& row : {Row{ui::LayoutDirection::leftToRight, 0.25, 3},
                         Row{ui::LayoutDirection::rightToLeft, 0.75, 3}}) {
    // Each direction needs a new player: a place of 3 kept from the first row would let the second
    // pass even if its tap did nothing.
    player_.reset();
    log_->players.clear();
    ui::Harness h = show(bubble(), {.size = {320, 200}, .direction = row.direction});
    h.update();
    const ui::Rect wave = h.get(Query::testId("voiceWave")).frame();
    h.input().pointerDown({wave.x + wave.width * row.at, wave.midY()}, 0);
    h.input().pointerUp({wave.x + wave.width * row.at, wave.midY()}, 0.05);
    // The -1 stands for no place at all, which then fails the comparison instead of throwing.
    EXPECT_NEAR(player().place(kNote).value_or(-1), row.seconds, 0.01);
    EXPECT_EQ(player().machine().current, kNote);
  }
}

// "1.5×" has no letter to give it a direction: in a right-to-left window it would take the
// window's and read "×1.5", so the chip sets it left to right.
TEST_F(VoiceBubbleTest, TheSpeedChipReadsLeftToRightInARightToLeftWindow) {
  playing(kNote, 1);
  ui::Harness h =
      show(bubble(), {.size = {320, 200}, .direction = ui::LayoutDirection::rightToLeft});
  const ui::Found chip = h.get(Query::text("1×"));
  // Only the chip's own environment is left to right; the window around it stays right to left,
  // which the next check relies on.
  EXPECT_EQ(chip.node().env().layoutDirection, ui::LayoutDirection::leftToRight);
  EXPECT_LT(chip.frame().midX(), 160) << "the chip itself still ends the line, on the left";
}

TEST_F(VoiceBubbleTest, ADragScrubsWithATickPerTenthAndOneAtTheEnd) {
  playing(kNote, 1);
  ui::Harness h = show(bubble());
  h.update();
  const ui::Rect wave = h.get(Query::testId("voiceWave")).frame();
  // Drops whatever was felt during the setup, so the list holds the drag alone.
  felt_.clear();
  const double y = wave.midY();
  drag(h, {wave.x + wave.width * 0.5, y},
       {{wave.x + wave.width * 0.55, y},
        {wave.x + wave.width * 0.65, y},
        {wave.x + wave.width * 0.85, y},
        {wave.maxX() + 20, y},
        {wave.maxX() + 40, y}});
  // The drag opens with `clear`. Moving to 0.65 gives one tick, and the jump to 0.85 gives one
  // more although it passes two tenths. Reaching the end gives `armTick` once; the further move
  // beyond it adds nothing.
  const std::vector<MVHaptic> expected = {MVHaptic::clear, MVHaptic::scrubTick, MVHaptic::scrubTick,
                                          MVHaptic::armTick};
  EXPECT_EQ(felt_, expected);
  EXPECT_EQ(player().scrub(), std::nullopt);
  // The pointer was released 40 points past the strip, yet the place is held at the note's length.
  EXPECT_EQ(player().place(kNote), 12.0) << "the scrub ends at the note's end";
}

TEST_F(VoiceBubbleTest, TheRingShowsOnlyWhenLoadingLastsLongerThanAThirdOfASecond) {
  // Counts the stroked items in the disc, since the ring is drawn as a stroke.
  const auto rings = [](ui::Harness& h) {
    std::size_t arcs = 0;
    for (const auto* item : h.get(Query::testId("voiceDisc")).drawn()) {
      arcs += std::holds_alternative<ui::StrokeItem>(item->content) ? 1 : 0;
    }
    return arcs;
  };
  ui::Harness h = show(bubble());
  h.tap(Query::testId("voiceDisc"));
  h.update();
  // Two steps of 0.2 s fall on either side of a third of a second: no ring at 0.2, one at 0.4.
  // Playback starting then removes it.
  f_.clock.advance(0.2);
  h.update();
  EXPECT_EQ(rings(h), 0u);
  f_.clock.advance(0.2);
  h.update();
  EXPECT_EQ(rings(h), 1u);
  backend().emit(ControlChanged{TimeControl::playing});
  h.update();
  EXPECT_EQ(rings(h), 0u);
}

}  // namespace
}  // namespace MarvaneChat
