// The feed facing the pointer and its controller: hover and the held row, secondary clicks
// reaching the row menu with their point, row frames, and a controller with no view, with a
// second view, and with a view that has gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/chat_feed/tests/feed_fixture.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/pointer_input.hpp"

namespace MarvaneChatFeed {
namespace {

using MarvaneDesign::MVChatMenuOpener;
using MarvaneDesign::MVChatRowHover;
using testing::FeedMsg;
using testing::feedMsgs;
using testing::FeedShown;

// Ten rows of 80 in a 600-point feed: m9 at 520, m8 at 440, m4 at 120.
struct FeedPointer : FeedShown {
  // The rows make 800 points in a 600-point feed that opens on the newest, so m9 ends on the
  // bottom edge. The tests' fixed points rely on this layout.
  FeedPointer() { show(feedMsgs(10)); }
  // The update after the move lets the feed settle, so hover and refresh counts can be read
  // straight away.
  void move(ui::Point p) {
    h->input().pointerMove(p, f.clock.now());
    h->update();
  }
  MVChatRowHover hover(const std::string& id) const { return view().hoverOf(id); }
};

// A refresh is counted per row re-rendered. Moving inside m9 costs none, and crossing to m8 costs
// two: m9 loses its hover and m8 gains it. A feed that refreshed every row in sight would fail the
// exact count.
TEST(FeedPointer, TheRowUnderThePointerIsHoveredAndOnlyChangesReRender) {
  FeedPointer x;
  x.move({100, 530});
  EXPECT_EQ(x.view().hoveredRow(), "m9");
  EXPECT_EQ(x.hover("m9"), MVChatRowHover::hovered());
  const auto renders = x.view().refreshes();
  x.move({150, 560});  // within m9
  EXPECT_EQ(x.view().refreshes(), renders);
  x.move({150, 450});  // to m8: m9 and m8, once each
  EXPECT_EQ(x.view().hoveredRow(), "m8");
  EXPECT_EQ(x.view().refreshes(), renders + 2);
  EXPECT_EQ(x.hover("m9"), MVChatRowHover::none());
  // Leaving the feed is not a move, so the hover has to be cleared by the exit itself.
  x.h->input().pointerExit();
  x.h->update();
  EXPECT_FALSE(x.view().hoveredRow());
}

// A held row outranks the pointer: m9 reads as open with the opener that was given, while m8,
// which is under the pointer, reads as none.
TEST(FeedPointer, AHeldRowStaysOpenUntilReleasedThenTheRowUnderThePointerTakesOver) {
  FeedPointer x;
  x.move({100, 450});
  x.feed->setHeld("m9", MVChatMenuOpener::chevron);
  EXPECT_EQ(x.hover("m9"), MVChatRowHover::open(MVChatMenuOpener::chevron));
  EXPECT_EQ(x.hover("m8"), MVChatRowHover::none());
  x.move({100, 130});  // over m4: the held row keeps the hover
  EXPECT_EQ(x.view().hoveredRow(), "m9");
  // The release is checked with no new move. The feed has kept the pointer's last point, y = 130,
  // and finds m4 there, which spans 120 to 200.
  x.feed->setHeld(std::nullopt, MVChatMenuOpener::pointer);
  EXPECT_EQ(x.view().hoveredRow(), "m4");
  EXPECT_EQ(x.hover("m9"), MVChatRowHover::none());
}

// No pointer event follows the wheel, so the feed must look up the row again after scrolling. The
// rows are 80 points high, so 160 points towards the older end is two rows: y = 300 goes from m46
// to m44.
TEST(FeedPointer, ScrollingUnderAStillPointerHoversTheRowNowUnderIt) {
  FeedShown x;
  x.show(feedMsgs(50));
  x.h->input().pointerMove({100, 300}, 0);
  x.h->update();
  const auto before = x.view().hoveredRow();
  ASSERT_TRUE(before);
  x.wheel(-160, {100, 300});
  const auto after = x.view().hoveredRow();
  ASSERT_TRUE(after);
  EXPECT_NE(*after, *before);
  EXPECT_EQ(*x.view().plan().place(*after), *x.view().plan().place(*before) - 2);
}

// The pointer stays at the same point throughout. The hover is lost and regained through the
// environment alone, so the point must outlast the inactive spell.
TEST(FeedPointer, AnInactiveWindowHoversNothingAndBecomingActiveRestoresIt) {
  FeedPointer x;
  x.move({100, 530});
  x.environment.scenePhase = ui::ScenePhase::inactive;
  x.h->host().setEnvironment(x.environment);
  x.h->update();
  EXPECT_FALSE(x.view().hoveredRow());
  x.environment.scenePhase = ui::ScenePhase::active;
  x.h->host().setEnvironment(x.environment);
  x.h->update();
  EXPECT_EQ(x.view().hoveredRow(), "m9");
}

// A Ctrl-click counts as a secondary click and a plain primary click doesn't, so three clicks ask
// twice. The feed starts at the window's corner, so the clicked points come through unchanged.
TEST(FeedPointer, SecondaryClicksAskForTheRowMenuWithThePointInTheFeed) {
  FeedPointer x;
  std::vector<std::pair<std::string, ui::Point>> asked;
  bool shows = true;
  x.feed->onRowMenu = [&](const std::string& id, ui::Point at) {
    asked.emplace_back(id, at);
    return shows;
  };
  x.h->input().pointerDown({30, 450}, 0, ui::PointerButton::secondary);
  x.h->input().pointerUp({30, 450}, 0);
  x.h->input().pointerDown({60, 150}, 0, ui::pointerButtonOf(1, true));  // Ctrl-click
  x.h->input().pointerUp({60, 150}, 0);
  x.h->input().pointerDown({60, 150}, 0, ui::PointerButton::primary);  // a plain click
  x.h->input().pointerUp({60, 150}, 0);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].first, "m8");
  EXPECT_EQ(asked[0].second, ui::Point(30, 450));
  EXPECT_EQ(asked[1].first, "m4");
  EXPECT_EQ(asked[1].second, ui::Point(60, 150));
  // Declined, the click goes on to what is around the row.
  shows = false;
  EXPECT_FALSE(x.view().openMenu("m8", {0, 0}));
  x.feed->onRowMenu = nullptr;
  EXPECT_FALSE(x.view().openMenu("m8", {0, 0}));
  EXPECT_FALSE(x.view().openMenu("nobody", {0, 0}));
}

