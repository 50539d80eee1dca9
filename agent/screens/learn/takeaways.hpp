#pragma once

// The key points of a lesson under a heading, numbered in the user's digits.
//
//   MVTakeaways{.eyebrow = "Takeaways", .items = {"Urges pass.", "Name the feeling."}}
//
// Each point wraps onto as many lines as it needs; the numbers are not read aloud.

#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVTakeaways {
  std::string eyebrow{};
  std::vector<std::string> items{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
