#pragma once

// What the urge room's tests read off a drawing: the shapes a view filled, where they lie in
// the window and in which colour.

#include <string>
#include <vector>

#include "agent/ui/testing/harness.hpp"

namespace MarvaneUrge::urge_testing {

struct Filled {
  ui::Rect bounds;  // the path's box, in the window
  std::string hex;  // "#RRGGBB", or "#RRGGBBAA" below full opacity
};

// Every fill drawn by the `n`th view with test id `id`, in drawing order.
std::vector<Filled> fills(ui::Harness& h, const std::string& id, std::size_t n = 0);

// The first fill's colour of that view.
std::string fillHex(ui::Harness& h, const std::string& id, std::size_t n = 0);

// Counts how often the tree around it is built: a piece that writes the state of a view that
// has gone makes the window build once more for nothing.
struct BuildTally {
  int* builds;
  ui::View body(ui::Context&) const {
    ++*builds;
    return ui::EmptyView();
  }
};

// Every symbol the window draws, in drawing order.
std::vector<ui::SymbolItem> symbols(ui::Harness& h);
// The colour of the first symbol named `name` ("" when none is drawn).
std::string symbolHex(ui::Harness& h, const std::string& name);

}  // namespace MarvaneUrge::urge_testing
