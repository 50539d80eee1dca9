#pragma once

// Up to four small fact tags that burst out one after another from behind the art in the
// middle of a page, stay four seconds and fold away: the first and third on the left, the
// second and fourth on the right. A run starts whenever `trigger` changes (while above 0).
// Decoration only: it takes no taps and is hidden from accessibility.
//
//   MVFactBurst({MVFact::fromMarkdown("flame.fill", "**12** days clean")}, run, 160, 12, 120)
//
// A fact may be written as one markdown sentence whose strong part is the value; the rest,
// tidied, is its label ("**12** days clean" is 12 and "Days clean").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVFact {
  std::string glyph;
  std::string value;
  std::string label;
  std::optional<double> progress;  // 0 to 1

  MVFact(std::string glyph, std::string value, std::string label, std::optional<double> progress);
  // `locale` is the interface language's, for the label's capital.
  static MVFact fromMarkdown(std::string glyph, std::string_view markdown,
                             std::optional<double> progress, std::string_view locale = "");
  // The label pieces trimmed of spaces, line breaks and colons, joined by spaces, a leading
  // "の" dropped and the first character in capitals.
  static std::string tidyLabel(const std::vector<std::string>& pieces, std::string_view locale);

  friend bool operator==(const MVFact&, const MVFact&) = default;
};

struct MVFactBurst {
  std::vector<MVFact> facts;  // at most four
  int trigger = 0;
  double inner = 0;  // from the centre line to each column's inner edge
  double tagWidth = 120;

  MVFactBurst(std::vector<MVFact> facts, int trigger, double artSize, double gap, double tagWidth);

  // The poses of tag i (scale, offset across and down, opacity), shown or hidden.
  struct Pose {
    double scale, dx, dy, opacity;
  };
  // Whether the tag has come out, and whether it comes out without moving.
  struct Phase {
    bool shown = false;
    bool reduceMotion = false;
  };
  static Pose pose(std::size_t i, Phase phase);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
