// The message row: which side the bubble takes and where it starts, the avatar column, and
// the avatar's tap and long press with their feedback.

#include "agent/screens/chat/chat_row.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVHaptic;
using ui::Query;

// Holds the fixture, the counters and the recorded haptics for one shown row. The row's closures
// capture `this`, so a RowShown must stay where it is and outlive the harness; the tests declare
// it first for that reason.
struct RowShown {
  ui::testkit::ViewFixture f;
  int taps = 0;
  int holds = 0;
  std::vector<MVHaptic> felt;

  // Puts a recording haptics object into the environment before the view is shown, so the feedback
  // ends up in `felt` in the order it was played.
  ui::Harness show(MVChatRow row, ui::Size size = {320, 200}) {
    ui::testkit::ShowOptions shown{.size = size};
    auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
    haptics->recorder = [this](MVHaptic kind) { felt.push_back(kind); };
    shown.environment.set<MarvaneDesign::mvChatHaptics>(haptics);
    return f.show(ui::View(row).accessibilityIdentifier("row"), std::move(shown));
  }
  // Sets the side twice, on the row and as the bubble's `outgoing`, so the two always agree here.
  // The avatar is a plain colour tagged "face", which lets the tests find its frame.
  MVChatRow row(MVChatRow::Side side, std::string words = "hi") {
    return {.bubble = {.content = MVChatBubble::Text{std::move(words)},
                       .wash = 0,
                       .outgoing = side == MVChatRow::Side::outgoing},
            .maxWidth = 200,
            .side = side,
            .onAvatar = [this] { ++taps; },
            .onAvatarHold = [this] { ++holds; },
            .avatar = ui::View(ui::Color::white()).accessibilityIdentifier("face"),
            .openProfileLabel = "Open profile"};
  }
  // Presses the middle of the avatar at time 10. The tick at 10 + seconds gives a hold the chance
  // to fire while the pointer is still down; the release follows 0.05 later, so a 0.1 press ends
  // at 10.15.
  void press(ui::Harness& h, double seconds, double moveBy = 0) {
    const ui::Rect face = h.get(Query::testId("face")).frame();
    const ui::Point at{face.midX(), face.midY()};
    h.input().pointerDown(at, 10);
    // The move has to come before the tick, or the hold would already have been decided at the
    // starting point.
    if (moveBy > 0) h.input().pointerMove({at.x + moveBy, at.y}, 10.1);
    h.input().tick(10 + seconds);
    h.input().pointerUp({at.x + moveBy, at.y}, 10 + seconds + 0.05);
    h.update();
  }
};

