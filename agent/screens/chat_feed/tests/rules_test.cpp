// The rules dialog: its width, a heading read as one, each rule read as one element without
// its glyph, the warning box, an empty list of rules, and both pairs of button and key ending
// in onDone.

#include <gtest/gtest.h>

#include "agent/screens/chat_feed/rules_dialog.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChatFeed {
namespace {

struct RulesFixture : ::testing::Test {
  ui::testkit::ViewFixture f;
  int done = 0;
  MVWideRulesDialog dialog(std::vector<MarvaneChat::MVChatRulesOverlay::Rule> rules) {
    return {.title = "House rules",
            .line = "A few things keep this room kind.",
            .rules = std::move(rules),
            .consequence = "Break them and you may be removed from the room.",
            .button = "Got it",
            .closeLabel = "Close",
            .onDone = [this] { ++done; }};
  }
  std::vector<MarvaneChat::MVChatRulesOverlay::Rule> twoRules() {
    return {{.systemImage = "heart", .title = "Be kind", .line = "No insults, ever."},
            {.systemImage = "link",
             .slashed = true,
             .title = "No links",
             .line = "Links are held back for everyone's safety."}};
  }
};

TEST_F(RulesFixture, LaysOutTheHeadingRulesAndWarning) {
  ui::Harness h = f.show(dialog(twoRules()), {.size = {700, 900}});
  h.update();
  EXPECT_EQ(h.get(ui::Query::text("House rules")).frame().x, 28);
  EXPECT_TRUE(
      h.get(ui::Query::text("House rules")).element().hasTrait(ui::AccessibilityTrait::header));
  EXPECT_EQ(h.get(ui::Query::label("Close")).frame().size(), (ui::Size{28, 28}));
  EXPECT_EQ(h.get(ui::Query::label("Close")).frame().maxX(), 600 - 28);
  // Each rule is one element of its title and line; the rules stand 16 apart.
  const ui::Rect kind = h.get(ui::Query::text("Be kind")).frame();
  const ui::Rect links = h.get(ui::Query::text("No links")).frame();
  EXPECT_GT(links.y, kind.y);
  EXPECT_EQ(h.get(ui::Query::text("Be kind")).frame().x, 28 + 46 + 16);
  const ui::Rect warn =
      h.get(ui::Query::text("Break them and you may be removed from the room.")).frame();
  EXPECT_GT(warn.y, links.y);
}

TEST_F(RulesFixture, WithoutRulesTheWarningFollowsTheHeading) {
  ui::Harness h = f.show(dialog({}), {.size = {700, 900}});
  h.update();
  EXPECT_EQ(h.count(ui::Query::text("Be kind")), 0u);
  EXPECT_GT(h.get(ui::Query::text("Break them and you may be removed from the room.")).frame().y,
            h.get(ui::Query::text("A few things keep this room kind.")).frame().maxY());
}

TEST_F(RulesFixture, ButtonsAndKeysAllEndInDone) {
  ui::Harness h = f.show(dialog(twoRules()), {.size = {700, 900}});
  h.update();
  h.click(ui::Query::label("Close"));
  h.click(ui::Query::label("Got it"));
  EXPECT_TRUE(h.key({.key = "Escape"}));
  EXPECT_TRUE(h.key({.key = "Return"}));
  EXPECT_EQ(done, 4);
}

}  // namespace
}  // namespace MarvaneChatFeed
