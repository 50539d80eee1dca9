/*
 * Puts the placeholder inside the shared pulse, then covers the result with one spoken label, so
 * the placeholder's own parts are not read out.
 */
#include "agent/screens/settings/loading_pulse.hpp"

#include <utility>

#include "agent/screens/settings/internal/pulse.hpp"

namespace MarvaneSettings {

namespace {

ui::View silenced(ui::View content, std::string label) {
  return content.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(std::move(label));
}

}  // namespace

ui::View mvLoadingPulse(ui::View placeholder, std::string label) {
  return silenced(internal::Pulse{std::move(placeholder)}, std::move(label));
}

}  // namespace MarvaneSettings
