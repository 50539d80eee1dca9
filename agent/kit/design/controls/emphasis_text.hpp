#pragma once

// A line or paragraph of inline markdown in a kit text style and a colour of the
// caller's, with its strong spans (between double asterisks) in Nunito Black and the
// text colour:
//
//   MVEmphasisText{"Tap **Allow** now", MVTextStyle::body, MVColor::text2}
//
// Other inline marks (single asterisks or underscores, code, links) lose their marks
// and keep the style's look; spaces and line breaks stay as written.

#include <string>
#include <string_view>

#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVEmphasisText {
  std::string markdown;
  MVTextStyle style = MVTextStyle::body;
  ui::Color ink;

  ui::View body(ui::Context& ctx) const;
};

// The text of `markdown` in runs, the strong ones in Nunito Black at the style's size
// and in MVColor::text.
ui::AttributedText emphasisAttributed(std::string_view markdown, MVTextStyle style,
                                      std::string_view languageTag);

}  // namespace MarvaneDesign
