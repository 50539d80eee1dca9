#pragma once

// Controls under test sit at the top-left corner of a page that fills the window, so their
// frames read as the sizes they ask for.

#include "agent/ui/view.hpp"

namespace MarvaneDesign::testing {

inline ui::View onPage(ui::View v) {
  return ui::VStack({std::move(v)})
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()});
}

}  // namespace MarvaneDesign::testing
