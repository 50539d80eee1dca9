#pragma once

// A drawing of the app's notification banner as the system shows it: the badge, the title
// with its time, the message, and optionally a caption under the banner. Static.
//
//   ui::View(MVWideNotificationSample{.title = "Marvane", .time = "now",
//                                     .message = "That one’s blocked. I’m on guard.",
//                                     .caption = "Only you see these."})

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideNotificationSample {
  std::string title;
  std::string time;
  std::string message;
  std::optional<std::string> caption{};

  static constexpr double width = 330;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
