// The menu model as tables: the menus and their items, every command's title, shortcut,
// enabling and window action, the shortcut texts and the look-up by key press.

#include "agent/services/guides/navigation/menu_model.hpp"

#include <gtest/gtest.h>

namespace MarvaneGuides {
namespace {

using Mod = MacShortcut::Modifier;
using C = MacCommand;

// Checks the two sources of menu membership against each other: the item lists behind commands()
// and the menu stored in each command's row.
TEST(MenuModelTest, EveryCommandStandsInExactlyOneMenuItsOwn) {
  std::map<MacCommand, int> seen;
  for (MacMenu menu : platform::allCases<MacMenu>())
    for (MacCommand command : MacMenus::commands(menu)) {
      ++seen[command];
      EXPECT_EQ(MacCommands::menu(command), menu) << platform::rawValue(command);
    }
  // The map holds only commands that were met, so the size shows that none is missing and the
  // counts below show that none appears twice.
  EXPECT_EQ(seen.size(), 26u);
  for (const auto& [command, count] : seen) EXPECT_EQ(count, 1) << platform::rawValue(command);
  EXPECT_EQ(MacMenus::title(MacMenu::app), "Marvane");
  const auto& app = MacMenuBar::items(MacMenu::app);
  EXPECT_EQ(app.size(), 6u);
  // The app list runs about, separator, settings, separator, hideApp, quit, which puts quit at
  // index 5.
  EXPECT_EQ(app[1], MacMenuItem::separator());
  EXPECT_EQ(app[5], MacMenuItem::of(MacSystemItem::quit));
  EXPECT_FALSE(MacMenuItem::separator().title(MacPlace::today, false));
  EXPECT_FALSE(MacMenuItem::separator().shortcut());
}

// Titles and enabling are checked side by side because they are decided separately: newItem has a
// title in the partner place even while it is disabled there.
TEST(MenuModelTest, TitlesAndEnablingByContext) {
  MacCommandContext today{.place = MacPlace::today};
  EXPECT_EQ(MacCommands::title(C::newItem, MacPlace::today, false), "New");
  EXPECT_FALSE(MacCommands::isEnabled(C::newItem, today));
  MacCommandContext partner{.place = MacPlace::partner};
  EXPECT_EQ(MacCommands::title(C::newItem, MacPlace::partner, false), "Choose Your Partner…");
  EXPECT_FALSE(MacCommands::isEnabled(C::newItem, partner));
  partner.canChoosePartner = true;
  EXPECT_TRUE(MacCommands::isEnabled(C::newItem, partner));
  EXPECT_EQ(MacCommands::title(C::whosHere, MacPlace::community, true), "Hide Who’s Here");

  // Covers all four combinations of the two thread flags. Only threads that are both on and
  // showing replace the chat, so refresh is expected in the first row alone.
  struct Case {
    bool threadsOn, threadsShowing, refresh;
  } chats[] = {
      {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const auto& c : chats) {
    MacCommandContext community{
        .place = MacPlace::community, .threadsOn = c.threadsOn, .threadsShowing = c.threadsShowing};
    EXPECT_EQ(MacCommands::isEnabled(C::refresh, community), c.refresh);
    EXPECT_EQ(MacCommands::isEnabled(C::whosHere, community), !c.refresh);
    // The second row matters here: the chat is showing, yet newItem is enabled because it depends
    // on threadsOn only.
    EXPECT_EQ(MacCommands::isEnabled(C::newItem, community), c.threadsOn);
  }
  // An open check-in is required in addition to dailies, whereas pledge needs dailies alone.
  EXPECT_FALSE(MacCommands::isEnabled(C::checkIn, {.dailies = true}));
  EXPECT_TRUE(MacCommands::isEnabled(C::checkIn, {.dailies = true, .checkInOpen = true}));
  EXPECT_TRUE(MacCommands::isEnabled(C::pledge, {.dailies = true}));
  EXPECT_FALSE(MacCommands::isEnabled(C::slipped, {}));
  EXPECT_FALSE(MacCommands::isEnabled(C::back, {}));
  EXPECT_TRUE(MacCommands::isEnabled(C::forward, {.canGoForward = true}));
}

TEST(MenuModelTest, AvailabilityAndActions) {
  // The four cases cover disabled but handled, enabled and handled, enabled without handler or
  // action, and enabled with a window action but no handler.
  EXPECT_FALSE(MacCommands::isAvailable(C::back, {}, true));
  EXPECT_TRUE(MacCommands::isAvailable(C::urgeSOS, {}, true));
  EXPECT_FALSE(MacCommands::isAvailable(C::urgeSOS, {}, false));
  EXPECT_TRUE(MacCommands::isAvailable(C::today, {}, false));
  using K = MacWindowAction::Kind;
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(MacCommands::action(C::settings), (MacWindowAction{K::select, MacPlace::settings}));
  EXPECT_EQ(MacCommands::action(C::partner), (MacWindowAction{K::select, MacPlace::partner}));
  EXPECT_EQ(MacCommands::action(C::mainWindow)->kind, K::system);
  EXPECT_EQ(MacCommands::action(C::shop)->page, MacPage::of(MacPage::Kind::shop));
  EXPECT_EQ(MacCommands::action(C::about)->kind, K::about);
  // These commands have no window action, so isAvailable depends on the handled flag once they are
  // enabled.
  for (C none : {C::newItem, C::joinChallenge, C::refresh, C::whosHere, C::pledge, C::checkIn,
                 C::slipped, C::urgeSOS})
    EXPECT_FALSE(MacCommands::action(none)) << platform::rawValue(none);
  EXPECT_EQ(MacCommands::place(C::today), MacPlace::today);
  EXPECT_FALSE(MacCommands::place(C::learn));
  EXPECT_TRUE(MacCommands::replacesStandardItem(C::help));
  EXPECT_FALSE(MacCommands::replacesStandardItem(C::about));
  // Raw words are matched with case: the command's word is "about".
  EXPECT_FALSE(platform::fromRawValue<MacCommand>("About"));
  EXPECT_EQ(platform::fromRawValue<MacCommand>("urgeSOS"), C::urgeSOS);
}

TEST(MenuModelTest, ShortcutsTheirTextAndTheLookUpByKey) {
  EXPECT_EQ(MacCommands::shortcut(C::settings)->description(), "⌘,");
  EXPECT_EQ(MacCommands::shortcut(C::whosHere)->description(), "⌃⌘I");
  EXPECT_EQ(MacCommands::shortcut(C::learn)->description(), "⇧⌘L");
  EXPECT_EQ(MacSystemItems::shortcut(MacSystemItem::redo)->description(), "⇧⌘Z");
  // "return" is compared as a whole word and replaced by its sign instead of being printed in
  // upper case.
  EXPECT_EQ((MacShortcut{"return", {Mod::command}}.description()), "⌘↩");
  EXPECT_EQ((MacShortcut{"k", {Mod::command, Mod::shift, Mod::option}}.description()), "⌥⇧⌘K");
  EXPECT_FALSE(MacCommands::shortcut(C::profile));
  // The upper-case key fails although description() prints "I", because the stored key is lower
  // case and the look-up does not fold case.
  EXPECT_FALSE(MacCommands::fromShortcut("I", {Mod::control, Mod::command}));
  EXPECT_EQ(MacCommands::fromShortcut("i", {Mod::control, Mod::command}), C::whosHere);
  // Command alone is not enough for a shortcut that also holds control; the modifier sets must be
  // equal.
  EXPECT_FALSE(MacCommands::fromShortcut("i", {Mod::command}));
  EXPECT_EQ(MacCommands::fromShortcut("3", {Mod::command}), C::protect);
  EXPECT_FALSE(MacCommands::fromShortcut("h", {Mod::command}));  // a system item's

  const auto all = MacMenuBar::shortcuts();
  // The menus contribute 3, 2, 6, 4, 10, 0, 2 and 1 shortcuts in order, which makes 28.
  ASSERT_EQ(all.size(), 28u);
  const std::vector<MacMenuItem> first{
      MacMenuItem::of(C::settings), MacMenuItem::of(MacSystemItem::hideApp),
      MacMenuItem::of(MacSystemItem::quit), MacMenuItem::of(C::newItem),
      MacMenuItem::of(MacSystemItem::close)};
  // joinChallenge has no shortcut and is skipped, so close directly follows newItem.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(all[i].second, first[i]) << i;
  // The first five menus fill indexes 0 to 24 and the journey menu adds none, so minimize lands at
  // 25.
  EXPECT_EQ(all[25].second, MacMenuItem::of(MacSystemItem::minimize));
  EXPECT_EQ(all[26].second, MacMenuItem::of(C::mainWindow));
  EXPECT_EQ(all[27].second, MacMenuItem::of(C::help));

  const auto& standard = MacShortcut::standard();
  EXPECT_EQ(standard.size(), 43u);
  EXPECT_TRUE(standard.count(*MacCommands::shortcut(C::settings)));
  EXPECT_TRUE(standard.count(*MacCommands::shortcut(C::whosHere)));
  EXPECT_FALSE(standard.count(*MacCommands::shortcut(C::refresh)));
}

}  // namespace
}  // namespace MarvaneGuides
