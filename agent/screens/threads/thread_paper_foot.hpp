#pragma once

// The line at the foot of the thread composer: a standing reminder beside a shield (the quiet
// tone), or the reason a post is refused or held beside an info mark in red (the answer
// tone). It ends with the caller's link, else, in the quiet tone, the keyboard hint the host
// puts in the environment (mvWideKeysHint).
//
//   MVThreadPaperFoot{.text = "Leave out names, places and contact details.",
//                     .tone = MVThreadPaperFoot::Tone::quiet}
//   MVThreadPaperFoot{.text = "This looks like a thread you posted today.",
//                     .tone = MVThreadPaperFoot::Tone::answer, .link = "See it",
//                     .onLink = openEarlier}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadPaperFoot {
  enum class Tone { quiet, answer };

  std::string text;
  Tone tone = Tone::quiet;
  std::optional<std::string> link{};
  std::function<void()> onLink{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
