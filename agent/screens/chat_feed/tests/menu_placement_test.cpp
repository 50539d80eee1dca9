// Where the message menu's pieces stand: the list beside the message with the bar centred
// over it, pushed up by the window's bottom and back down by its top; the bar alone above or
// below the message; the picker in the bar's place; and numbers that are none.

#include "agent/screens/chat_feed/menu_placement.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "agent/screens/chat_feed/message_menu_metrics.hpp"

namespace MarvaneChatFeed {
namespace {

namespace P = MVWideMessageMenuPlacement;
namespace M = MVWideMessageMenuMetrics;
using MarvaneDesign::MVChatMenuOpener;

constexpr double kMenuNaN = std::numeric_limits<double>::quiet_NaN();
const ui::Size kMenuBounds{1000, 800};
const ui::Size kBar{M::barWidth(7), M::barHeight};  // six emoji and more: 276
const ui::Size kList{M::listWidth, 200};

TEST(MenuMetrics, MeasuresTheBarAndTheList) {
  EXPECT_EQ(M::barWidth(7), 7 * 36 + 6 * 2 + 12);
  EXPECT_EQ(M::barWidth(1), 48);  // only the more button: a square bar
  EXPECT_EQ(M::barWidth(0), 12);
  const std::vector<MVWideMessageMenuItem> items{{.id = "a", .startsGroup = true},
                                                 {.id = "b"},
                                                 {.id = "c", .startsGroup = true},
                                                 {.id = "d", .startsGroup = true}};
  // The first item's group start draws no divider and adds no height.
  EXPECT_EQ(M::groupStarts(items), 2u);
  EXPECT_EQ(M::listHeight(items), 4 * 36 + 2 * 9 + 12);
  EXPECT_EQ(M::listHeight({}), 12);
}

TEST(MenuPlacement, FullModeStandsTheListBesideTheMessage) {
  struct Case {
    const char* name;
    ui::Rect anchor;
    bool opensRight;
    ui::Size list;
    ui::Rect bar, listFrame;
  };
  const Case cases[] = {
      // The list opens at the message's right edge, 4 below its top; the bar 6 above it.
      {"right", {100, 300, 400, 60}, true, kList, {480, 250, 276, 48}, {500, 304, 236, 200}},
      // Opening left of a message 100 from the edge: -136 clamps to the margin.
      {"left clamped", {100, 300, 400, 60}, false, kList, {8, 250, 276, 48}, {8, 304, 236, 200}},
      // A point anchor puts the list's top at its y exactly.
      {"point", {300, 300, 0, 0}, true, kList, {280, 246, 276, 48}, {300, 300, 236, 200}},
      // Near the bottom both move up until the list ends 8 above the edge.
      {"bottom", {100, 700, 400, 60}, true, kList, {480, 538, 276, 48}, {500, 592, 236, 200}},
      // A list taller than the room: back down so the bar stays inside, the list runs past.
      {"too tall", {100, 300, 400, 60}, true, {236, 900}, {480, 8, 276, 48}, {500, 62, 236, 900}},
      // Near the right edge the list and the bar clamp inside the inset.
      {"right edge", {600, 300, 380, 60}, true, kList, {716, 250, 276, 48}, {756, 304, 236, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const P::Frames f = P::fullFrames(c.anchor, c.opensRight, kBar, c.list, kMenuBounds);
    ASSERT_TRUE(f.bar && f.list);
    EXPECT_EQ(*f.bar, c.bar);
    EXPECT_EQ(*f.list, c.listFrame);
    EXPECT_FALSE(f.picker);
  }
}

TEST(MenuPlacement, TheBarAloneGoesAboveOrBelowTheMessage) {
  struct Case {
    const char* name;
    ui::Rect anchor;
    ui::Rect bar;
  };
  const Case cases[] = {
      {"above", {100, 300, 400, 60}, {162, 246, 276, 48}},
      // 40 − 6 − 48 < 8: below the message, at its bottom + 6.
      {"below", {100, 40, 400, 60}, {162, 106, 276, 48}},
      // A message at the very bottom: below would leave the window, so the bar clamps.
      {"clamped", {100, 20, 400, 790}, {162, 744, 276, 48}},
      {"left edge", {0, 300, 50, 60}, {8, 246, 276, 48}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(P::reactionBarFrame(c.anchor, kBar, kMenuBounds), c.bar);
  }
}

TEST(MenuPlacement, ThePickerTakesTheBarOfHowTheMenuWasOpened) {
  const ui::Rect anchor{100, 300, 400, 60};
  const P::Request react{.mode = MVWideMessageMenuMode::picker,
                         .opener = MVChatMenuOpener::react,
                         .anchor = anchor,
                         .quickCount = 6,
                         .rows = 4};
  P::Request pointer = react;
  pointer.opener = MVChatMenuOpener::pointer;
  const P::Frames fromReact = P::frames(react, kMenuBounds);
  const P::Frames fromPointer = P::frames(pointer, kMenuBounds);
  ASSERT_TRUE(fromReact.picker && fromPointer.picker);
  EXPECT_FALSE(fromReact.bar || fromReact.list);
  // Level with the reactions bar (246), or with the full mode's bar (304 − 6 − 48 = 250).
  EXPECT_EQ(*fromReact.picker, (ui::Rect{138, 246, 324, 289}));
  EXPECT_EQ(fromPointer.picker->y, 250);
  EXPECT_EQ(fromPointer.picker->x, 618 - 162);
  // Near the bottom it grows up from the edge instead.
  EXPECT_EQ(P::pickerFrame({100, 700, 266, 48}, {324, 289}, kMenuBounds).y, 800 - 8 - 289);
}

TEST(MenuPlacement, ModesPlaceTheirOwnPieces) {
  const P::Request full{.anchor = {100, 300, 400, 60}, .quickCount = 0, .rows = 0};
  const P::Frames f = P::frames(full, kMenuBounds);
  // No emoji: only the more button; no items: only the list's padding.
  EXPECT_EQ(f.bar->size(), (ui::Size{48, 48}));
  EXPECT_EQ(f.list->size(), (ui::Size{236, 12}));
  P::Request reactions = full;
  reactions.mode = MVWideMessageMenuMode::reactions;
  const P::Frames r = P::frames(reactions, kMenuBounds);
  EXPECT_TRUE(r.bar);
  EXPECT_FALSE(r.list || r.picker);
}

TEST(MenuPlacement, SmallBoundsPutPiecesAtTheTopLeftOfTheInset) {
  const P::Frames f = P::fullFrames({0, 0, 10, 10}, true, kBar, kList, {100, 50});
  EXPECT_EQ(f.list->x, 8);
  EXPECT_EQ(f.bar->x, 8);
  EXPECT_EQ(f.bar->y, 8);
  EXPECT_EQ(P::pickerFrame({0, 0, 266, 48}, {324, 289}, {100, 50}).origin(), (ui::Point{8, 8}));
}

TEST(MenuPlacement, NumbersThatAreNoneNeverReachAFrame) {
  const ui::Rect bad{kMenuNaN, std::numeric_limits<double>::infinity(), kMenuNaN, 10};
  const auto finite = [](const ui::Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
           std::isfinite(r.height);
  };
  const P::Frames f = P::fullFrames(bad, true, kBar, kList, {kMenuNaN, 800});
  EXPECT_TRUE(finite(*f.bar) && finite(*f.list));
  EXPECT_TRUE(finite(P::reactionBarFrame(bad, kBar, kMenuBounds)));
  EXPECT_TRUE(finite(P::pickerFrame(bad, {324, 289}, {kMenuNaN, kMenuNaN})));
}

}  // namespace
}  // namespace MarvaneChatFeed
