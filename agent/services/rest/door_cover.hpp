#pragma once

// What the cover over a browser whose door is shut shows, and its buttons. The cover's view
// itself belongs to the guide views and comes from the owner.

#include <functional>
#include <optional>

#include "agent/ui/view.hpp"
#include "lib/browsers/browser_door.hpp"
#include "lib/browsers/locked_browser.hpp"
#include "platform/core/date.hpp"

namespace MarvaneRest {

// The three-minute pass: used (with the time it may be spent again) or available.
struct CoverPassState {
  std::optional<platform::Date> usedUntil = std::nullopt;  // none: available
  bool operator==(const CoverPassState&) const = default;
};

struct DoorCoverState {
  MacBrowsers::LockedBrowser browser = MacBrowsers::LockedBrowser::chrome;
  MacBrowsers::BrowserDoor::Ask ask = MacBrowsers::BrowserDoor::Ask::add;
  CoverPassState pass;
  bool operator==(const DoorCoverState&) const = default;
};

enum class DoorCoverAction { fix, wayIn, help };

// Makes the door cover's view for a state, with the handler of its buttons.
using DoorCoverView =
    std::function<ui::View(const DoorCoverState&, std::function<void(DoorCoverAction)>)>;

// A plain door cover until the guide views' comes: the browser's name, what the door asks, and
// the three buttons; the way in is the window's default action while the pass is available.
ui::View doorCoverStandIn(const DoorCoverState& state, std::function<void(DoorCoverAction)> act);

}  // namespace MarvaneRest
