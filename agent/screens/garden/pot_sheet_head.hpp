#pragma once

// The pot sheet's head: the stretch's name as an eyebrow, its big day count (one line, read as
// a header), its dates and a line that wraps as it needs.
//
//   MVPotSheetHead{.name = "Best stretch", .days = "34 days", .dates = "March 2 to April 4",
//                  .line = "Your longest yet."}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVPotSheetHead {
  std::string name;
  std::string days;
  std::string dates;
  std::string line;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
