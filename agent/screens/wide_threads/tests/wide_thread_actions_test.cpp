// The desktop post's action row: which capsules and more button it shows and where, their
// words, colours and spoken values, the helpful pop, hover and press looks, disabled capsules,
// and the more menu with its groups.

#include "agent/screens/wide_threads/wide_thread_actions.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/screens/wide_threads/tests/wide_threads_test_support.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideThreads {
namespace {

using MarvaneDesign::MVThreadAction;
using testing::centre;
using testing::clickAt;
using ui::Query;

// Shows the action row in a view fixture and reads back frames, texts, colours, opacities and
// menus from the harness. The helper here builds a list with one action of each kind, whose
// callbacks append a word to the caller's vector, so a test can tell what ran and how often. The
// callbacks hold that vector by reference, so it must outlive the harness, and tests declare it
// first. Mute and Delete carry no callback, and the first menu item asks for a group on purpose,
// which the menu test relies on. Time moves only through the fixture's clock, so a look that
// animates is read after an advance and an update.
std::vector<MVThreadAction> allActions(std::vector<std::string>& ran, bool helpfulOn) {
  const auto note = [&ran](std::string what) { return [&ran, what] { ran.push_back(what); }; };
  return {
      MVThreadAction::helpful("Helpful", "12", helpfulOn, note("helpful")),
      MVThreadAction::reply("Reply", note("reply")), MVThreadAction::share("Share", note("share")),
      MVThreadAction::report("Report", note("report")),
      MVThreadAction::more(
          "More",
          {{.title = "Copy link",
            .systemImage = "link",
            .startsGroup = true,
            .perform = note("copy")},
           {.title = "Mute", .systemImage = "bell"},
           {.title = "Delete", .systemImage = "trash", .destructive = true, .startsGroup = true}})};
}

// Runs one set of measurements in both directions by mirroring each of them. In a 700-point row a
// leading distance is x from the left, or 700 minus the right edge from the right, so each
// expected number is written once.
TEST(WideThreadActions, LaysTheCapsulesFromTheLeadingEdgeAndTheMoreButtonAtTheEnd) {
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::testkit::ViewFixture f;
    std::vector<std::string> ran;
    ui::Harness h = f.show(MVWideThreadActions{allActions(ran, false)},
                           {.size = {700, 100}, .direction = direction});
    const bool rtl = direction == ui::LayoutDirection::rightToLeft;
    const ui::Rect helpful = h.get(Query::label("Helpful")).frame();
    const ui::Rect reply = h.get(Query::label("Reply")).frame();
    const ui::Rect more = h.get(Query::label("More")).frame();
    EXPECT_EQ(helpful.height, 34);
    EXPECT_EQ(rtl ? 700 - helpful.maxX() : helpful.x, 0);
    // The gap is taken between facing edges, which swap in a mirrored row: there Reply stands to
    // the left of Helpful, so its right edge is subtracted from Helpful's left one.
    EXPECT_DOUBLE_EQ(rtl ? helpful.x - reply.maxX() : reply.x - helpful.maxX(), 8);
    EXPECT_EQ(more.size(), ui::Size(34, 34));
    // The more button keeps to the trailing edge however much room the capsules leave, so at 700
    // points it spans 666 to 700, or 0 to 34 when mirrored.
    EXPECT_EQ(rtl ? more.x : 700 - more.maxX(), 0);
    // The capsule's words stand 12 in from its leading edge and 14 from its trailing one,
    // after a 16-point glyph and 7 points.
    const ui::Rect words = h.get(Query::text("Helpful 12")).frame();
    // The words start 12 + 16 + 7 = 35 points in. The two insets differ, so a mirrored layout that
    // forgot to swap them would fail here.
    EXPECT_DOUBLE_EQ(rtl ? helpful.maxX() - words.maxX() : words.x - helpful.x, 12 + 16 + 7);
    EXPECT_DOUBLE_EQ(rtl ? words.x - helpful.x : helpful.maxX() - words.maxX(), 14);
  }
}

// A list may hold more than one more action, or hold it anywhere. The third case puts one before
// Reply and one after: only the first is shown, and it moves behind the capsules, so the row reads
// Reply, First.
TEST(WideThreadActions, ShowsOnlyWhatTheListHolds) {
  struct Case {
    std::vector<MVThreadAction> actions;
    std::vector<std::string> read;
    // Null when the case has no more button, since capsules start at the leading edge and nothing
    // then has to touch the trailing one.
    const char* last;  // what stands at the trailing end
  } cases[] = {
      {{MVThreadAction::more("More", {{.title = "Copy link"}})}, {"More"}, "More"},
      {{MVThreadAction::reply("Reply", {}), MVThreadAction::share("Share", {})},
       {"Reply", "Share"},
       nullptr},
      {{MVThreadAction::more("First", {}), MVThreadAction::reply("Reply", {}),
        MVThreadAction::more("Second", {})},
       {"Reply", "First"},
       "First"},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVWideThreadActions{c.actions}).background(ui::Color::clear()),
                           {.size = {500, 100}});
    // The reading order must match in full, so a dropped action that was still read out, such as
    // Second, would fail as much as a missing one.
    EXPECT_EQ(testing::readingOrder(h), c.read);
    if (c.last) {
      EXPECT_EQ(h.get(Query::label(c.last)).frame().maxX(), 500);
    }
  }
}

