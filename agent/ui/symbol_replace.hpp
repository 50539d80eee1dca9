#pragma once

// A symbol that changes with a transition: each name is a view of its own, so when the name
// changes under an animation the old symbol goes as the new one comes. Down-up shrinks the old
// one away while the new one grows in, both fading; under reduce motion, and with `fade`, they
// only cross-fade.
//
//   ui::ReplacingSymbol(playing ? "pause.fill" : "play.fill")
//       .font(mvSystemFont(16, ui::FontWeight::bold))
//       .animation(ui::Animation::easeOut(0.2), playing)

#include <string>

#include "agent/ui/view.hpp"

namespace ui {

enum class SymbolReplacement { downUp, fade };

// The scale a symbol leaves to and comes from in the down-up replacement.
inline constexpr double kSymbolReplacedScale = 0.5;

View ReplacingSymbol(std::string name, SymbolReplacement replacement = SymbolReplacement::downUp);

}  // namespace ui