// m30 is brought to the top of the feed, so its frame starts at 0 and m31's at 80. Window and feed
// frames agree here because the feed fills the window. A frame comes from a built cell, so m0, far
// above, has none even though it is in the list.
TEST(FeedPointer, RowFramesAreTheirCellsInTheFeedAndNoneOutOfRange) {
  FeedShown x;
  x.show(feedMsgs(50));
  x.feed->scrollTo("m30", true, 0, 0);
  x.update();
  EXPECT_EQ(x.feed->feedFrame("m30"), ui::Rect(0, 0, 400, 80));
  EXPECT_EQ(x.feed->feedFrame("m31"), ui::Rect(0, 80, 400, 80));
  EXPECT_EQ(x.feed->windowFrame("m31"), ui::Rect(0, 80, 400, 80));
  EXPECT_FALSE(x.feed->feedFrame("m0"));  // not built
  EXPECT_FALSE(x.feed->windowFrame("m0"));
  EXPECT_FALSE(x.feed->feedFrame("nobody"));
  // The expected distance is read from the view and not worked out from 80-point rows, since a row
  // not yet measured counts for its estimate of 60.
  EXPECT_EQ(x.feed->distanceFromNewest(), x.bottom() - x.offset());
}

// A row that notes what its root hands it: whether it is being measured, its hover, the
// layout family, and its frame in the row's own space.
struct FeedEnvProbe {
  std::string id;
  // Shared, so that copies of the row view write to the one log the test reads.
  std::shared_ptr<std::vector<std::string>> seen;
  ui::View body(ui::Context& ctx) const {
    const auto& env = ctx.environment();
    const auto hover = env.get<MarvaneDesign::mvChatRowHover>();
    // The parts go in a fixed order, such as "m2 shown hovered wide", and the tests match whole
    // lines. Changing the order or the spacing here breaks them.
    seen->push_back(
        id + (env.get<MarvaneDesign::mvChatMeasuring>() ? " measuring" : " shown") +
        (hover == MVChatRowHover::hovered() ? " hovered" : "") +
        (env.get<MarvaneDesign::mvLayout>() == MarvaneDesign::MVLayout::wide ? " wide" : ""));
    // The callback holds its own copies of the log and the id, so it doesn't depend on this probe
    // living on.
    return ui::Text(id)
        .frame(std::nullopt, 80)
        .modifier(ui::onGeometryChange<ui::Rect>(
            [](const ui::GeometryProxy& g) { return g.frame(MarvaneDesign::MVWideFeedRow::space); },
            [seen = seen, id = id](const ui::Rect& r) {
              seen->push_back(id + " at " + std::to_string(static_cast<int>(r.y)));
            }));
  }
};

