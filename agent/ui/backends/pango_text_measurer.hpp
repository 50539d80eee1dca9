#pragma once

#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/environment.hpp"
#include "agent/ui/text_measurer.hpp"

namespace ui::backends {

// How text is set beyond its font: extra space between characters and between lines
// (points), capitals, the paragraph direction and the reader's text size.
struct TextStyling {
  double tracking = 0;
  double lineSpacing = 0;
  bool uppercase = false;
  LayoutDirection direction = LayoutDirection::leftToRight;
  double textScale = 1;  // the reader's text size; see scaledSize
};

// Shapes with HarfBuzz through Pango on the fonts of a FontLibrary. Lines break at word
// boundaries, inside a word only when it alone is too wide. When lines are cut, the
// last line shown carries the rest of the text cut behind an ellipsis ("…") at its
// head, middle or tail. Line texts are as shown: upper-cased when styled so, without
// the spaces a line ends in. Baselines are measured from the top of the text.
class PangoTextMeasurer final : public TextMeasurer {
 public:
  explicit PangoTextMeasurer(const FontLibrary& fonts, TextStyling styling = {});
  ~PangoTextMeasurer() override;
  PangoTextMeasurer(const PangoTextMeasurer&) = delete;
  PangoTextMeasurer& operator=(const PangoTextMeasurer&) = delete;

  TextLayout layout(const TextLayoutRequest& request) const override;
  TextLayout layout(const TextLayoutRequest& request, const TextStyling& styling) const;
  Size symbolSize(std::string_view name, const Font& font) const override;

 private:
  const FontLibrary& fonts_;
  TextStyling styling_;
  PangoContext* context_;
};

}  // namespace ui::backends
