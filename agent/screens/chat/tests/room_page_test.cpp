// The room page's pieces: the hero with and without its line, the tile's badge and what it
// reads, and the mention button's whole 44-point square.

#include <gtest/gtest.h>

#include "agent/screens/chat/mention_button.hpp"
#include "agent/screens/chat/room_hero.hpp"
#include "agent/screens/chat/room_tile.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using ui::Query;

// The hero is read as one element. Without a line its label must be the bare title, with no comma
// left at the end; the width stays the full 360 either way.
TEST(RoomPageTest, TheHeroReadsItsNameAsAHeadingThenItsLine) {
  for (const bool withLine : {true, false}) {
    ui::testkit::ViewFixture f;
    MVRoomHero hero{.title = "Sober October"};
    if (withLine) hero.line = "1,204 members";
    ui::Harness h = f.show(ui::View(hero).accessibilityIdentifier("hero"), {.size = {360, 300}});
    const auto& element = h.get(Query::testId("hero")).element();
    EXPECT_EQ(element.label, withLine ? "Sober October, 1,204 members" : "Sober October");
    EXPECT_EQ(h.get(Query::testId("hero")).frame().width, 360);
  }
}

// The badge and the spoken value differ on purpose in these cases. At 1284 the badge is cut to
// "99+" while the value gives the whole number; at 0 there is no badge and the value is the line,
// "2 new".
TEST(RoomPageTest, ATileShowsItsCountFromOneAndReadsTheCountElseItsLine) {
  struct Case {
    std::int64_t count;
    const char* badge;  // none: nullptr
    const char* value;
  };
  const Case cases[] = {{0, nullptr, "2 new"}, {3, "3", "3"}, {1284, "99+", "1284"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    int opened = 0;
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVRoomTile{.systemImage = "at",
                                               .title = "Mentions",
                                               .line = "2 new",
                                               .count = c.count,
                                               .action = [&] { ++opened; }}),
                           {.size = {160, 200}});
    EXPECT_EQ(h.get(Query::label("Mentions")).element().value, c.value);
    // Both possible badge texts are looked for in each case, so a tile with the wrong badge fails
    // as well as one with none.
    for (const char* shown : {"3", "99+"})
      EXPECT_EQ(h.find(Query::text(shown)).has_value(), c.badge && std::string(c.badge) == shown);
    h.tap(Query::label("Mentions"));
    EXPECT_EQ(opened, 1);
  }
}

TEST(RoomPageTest, TheMentionButtonTakesPressesInItsWholeSquare) {
  int mentioned = 0;
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(ui::View(MVMentionButton{.label = "Mention Ada", .action = [&] { ++mentioned; }})
                 .accessibilityIdentifier("mention"),
             {.size = {100, 100}});
  EXPECT_EQ(h.get(Query::testId("mention")).frame().size(), (ui::Size{44, 44}));
  // Two points in from the corner is far from the middle of the 44-point square, so this press
  // counts only if the whole square takes it and not just the drawn glyph.
  h.input().pointerDown({2, 2}, 10);
  h.input().tick(10.05);
  h.input().pointerUp({2, 2}, 10.1);
  h.update();
  EXPECT_EQ(mentioned, 1);
  EXPECT_EQ(h.get(Query::testId("mention")).element().label, "Mention Ada");
}

}  // namespace
}  // namespace MarvaneChat
