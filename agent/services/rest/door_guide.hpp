#pragma once

// The floating guide beside a browser while its door is being fixed, and what opening the main
// application at a page asks. Both belong to the guide views and the agent shell; the door
// watch reaches them through these seams.

#include <functional>
#include <optional>
#include <string>

#include "lib/browsers/browser_door.hpp"
#include "lib/browsers/locked_browser.hpp"
#include "platform/core/date.hpp"

namespace MarvaneRest {

// What the guide shows: a shut door and its ask, or done (the browser is protected).
struct DoorGuideState {
  std::optional<MacBrowsers::BrowserDoor::Ask> shut = std::nullopt;  // none: done
  bool operator==(const DoorGuideState&) const = default;
};

enum class DoorGuideAction { openStore, openPage, openExtensions, useSafari };

class DoorGuidePanel {
 public:
  virtual ~DoorGuidePanel() = default;
  // Shows the guide beside the browser's windows (replacing what it shows for the same
  // browser); `whileInFront` keeps it only while the browser is in front; `pressed` handles its
  // buttons, `closed` runs when the panel goes.
  virtual void show(MacBrowsers::LockedBrowser browser, const DoorGuideState& state,
                    bool whileInFront, std::function<void(DoorGuideAction)> pressed,
                    std::function<void()> closed) = 0;
  virtual void hide() = 0;
  // Says the browser is protected, closes after `delay` seconds and then runs `then`; nothing
  // when a leave is pending.
  virtual void leave(double delay, std::function<void()> then) = 0;
  virtual bool isLeaving() const = 0;
  virtual bool isShowing() const = 0;
};

}  // namespace MarvaneRest
