#pragma once

// The main application's menu bar as a model: its eight menus, their items in order, every
// item's title and shortcut, when a command is enabled and what choosing it does to the main
// window. Plain values and pure functions; nothing here draws a menu.
//
//   MacMenuBar::items(MacMenu::go);                          // today, journey, …
//   MacCommands::isEnabled(MacCommand::back, context);       // context.canGoBack
//   MacCommands::fromShortcut("i", {Modifier::control, Modifier::command});  // whosHere
//   MacCommands::shortcut(MacCommand::learn)->description(); // "⇧⌘L"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "agent/core/mac_page.hpp"
#include "agent/core/page_request.hpp"
#include "platform/core/raw_values.hpp"

namespace MarvaneGuides {

// The places and pages the menus lead to are the core's (agent/core/mac_page.hpp).
using MarvaneCore::MacNavigation;
using MarvaneCore::MacPage;
using MarvaneCore::MacPlace;
using MarvaneCore::MacProtectPage;
namespace MacPlaces = MarvaneCore::MacPlaces;

enum class MacMenu { app, file, edit, view, go, journey, window, help };
inline constexpr platform::RawValueTable<MacMenu, 8> kMenuWords{{
    {MacMenu::app, "app"},
    {MacMenu::file, "file"},
    {MacMenu::edit, "edit"},
    {MacMenu::view, "view"},
    {MacMenu::go, "go"},
    {MacMenu::journey, "journey"},
    {MacMenu::window, "window"},
    {MacMenu::help, "help"},
}};
constexpr const auto& rawValueTable(MacMenu) { return kMenuWords; }

enum class MacCommand {
  about,
  settings,
  newItem,
  joinChallenge,
  refresh,
  whosHere,
  today,
  journey,
  protect,
  community,
  challenges,
  slipTracker,
  partner,
  back,
  forward,
  learn,
  profile,
  inbox,
  pledge,
  checkIn,
  slipped,
  urgeSOS,
  garden,
  shop,
  mainWindow,
  help,
};
inline constexpr platform::RawValueTable<MacCommand, 26> kCommandWords{{
    {MacCommand::about, "about"},           {MacCommand::settings, "settings"},
    {MacCommand::newItem, "newItem"},       {MacCommand::joinChallenge, "joinChallenge"},
    {MacCommand::refresh, "refresh"},       {MacCommand::whosHere, "whosHere"},
    {MacCommand::today, "today"},           {MacCommand::journey, "journey"},
    {MacCommand::protect, "protect"},       {MacCommand::community, "community"},
    {MacCommand::challenges, "challenges"}, {MacCommand::slipTracker, "slipTracker"},
    {MacCommand::partner, "partner"},       {MacCommand::back, "back"},
    {MacCommand::forward, "forward"},       {MacCommand::learn, "learn"},
    {MacCommand::profile, "profile"},       {MacCommand::inbox, "inbox"},
    {MacCommand::pledge, "pledge"},         {MacCommand::checkIn, "checkIn"},
    {MacCommand::slipped, "slipped"},       {MacCommand::urgeSOS, "urgeSOS"},
    {MacCommand::garden, "garden"},         {MacCommand::shop, "shop"},
    {MacCommand::mainWindow, "mainWindow"}, {MacCommand::help, "help"},
}};
constexpr const auto& rawValueTable(MacCommand) { return kCommandWords; }

enum class MacSystemItem {
  hideApp,
  quit,
  close,
  undo,
  redo,
  cut,
  copy,
  paste,
  selectAll,
  sidebar,
  fullScreen,
  minimize,
  zoom,
  bringAllToFront,
};
inline constexpr platform::RawValueTable<MacSystemItem, 14> kSystemItemWords{{
    {MacSystemItem::hideApp, "hideApp"},
    {MacSystemItem::quit, "quit"},
    {MacSystemItem::close, "close"},
    {MacSystemItem::undo, "undo"},
    {MacSystemItem::redo, "redo"},
    {MacSystemItem::cut, "cut"},
    {MacSystemItem::copy, "copy"},
    {MacSystemItem::paste, "paste"},
    {MacSystemItem::selectAll, "selectAll"},
    {MacSystemItem::sidebar, "sidebar"},
    {MacSystemItem::fullScreen, "fullScreen"},
    {MacSystemItem::minimize, "minimize"},
    {MacSystemItem::zoom, "zoom"},
    {MacSystemItem::bringAllToFront, "bringAllToFront"},
}};
constexpr const auto& rawValueTable(MacSystemItem) { return kSystemItemWords; }

struct MacShortcut {
  // Ordered as the menus print them.
  enum class Modifier { control = 0, option = 1, shift = 2, command = 3 };
  std::string key;  // lower case
  std::set<Modifier> modifiers;

