#pragma once

// A heading that keeps to one line when it fits, breaks at the space nearest its middle when
// it does not, and wraps freely when even its halves are too wide. It is read as its text,
// without the break. Its font, colour and alignment come from where it is put.
//
//   MVBalancedText{.text = title}.font(...).multilineTextAlignment(ui::TextAlignment::center)

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVBalancedText {
  std::string text{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
