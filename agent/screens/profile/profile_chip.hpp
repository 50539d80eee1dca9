#pragma once

// An action chip of a person's page: a symbol and a word in the person ink, pressed with
// MVChipPress. MVProfileChipLabel is its label alone, for a caller that builds its own button.
//
//   MVProfileChip{.label = "Message", .systemImage = "message", .action = write}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVProfileChipLabel {
  std::string label{};
  std::string systemImage{};

  ui::View body(ui::Context& ctx) const;
};

// The chip: a button over MVProfileChipLabel, built as ui::View(mvProfileChip(...)).
ui::View mvProfileChip(std::string label, std::string systemImage, std::function<void()> action);

}  // namespace MarvaneProfile
