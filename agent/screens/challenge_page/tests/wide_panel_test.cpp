// The urge room's side panel pieces.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/screens/challenge_page/wide_leader_row.hpp"
#include "agent/screens/challenge_page/wide_leader_skeleton.hpp"
#include "agent/screens/challenge_page/wide_panel_header.hpp"
#include "agent/screens/challenge_page/wide_panel_link.hpp"
#include "agent/screens/challenge_page/wide_panel_note.hpp"
#include "agent/screens/challenge_page/wide_panel_notice.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using probe::box;
using ui::Query;

TEST(WidePanelHeaderTest, APictureInItsCircleBesideTheWordsReadAsOneHeader) {
  for (const bool line : {false, true}) {
    ui::testkit::ViewFixture f;
    // Sixty letters without a space overrun the first line and must stop at two. The picture is
    // larger than the circle, so something has to clip it.
    MVWidePanelHeader head{.title = std::string(60, 't'), .picture = box("picture", 80, 80)};
    if (line) head.line = "3 online";
    ui::Harness h = f.show(head, {.size = {300, 200}});
    EXPECT_EQ(h.get(Query::text(std::string(60, 't'))).linesShown().size(), 2u);
    EXPECT_EQ(h.count(Query::text("3 online")), line ? 1u : 0u);
    // The words start at 54, which is the 44 of the circle and 10 more.
    EXPECT_EQ(h.get(Query::text(std::string(60, 't'))).frame().x, 54);
    ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
    EXPECT_TRUE(h.accessibilityTree().children[0].hasTrait(ui::AccessibilityTrait::header));
    bool circled = false;
    // The circle is not a view that can be queried. It shows as a group with a clip, whose path is
    // transformed before its size is compared with 44 × 44.
    for (const auto& item : h.displayList())
      if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
        circled = circled || (g->clip && g->clip->transformed(item.transform).bounds().size() ==
                                             ui::Size{44, 44});
    EXPECT_TRUE(circled);
  }
}

TEST(WideLeaderRowTest, TheNameIsCutToOneLineAndTheFaceStaysAtTheEnd) {
  ui::testkit::ViewFixture f;
  const std::string name(80, 'n');
  ui::Harness h =
      f.show(MVWideLeaderRow{.name = name, .line = "12 days", .face = box("face", 40, 40)},
             {.size = {300, 100}});
  EXPECT_EQ(h.get(Query::text(name)).linesShown().size(), 1u);
  // The face's centre is fixed at 287. A 40-wide box there reaches 307, past the 300 of the row,
  // so neither its own size nor the long name moves it.
  EXPECT_NEAR(h.get(Query::testId("face")).frame().midX(), 300 - 13, 1e-9);
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  // The label carries all 80 letters though the drawn name is cut.
  EXPECT_EQ(h.accessibilityTree().children[0].label, name + ", 12 days");
}

TEST(WideLeaderSkeletonTest, TheStandInIsSilentAndLinesUpWithALeaderRow) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(MVWideLeaderSkeleton{}).accessibilityIdentifier("bones"),
                         {.size = {300, 100}});
  EXPECT_TRUE(h.accessibilityTree().children.empty());
  EXPECT_EQ(h.get(Query::testId("bones")).frame().height, 12 + 6 + 10 + 24);
}

TEST(WidePanelLinkTest, TheWholeRowRunsItsActionWithThePillBeforeTheChevron) {
  for (const bool badge : {false, true}) {
    ui::testkit::ViewFixture f;
    int opened = 0;
    MVWidePanelLink link{
        .glyph = "book", .title = "Why urges pass", .line = std::string(90, 'l'), .action = [&] {
          ++opened;
        }};
    if (badge) link.badge = "New";
    ui::Harness h = f.show(link, {.size = {300, 200}});
    EXPECT_EQ(h.count(Query::text("New")), badge ? 1u : 0u);
    // The link's line wraps onto more lines, unlike a leader's name, which is cut at one.
    EXPECT_GT(h.get(Query::text(std::string(90, 'l'))).linesShown().size(), 1u);
    // A press in the empty room beside the title takes the row, with its tick on the way down.
    const ui::Rect title = h.get(Query::text("Why urges pass")).frame();
    // The point is 20 past the end of the title, where no text is drawn, so the row itself has to
    // answer the press.
    h.input().pointerDown({title.maxX() + 20, title.midY()}, 0);
    h.update();
    h.input().pointerUp({title.maxX() + 20, title.midY()}, 0);
    h.update();
    EXPECT_EQ(opened, 1);
    // One haptic for the whole press: the release that runs the action must not add a second.
    EXPECT_EQ(f.haptics.played.size(), 1u);
  }
}

TEST(WidePanelNoticeTest, TheRetryShowsOnlyWithItsTitleAndItsAction) {
  struct Case {
    std::optional<std::string> retry;
    bool action;
    bool shown;
  };
  // Each half is left out once: a title without an action would give a dead key, and an action
  // without a title a key with no words.
  for (const Case& c :
       {Case{"Retry", true, true}, Case{"Retry", false, false}, Case{std::nullopt, true, false}}) {
    ui::testkit::ViewFixture f;
    int retried = 0;
    MVWidePanelNotice notice{.line = "Couldn't load the leaders.", .retry = c.retry};
    // onRetry is left empty unless the case has an action, which is how the notice learns that
    // there is nothing to run.
    if (c.action) notice.onRetry = [&] { ++retried; };
    ui::Harness h = f.show(notice, {.size = {360, 100}});
    EXPECT_EQ(h.count(Query::label("Retry")), c.shown ? 1u : 0u);
    if (c.shown) {
      h.tap(Query::label("Retry"));
      EXPECT_EQ(retried, 1);
    }
  }
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVWidePanelNote{.text = std::string(90, 'n')}, {.size = {300, 100}});
  // The note is inset by 4 from the panel's edge, even when its text is long enough to fill the
  // width.
  EXPECT_EQ(h.get(Query::text(std::string(90, 'n'))).frame().x, 4);
  EXPECT_EQ(*h.get(Query::text(std::string(90, 'n'))).textColor(),
            MVColor::text3.resolve(ui::ColorScheme::light));
}

}  // namespace
}  // namespace MarvaneChallengePage
