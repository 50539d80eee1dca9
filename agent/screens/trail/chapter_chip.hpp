#pragma once

// A small capsule with a symbol and a short text, tinted by a chapter's hue or neutral without
// one; read as one element.
//
//   MVChapterChip{.text = "Day 14", .systemImage = "flame.fill", .hue = MVChapterHue::sun}

#include <optional>
#include <string>

#include "agent/kit/design/tokens/chapter_hue.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVChapterChip {
  std::string text;
  std::string systemImage;
  std::optional<MarvaneDesign::MVChapterHue> hue{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
