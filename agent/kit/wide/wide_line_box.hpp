#pragma once

// Text set in a face at a size that follows a system text style, with an optional line
// height as a factor of the size: the spacing between lines and half of it above and
// below make each line that tall, given the face's own natural line factor.
//
//   mvLineBox(ui::Text(title), {.face = "Nunito-Bold", .size = 17.5,
//                               .relativeTo = ui::TextStyle::body, .line = 1.4})

#include <optional>
#include <string>

#include "agent/ui/font.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVLineBox {
  std::string face;
  double size = 0;
  ui::TextStyle relativeTo = ui::TextStyle::body;
  std::optional<double> line{};
  // The face's own line height as a factor of its size: 1.21 for Fredoka, else 1.364.
  std::optional<double> natural{};

  static double naturalFactor(const std::string& face);
};

ui::View mvLineBox(ui::View text, const MVLineBox& box);

}  // namespace MarvaneDesign
