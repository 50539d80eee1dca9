#pragma once

// The kit's inline notice that the network is unavailable: a rounded panel with a
// crossed-out Wi-Fi symbol, the caller's message and a retry button. It springs in when
// shown and speaks its message once per appearance; it neither checks the network nor
// retries by itself.
//
//   MVOfflineBanner{.text = "You're offline.", .retry = "Retry", .busy = retrying,
//                   .onRetry = [&] { model.retry(); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVOfflineBanner {
  std::string text;   // shown as given
  std::string retry;  // the button's title, shown as given
  bool busy = false;  // a retry runs: the button is disabled
  std::function<void()> onRetry{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