  // The modifiers' signs in order, then the key ("↩" for "return", else upper case).
  std::string description() const;
  // The shortcuts the platform and its standard menus take (43).
  static const std::set<MacShortcut>& standard();

  bool operator==(const MacShortcut&) const = default;
  auto operator<=>(const MacShortcut&) const = default;
};

struct MacMenuItem {
  enum class Kind { command, system, separator };
  Kind kind = Kind::separator;
  MacCommand command = MacCommand::about;         // command only
  MacSystemItem system = MacSystemItem::hideApp;  // system only

  static MacMenuItem of(MacCommand c) { return {Kind::command, c}; }
  static MacMenuItem of(MacSystemItem s) { return {Kind::system, MacCommand::about, s}; }
  static MacMenuItem separator() { return {}; }

  // None for a separator.
  std::optional<std::string> title(MacPlace place, bool whosHereShowing) const;
  std::optional<MacShortcut> shortcut() const;
  bool operator==(const MacMenuItem&) const = default;
};

struct MacCommandContext {
  MacPlace place = MacPlace::today;
  bool canGoBack = false;
  bool canGoForward = false;
  bool threadsOn = false;
  bool threadsShowing = false;
  bool dailies = false;
  bool checkInOpen = false;
  bool streakRunning = false;
  bool whosHereShowing = false;
  bool canChoosePartner = false;

  // The community place shows its chat.
  bool inChat() const { return place == MacPlace::community && !(threadsOn && threadsShowing); }
  bool operator==(const MacCommandContext&) const = default;
};

struct MacWindowAction {
  enum class Kind { select, open, back, forward, about, help, system };
  Kind kind = Kind::system;
  MacPlace place = MacPlace::today;            // select
  std::optional<MacPage> page = std::nullopt;  // open

  bool operator==(const MacWindowAction&) const = default;
};

namespace MacMenus {
std::string_view title(MacMenu menu);
// The command items of the menu, in order.
std::vector<MacCommand> commands(MacMenu menu);
}  // namespace MacMenus

namespace MacSystemItems {
std::string_view title(MacSystemItem item);
std::optional<MacShortcut> shortcut(MacSystemItem item);
}  // namespace MacSystemItems

namespace MacCommands {
MacMenu menu(MacCommand command);
std::string title(MacCommand command, MacPlace place, bool whosHereShowing);
std::optional<MacShortcut> shortcut(MacCommand command);
bool isEnabled(MacCommand command, const MacCommandContext& context);
std::optional<MacWindowAction> action(MacCommand command);
// Enabled, and with a window action or handled by the page or the application.
bool isAvailable(MacCommand command, const MacCommandContext& context, bool handled);
// The place whose raw value is the command's: settings and the seven place commands.
std::optional<MacPlace> place(MacCommand command);
inline bool isMainWindow(MacCommand command) { return command == MacCommand::mainWindow; }
inline bool replacesStandardItem(MacCommand command) {
  return command == MacCommand::settings || command == MacCommand::whosHere ||
         command == MacCommand::help;
}
// The first command, in order, whose shortcut has exactly this key and these modifiers.
std::optional<MacCommand> fromShortcut(std::string_view key,
                                       const std::set<MacShortcut::Modifier>& modifiers);
}  // namespace MacCommands

namespace MacMenuBar {
const std::vector<MacMenuItem>& items(MacMenu menu);
// Every item with a shortcut, menus in order, items in menu order.
std::vector<std::pair<MacShortcut, MacMenuItem>> shortcuts();
}  // namespace MacMenuBar

// A page request for a page or a menu command as the menus name them, and the command a
// request names (none for a word that names no command).
MarvaneCore::PageRequest pageRequest(std::optional<MacPage> page, std::optional<MacCommand> command,
                                     std::optional<std::string> pane,
                                     std::optional<std::string> settingsPage, platform::Date at);
std::optional<MacCommand> commandOf(const MarvaneCore::PageRequest& request);

}  // namespace MarvaneGuides
