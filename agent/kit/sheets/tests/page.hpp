#pragma once

// Pieces under test sit at the top-left corner of a page, as the base controls' tests put
// theirs, in an appearance with or without reduced motion.

#include "agent/kit/design/controls/tests/on_page.hpp"

namespace MarvaneDesign::testing {

inline ui::View topLeft(ui::View v) { return onPage(std::move(v)); }

inline ui::EnvironmentValues scheme(ui::ColorScheme s, bool reduceMotion = false) {
  ui::EnvironmentValues env;
  env.colorScheme = s;
  env.reduceMotion = reduceMotion;
  return env;
}

}  // namespace MarvaneDesign::testing
