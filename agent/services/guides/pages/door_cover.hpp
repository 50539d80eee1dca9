#pragma once

// The cover over a browser whose door is shut: what is missing in it, the one step that fixes
// it, the browser's short pass while one may be taken, and help. It hands back only the button
// pressed.
//
//   DoorCoverView{.state = {LockedBrowser::brave, Ask::add, CoverPassState::available()},
//                 .words = words, .timeText = shortTime, .perform = [&](DoorCoverAction a) { … }}

#include <functional>
#include <optional>
#include <string>

#include "agent/services/guides/pages/browsers_words.hpp"
#include "agent/ui/view.hpp"
#include "platform/core/date.hpp"

namespace MarvaneGuides {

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

struct DoorCoverView {
  DoorCoverState state;
  BrowsersWords words;
  // A moment as the user's locale writes a short time of day, without a date.
  std::function<std::string(platform::Date)> timeText;
  std::function<void(DoorCoverAction)> perform{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGuides
