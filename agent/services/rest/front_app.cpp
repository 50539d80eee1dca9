#include "agent/services/rest/front_app.hpp"

namespace MarvaneRest {

std::optional<FrontApp> FrontApps::front() {
  const auto active = windows_.activeWindow();
  if (!active) return std::nullopt;
  const auto window = windows_.window(*active);
  if (!window || !window->owner) return std::nullopt;
  return application(window->owner->pid);
}

std::optional<FrontApp> FrontApps::application(std::int32_t pid) {
  const auto process = apps_.find(pid);
  if (!process) return std::nullopt;
  auto identity = identities_.identify(*process);
  if (!identity) return std::nullopt;
  return FrontApp{*process, std::move(*identity)};
}

}  // namespace MarvaneRest
