// The reply column: the tree's indents and rails by depth in both directions, the reply row's
// parts and spacings, its highlight wash, the removed line, the more-replies link busy and
// idle, and the skeleton.

#include <gtest/gtest.h>

#include <optional>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/screens/threads/thread_more_replies.hpp"
#include "agent/screens/threads/thread_removed_reply.hpp"
#include "agent/screens/threads/thread_reply_row.hpp"
#include "agent/screens/threads/thread_reply_skeleton.hpp"
#include "agent/screens/threads/thread_tree.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using MarvaneDesign::MVThreadAction;
using MarvaneDesign::MVThreadIcon;
using ui::Query;

// The width carries the sign of the horizontal scale, so a mirrored drawing can give a negative
// one. That is why the one-point checks below take its absolute value.
struct DrawnFill {
  ui::Rect rect;
  ui::RGBA color;
};

// Fills of a plain colour as drawn across the window.
std::vector<DrawnFill> plainFills(ui::Harness& h) {
  std::vector<DrawnFill> out;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (const auto* rgba = std::get_if<ui::RGBA>(&fill->paint)) {
        // A path's bounds are in the item's own coordinates. The transform moves the corner into
        // the window and scales the width, while the height is taken as it is.
        const ui::Rect b = fill->path.bounds();
        const ui::Point o = item.transform.apply({b.x, b.y});
        out.push_back({{o.x, o.y, b.width * item.transform.a, b.height}, *rgba});
      }
  return out;
}

// The leading edges of the one-point rails, left to right.
std::vector<double> railXs(ui::Harness& h) {
  // A rail is a fill exactly one point wide and more than 10 high, which keeps small marks out.
  // Sorting makes the result independent of the order of drawing.
  std::vector<double> xs;
  for (const auto& f : plainFills(h))
    if (std::abs(f.rect.width) == 1 && f.rect.height > 10) xs.push_back(f.rect.x);
  std::sort(xs.begin(), xs.end());
  return xs;
}

TEST(ThreadTree, IndentsAndRailsByDepthFromTheLeadingEdge) {
  // Each level adds 24 points and a rail 9 into it, so the second rail is at 24 + 9 = 33. Levels
  // stop at two, so depth 5 looks like depth 2, and a negative depth looks like 0.
  struct Case {
    int depth;
    double indent;
    std::vector<double> rails;  // from the leading edge
  } cases[] = {{0, 0, {}}, {1, 24, {9}}, {2, 48, {9, 33}}, {5, 48, {9, 33}}, {-3, 0, {}}};
  for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    const bool rtl = direction == ui::LayoutDirection::rightToLeft;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.depth) + (rtl ? " rtl" : " ltr"));
      ui::testkit::ViewFixture f;
      ui::Harness h =
          f.show(MVThreadTree{c.depth}(
                     ui::fill(ui::Rectangle(), ui::Color::hex(0xFF0000)).frame(std::nullopt, 40)),
                 {.size = {300, 100}, .direction = direction});
      // The content is a pure red rectangle, so its full red component tells it from the rails.
      std::optional<ui::Rect> content;
      for (const auto& fill : plainFills(h))
        if (fill.color.red == 1) content = fill.rect;
      ASSERT_TRUE(content);
      // Right to left, the indent is the space between the content and the right edge of the
      // 300-point window.
      EXPECT_DOUBLE_EQ(rtl ? 300 - content->maxX() : content->x, c.indent);
      std::vector<double> expected;
      // Rails are compared by their left edges, so the mirrored one also loses its own width: 9
      // from the right is 300 - 9 - 1 = 290. At depth 2 this gives 290 and then 266, which is why
      // the list is sorted before comparing.
      for (double x : c.rails) expected.push_back(rtl ? 300 - x - 1 : x);
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(railXs(h), expected);
      for (const auto& fill : plainFills(h))
        if (std::abs(fill.rect.width) == 1) {
          EXPECT_EQ(fill.color.hex(), "#DBD8E6");
          EXPECT_DOUBLE_EQ(fill.rect.height, 40);  // the whole row
        }
      // The level is the capped depth and equals the number of rails: 2 for depth 5, 0 for -3.
      EXPECT_EQ(MVThreadTree::level(c.depth), c.rails.size());
    }
  }
}

// A reply in a column with a marker right under it, to see where the row ends.
ui::View column(MVThreadReplyRow row) {
  // With no spacing in the column, the marker's top is exactly where the row's layout ends, even
  // if something in the row is drawn beyond it.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    {ui::View(std::move(row)), ui::fill(ui::Rectangle(), ui::Color::hex(0x0000FF))
                                                   .frame(10, 1)
                                                   .accessibilityIdentifier("end")});
}

const MVThreadReplyRow kReply{.depth = 1,
                              .alias = "Soft Fern",
                              .time = "1 h",
                              .text = "Walking helps me.",
                              .pills = {},
                              .actions = {}};

