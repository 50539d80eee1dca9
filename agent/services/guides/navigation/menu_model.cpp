/*
 * Answers questions about the menu bar from static tables: one row per command, one row per system
 * item and one item list per menu. The tables are indexed by enum value, so their order has to
 * follow the enum declarations. A menu item forwards title and shortcut queries to the table its
 * kind selects. Enabling and window actions are decided by switches over the command, while raw
 * words link commands to places and page requests. The tables are built on first use and stay
 * constant, so calls may come in any order.
 */
#include "agent/services/guides/navigation/menu_model.hpp"

#include <algorithm>
#include <array>

namespace MarvaneGuides {

namespace {

using Mod = MacShortcut::Modifier;
using C = MacCommand;
using S = MacSystemItem;

// Keys are passed in lower case because the look-up compares them exactly.
MacShortcut cmd(std::string key) { return {std::move(key), {Mod::command}}; }
MacShortcut with(std::string key, std::set<Mod> modifiers) {
  return {std::move(key), std::move(modifiers)};
}

struct CommandRow {
  MacMenu menu;
  std::string_view title;  // empty: by place (newItem) or by state (whosHere)
  std::optional<MacShortcut> shortcut;
};

const CommandRow& row(MacCommand command) {
  // Row order must equal the declaration order of MacCommand: slipTracker has the value 11 and so
  // finds the twelfth row, "Slip Tracker" with ⌘6. A command added or moved in the enum needs the
  // same change here.
  static const std::array<CommandRow, 26> rows{{
      {MacMenu::app, "About Marvane", std::nullopt},
      {MacMenu::app, "Settings…", cmd(",")},
      {MacMenu::file, "", cmd("n")},
      {MacMenu::file, "Join a Challenge with a Code…", std::nullopt},
      {MacMenu::view, "Refresh", cmd("r")},
      {MacMenu::view, "", with("i", {Mod::control, Mod::command})},
      {MacMenu::go, "Today", cmd("1")},
      {MacMenu::go, "Journey", cmd("2")},
      {MacMenu::go, "Protect", cmd("3")},
      {MacMenu::go, "Community", cmd("4")},
      {MacMenu::go, "Challenges", cmd("5")},
      {MacMenu::go, "Slip Tracker", cmd("6")},
      {MacMenu::go, "Accountability Partner", cmd("7")},
      {MacMenu::go, "Back", cmd("[")},
      {MacMenu::go, "Forward", cmd("]")},
      {MacMenu::go, "Learn", with("l", {Mod::shift, Mod::command})},
      {MacMenu::go, "Your Profile", std::nullopt},
      {MacMenu::go, "Inbox", std::nullopt},
      {MacMenu::journey, "Today’s Pledge…", std::nullopt},
      {MacMenu::journey, "Evening Check-in…", std::nullopt},
      {MacMenu::journey, "I Slipped…", std::nullopt},
      {MacMenu::journey, "Urge SOS…", std::nullopt},
      {MacMenu::journey, "Your Garden", std::nullopt},
      {MacMenu::journey, "Duvaz’s Shop", std::nullopt},
      {MacMenu::window, "Marvane", cmd("0")},
      {MacMenu::help, "Marvane Help", cmd("?")},
  }};
  return rows[static_cast<std::size_t>(command)];
}

struct SystemRow {
  std::string_view title;
  std::optional<MacShortcut> shortcut;
};

const SystemRow& systemRow(MacSystemItem item) {
  // Indexed by MacSystemItem in the same way: redo has the value 4 and gets the fifth row, ⇧⌘Z.
  static const std::array<SystemRow, 14> rows{{
      {"Hide Marvane", cmd("h")},
      {"Quit Marvane", cmd("q")},
      {"Close", cmd("w")},
      {"Undo", cmd("z")},
      {"Redo", with("z", {Mod::shift, Mod::command})},
      {"Cut", cmd("x")},
      {"Copy", cmd("c")},
      {"Paste", cmd("v")},
      {"Select All", cmd("a")},
      {"Hide Sidebar", with("s", {Mod::control, Mod::command})},
      {"Enter Full Screen", with("f", {Mod::control, Mod::command})},
      {"Minimize", cmd("m")},
      {"Zoom", std::nullopt},
      {"Bring All to Front", std::nullopt},
  }};
  return rows[static_cast<std::size_t>(item)];
}

}  // namespace

std::string MacShortcut::description() const {
  static constexpr std::array<std::string_view, 4> signs{"⌃", "⌥", "⇧", "⌘"};
  std::string out;
  // The modifier's value doubles as the index into signs. {command, shift, option} iterates as 1,
  // 2, 3 and prints ⌥⇧⌘ whatever the insertion order.
  for (Modifier m : modifiers) out += signs[static_cast<std::size_t>(m)];  // a set is ordered
  if (key == "return") return out + "↩";
  // Only a to z are raised, so digits, punctuation and the bytes of multi-byte characters pass
  // through unchanged.
  for (char c : key) out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return out;
}

const std::set<MacShortcut>& MacShortcut::standard() {
  // The lambda runs once, on the first call. Its four loops insert 29, 2, 7 and 5 distinct
  // shortcuts, and the set would silently drop a repeated one.
  static const std::set<MacShortcut> all = [] {
    std::set<MacShortcut> out;
    for (const char* key :
         {"q", "w", "h", "m", "o", "s", "p", "z", "x", "c", "v", "a", "f", "g", "e",
          "j", "d", "t", "b", "i", "u", ",", "?", "`", " ", "+", "-", "=", "."})
      out.insert(cmd(key));
    for (const char* key : {"h", "q"}) out.insert(with(key, {Mod::option, Mod::command}));
    for (const char* key : {"s", "p", "z", "g", "3", "4", "5"})
      out.insert(with(key, {Mod::shift, Mod::command}));
    for (const char* key : {"f", " ", "s", "i", "q"})
      out.insert(with(key, {Mod::control, Mod::command}));
    return out;
  }();
  return all;
}

std::optional<std::string> MacMenuItem::title(MacPlace place, bool whosHereShowing) const {
  // The kind has to be checked before command or system is read, because the unused fields hold
  // defaults: a separator's command is about.
  switch (kind) {
    case Kind::command:
      return MacCommands::title(command, place, whosHereShowing);
    case Kind::system:
      return std::string(MacSystemItems::title(system));
    case Kind::separator:
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<MacShortcut> MacMenuItem::shortcut() const {
  // An empty result means either a separator or an item without a shortcut, such as zoom; kind
  // tells them apart.
  switch (kind) {
    case Kind::command:
      return MacCommands::shortcut(command);
    case Kind::system:
      return MacSystemItems::shortcut(system);
    case Kind::separator:
      return std::nullopt;
  }
  return std::nullopt;
}

namespace MacMenus {

std::string_view title(MacMenu menu) {
  switch (menu) {
    case MacMenu::app:
      return "Marvane";
    case MacMenu::file:
      return "File";
    case MacMenu::edit:
      return "Edit";
    case MacMenu::view:
      return "View";
    case MacMenu::go:
      return "Go";
    case MacMenu::journey:
      return "Journey";
    case MacMenu::window:
      return "Window";
    case MacMenu::help:
      return "Help";
  }
  return "";
}

std::vector<MacCommand> commands(MacMenu menu) {
  std::vector<MacCommand> out;
  // Filtering the menu bar's own list keeps the displayed order: the view menu gives refresh, then
  // whosHere.
  for (const MacMenuItem& item : MacMenuBar::items(menu))
    if (item.kind == MacMenuItem::Kind::command) out.push_back(item.command);
  return out;
}

}  // namespace MacMenus

namespace MacSystemItems {
std::string_view title(MacSystemItem item) { return systemRow(item).title; }
std::optional<MacShortcut> shortcut(MacSystemItem item) { return systemRow(item).shortcut; }
}  // namespace MacSystemItems

namespace MacCommands {

// The menu comes from the command's row, while MacMenuBar::items keeps separate lists, so moving a
// command to another menu means changing both.
MacMenu menu(MacCommand command) { return row(command).menu; }

std::string title(MacCommand command, MacPlace place, bool whosHereShowing) {
  // whosHere and newItem are settled before the table is read, since their rows hold empty titles.
  if (command == C::whosHere) return whosHereShowing ? "Hide Who’s Here" : "Show Who’s Here";
  if (command == C::newItem) {
    switch (place) {
      case MacPlace::community:
        return "New Thread";
      case MacPlace::challenges:
        return "New Challenge";
      case MacPlace::slipTracker:
        return "Log a Slip";
      case MacPlace::partner:
        return "Choose Your Partner…";
      // Reached for places where newItem is disabled, so the item still has a title to show.
      default:
        return "New";
    }
  }
  return std::string(row(command).title);
}

std::optional<MacShortcut> shortcut(MacCommand command) { return row(command).shortcut; }

bool isEnabled(MacCommand command, const MacCommandContext& c) {
  switch (command) {
    case C::newItem:
      // In the community place threads must be on but need not be showing, so newItem can be
      // enabled while the chat is displayed.
      return c.place == MacPlace::challenges || c.place == MacPlace::slipTracker ||
             (c.place == MacPlace::community && c.threadsOn) ||
             (c.place == MacPlace::partner && c.canChoosePartner);
    // refresh and whosHere test opposite conditions, so exactly one of them is enabled in a given
    // context.
    case C::refresh:
      return !c.inChat();
    case C::whosHere:
      return c.inChat();
    case C::back:
      return c.canGoBack;
    case C::forward:
      return c.canGoForward;
    case C::pledge:
      return c.dailies;
    case C::checkIn:
      return c.dailies && c.checkInOpen;
    case C::slipped:
      return c.streakRunning;
    // A command without a case above is enabled in every context, urgeSOS and the place commands
    // among them.
    default:
      return true;
  }
}

std::optional<MacPlace> place(MacCommand command) {
  // The link is by spelling, not by number: "partner" is a word in both enums, while "learn" names
  // no place. Changing the word in one enum alone would break the link.
  return platform::fromRawValue<MacPlace>(platform::rawValue(command));
}

std::optional<MacWindowAction> action(MacCommand command) {
  using K = MacWindowAction::Kind;
  // This has to come before the switch: settings and the place commands have no case there and
  // would end with no action.
  if (const auto selected = place(command)) return MacWindowAction{K::select, *selected};
  const auto opening = [](MacPage::Kind page) {
    return MacWindowAction{K::open, MacPlace::today, MacPage::of(page)};
  };
  switch (command) {
    case C::about:
      return MacWindowAction{K::about};
    case C::back:
      return MacWindowAction{K::back};
    case C::forward:
      return MacWindowAction{K::forward};
    case C::help:
      return MacWindowAction{K::help};
    case C::mainWindow:
      return MacWindowAction{K::system};
    case C::learn:
      return opening(MacPage::Kind::learn);
    case C::profile:
      return opening(MacPage::Kind::profile);
    case C::inbox:
      return opening(MacPage::Kind::inbox);
    case C::garden:
      return opening(MacPage::Kind::garden);
    case C::shop:
      return opening(MacPage::Kind::shop);
    // Commands that end here, such as newItem and pledge, become available only when the caller
    // reports them as handled.
    default:
      return std::nullopt;
  }
}

bool isAvailable(MacCommand command, const MacCommandContext& context, bool handled) {
  // Being disabled outweighs a handler: back with canGoBack false stays unavailable even when
  // handled is true.
  if (!isEnabled(command, context)) return false;
  return action(command).has_value() || handled;
}

std::optional<MacCommand> fromShortcut(std::string_view key,
                                       const std::set<MacShortcut::Modifier>& modifiers) {
  for (MacCommand command : platform::allCases<MacCommand>()) {
    const auto& s = row(command).shortcut;
    if (s && s->key == key && s->modifiers == modifiers) return command;
  }
  return std::nullopt;
}

}  // namespace MacCommands

namespace MacMenuBar {

const std::vector<MacMenuItem>& items(MacMenu menu) {
  const auto sep = MacMenuItem::separator();
  const auto c = [](MacCommand x) { return MacMenuItem::of(x); };
  const auto s = [](MacSystemItem x) { return MacMenuItem::of(x); };
  // The outer order follows MacMenu, whose value is the index below. The lists are built once, so
  // the returned references stay valid between calls.
  static const std::array<std::vector<MacMenuItem>, 8> menus{{
      {c(C::about), sep, c(C::settings), sep, s(S::hideApp), s(S::quit)},
      {c(C::newItem), c(C::joinChallenge), sep, s(S::close)},
      {s(S::undo), s(S::redo), sep, s(S::cut), s(S::copy), s(S::paste), s(S::selectAll)},
      {c(C::refresh), sep, s(S::sidebar), c(C::whosHere), s(S::fullScreen)},
      {c(C::today), c(C::journey), c(C::protect), c(C::community), c(C::challenges),
       c(C::slipTracker), c(C::partner), sep, c(C::back), c(C::forward), sep, c(C::learn),
       c(C::profile), c(C::inbox)},
      {c(C::pledge), c(C::checkIn), c(C::slipped), sep, c(C::urgeSOS), sep, c(C::garden),
       c(C::shop)},
      {s(S::minimize), s(S::zoom), sep, c(C::mainWindow), sep, s(S::bringAllToFront)},
      {c(C::help)},
  }};
  return menus[static_cast<std::size_t>(menu)];
}

std::vector<std::pair<MacShortcut, MacMenuItem>> shortcuts() {
  std::vector<std::pair<MacShortcut, MacMenuItem>> out;
  for (MacMenu menu : platform::allCases<MacMenu>())
    for (const MacMenuItem& item : items(menu))
      if (const auto shortcut = item.shortcut()) out.emplace_back(*shortcut, item);
  return out;
}

}  // namespace MacMenuBar

MarvaneCore::PageRequest pageRequest(std::optional<MacPage> page, std::optional<MacCommand> command,
                                     std::optional<std::string> pane,
                                     std::optional<std::string> settingsPage, platform::Date at) {
  MarvaneCore::PageRequest request{.page = std::move(page),
                                   .pane = std::move(pane),
                                   .settingsPage = std::move(settingsPage),
                                   .at = at};
  // The command is stored as its word, so reordering the enum does not change what a request
  // means.
  if (command) request.command = std::string(platform::rawValue(*command));
  return request;
}

std::optional<MacCommand> commandOf(const MarvaneCore::PageRequest& request) {
  // A missing command and an unknown word both give nullopt; request.command still distinguishes
  // them.
  if (!request.command) return std::nullopt;
  return platform::fromRawValue<MacCommand>(*request.command);
}

}  // namespace MarvaneGuides
