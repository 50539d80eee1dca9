#pragma once

// The page the kit's sample pieces stand on: the page colour, the text colour, 20 points in
// from the top-leading corner.

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign::look {

inline ui::View onSamplePage(ui::View content) {
  return content.foregroundStyle(MVColor::text)
      .padding(20)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(MVColor::page);
}

}  // namespace MarvaneDesign::look
