// The opening post and its actions: what each action button shows and says, the more menu,
// the row's packed, spread and wrapped arrangements, the glyph's bounce, and the post's parts
// with and without a removal, a time, a body and actions.

#include "agent/screens/threads/thread_post.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/screens/threads/thread_action_row.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using MarvaneDesign::MVThreadAction;
using MarvaneDesign::MVThreadIcon;
using ui::Query;
using Look = MVThreadActionButton::Look;

// Gives one entry for each drawn line, not for each text item, so text that wraps comes back in
// pieces and a view with only a glyph gives an empty list. Comparing the whole list therefore also
// shows that nothing else was drawn as text.
std::vector<std::string> shownTexts(ui::Harness& h) {
  std::vector<std::string> out;
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      for (const auto& line : t->lines) out.push_back(line.text);
  return out;
}

TEST(ThreadAction, EachMakerSetsItsKindAndOnlyMoreCarriesAMenu) {
  int calls = 0;
  // Shared by the four makers that take a callback. More is given a menu instead, so a count from
  // it would show up in the total.
  const auto count = [&] { ++calls; };
  const std::vector<MVThreadAction::MenuItem> menu{{.title = "Copy link"}};
  struct Case {
    MVThreadAction action;
    MVThreadAction::Kind kind;
  } cases[] = {
      {MVThreadAction::helpful("Helpful", "4", true, count), MVThreadAction::Kind::helpful},
      {MVThreadAction::reply("Reply", count), MVThreadAction::Kind::reply},
      {MVThreadAction::share("Share", count), MVThreadAction::Kind::share},
      {MVThreadAction::report("Report", count), MVThreadAction::Kind::report},
      {MVThreadAction::more("More", menu), MVThreadAction::Kind::more}};
  for (const Case& c : cases) {
    const bool more = c.kind == MVThreadAction::Kind::more;
    const bool helpful = c.kind == MVThreadAction::Kind::helpful;
    EXPECT_EQ(c.action.kind, c.kind);
    EXPECT_EQ(c.action.menu.size(), more ? 1u : 0u);
    EXPECT_EQ(c.action.on, helpful);
    EXPECT_EQ(c.action.count.has_value(), helpful);
    // Stops before the call below, since an empty callback cannot be called. More has to carry one
    // too, though it was given none.
    ASSERT_TRUE(c.action.perform);
    c.action.perform();  // more's does nothing
  }
  // One each from helpful, reply, share and report: five actions performed, four counted.
  EXPECT_EQ(calls, 4);
}

TEST(ThreadActionButton, ShowsTitleAndCountAndSaysThem) {
  struct Case {
    MVThreadAction action;
    Look look;
    std::string shown;
    std::string value;
    bool selected;
    // A null ink means the expected colour is resolved from the ink token below. The written
    // values pin the quieter colours exactly.
    const char* ink;  // light appearance
  } cases[] = {
      {MVThreadAction::helpful("Helpful", "12", false, {}), Look::post, "Helpful 12", "12", false,
       "#3E3B4A"},
      {MVThreadAction::helpful("Helpful", "13", true, {}), Look::post, "Helpful 13", "13", true,
       nullptr},
      {MVThreadAction::helpful("Helpful", std::nullopt, false, {}), Look::reply, "Helpful", "",
       false, "#565266"},
      {MVThreadAction::reply("Reply", {}), Look::reply, "Reply", "", false, "#565266"},
      // On, but only helpful is ever selected.
      {{.kind = MVThreadAction::Kind::share, .title = "Share", .on = true},
       Look::post,
       "Share",
       "",
       false,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVThreadActionButton{c.action, c.look}, {.size = {360, 200}});
    // Title and count must arrive as a single line, "Helpful 12", and not as two texts side by
    // side.
    EXPECT_EQ(shownTexts(h), std::vector<std::string>{c.shown});
    // Found by the title alone, because the count is spoken as the element's value and is no part
    // of its label.
    const auto& e = h.get(Query::label(c.action.title)).element();
    EXPECT_EQ(e.value, c.value);
    EXPECT_EQ(e.hasTrait(ui::AccessibilityTrait::selected), c.selected);
    const std::string ink =
        c.ink ? c.ink : MarvaneDesign::MVColor::ink.resolve(ui::ColorScheme::light).hex();
    EXPECT_EQ(h.get(Query::text(c.shown)).textColor()->hex(), ink);
    // The button keeps 44 points of height in both looks, whatever its text needs.
    EXPECT_GE(h.get(Query::label(c.action.title)).frame().height, 44);
  }
}

