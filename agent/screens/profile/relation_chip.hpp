#pragma once

// A small capsule naming a relation with a word and a symbol, in the brand or the leaf tone.
//
//   MVRelationChip{.text = "Friends", .systemImage = "person.2.fill",
//                  .tone = MVRelationChip::Tone::leaf}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVRelationChip {
  enum class Tone { brand, leaf };
  std::string text{};
  std::string systemImage{};
  Tone tone = Tone::brand;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