// On screen the title and count are one string, but to a screen reader the title is the label and
// the count is the value, so the label stays the same when the count changes.
TEST(WideThreadActions, ACapsuleSpeaksItsTitleAndCountApart) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(MVWideThreadActions{{MVThreadAction::helpful("Helpful", "12", true, {}),
                                  MVThreadAction::helpful("Kind", std::nullopt, false, {}),
                                  MVThreadAction::report("Report", {})}},
             {.size = {600, 100}});
  const auto& on = h.get(Query::label("Helpful")).element();
  EXPECT_EQ(on.value, "12");
  EXPECT_TRUE(on.hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_TRUE(on.hasTrait(ui::AccessibilityTrait::button));
  // Without a count the value is an empty string, and the drawn words are the title with no
  // trailing space, which the exact text query at the end checks.
  EXPECT_EQ(h.get(Query::label("Kind")).element().value, "");
  EXPECT_FALSE(h.get(Query::label("Kind")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_EQ(h.count(Query::text("Kind")), 1u);  // the title alone
}

// Helpful is the one action that is on, so it alone takes the ink and tint while Reply keeps the
// secondary text colour. The colours are written out for each scheme, so a changed token shows up
// here.
TEST(WideThreadActions, ATakenActionIsInkOnTintInBothAppearances) {
  struct Case {
    ui::ColorScheme scheme;
    const char *ink, *tint, *text2, *surface;
  } cases[] = {{ui::ColorScheme::light, "#5640C2", "#E7E1FD", "#3E3B4A", "#FCFCFE"},
               {ui::ColorScheme::dark, "#C8BBFF", "#302A4B", "#C0BDCB", "#262529"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    std::vector<std::string> ran;
    ui::Harness h = f.show(MVWideThreadActions{allActions(ran, true)},
                           {.size = {700, 100}, .appearance = c.scheme});
    EXPECT_EQ(h.get(Query::text("Helpful 12")).textColor()->hex(), c.ink);
    EXPECT_EQ(h.get(Query::text("Reply")).textColor()->hex(), c.text2);
    // Counts the fills drawn in one exact colour, which tells how many capsules wear that look
    // without looking up each one. The five controls split into 1 tinted and 4 plain.
    const auto at = [&](const std::string& label) {
      return testing::fillsOf(h.displayList(), label).size();
    };
    EXPECT_EQ(at(c.tint), 1u);
    EXPECT_EQ(at(c.surface), 4u);  // reply, share, report and the more button
  }
}

// Walks one pointer through rest, hover, press and release on Reply. The order matters: the edge
// is read before the pointer arrives, and the haptic count before and after the release, to show
// that the tick belongs to the press.
TEST(WideThreadActions, TheHoverEdgeIsBrandAndAPressDimsAndTicksOnce) {
  ui::testkit::ViewFixture f;
  std::vector<std::string> ran;
  ui::Harness h = f.show(MVWideThreadActions{allActions(ran, false)}, {.size = {700, 100}});
  ui::InputRouter input(h.host());
  const ui::Point reply = centre(h.get(Query::label("Reply")).frame());
  EXPECT_EQ(testing::edgeOf(h.get(Query::label("Reply"))), "#E8E6F0");
  input.pointerMove(reply, 0);
  // A full second passes before the edge is read, so the settled hover colour is compared and not
  // a blend on the way to it.
  f.clock.advance(1);
  h.update();
  // The last two digits are the alpha: hex 66 is 102 of 255, so the brand colour is drawn at 0.4.
  EXPECT_EQ(testing::edgeOf(h.get(Query::label("Reply"))), "#A08CF366");
  input.pointerDown(reply, 1);
  h.update();
  EXPECT_DOUBLE_EQ(h.get(Query::text("Reply")).opacity(), 0.72);
  EXPECT_EQ(f.haptics.played.size(), 1u);
  input.pointerUp(reply, 1.1);
  h.update();
  EXPECT_EQ(f.haptics.played.size(), 1u);  // none as the press ends
  // One whole press leaves one entry, so the action neither runs twice nor sets off a neighbour.
  EXPECT_EQ(ran, std::vector<std::string>{"reply"});
}

// Disabling is applied from outside, to the whole row, so the capsules have to take it from their
// surroundings. The pointer rests on Share before the reading, which makes the unchanged edge
// colour mean that hover is ignored.
TEST(WideThreadActions, DisabledCapsulesAreHalvedDeafAndShowNoHoverEdge) {
  ui::testkit::ViewFixture f;
  std::vector<std::string> ran;
  ui::Harness h = f.show(ui::View(MVWideThreadActions{allActions(ran, false)}).disabled(),
                         {.size = {700, 100}});
  ui::InputRouter input(h.host());
  const ui::Point share = centre(h.get(Query::label("Share")).frame());
  input.pointerMove(share, 0);
  h.update();
  EXPECT_DOUBLE_EQ(h.get(Query::text("Share")).opacity(), 0.5);
  EXPECT_EQ(testing::edgeOf(h.get(Query::label("Share"))), "#E8E6F0");
  clickAt(input, share, 1);
  // The click lands in the middle of Share, whose callback would have recorded a word, so an empty
  // list proves that the capsule is deaf and not merely faded.
  EXPECT_TRUE(ran.empty());
}

TEST(WideThreadActions, TheHelpfulGlyphPopsWhenTheMarkChangesUnlessMotionIsReduced) {
  for (const bool reduce : {false, true}) {
    ui::testkit::ViewFixture f;
    // The reader's click turns it on; the screen shows the row again with the new value.
    auto on = std::make_shared<bool>(false);
    // The reader's closure builds the row from the shared flag each time it runs, so one mounted
    // view can be given a new value. A second show would start a fresh row that has no change to
    // react to.
    ui::Harness h = f.show(
        ui::GeometryReader([on](const ui::GeometryProxy&) {
          return ui::View(MVWideThreadActions{{MVThreadAction::helpful("Helpful", "12", *on, {})}});
        }),
        {.size = {700, 100}, .reduceMotion = reduce});
    *on = true;
    // Writing the flag does not by itself lay anything out again. One more point of height makes
    // the geometry reader run its closure, and the row then sees the mark go from off to on.
    h.host().setSize({700, 101});
    h.update();
    // At 0.14 seconds the pop is read near its height, about 1.25 times the glyph's size. The
    // tolerance of 0.02 leaves room for the curve, and with reduced motion the same moment must
    // read 1.
    f.clock.advance(0.14);
    h.update();
    EXPECT_NEAR(MarvaneThreads::testing::glyphBounce(h.displayList(), 16), reduce ? 1 : 1.25, 0.02)
        << reduce;
    f.clock.advance(1);
    h.update();
    // A second later the glyph must be back at its own size to within a millionth, so the pop
    // leaves no lasting scale behind.
    EXPECT_NEAR(MarvaneThreads::testing::glyphBounce(h.displayList(), 16), 1, 1e-6);
  }
}

// The first item is built with a group start, yet the menu reports none for it, as a separator
// above the first line would divide nothing. Delete asks for one too and keeps it.
TEST(WideThreadActions, TheMoreMenuListsItsItemsWithGroupsAfterTheFirst) {
  ui::testkit::ViewFixture f;
  std::vector<std::string> ran;
  ui::Harness h = f.show(MVWideThreadActions{allActions(ran, false)}, {.size = {700, 100}});
  h.click(Query::label("More"));
  const auto menus = h.input().takeMenus();
  // Stops the test when no menu came, because the lines below index into it.
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_EQ(menus[0].items.size(), 3u);
  EXPECT_FALSE(menus[0].items[0].startsGroup);  // never before the first
  EXPECT_FALSE(menus[0].items[1].startsGroup);
  EXPECT_TRUE(menus[0].items[2].startsGroup);
  EXPECT_TRUE(menus[0].items[2].destructive);
  EXPECT_EQ(menus[0].items[2].systemImage, "trash");
  // Choosing an item runs its own callback, here the one that records copy. The click that opened
  // the menu must have recorded nothing.
  ui::InputRouter::choose(menus[0].items[0]);
  EXPECT_EQ(ran, std::vector<std::string>{"copy"});
}

// In this mode the button has no accessible element, so it cannot be found by its label and the
// click has to be aimed by position.
TEST(WideThreadActions, WhereMenusAreStillTheMoreButtonOpensAndSaysNothing) {
  ui::testkit::ViewFixture f;
  std::vector<std::string> ran;
  ui::EnvironmentValues env;
  env.set<MarvaneDesign::mvThreadMenusStill>(true);
  ui::Harness h =
      f.show(MVWideThreadActions{allActions(ran, false)}, {.size = {700, 100}, .environment = env});
  EXPECT_EQ(h.count(Query::label("More")), 0u);
  ui::InputRouter input(h.host());
  // The button is 34 points square at the trailing end, so its centre is 17 in from the right and
  // 17 down, at (683, 17).
  clickAt(input, {700 - 17, 17});
  EXPECT_TRUE(input.takeMenus().empty());
  EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace MarvaneWideThreads
