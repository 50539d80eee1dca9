#pragma once

// A dark card of the slip flow that names a cause of the slip and offers one measure with a
// switch. Turning the switch on asks the caller; once the caller reports the measure on, the
// switch locks and a confirming line slides in. The card never switches the measure itself.
//
//   MVFixCard{.because = "Late nights", .becauseImage = "moon.fill",
//             .title = "Lock the phone at 23:00", .line = "Sleep mode keeps it closed.",
//             .isOn = sleepOn, .doneLine = "Sleep mode is on", .onTurnOn = [&] { askSleep(); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVFixCard {
  std::string because{};
  std::string becauseImage{};
  std::string title{};  // also the switch's spoken name
  std::string line{};
  bool isOn = false;  // as the caller reports it
  std::string doneLine{};
  std::function<void()> onTurnOn{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