// The content runs for measuring as well as for showing, and a row can tell the two apart by its
// environment. Both kinds of line must appear for m2.
TEST(FeedPointer, RowsHearWhetherTheyAreMeasuredOrShownTheirHoverAndTheirOwnSpace) {
  FeedShown x;
  auto seen = std::make_shared<std::vector<std::string>>();
  x.content = [seen](const FeedMsg& m, double) { return ui::View(FeedEnvProbe{m.id, seen}); };
  x.show(feedMsgs(3));
  const auto has = [&seen](const std::string& line) {
    return std::find(seen->begin(), seen->end(), line) != seen->end();
  };
  EXPECT_TRUE(has("m2 measuring wide"));
  EXPECT_TRUE(has("m2 shown wide"));
  EXPECT_TRUE(has("m2 at 0"));  // its frame in its own row, wherever the row is
  // Clearing the log means that what is found next comes from the pointer move. The three rows sit
  // at the bottom of the feed, m2 from 520 to 600, so y = 590 is on m2 and m1 must not report a
  // hover.
  seen->clear();
  x.h->input().pointerMove({100, 590}, 0);
  x.h->update();
  EXPECT_TRUE(has("m2 shown hovered wide"));
  EXPECT_FALSE(has("m1 shown hovered wide"));
}

// The first element labelled `label` in the tree.
const ui::AccessibilityElement* feedLabelled(const ui::AccessibilityElement& e,
                                             const std::string& label) {
  // The element itself is tried before its children, depth first, and null means no match. The
  // result points into the tree passed in and lasts no longer than it.
  if (e.label == label) return &e;
  for (const auto& child : e.children)
    if (const auto* found = feedLabelled(child, label)) return found;
  return nullptr;
}

// Without a label there is no element of that name. With one, the feed becomes a container, and
// the search for m2 starts from it to show that the rows lie inside. The update after each change
// lets the tree catch up.
TEST(FeedPointer, TheFeedReadsAsItsLabelHoldingTheRowsInSight) {
  FeedShown x;
  x.show(feedMsgs(3, 0, 60));
  EXPECT_FALSE(feedLabelled(x.h->accessibilityTree(), "Messages"));
  x.feed->setAccessibilityLabel("Messages");
  x.update();
  const auto* feed = feedLabelled(x.h->accessibilityTree(), "Messages");
  ASSERT_TRUE(feed);
  EXPECT_TRUE(feed->isContainer);
  EXPECT_TRUE(feedLabelled(*feed, "m2"));
  x.feed->setAccessibilityLabel(std::nullopt);
  x.update();
  EXPECT_FALSE(feedLabelled(x.h->accessibilityTree(), "Messages"));
}

// A driving double that records what the controller forwards.
struct RecordingDriving : MVChatFeedDriving {
  // The calls without a result are logged in order. The queries answer with fixed values, and
  // those the test checks, such as 220 and 3, differ from the controller's neutral ones, so a
  // forwarded answer can't be mistaken for a default.
  std::vector<std::string> calls;
  void insetsChanged() override { calls.push_back("insets"); }
  void measuresWhenQuietChanged() override { calls.push_back("quiet"); }
  void accessibilityLabelChanged() override { calls.push_back("label"); }
  std::ptrdiff_t unmeasuredRows() const override { return 7; }
  std::ptrdiff_t strayCells() const override { return 0; }
  MVWideFeedCost cost() const override { return {.applies = 3}; }
  void jumpToNewest() override { calls.push_back("jump"); }
  bool showAtFoot(const std::string&) override { return true; }
  void glideToNewest(bool, double) override { calls.push_back("glide"); }
  bool isFullyVisible(const std::string&) const override { return true; }
  double scrollTo(const std::string&, bool, double, double) override { return 220; }
  double distanceFromNewest() const override { return 12; }
  std::optional<ui::Rect> windowFrame(const std::string&) const override {
    return ui::Rect{1, 2, 3, 4};
  }
  void setHeld(const std::optional<std::string>&, MVChatMenuOpener) override {
    calls.push_back("held");
  }
  std::optional<ui::Rect> feedFrame(const std::string&) const override { return std::nullopt; }
};