TEST(ThreadActionButton, ThePressPerformsOncePerPress) {
  ui::testkit::ViewFixture f;
  int replies = 0;
  ui::Harness h = f.show(MVThreadActionButton{MVThreadAction::reply("Reply", [&] { ++replies; })},
                         {.size = {360, 200}});
  // Two taps on the same button in the same harness: the first must not leave it disabled or
  // swallow the second.
  h.tap(Query::label("Reply"));
  h.tap(Query::label("Reply"));
  EXPECT_EQ(replies, 2);
}

TEST(ThreadActionButton, MoreShowsItsGlyphAloneAndOpensItsMenuWithoutPerforming) {
  ui::testkit::ViewFixture f;
  int performed = 0, reported = 0;
  // Only Report is given something to run. Copy link has just a title and an image, which is
  // enough for it to be listed.
  MVThreadAction more = MVThreadAction::more("More", {{.title = "Copy link", .systemImage = "link"},
                                                      {.title = "Report",
                                                       .systemImage = "flag",
                                                       .destructive = true,
                                                       .startsGroup = true,
                                                       .perform = [&] { ++reported; }}});
  // Replaces the maker's own callback, which does nothing, with one that counts. Otherwise a click
  // that performed the action as well as opening the menu would go unseen.
  more.perform = [&] { ++performed; };
  ui::Harness h = f.show(MVThreadActionButton{more, Look::reply}, {.size = {360, 200}});
  EXPECT_TRUE(shownTexts(h).empty());
  const auto frame = h.get(Query::label("More")).frame();
  EXPECT_GE(frame.width, 44);
  EXPECT_GE(frame.height, 44);
  EXPECT_EQ(h.get(Query::label("More")).element().value, "");
  h.click(Query::label("More"));
  // The click leaves its menu with the input, and the test takes it from there to read the items.
  // The two size checks stop the test before it indexes into a list that is too short.
  const auto menus = h.input().takeMenus();
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_EQ(menus[0].items.size(), 2u);
  EXPECT_EQ(menus[0].items[0].title, "Copy link");
  EXPECT_EQ(menus[0].items[0].systemImage, "link");
  EXPECT_FALSE(menus[0].items[0].destructive);
  EXPECT_TRUE(menus[0].items[1].destructive);
  EXPECT_FALSE(menus[0].items[1].startsGroup);  // this menu draws no groups
  // Runs the item's action directly, as choosing it would. Only Report's own counter may move, and
  // the button's stays at 0.
  menus[0].items[1].action();
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(performed, 0);
}

TEST(ThreadActionButton, TheGlyphBouncesOnEachChangeButStaysStillUnderReduceMotion) {
  for (bool reduce : {false, true}) {
    SCOPED_TRACE(reduce);
    ui::testkit::ViewFixture f;
    // Shared with the builder below, which reads it each time it runs. A plain bool cannot tell
    // the view that it changed, so the loop has to bring about a new pass itself.
    auto on = std::make_shared<bool>(false);
    ui::Harness h = f.show(
        ui::GeometryReader([on](const ui::GeometryProxy&) {
          return ui::View(MVThreadActionButton{MVThreadAction::helpful("Helpful", "3", *on, {})});
        }),
        {.reduceMotion = reduce});
    for (bool next : {true, false}) {
      *on = next;
      // The new value reaches the button only when the reader builds its content again, so the
      // size is set and the host updated before the clock moves. This update is where the bounce
      // starts.
      h.host().setSize({320, 480});
      h.update();
      // Samples the bounce while it is under way. At 0.14 seconds the glyph should be drawn at
      // about 1.25 times its size, with 1.23 to 1.27 accepted, and at 1 under reduced motion.
      f.clock.advance(0.14);
      h.update();
      EXPECT_NEAR(testing::glyphBounce(h.displayList(), 18), reduce ? 1 : 1.25, 0.02) << next;
      // Lets the bounce end, so that the change back to false is measured from rest and not on top
      // of the first one.
      f.clock.advance(2);
      h.update();
    }
  }
}

