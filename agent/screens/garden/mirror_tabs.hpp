#pragma once

// The mirror's tabs, one per kind of piece, with an ink underline under the chosen one and a
// hairline along the bar. A row that does not fit scrolls sideways and brings a newly chosen
// tab to the middle. The tabs never choose by themselves: a click calls `action` with its
// index (the chosen one too) and the caller passes the choice back.
//
//   MVMirrorTabs{.titles = {"Hats", "Glasses", "Scarves"}, .selected = tab,
//                .action = [&](int i) { tab = i; }}

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVMirrorTabs {
  std::vector<std::string> titles;
  int selected = 0;  // an index outside the titles highlights none
  std::function<void(int)> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
