#pragma once

// The small notes under the desktop new-thread fields: the alias the thread will appear under
// (beside a flame), then the privacy note (beside a shield) or, while the caller has one, an
// answer about the thread in red with an optional link, the two cross-fading.
//
//   MVWideThreadNotes{.alias = "You’ll post as Quiet Cedar", .privacy = "Leave out names.",
//                     .answer = MVWideThreadNotes::Answer{"Remove contact details", "Why?"},
//                     .onLink = explain}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadNotes {
  struct Answer {
    std::string text;
    std::optional<std::string> link{};
    friend bool operator==(const Answer&, const Answer&) = default;
  };

  std::optional<std::string> alias{};
  std::string privacy;
  std::optional<Answer> answer{};  // shown in place of the privacy note
  std::function<void()> onLink{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
