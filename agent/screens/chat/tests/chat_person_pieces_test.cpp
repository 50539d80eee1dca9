// The mention jump button's badge from its first count on, and the person menu's header,
// chip, rows and shadow.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/screens/chat/chat_mention_jump.hpp"
#include "agent/screens/chat/chat_person_menu.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using ui::Query;

// The mention button's caller, whose count the test sets through the binding it hands out.
struct MentionHost {
  // Points at the test's own optional, which stays empty until body has run. The test must
  // therefore show the view before it sets a count.
  std::optional<ui::Binding<std::int64_t>>* count;
  std::int64_t first;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::int64_t> kMentionHostCount{"count"};
    // `first` is the state's starting value; later numbers arrive through the binding.
    const auto n = ctx.state(kMentionHostCount, first);
    *count = n.binding();
    return ui::View(
               MVChatMentionJump{.count = n.get(), .label = "Jump to mentions", .rolls = false})
        .accessibilityIdentifier("mentions");
  }
};

TEST(ChatMentionJumpTest, TheBadgeStartsAtTheFirstCountAndFollowsLaterOnes) {
  ui::testkit::ViewFixture f;
  std::optional<ui::Binding<std::int64_t>> count;
  ui::Harness h = f.show(ui::View(MentionHost{&count, 3}), {.size = {100, 100}});
  // Looked for before a count is set, so the badge has to be there from the first showing and not
  // just after a change.
  EXPECT_TRUE(h.find(Query::text("3")).has_value());
  EXPECT_EQ(h.get(Query::testId("mentions")).element().value, "3");
  EXPECT_EQ(h.get(Query::testId("mentions")).frame().size(), (ui::Size{48, 52}));
  // Counts below 1 give an empty value and no badge. The last step goes from 0 to 1, so a badge
  // that has gone must also come back.
  const std::pair<std::int64_t, const char*> steps[] = {{7, "7"}, {-2, ""}, {0, ""}, {1, "1"}};
  for (const auto& [next, value] : steps) {
    SCOPED_TRACE(next);
    count->set(next);
    h.update();
    EXPECT_EQ(h.get(Query::testId("mentions")).element().value, value);
    // For -2 this looks for the text "-2", so a negative number drawn as it stands would fail.
    EXPECT_EQ(h.find(Query::text(std::to_string(next))).has_value(), next >= 1);
  }
}

// Goes through the menu with and without a chip in both appearances. The chip adds a third part to
// the header's label, and the shadow depends on the appearance alone.
TEST(ChatPersonMenuTest, HeaderChipAndRowsAtTheirIdealSize) {
  for (const bool chip : {true, false}) {
    for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      SCOPED_TRACE(chip);
      // Counted afresh for the menu of this round, whose action holds a reference to it.
      int opened = 0;
      MVChatPersonMenu menu{.name = "Ada Lovelace",
                            .initials = "AL",
                            .hue = 2,
                            .items = {{"person.crop.circle", "View profile",
                                       MVChatMenu::Item::Tone::standard, [&] { ++opened; }}}};
      if (chip)
        menu.chip = MarvaneDesign::MVRelationChip{.text = "Friend", .systemImage = "person.2"};
      ui::testkit::ViewFixture f;
      ui::Harness h = f.show(ui::View(menu).accessibilityIdentifier("menu"),
                             {.size = {400, 400}, .appearance = scheme});
      EXPECT_EQ(h.find(Query::text("Friend")).has_value(), chip);
      const auto header = h.get(
          Query::label(chip ? "Ada Lovelace, Ada Lovelace, Friend" : "Ada Lovelace, Ada Lovelace"));
      EXPECT_TRUE(header.element().hasTrait(ui::AccessibilityTrait::header));
      // The window is 400 wide, so the limit of 280 comes from the menu and not from lack of room.
      EXPECT_LE(header.frame().width, 280);
      h.tap(Query::label("View profile"));
      EXPECT_EQ(opened, 1);
      // A shadow counts when its colour has some opacity; a transparent one in the dark would be
      // no failure.
      bool shadowed = false;
      for (const auto& item : h.displayList())
        if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
          shadowed = shadowed || (g->shadow && g->shadow->color.alpha > 0);
      EXPECT_EQ(shadowed, scheme == ui::ColorScheme::light);
    }
  }
}

// Sixty letters in a window of 600 would have room to run past 280, so the name has to be held in
// by the header.
TEST(ChatPersonMenuTest, ALongNameStaysOnOneLineWithinTheHeader) {
  ui::testkit::ViewFixture f;
  const std::string name(60, 'n');
  ui::Harness h =
      f.show(ui::View(MVChatPersonMenu{.name = name, .initials = "N"}), {.size = {600, 400}});
  // One line shows that the name is not wrapped to fit; the next check bounds where it ends.
  EXPECT_EQ(h.get(Query::text(name)).linesShown().size(), 1u);
  EXPECT_LE(h.get(Query::text(name)).frame().maxX(), 280);
}

}  // namespace
}  // namespace MarvaneChat
