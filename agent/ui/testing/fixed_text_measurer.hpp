#pragma once

#include "agent/ui/text_measurer.hpp"

namespace ui::testkit {

// Text metrics that are the same on every machine: every character (code point) is
// `advance` ems wide, lines are `lineHeight` ems apart with the baseline `ascent` ems
// below a line's top; tracking and line spacing add their points, and the case of ASCII
// letters follows the styling. Lines break at spaces, and inside a word only when the word alone
// is too wide. Words are placed character by character. Symbols are one em square.
class FixedTextMeasurer final : public TextMeasurer {
 public:
  struct Metrics {
    double advance = 0.5;
    double lineHeight = 1.25;
    double ascent = 1.0;
  };
  FixedTextMeasurer() = default;
  explicit FixedTextMeasurer(Metrics m) : m_(m) {}

  TextLayout layout(const TextLayoutRequest& request) const override;
  Size symbolSize(std::string_view name, const Font& font) const override;
  double advance(std::string_view text, const Font& font,
                 const TextStyling& styling) const override;
  // Every face is present, its natural line height `lineHeight` ems.
  bool hasFace(const Font&) const override { return true; }
  std::optional<double> naturalLineHeight(const Font& font) const override {
    return m_.lineHeight * font.size;
  }

 private:
  Metrics m_;
};

}  // namespace ui::testkit
