#pragma once

// Text set in a face at a size that follows a system text style, with an optional line
// height as a factor of the size. The spacing between lines makes up what the face's own
// line lacks (never less than none), and half of the signed difference pads the top and the
// bottom: a line shorter than the face's own pulls the text's box in by half the shortfall
// at each end, while the lines keep the face's spacing.
//
//   mvLineBox(ui::Text(title), {.face = "Nunito-Bold", .size = 17.5,
//                               .relativeTo = ui::TextStyle::body, .line = 1.4})
//   mvLineBox(ui::Text(name), MVLineBox::weighted(MVWeight::black, 14, 18.0 / 14,
//                                                 ui::TextStyle::subheadline))
//   mvLineBoxFaced(ui::Text(title), {.size = 17, .line = 24.0 / 17})  // the language's face

#include <optional>
#include <string>
#include <string_view>

#include "agent/ui/font.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The three Nunito cuts a line box names by weight.
enum class MVWeight { bold, extraBold, black };
std::string weightFace(MVWeight weight);

struct MVLineBox {
  std::string face;
  double size = 0;
  ui::TextStyle relativeTo = ui::TextStyle::body;
  std::optional<double> line{};
  // The face's own line height as a factor of its size: 1.21 for Fredoka, else 1.364.
  std::optional<double> natural{};

  static double naturalFactor(const std::string& face);
  // A box in the Nunito cut of `weight`, whose own line is always 1.364.
  static MVLineBox weighted(MVWeight weight, double size, std::optional<double> line,
                            ui::TextStyle relativeTo);
  // What the box asks of the text at a text size of `scale`: the line spacing and the padding
  // of each end (negative when the line is shorter than the face's own).
  struct Room {
    double lineSpacing = 0;
    double endPadding = 0;
  };
  Room room(double scale) const;
};

ui::View mvLineBox(ui::View text, const MVLineBox& box);

// The display face of the language the environment names (appLanguage), read when the view
// is drawn, with its own line: 1.21 for a Fredoka face, else 1.364.
struct MVFacedLine {
  double size = 0;
  std::optional<double> line{};
  ui::TextStyle relativeTo = ui::TextStyle::body;
};
ui::View mvLineBoxFaced(ui::View text, const MVFacedLine& box);

// The fonts of the two forms, for text that takes no line box.
ui::Font mvWeighted(MVWeight weight, double size, ui::TextStyle relativeTo);
ui::Font mvDisplay(std::string_view language, double size, ui::TextStyle relativeTo);

// Pulls what follows up by `amount` (a padding of −amount at the bottom).
ui::View mvTrimBottom(ui::View view, double amount);

}  // namespace MarvaneDesign
