#pragma once

// What the cover over a browser whose door is shut shows, and its buttons: the one home of the
// door cover's state, which the door watch decides, the block window shows and the guide views
// draw. The cover's view itself belongs to the guide views and comes from the owner.

#include <functional>
#include <optional>

#include "agent/ui/view.hpp"
#include "lib/browsers/browser_door.hpp"
#include "lib/browsers/locked_browser.hpp"
#include "platform/core/date.hpp"

namespace MarvaneRest {

// Whether the browser's short pass may be taken now, or from when on it may be again.
struct CoverPassState {
  std::optional<platform::Date> usedUntil = std::nullopt;  // none: available

  static CoverPassState available() { return {}; }
  static CoverPassState used(platform::Date until) { return {until}; }
  bool isAvailable() const { return !usedUntil.has_value(); }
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

}  // namespace MarvaneRest
