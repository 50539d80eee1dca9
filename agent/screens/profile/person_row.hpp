#pragma once

// One person in a list of people: the chat's round avatar with its here and new dots, the name,
// an optional second line (about friends, or where the person is), and a trailing view the
// screen supplies (a follow button, the row's more glyph). With `onOpen` the main part is a
// button that ticks; the trailing view stays outside it.
//
//   MVPersonRow{.name = "Ada", .line = "2 friends in common", .friendsLine = true,
//               .initials = "A", .onOpen = openAda,
//               .trailing = MVFollowButton{...}}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVPersonRow {
  std::string name;
  std::optional<std::string> line = std::nullopt;
  bool friendsLine = false;
  bool here = false;
  std::string initials = {};
  std::optional<int> hue = std::nullopt;
  std::optional<std::string> photo = std::nullopt;
  bool streak = false;
  bool isNew = false;
  std::function<void()> onOpen = nullptr;
  ui::View trailing = ui::EmptyView();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
