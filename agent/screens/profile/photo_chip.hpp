#pragma once

// A small capsule button of the profile editor: a symbol and a word, in the brand or the ink
// tone, 32 high within a 44-point hit area.
//
//   MVPhotoChip{.label = "Change photo", .systemImage = "camera", .tone = Tone::brand,
//               .action = pickPhoto}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVPhotoChip {
  enum class Tone { brand, ink };
  std::string label{};
  std::string systemImage{};
  Tone tone = Tone::brand;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