TEST(ChatRowTest, OwnBubblesHugTheTrailingSideAndOthersStartAfterTheAvatarColumn) {
  struct Case {
    const char* name;
    MVChatRow::Side side;
    bool showsAvatar;
    const char* words;
    double x;  // the bubble's left edge in a 320-point row
    bool avatar;
  };
  // "hi" under the fixed measurer, without a time: 16 wide, in 12-point margins.
  const Case cases[] = {
      {"own", MVChatRow::Side::outgoing, true, "hi", 320 - 40, false},
      {"someone's", MVChatRow::Side::incoming, true, "hi", 48, true},
      {"someone's without the face", MVChatRow::Side::incoming, false, "hi", 48, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RowShown s;
    MVChatRow row = s.row(c.side, c.words);
    row.showsAvatar = c.showsAvatar;
    ui::Harness h = s.show(row);
    const auto bubble = h.get(Query::kind("text")).frame();
    // The text starts 12 points inside its bubble, so an own "hi" has its text at 292 and its
    // bubble at 280. The last case still expects 48: without the face, the column keeps its width.
    EXPECT_DOUBLE_EQ(bubble.x - 12, c.x);
    EXPECT_EQ(h.find(Query::testId("face")).has_value(), c.avatar);
    // The labelled element comes and goes with the face, so a row without one leaves no empty
    // button to be read out.
    EXPECT_EQ(h.find(Query::label("Open profile")).has_value(), c.avatar);
    if (c.avatar) {
      const ui::Rect face = h.get(Query::testId("face")).frame();
      EXPECT_EQ((ui::Size{face.width, face.height}), (ui::Size{32, 32}));
      EXPECT_EQ(face.x, 0);
    }
  }
}

TEST(ChatRowTest, RightToLeftMirrorsTheSides) {
  // The own bubble now starts at 0. The other ends 48 short of the right edge, which puts its left
  // edge at 320 - 48 - 40 = 232.
  const std::pair<MVChatRow::Side, double> rows[] = {{MVChatRow::Side::outgoing, 0},
                                                     {MVChatRow::Side::incoming, 320 - 48 - 40}};
  for (const auto& [side, x] : rows) {
    RowShown s;
    ui::testkit::ShowOptions shown{.size = {320, 200},
                                   .direction = ui::LayoutDirection::rightToLeft};
    ui::Harness h = s.f.show(ui::View(s.row(side)), std::move(shown));
    EXPECT_DOUBLE_EQ(h.get(Query::kind("text")).frame().x - 12, x);
  }
}

TEST(ChatRowTest, LargerTextMakesTheBubbleTallerAndKeepsItsMargins) {
  double heights[2] = {0, 0};
  for (const int k : {0, 1}) {
    RowShown s;
    ui::testkit::ShowOptions shown{.size = {320, 400}, .textScale = k == 0 ? 1.0 : 1.5};
    ui::Harness h = s.f.show(ui::View(s.row(MVChatRow::Side::incoming, "a few words to set")),
                             std::move(shown));
    const ui::Rect words = h.get(Query::kind("text")).frame();
    // The left edge is 60 at both scales: the avatar column and the margin do not grow with the
    // text.
    EXPECT_DOUBLE_EQ(words.x, 48 + 12);
    heights[k] = words.height;
  }
  EXPECT_GT(heights[1], heights[0]);
}

TEST(ChatRowTest, LongWordsWrapAtTheWidestTheBubbleMayBe) {
  RowShown s;
  ui::Harness h =
      s.show(s.row(MVChatRow::Side::incoming, "words enough to pass two hundred points wide"));
  const ui::Rect words = h.get(Query::kind("text")).frame();
  // The 200 limit is for the whole bubble, so the two 12-point margins count towards it and the
  // words get at most 176.
  EXPECT_LE(words.width + 24, 200);
  EXPECT_GT(h.get(Query::testId("row")).linesShown().size(), 1u);
}

TEST(ChatRowTest, TheAvatarTapsHoldsAndNeverDoesBothForOnePress) {
  struct Case {
    const char* name;
    bool tapAction, holdAction;
    double seconds, moveBy;
    int taps, holds;
    std::vector<MVHaptic> felt;
  };
  // In the last case the pointer goes from the middle of the 32-point face, 16, to 30. That is far
  // enough to cancel the hold but still over the face, so the release counts as a tap.
  const Case cases[] = {
      {"a tap", true, true, 0.1, 0, 1, 0, {MVHaptic::controlTap}},
      {"a hold", true, true, 0.5, 0, 0, 1, {MVHaptic::menuOpen}},
      {"a hold without a hold action is a tap", true, false, 0.5, 0, 1, 0, {MVHaptic::controlTap}},
      {"a tap without a tap action", false, true, 0.1, 0, 0, 0, {}},
      {"moved too far: no hold, the release taps",
       true,
       true,
       0.5,
       14,
       1,
       0,
       {MVHaptic::controlTap}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RowShown s;
    MVChatRow row = s.row(MVChatRow::Side::incoming);
    if (!c.tapAction) row.onAvatar = nullptr;
    if (!c.holdAction) row.onAvatarHold = nullptr;
    ui::Harness h = s.show(row);
    s.press(h, c.seconds, c.moveBy);
    EXPECT_EQ(s.taps, c.taps);
    EXPECT_EQ(s.holds, c.holds);
    EXPECT_EQ(s.felt, c.felt);
  }
}

// A hold must swallow its own release and nothing later. Were its mark left behind, `taps` would
// stay 0; were the release not swallowed, it would reach 2.
TEST(ChatRowTest, TheTapAfterAHoldStillOpensTheProfile) {
  RowShown s;
  ui::Harness h = s.show(s.row(MVChatRow::Side::incoming));
  s.press(h, 0.5);
  s.press(h, 0.1);
  EXPECT_EQ(s.holds, 1);
  EXPECT_EQ(s.taps, 1);
}

}  // namespace
}  // namespace MarvaneChat