TEST(ThreadReplyRow, ThePillsKeepFourBelowOnlyWithoutActions) {
  ui::testkit::ViewFixture f;
  // Lays out one variant in a fresh harness and returns its height in the column. The checks
  // compare differences from the bare reply, so they do not depend on the height of the name or
  // text.
  auto endOf = [&](MVThreadReplyRow row) {
    ui::Harness h = f.show(column(std::move(row)), {.size = {360, 400}});
    return h.get(Query::testId("end")).frame().y;
  };
  auto withPills = kReply;
  // The same pill twice on purpose: if repeats were merged, the height would still fit one line,
  // but the row has to keep both.
  withPills.pills = {{"Sleep", MVThreadIcon::moon}, {"Sleep", MVThreadIcon::moon}};
  auto withBoth = withPills;
  withBoth.actions = {MVThreadAction::reply("Reply", {})};
  auto withActions = kReply;
  withActions.actions = withBoth.actions;
  const double bare = endOf(kReply);
  // 6 above the 24-point pills (both drawn: a repeated item stays), 4 below them.
  EXPECT_DOUBLE_EQ(endOf(withPills) - bare, 6 + 24 + 4);
  // Actions add their 44-point buttons less 4 above and 6 below, and take the pills' 4.
  EXPECT_DOUBLE_EQ(endOf(withActions) - bare, 44 - 4 - 6);
  // 64 in all: 30 for the pills with the space above them and 34 for the actions. The 4 below the
  // pills is absent here.
  EXPECT_DOUBLE_EQ(endOf(withBoth) - bare, 6 + 24 + 44 - 4 - 6);
}

TEST(ThreadReplyRow, TextLinesUpWithTheNameAndActionsArePackedInTheReplyLook) {
  ui::testkit::ViewFixture f;
  auto reply = kReply;
  reply.actions = {MVThreadAction::helpful("Helpful", "2", false, {}),
                   MVThreadAction::reply("Reply", {}), MVThreadAction::share("Share", {}),
                   MVThreadAction::more("More", {})};
  ui::Harness h = f.show(reply, {.size = {360, 400}});
  const double name = h.get(Query::text("Soft Fern")).frame().x;
  // 24 is the indent of depth 1, and the name starts 26 further in, at 50.
  EXPECT_DOUBLE_EQ(name, 24 + 26);
  // The text starts with the name; the first glyph 8 inside its button 18 in.
  EXPECT_DOUBLE_EQ(h.get(Query::label("Helpful")).frame().x, 24 + 18);
  // No gap between the buttons: Reply starts at the very point where Helpful ends.
  EXPECT_DOUBLE_EQ(h.get(Query::label("Reply")).frame().x,
                   h.get(Query::label("Helpful")).frame().maxX());
  EXPECT_EQ(h.get(Query::text("Helpful 2")).textColor()->hex(), "#565266");
  // Read as a container: the byline first, then the text.
  const ui::AccessibilityElement* row = nullptr;
  // Visits a parent before its children and overwrites the result each time, so the last container
  // met is the one kept. It is a std::function because the lambda has to call itself.
  std::function<void(const ui::AccessibilityElement&)> find = [&](const auto& e) {
    if (e.isContainer) row = &e;  // the innermost: the row's own
    for (const auto& c : e.children) find(c);
  };
  find(h.accessibilityTree());
  ASSERT_NE(row, nullptr);
  std::vector<std::string> read;
  for (const auto& child : row->children) read.push_back(child.label);
  // Name and time are read as one label, and the buttons follow the text in the order they were
  // given. Helpful is read here without its count.
  EXPECT_EQ(read, (std::vector<std::string>{"Soft Fern, 1 h", "Walking helps me.", "Helpful",
                                            "Reply", "Share", "More"}));
}

TEST(ThreadReplyRow, TheHighlightWashesTheReplyButNotTheRails) {
  for (auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    for (bool highlighted : {false, true}) {
      ui::testkit::ViewFixture f;
      auto reply = kReply;
      reply.highlighted = highlighted;
      ui::Harness h = f.show(reply, {.size = {360, 400}, .appearance = scheme});
      std::optional<DrawnFill> wash;
      // In this 360-point window the width alone picks out the wash, since rails are one point
      // wide.
      for (const auto& fill : plainFills(h))
        if (fill.rect.width > 300) wash = fill;
      // Only an unhighlighted reply may lack the wash. A highlighted one without it goes on and
      // fails at the next line.
      if (!highlighted && !wash) continue;  // a clear wash may go undrawn
      ASSERT_TRUE(wash);
      EXPECT_DOUBLE_EQ(wash->rect.x, 24 - 6);  // past the rail at 9
      // The wash runs 6 points past the reply on both sides, from 18 to 366, which makes 348.
      EXPECT_DOUBLE_EQ(wash->rect.width, 360 - 24 + 12);
      EXPECT_EQ(wash->color.hex(), scheme == ui::ColorScheme::light ? "#19171F12" : "#FFFFFF1F");
      const double opacity =
          testing::drawnOpacity(h.displayList(), [](const ui::Rect& r) { return r.width > 300; });
      // The wash has the same colour either way, and the opacity alone decides whether it is seen.
      EXPECT_DOUBLE_EQ(opacity, highlighted ? 1 : 0);
    }
  }
}

