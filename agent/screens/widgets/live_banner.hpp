#pragma once

// A running SOS or sleep-mode session as a banner: the mascot's still, the session's mark and
// title, its line, the time left and a bar that fills as the session passes; once over, the
// countdown and the bar leave and the line says so. There is no live-activity host on this
// desktop: the banner is shown where the agent places it. It draws no background.
//
//   MVLiveBanner{.surface = LiveSurface::sleep, .state = state, .over = false, .words = live}

#include <string>

#include "agent/core/live_surfaces.hpp"
#include "agent/screens/widgets/widgets_words.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVLiveBanner {
  MarvaneCore::LiveSurface surface = MarvaneCore::LiveSurface::sos;
  MarvaneCore::LiveSurfaceState state;
  bool over = false;
  MVLiveWords words;
  std::string locale{};  // the user's locale for the countdown's digits

  // How full the bar is at `now`: from `from` to the later of `from` plus a second and `until`.
  static double barValue(const MarvaneCore::LiveSurfaceState& state, platform::Date now);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
