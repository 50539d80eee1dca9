#pragma once

// The preview of a reminder as it arrives, with an optional footnote under it.
//
//   MVReminderBubble{.source = "Marvane", .title = "Time to wind down",
//                    .line = "Bedtime in 30 minutes", .footnote = "Sent only on this Mac"}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVReminderBubble {
  std::string source;
  std::string title;
  std::string line;
  std::optional<std::string> footnote;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
