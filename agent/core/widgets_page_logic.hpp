#pragma once

// The rules of the widgets page: each kind's registered identifier, where a
// kind can go, where the user's installed widgets are, the call to action
// of each kind, and stepping between kinds.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "agent/core/widget_model.hpp"

namespace MarvaneCore {

enum class WidgetPlace { homeScreen, lockScreen };

// The user already has the widget there, or the page offers to show how to add it.
struct WidgetAdded {
  WidgetPlace place;
  bool operator==(const WidgetAdded&) const = default;
};
struct WidgetHowTo {
  bool operator==(const WidgetHowTo&) const = default;
};
using WidgetCTA = std::variant<WidgetAdded, WidgetHowTo>;

namespace WidgetsPageLogic {

inline constexpr std::string_view kIdentifierPrefix = "in.corvella.marvane.";

// One installed widget: its identifier, and whether it is on the home screen.
struct Installed {
  std::string identifier;
  bool onHomeScreen = false;
};

std::string identifier(WidgetKind kind);
std::optional<WidgetKind> kind(std::string_view identifier);
std::vector<WidgetPlace> places(WidgetKind kind);
std::map<WidgetKind, WidgetPlace> placed(const std::vector<Installed>& installed);
WidgetCTA cta(WidgetKind kind, const std::map<WidgetKind, WidgetPlace>& placed);
WidgetKind step(WidgetKind from, std::int64_t by);

}  // namespace WidgetsPageLogic

}  // namespace MarvaneCore
