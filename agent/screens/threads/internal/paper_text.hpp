#pragma once

// What the paper's field and the marked text share: marked runs with the text's own ink in
// place of the clear one the field's backdrop uses.

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads::internal {

inline ui::AttributedText inked(ui::AttributedText runs) {
  for (auto& part : runs.parts) part.attributes.color = MarvaneDesign::MVColor::text;
  return runs;
}

}  // namespace MarvaneThreads::internal
