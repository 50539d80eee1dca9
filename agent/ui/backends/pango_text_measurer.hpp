#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/environment.hpp"
#include "agent/ui/text_measurer.hpp"

typedef struct _PangoAttrList PangoAttrList;

namespace ui::backends {

// A text to be set, with what its attributes depend on.
struct StyledText {
  PangoContext* context;
  const FontLibrary& fonts;
  const Font& font;
  const TextStyling& styling;
  const std::vector<TextRun>& runs;
  std::string_view text;
};

// The Pango attributes of a text's styling: tracking, digits of one width, underlines, and
// the fonts, colours and underlines of its runs. The caller unrefs the list.
PangoAttrList* attributesFor(const StyledText& text);

// Shapes with HarfBuzz through Pango on the fonts of a FontLibrary. Lines break at word
// boundaries, inside a word only when it alone is too wide. When lines are cut, the
// last line shown carries the rest of the text cut behind an ellipsis ("…") at its
// head, middle or tail. Line texts are as shown: upper-cased when styled so, without
// the spaces a line ends in, with their runs. Baselines are measured from the top of the
// text. Fonts come at the reader's text size already (EnvironmentValues::resolvedFont).
// Each line's words are placed by the positions Pango gives their first and last
// characters.
class PangoTextMeasurer final : public TextMeasurer {
 public:
  explicit PangoTextMeasurer(const FontLibrary& fonts);
  ~PangoTextMeasurer() override;
  PangoTextMeasurer(const PangoTextMeasurer&) = delete;
  PangoTextMeasurer& operator=(const PangoTextMeasurer&) = delete;

  TextLayout layout(const TextLayoutRequest& request) const override;
  Size symbolSize(std::string_view name, const Font& font) const override;
  double advance(std::string_view text, const Font& font,
                 const TextStyling& styling) const override;
  bool hasFace(const Font& font) const override;
  // Read through HarfBuzz from the face's tables, once per face and size.
  std::optional<double> naturalLineHeight(const Font& font) const override;

 private:
  const FontLibrary& fonts_;
  PangoContext* context_;
  mutable std::map<std::tuple<std::string, int, bool, double>, std::optional<double>> lineHeights_;
};

}  // namespace ui::backends
