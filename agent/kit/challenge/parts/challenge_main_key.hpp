#pragma once

// The challenge page's one wide key: ready (the kit's primary key), busy (the same key with a
// spinning ring before its title, deaf to presses) and unavailable (a flat grey key that cannot
// be pressed). The ring is a view of its own that any key can show.
//
//   MVChallengeMainKey{.title = "Join", .enabled = true, .loading = joining,
//                      .loadingLabel = "Joining", .action = join}
//   MVButtonSpinner{.color = MVColor::onBrand, .size = 20}

#include <functional>
#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVChallengeMainKey {
  std::string title{};
  bool enabled = true;         // off: the grey key, whatever `loading` says
  bool loading = false;        // presses do nothing while the work runs
  std::string loadingLabel{};  // the key's spoken value while loading
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

// Three quarters of a ring, turning clockwise once every 800 ms on the motion clock, so every
// ring on screen shows the same phase; still at angle 0 under reduce motion.
struct MVButtonSpinner {
  ui::Color color{};
  double size = 20;

  // The ring's angle in radians at `seconds` on the motion clock.
  static double angle(double seconds);

  ui::View body(ui::Context& ctx) const;
};

// The grey key: Nunito Black 17 in the faint text colour on the well, at least 54 high, with
// no pressed look and no feedback.
struct MVDisabledKey {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneDesign
