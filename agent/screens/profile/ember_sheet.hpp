#pragma once

// The content of a small decision sheet of the me page: the mascot, a title and a line, the
// caller's own content, and one or two actions. The second may be destructive and may be shown
// running, when it is disabled with a spinner over its word. The presenting screen adds the
// sheet's chrome and dismisses it.
//
//   MVEmberSheet{.title = "Hide your flame?", .line = "Friends will not see it.",
//                .primary = "Keep it", .onPrimary = keep, .secondary = "Hide",
//                .onSecondary = hide, .look = MVEmberSheet::Second::danger,
//                .busy = hiding, .ember = mascot, .extra = ui::EmptyView()}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVEmberSheet {
  // How the second action looks: plain, or destructive.
  enum class Second : bool { plain, danger };

  std::string title{};
  std::string line{};
  std::string primary{};
  std::function<void()> onPrimary{};
  std::optional<std::string> secondary{};
  std::function<void()> onSecondary{};
  Second look = Second::plain;
  bool busy = false;  // the second action is running
  ui::View ember{};
  ui::View extra{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
