#pragma once

// The best-ever chip a streak tile wears on its corner: a crown and the words in capitals (by
// the interface language's rules), on a gold capsule with a darker lip. Read as the words as
// given. MVCrown is the crown's shape: three points on top, a flat base.
//
//   MVBestEverChip{.words = "Best ever"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVBestEverChip {
  std::string words{};

  ui::View body(ui::Context& ctx) const;
};

ui::Shape MVCrown();

}  // namespace MarvaneProfile
