#include "agent/core/widgets_page_logic.hpp"

#include <algorithm>

namespace MarvaneCore::WidgetsPageLogic {

std::string identifier(WidgetKind kind) {
  return std::string(kIdentifierPrefix) + std::string(platform::rawValue(kind));
}

std::optional<WidgetKind> kind(std::string_view text) {
  for (const WidgetKind k : platform::allCases<WidgetKind>()) {
    if (identifier(k) == text) return k;
  }
  return std::nullopt;
}

std::vector<WidgetPlace> places(WidgetKind kind) {
  if (kind == WidgetKind::today || kind == WidgetKind::world) return {WidgetPlace::homeScreen};
  return {WidgetPlace::homeScreen, WidgetPlace::lockScreen};
}

std::map<WidgetKind, WidgetPlace> placed(const std::vector<Installed>& installed) {
  std::map<WidgetKind, WidgetPlace> out;
  for (const auto& widget : installed) {
    const auto found = kind(widget.identifier);
    if (!found) continue;
    if (widget.onHomeScreen) {
      out[*found] = WidgetPlace::homeScreen;
    } else {
      out.emplace(*found, WidgetPlace::lockScreen);
    }
  }
  return out;
}

WidgetCTA cta(WidgetKind kind, const std::map<WidgetKind, WidgetPlace>& placed) {
  const auto it = placed.find(kind);
  if (it == placed.end()) return WidgetHowTo{};
  return WidgetAdded{it->second};
}

WidgetKind step(WidgetKind from, std::int64_t by) {
  constexpr auto kinds = platform::allCases<WidgetKind>();
  const auto at = std::find(kinds.begin(), kinds.end(), from) - kinds.begin();
  std::int64_t j = 0;
  if (__builtin_add_overflow(static_cast<std::int64_t>(at), by, &j)) j = by < 0 ? 0 : 4;
  j = std::clamp<std::int64_t>(j, 0, static_cast<std::int64_t>(kinds.size()) - 1);
  return kinds[static_cast<std::size_t>(j)];
}

}  // namespace MarvaneCore::WidgetsPageLogic