TEST(ThreadRemovedReply, StandsAtItsDepth) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVThreadRemovedReply{1, "This reply was removed"}, {.size = {360, 200}});
  // One rail at 9, as for any row of depth 1, and the line of text starts beyond the 24-point
  // indent.
  EXPECT_EQ(railXs(h), std::vector<double>{9});
  EXPECT_GT(h.get(Query::text("This reply was removed")).frame().x, 24);
  EXPECT_GT(h.get(Query::text("This reply was removed")).frame().y, 10);
}

TEST(ThreadMoreReplies, FetchesWhenIdleAndDoesNothingWhileLoading) {
  for (bool loading : {false, true}) {
    SCOPED_TRACE(loading);
    ui::testkit::ViewFixture f;
    int fetched = 0;
    // The blocks above and below have fixed heights, so they show how much room the link takes in
    // the column, apart from the size of its own frame.
    ui::Harness h = f.show(
        ui::VStack({.spacing = 0},
                   {ui::fill(ui::Rectangle(), ui::Color::hex(0x0000FF))
                        .frame(10, 20)
                        .accessibilityIdentifier("above"),
                    ui::View(MVThreadMoreReplies{1, "3 more replies", loading, [&] { ++fetched; }}),
                    ui::fill(ui::Rectangle(), ui::Color::hex(0x0000FF))
                        .frame(10, 1)
                        .accessibilityIdentifier("end")}),
        {.size = {360, 200}});
    // The link keeps its label while loading, so the same tap reaches it in both runs and only the
    // idle one may fetch.
    h.tap(Query::label("3 more replies"));
    EXPECT_EQ(fetched, loading ? 0 : 1);
    // The 44-point link takes 34 in the column: 2 into the row above, 8 into the one below.
    const auto link = h.get(Query::label("3 more replies")).frame();
    EXPECT_DOUBLE_EQ(link.height, 44);
    EXPECT_DOUBLE_EQ(link.y, 20 - 2);
    // The link is drawn from 18 to 62, yet the next row starts at 54, because 44 - 2 - 8 = 34 is
    // all it takes up.
    EXPECT_DOUBLE_EQ(h.get(Query::testId("end")).frame().y, 20 + 34);
    EXPECT_EQ(h.get(Query::text("3 more replies")).textColor()->hex(), "#5640C2");
    // 50 in both states, so the text does not shift when loading starts, and it lines up with the
    // name of a reply at depth 1.
    EXPECT_DOUBLE_EQ(h.get(Query::text("3 more replies")).frame().x, 24 + 20 + 6);
  }
}

TEST(ThreadReplySkeleton, ThreePlaceholdersTheSecondIndentedReadAsLoading) {
  for (auto layout : {MarvaneDesign::MVLayout::phone, MarvaneDesign::MVLayout::wide}) {
    ui::testkit::ViewFixture f;
    ui::EnvironmentValues env;
    // The layout is handed in through the environment, and the skeleton's first moment depends on
    // it.
    env.set<MarvaneDesign::mvLayout>(layout);
    ui::Harness h = f.show(MVThreadReplySkeleton{}, {.size = {360, 400}, .environment = env});
    const bool wide = layout == MarvaneDesign::MVLayout::wide;
    const auto isMark = [](const ui::Rect& r) { return r.width == 20 && r.height == 20; };
    // On a phone the marks show at once. In the wide layout they are still invisible in the first
    // frame and must have appeared 0.3 seconds later, without any new input.
    EXPECT_EQ(testing::drawnOpacity(h.displayList(), isMark) > 0, !wide);
    f.clock.advance(0.3);
    h.update();
    EXPECT_GT(testing::drawnOpacity(h.displayList(), isMark), 0);
    EXPECT_EQ(h.count(Query::label("Loading")), 1u);
    // The placeholders are not read one by one: there is a single Loading element with nothing
    // under it.
    EXPECT_TRUE(h.get(Query::label("Loading")).element().children.empty());
    std::vector<double> marks;
    for (const auto& fill : plainFills(h))
      if (fill.rect.width == 20 && fill.rect.height == 20) marks.push_back(fill.rect.x);
    // The shimmer may draw the placeholders more than once; each time alike.
    ASSERT_FALSE(marks.empty());
    // Each set of three reads 0, 24, 0, so index 1, 4, 7 and so on is the indented one. Drawn
    // twice, the list is 0, 24, 0, 0, 24, 0.
    for (std::size_t i = 0; i < marks.size(); ++i) EXPECT_EQ(marks[i], (i % 3 == 1) ? 24 : 0);
    // A remainder would mean that a set was drawn in part, or that there are not three
    // placeholders.
    EXPECT_EQ(marks.size() % 3, 0u);
    for (double x : railXs(h)) EXPECT_EQ(x, 9);
  }
}

}  // namespace
}  // namespace MarvaneThreads