std::vector<MVThreadAction> postActions(std::size_t count) {
  std::vector<MVThreadAction> all{
      MVThreadAction::helpful("Helpful", "12", false, {}), MVThreadAction::reply("Reply", {}),
      MVThreadAction::share("Share", {}), MVThreadAction::report("Report", {}),
      MVThreadAction::more("More", {})};
  // Cuts from the end: 3 leaves helpful, reply and share, 4 adds report, 5 adds more. Keep count
  // between 2 and 5: the row tests look up Helpful and Reply by name, and a larger count would
  // append blank actions.
  all.resize(count);
  return all;
}

TEST(ThreadActionRow, PacksFewActionsSpreadsFourUnderAPostAndBleedsEightPoints) {
  struct Case {
    std::size_t count;
    Look look;
    double firstX;  // the first button's leading edge
    bool spread;    // the last button ends at the row's trailing edge (+8 under a post)
  } cases[] = {{3, Look::post, -8, false},
               {4, Look::post, -8, true},
               {5, Look::post, -8, true},
               {4, Look::reply, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ui::testkit::ViewFixture f;
    // Kept in a local because the title of the last action is needed again to find the last
    // button.
    const auto actions = postActions(c.count);
    ui::Harness h = f.show(MVThreadActionRow{actions, c.look}, {.size = {520, 200}});
    const auto first = h.get(Query::label("Helpful")).frame();
    const auto second = h.get(Query::label("Reply")).frame();
    const auto last = h.get(Query::label(actions.back().title)).frame();
    EXPECT_DOUBLE_EQ(first.x, c.firstX);
    EXPECT_DOUBLE_EQ(last.y, first.y);  // one line
    if (c.spread) {
      // The row is 520 wide and bleeds 8 at each end, so spread buttons run from -8 to 528. The
      // spare width goes between them, which is why the second starts beyond the end of the first.
      EXPECT_DOUBLE_EQ(last.maxX(), 528);
      EXPECT_GT(second.x, first.maxX());
    } else {
      EXPECT_DOUBLE_EQ(second.x, first.maxX());
      // Packed buttons must stop short of the trailing side: before 512 under a post, where the
      // first starts at -8, and before 520 in a reply.
      EXPECT_LT(last.maxX(), 520 + first.x);
    }
  }
}

TEST(ThreadActionRow, WrapsFromTheLeadingEdgeWithoutGapsWhenTooWide) {
  for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::testkit::ViewFixture f;
    // Five buttons at one and a half times the text size do not fit in 240 points. That More sits
    // lower than Helpful shows that the row did wrap.
    ui::Harness h = f.show(MVThreadActionRow{postActions(5), Look::post},
                           {.size = {240, 300}, .textScale = 1.5, .direction = direction});
    const auto helpful = h.get(Query::label("Helpful")).frame();
    const auto reply = h.get(Query::label("Reply")).frame();
    const auto more = h.get(Query::label("More")).frame();
    EXPECT_GT(more.y, helpful.y);
    if (direction == ui::LayoutDirection::leftToRight) {
      EXPECT_DOUBLE_EQ(helpful.x, -8);
      EXPECT_DOUBLE_EQ(reply.x, helpful.maxX());  // no gap
    } else {
      // The mirror image of the case above: the 8-point bleed is now on the right, 240 + 8 = 248,
      // and Reply ends where Helpful begins.
      EXPECT_DOUBLE_EQ(helpful.maxX(), 248);
      EXPECT_DOUBLE_EQ(reply.maxX(), helpful.x);
    }
  }
}