// Before a view is set, queries give 0, false or nothing, and commands such as jumpToNewest pass
// without effect.
TEST(FeedController, WithoutAViewEveryAnswerIsNeutralAndWithOneItIsForwarded) {
  MVChatFeedController feed;
  EXPECT_FALSE(feed.showAtFoot("m1"));
  EXPECT_FALSE(feed.isFullyVisible("m1"));
  EXPECT_EQ(feed.scrollTo("m1", false, 0.5, 300), 0);
  EXPECT_EQ(feed.cost(), MVWideFeedCost{});
  EXPECT_EQ(feed.unmeasuredRows(), 0);
  EXPECT_EQ(feed.distanceFromNewest(), 0);
  EXPECT_FALSE(feed.windowFrame("m1"));
  feed.jumpToNewest();
  feed.setInsets({.top = 10});

  auto driving = std::make_shared<RecordingDriving>();
  // The controller holds the view weakly, so `driving` is what keeps the double alive, and its log
  // has to be read before the reset below.
  feed.view = driving;
  EXPECT_EQ(feed.scrollTo("m1", false, 0.5, 300), 220);
  EXPECT_EQ(feed.cost().applies, 3);
  EXPECT_EQ(feed.windowFrame("m1"), ui::Rect(1, 2, 3, 4));
  // The log shows two "insets" entries, so the one set before there was a view isn't replayed when
  // a view arrives.
  feed.setInsets({.top = 10});  // the same insets still tell the view
  feed.setInsets({.top = 10});
  feed.setMeasuresWhenQuiet(false);  // unchanged: nothing
  feed.setMeasuresWhenQuiet(true);
  // Unlike the quiet setting, a label that is set again is passed on again.
  feed.setAccessibilityLabel("Messages");
  feed.setAccessibilityLabel("Messages");
  EXPECT_EQ(driving->calls,
            (std::vector<std::string>{"insets", "insets", "quiet", "label", "label"}));
  driving.reset();  // the view has gone: calls reach nothing
  EXPECT_EQ(feed.scrollTo("m1", false, 0.5, 300), 0);
  feed.setInsets({});
}

// One controller drives one view at a time, the one that took it last. m40 exists only in the
// second feed, so the offset there shows which feed moved. The clock isn't advanced: the move is
// made at once, and the 0 returned goes with that.
TEST(FeedController, ASecondFeedTakesTheControllerAndTheFirstsNextUpdateTakesItBack) {
  FeedShown first;
  first.show(feedMsgs(5));
  FeedShown second;
  second.feed = first.feed;
  second.show(feedMsgs(50));
  EXPECT_EQ(first.feed->scrollTo("m40", true, 0, 0), 0);
  EXPECT_EQ(second.view().currentOffset(), second.view().plan().topAt(40));
  // The first feed's update takes the controller back, and with it the row list that answers: m40
  // is now unknown, while m5, which has just arrived, is found.
  first.set(feedMsgs(6));
  EXPECT_FALSE(first.feed->showAtFoot("m40"));  // the first feed has no m40
  EXPECT_TRUE(first.feed->showAtFoot("m5"));
}

// Rebuilding hands the feed its new controller without a new view. Showing m30 at the foot makes
// it the newest row in sight and ends following, on the new controller alone. The first one keeps
// the state it had.
TEST(FeedController, AnotherControllerHandedToTheSameFeedIsTheOneItAnswers) {
  FeedShown x;
  x.show(feedMsgs(50));
  const auto first = x.feed;
  x.feed = std::make_shared<MVChatFeedController>();
  std::vector<std::string> newest;
  x.feed->onVisible = [&newest](const std::string& n, const std::string&) { newest.push_back(n); };
  x.rebuild();
  EXPECT_TRUE(x.feed->showAtFoot("m30"));
  x.update();
  EXPECT_FALSE(x.feed->following);
  EXPECT_EQ(newest.back(), "m30");
  EXPECT_TRUE(first->following);  // the old one hears no more
}

// The inner scope ends the fixture and its view, while the outer pointer keeps the controller. Its
// weak link then expires, and a call gets the neutral answer instead of reaching a view that is
// gone.
TEST(FeedController, TheViewGoesWithItsFeedWhileTheControllerStays) {
  auto feed = std::make_shared<MVChatFeedController>();
  {
    FeedShown x;
    x.feed = feed;
    x.show(feedMsgs(20));
    EXPECT_TRUE(feed->showAtFoot("m3"));
  }
  EXPECT_TRUE(feed->view.expired());
  EXPECT_FALSE(feed->showAtFoot("m3"));
}

}  // namespace
}  // namespace MarvaneChatFeed
