#pragma once

// A small capsule that names how someone stands to the user ("Friend", "Follows you"): a bold
// symbol and the words, in the brand or the leaf tone, on one line. Read out as its words.
//
//   MVRelationChip{.text = "Friend", .systemImage = "person.2", .tone = MVRelationChip::Tone::leaf}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVRelationChip {
  enum class Tone { brand, leaf };
  std::string text{};
  std::string systemImage{};
  Tone tone = Tone::brand;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