TEST(ThreadActionRow, ARepeatedKindDrawsEveryButton) {
  ui::testkit::ViewFixture f;
  int first = 0, second = 0;
  // Both actions are of the reply kind and differ only in title and callback. A row that told its
  // buttons apart by kind could drop one or run the wrong callback, hence the two counters.
  ui::Harness h = f.show(MVThreadActionRow{{MVThreadAction::reply("Reply", [&] { ++first; }),
                                            MVThreadAction::reply("Answer", [&] { ++second; })},
                                           Look::reply},
                         {.size = {360, 200}});
  h.tap(Query::label("Reply"));
  h.tap(Query::label("Answer"));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// The complete post that the cases below copy and change in one part each, so a difference in what
// is drawn comes from that part.
const MVThreadPost kPost{
    .alias = "Quiet Cedar",
    .time = "2 h",
    .title = "Nights are the hardest",
    .text = "Some nights I cannot sleep at all.",
    .pills = {{"Sleep", MVThreadIcon::moon}},
    .actions = {MVThreadAction::helpful("Helpful", "12", false, {}),
                MVThreadAction::reply("Reply", {})},
};

TEST(ThreadPost, ShowsItsPartsAndLeavesOutWhatIsAbsent) {
  struct Case {
    const char* name;
    MVThreadPost post;
    bool title, body, actions;
  } cases[] = {
      {"whole", kPost, true, true, true},
      {"removed",
       [] {
         // Setting the removal line is enough to hide title, body and actions, though all of them
         // are still filled in on this copy.
         auto p = kPost;
         p.removed = "Removed";
         return p;
       }(),
       false, false, false},
      {"no actions",
       [] {
         auto p = kPost;
         p.actions.clear();
         return p;
       }(),
       true, true, false},
      {"empty body",
       [] {
         // An empty body and, in the next case, no body at all must look the same: no text, with
         // title and actions kept.
         auto p = kPost;
         p.text = "";
         return p;
       }(),
       true, false, true},
      {"no body",
       [] {
         auto p = kPost;
         p.text.reset();
         return p;
       }(),
       true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(c.post, {.size = {360, 600}});
    EXPECT_EQ(h.count(Query::text("Nights are the hardest")), c.title ? 1u : 0u);
    EXPECT_EQ(h.count(Query::label("Reply")), c.actions ? 1u : 0u);
    // The two hairlines belong to the actions and go with them, so a removed post and one without
    // actions have none.
    EXPECT_EQ(testing::hairlineCount(h.displayList(), 300), c.actions ? 2u : 0u);
    EXPECT_EQ(h.count(Query::text("Sleep")), 1u);  // pills stay, also on a removed post
    EXPECT_EQ(h.count(Query::text("Removed")), c.post.removed ? 1u : 0u);
    bool bodyShown = false;
    // Looks for a part of the body within each line, because the body may be drawn as several
    // lines.
    for (const auto& t : shownTexts(h))
      bodyShown = bodyShown || t.find("cannot sleep") != std::string::npos;
    EXPECT_EQ(bodyShown, c.body);
  }
}

TEST(ThreadPost, TheTitleIsAHeaderAndABlankTimeLeavesNoDetails) {
  ui::testkit::ViewFixture f;
  auto post = kPost;
  // Spaces only, so the time is present but blank. The post has to treat it as no time and draw no
  // separator for it.
  post.time = "   ";
  ui::Harness h = f.show(post, {.size = {360, 600}});
  EXPECT_TRUE(h.get(Query::label("Nights are the hardest"))
                  .element()
                  .hasTrait(ui::AccessibilityTrait::header));
  for (const auto& t : shownTexts(h)) EXPECT_EQ(t.find("\xC2\xB7"), std::string::npos) << t;
}

}  // namespace
}  // namespace MarvaneThreads
