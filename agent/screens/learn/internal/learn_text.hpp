#pragma once

// What the learning views share in how they write: whole numbers in the user's locale, and
// the display face of the interface language.

#include <string>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/locale_environment.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneLearn::internal {

// "1,234" in English, with the locale's digits and grouping.
inline std::string localInteger(const ui::EnvironmentValues& env, long long value) {
  return env.get<MarvaneDesign::mvFormatters>().number(static_cast<double>(value),
                                                       env.get<ui::UserLocaleKey>());
}

// The display face of the interface language at `size`, scaled with `relativeTo`.
inline ui::Font displayFont(const ui::EnvironmentValues& env, double size,
                            ui::TextStyle relativeTo) {
  return MarvaneDesign::mvFont(MarvaneDesign::displayFace(env.get<MarvaneDesign::appLanguage>()),
                               size, relativeTo);
}

}  // namespace MarvaneLearn::internal
