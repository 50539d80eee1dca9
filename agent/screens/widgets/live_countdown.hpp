#pragma once

// The time left of a live session, second by second ("4:59"; "1:05:09" and "0:05:09" for a
// session of an hour or more), zero once its end has passed, or a tick once it is over. It sets
// no font or colour: the caller does.
//
//   MVLiveCountdown{.state = state, .over = false}.font(...).foregroundStyle(MVLiveArt::ink)

#include <string>

#include "agent/core/live_surfaces.hpp"
#include "agent/ui/view.hpp"
#include "platform/text/formatters.hpp"

namespace MarvaneWidgets {

struct MVLiveCountdown {
  MarvaneCore::LiveSurfaceState state;
  bool over = false;
  std::string locale{};  // the user's locale for the digits

  // What it reads at `now`, in the locale's digits.
  static std::string shown(const MarvaneCore::LiveSurfaceState& state, platform::Date now,
                           const platform::text::Formatters& formats, const std::string& locale);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
