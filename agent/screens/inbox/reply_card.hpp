#pragma once

// A card of the typed-words confirmation that holds a reply: a symbol, the reply's text over
// as many lines as it needs, and one full-width button. Read out each time it appears.
//
//   MVReplyCard{.text = reply, .systemImage = "sparkles", .action = words.goOn,
//               .onAction = [&] { next(); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVReplyCard {
  std::string text;
  std::string systemImage;
  std::string action;  // the button's title
  std::function<void()> onAction;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneInbox
