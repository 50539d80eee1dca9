#pragma once

#include <string_view>
#include <vector>

#include "agent/ui/path.hpp"

namespace ui::backends {

// One stroke or fill of a symbol, in a unit square (0,0 top left, 1,1 bottom right).
// Erasing layers cut through what the layers before them drew, as the white check in
// a filled circle does.
struct SymbolLayer {
  enum class Mode { fill, stroke, eraseFill, eraseStroke };
  Mode mode = Mode::fill;
  Path path;
  double lineWidth = 0.1;  // in unit-square lengths, for strokes
};

struct SymbolDrawing {
  std::vector<SymbolLayer> layers;
};

// Our own vector drawings of the symbols views name ("checkmark", "chevron.down",
// "lock.fill"…), or null for a name with none.
const SymbolDrawing* findSymbol(std::string_view name);
std::vector<std::string_view> symbolNames();

// What a name without a drawing shows: a crossed box, plain enough to be seen and
// fixed.
SymbolDrawing placeholderSymbol();

}  // namespace ui::backends
