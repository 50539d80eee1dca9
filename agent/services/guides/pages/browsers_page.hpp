#pragma once

// The desktop page about the browsers on this computer: browser protection (the managed
// lock-in profile) and the switch that requires the extension in every browser, a row for
// Safari and for each installed browser with its mark, its line and the buttons that fix it,
// two footnotes, and a toast while an adoption note is to be shown. It draws the browsers
// board and a few inputs of its owner and hands every intent back as one BrowsersPageAction.
//
//   BrowsersPage{.board = board, .icons = icons, .words = words,
//                .perform = [&](const BrowsersPageAction& action) { … }}

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/core/browsers/browsers_board.hpp"
#include "agent/media/bitmap.hpp"
#include "agent/services/guides/pages/browsers_words.hpp"
#include "agent/ui/view.hpp"
#include "lib/browsers/host_request.hpp"
#include "lib/health/layer_state.hpp"

namespace MarvaneGuides {

struct BrowsersPageAction {
  using Board = MarvaneBrowsers::BrowsersBoard;
  enum class Kind { card, row, openSafari, door, showAdopted };
  Kind kind = Kind::openSafari;
  Board::CardAction card = Board::CardAction::setUp;  // card
  Board::Action row{};                                // row
  bool door = false;                                  // door: the switch's new position

  static BrowsersPageAction cardAction(Board::CardAction a) { return {Kind::card, a}; }
  static BrowsersPageAction rowAction(Board::Action a) {
    return {Kind::row, Board::CardAction::setUp, a};
  }
  static BrowsersPageAction openSafari() { return {Kind::openSafari}; }
  static BrowsersPageAction doorSwitch(bool on) {
    return {Kind::door, Board::CardAction::setUp, {}, on};
  }
  static BrowsersPageAction showAdopted() { return {Kind::showAdopted}; }
  bool operator==(const BrowsersPageAction&) const = default;
};

namespace BrowsersPageIcons {
inline constexpr std::string_view safari = "com.apple.Safari";
}  // namespace BrowsersPageIcons

using BrowserIcons = std::map<std::string, MarvaneMedia::SharedBitmap, std::less<>>;

// The part of the page below its title; reads the page width class from the environment.
struct BrowsersPageContent {
  MarvaneBrowsers::BrowsersBoard board;
  BrowserIcons icons{};
  std::vector<MarvaneBrowsers::BrowsersBoard::Action> busy{};
  std::map<MacBrowsers::LockedBrowser, std::string> notes{};
  std::optional<std::string> doorHeld{};
  std::function<void(const BrowsersPageAction&)> perform{};
  BrowsersWords words;

  ui::View body(ui::Context& ctx) const;
};

struct BrowsersPage {
  MarvaneBrowsers::BrowsersBoard board;
  BrowserIcons icons{};
  std::vector<MarvaneBrowsers::BrowsersBoard::Action> busy{};
  std::map<MacBrowsers::LockedBrowser, std::string> notes{};
  std::optional<std::string> doorHeld{};
  std::optional<MacBrowsers::AdoptedNote> adopted{};
  std::function<void(const BrowsersPageAction&)> perform{};
  BrowsersWords words;

  ui::View body(ui::Context& ctx) const;
};

// The browsers as a protection layer, by the board's mark.
MacHealth::LayerState browsersLayerState(MacBrowsers::BoardMark mark);

}  // namespace MarvaneGuides
