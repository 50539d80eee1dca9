#pragma once

// What stands in for the whole team media grid when there is nothing to show or it failed: a
// symbol on a soft disc, a title, a line, and a retry button when the caller gives its words.
//
//   MVTeamMediaGridNotice{.systemImage = "photo.on.rectangle", .title = "Nothing yet",
//                         .line = "The team's photos and notes land here.",
//                         .retry = std::nullopt}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVTeamMediaGridNotice {
  std::string systemImage;
  std::string title;
  std::string line;
  std::optional<std::string> retry{};  // none: no button
  std::function<void()> onRetry{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
