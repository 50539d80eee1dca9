#pragma once

// What the inbox tests read off drawn views beyond the harness's own readers.

#include <string>
#include <variant>

#include "agent/ui/testing/harness.hpp"

namespace MarvaneInbox::inbox_testing {

// The colour of the first stroke a view draws.
inline std::string strokeHex(const ui::Found& found) {
  return std::get<ui::RGBA>(found.stroke()->paint).hex();
}

// The colour of the first symbol a view draws.
inline std::string symbolHex(const ui::Found& found) {
  for (const ui::DisplayItem* item : found.drawn())
    if (const auto* symbol = std::get_if<ui::SymbolItem>(&item->content))
      return symbol->color.hex();
  return {};
}

}  // namespace MarvaneInbox::inbox_testing
