// The chat's frame store: frames by id, sizes with a chat's own placing, the target's frame
// following its reports, the wash, and who is told what.

#include "agent/kit/chat/bubble_frames.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/printers.hpp"

namespace MarvaneDesign {
namespace {

// Counts what the store tells its general subscribers and, apart from them, those of the wash
// level. The callbacks hold `this`, so a watch must stay where it was built. The subscriptions are
// declared after the counters, so they start once the counters are set and end before the counters
// go.
struct FramesWatch {
  explicit FramesWatch(MVChatBubbleFrames& store)
      : all(store.subscribe([this] { ++told; })),
        level(store.level().subscribe([this] { ++levels; })) {}
  int told = 0;
  int levels = 0;
  ui::Observable::Subscription all;
  ui::Observable::Subscription level;
};

TEST(BubbleFramesTest, ReportsTellNobodyUnlessTheyMoveTheTarget) {
  MVChatBubbleFrames store;
  FramesWatch watch(store);
  store.record("a", ui::Rect{0, 10, 200, 40});
  store.record("b", ui::Rect{0, 60, 200, 40});
  // No target is set yet, so recording frames is silent.
  EXPECT_EQ(watch.told, 0);
  EXPECT_EQ(store.frame("a"), ui::Rect(0, 10, 200, 40));
  EXPECT_EQ(store.frame("c"), std::nullopt);

  store.setTarget("a");
  EXPECT_EQ(store.targetFrame(), ui::Rect(0, 10, 200, 40));
  EXPECT_EQ(watch.told, 2);  // the target and its frame
  // Neither report changes the target's frame: one is for another bubble, the other repeats the
  // known frame. The count stays at 2.
  store.record("b", ui::Rect{0, 70, 200, 40});
  store.record("a", ui::Rect{0, 10, 200, 40});  // the same frame again
  EXPECT_EQ(watch.told, 2);
  store.record("a", ui::Rect{0, 30, 200, 40});
  EXPECT_EQ(store.targetFrame(), ui::Rect(0, 30, 200, 40));
  EXPECT_EQ(watch.told, 3);
  // The target's bubble leaves: its last frame stays.
  store.forget("a");
  EXPECT_EQ(store.frame("a"), std::nullopt);
  EXPECT_EQ(store.targetFrame(), ui::Rect(0, 30, 200, 40));
}

TEST(BubbleFramesTest, ATargetNotYetReportedTakesItsFrameFromItsFirstReport) {
  MVChatBubbleFrames store;
  store.record("old", ui::Rect{5, 5, 10, 10});
  store.setTarget("old");
  store.setTarget("new");
  // The new target has no frame yet, so the previous target's frame stands until the first report
  // for "new".
  EXPECT_EQ(store.targetFrame(), ui::Rect(5, 5, 10, 10));
  store.record("new", ui::Rect{0, 100, 50, 20});
  EXPECT_EQ(store.targetFrame(), ui::Rect(0, 100, 50, 20));
}

TEST(BubbleFramesTest, AChatThatPlacesItsBubblesIsAskedWhereTheyAre) {
  MVChatBubbleFrames store;
  std::vector<std::tuple<std::string, ui::Size, bool>> asked;
  // The locator turns an id, a size and a side into a frame; nullopt leaves the bubble without
  // one.
  store.setLocate(
      [&](const std::string& id, ui::Size size, bool outgoing) -> std::optional<ui::Rect> {
        asked.emplace_back(id, size, outgoing);
        if (id == "lost") return std::nullopt;
        return ui::Rect{outgoing ? 100.0 : 0.0, 40, size.width, size.height};
      });
  store.recordSize("m", true, {120, 30});
  store.recordSize("lost", false, {80, 20});
  // The outgoing flag puts x at 100, and the width and height are the recorded 120 by 30.
  EXPECT_EQ(store.frame("m"), ui::Rect(100, 40, 120, 30));
  EXPECT_EQ(store.frame("lost"), std::nullopt);
  EXPECT_EQ(std::get<2>(asked.front()), true);
  store.setTarget("lost");
  // With no earlier target to keep a frame from, the target's frame is the default rectangle.
  EXPECT_EQ(store.targetFrame(), ui::Rect());
}

TEST(BubbleFramesTest, TheWashTellsItsStrengthApart) {
  MVChatBubbleFrames store;
  FramesWatch watch(store);
  store.setWash("a");
  EXPECT_EQ(store.washID(), "a");
  EXPECT_EQ(store.washLevel(), 1);
  EXPECT_EQ(watch.told, 1);
  EXPECT_EQ(watch.levels, 1);
  // A change of strength alone reaches the level's subscribers but not the general ones.
  store.setWashLevel(0.5);
  EXPECT_EQ(watch.told, 1);
  EXPECT_EQ(watch.levels, 2);
  store.setWash(std::nullopt);
  EXPECT_EQ(store.washID(), std::nullopt);
  EXPECT_EQ(store.washLevel(), 0);
  // Clearing a wash that is already gone tells nobody, so the totals stay at 2 and 3.
  store.setWash(std::nullopt);
  EXPECT_EQ(watch.told, 2);
  EXPECT_EQ(watch.levels, 3);
}

TEST(BubbleFramesTest, ClearingForAnotherChatDropsEveryFrame) {
  MVChatBubbleFrames store;
  for (int i = 0; i < 50; ++i) store.record("m" + std::to_string(i), ui::Rect{0, 0, 1, 1});
  store.setTarget("m3");
  store.clear();
  EXPECT_EQ(store.count(), 0u);
  // The target outlives the frames it was chosen from.
  EXPECT_EQ(store.target(), "m3");
}

}  // namespace
}  // namespace MarvaneDesign
