#pragma once

// The cover over a browser whose door is shut: what is missing in it, the one step that fixes
// it, the browser's short pass while one may be taken, and help. It hands back only the button
// pressed.
//
//   DoorCoverView{.state = {LockedBrowser::brave, Ask::add, CoverPassState::available()},
//                 .words = words, .timeText = shortTime, .perform = [&](DoorCoverAction a) { … }}

#include <functional>
#include <string>

#include "agent/services/guides/pages/browsers_words.hpp"
#include "agent/services/rest/door_cover.hpp"
#include "agent/ui/view.hpp"
#include "platform/core/date.hpp"

namespace MarvaneGuides {

using MarvaneRest::CoverPassState;
using MarvaneRest::DoorCoverAction;
using MarvaneRest::DoorCoverState;

struct DoorCoverView {
  DoorCoverState state;
  BrowsersWords words;
  // A moment as the user's locale writes a short time of day, without a date.
  std::function<std::string(platform::Date)> timeText;
  std::function<void(DoorCoverAction)> perform{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGuides
