#pragma once

// Reads SVG path data into a path of the interface layer, the one reader of the whole kit, so a
// string gives the same elements wherever it is drawn. It reads every string to its end and
// never fails: what it cannot use is skipped.
//
//   static const ui::Path shield = MVSVGPath::parse("M12 2.5L20 5.6L20 11.7C20 16.5 …Z");
//
// The commands are M, L, H, V, C, S, Q, A and Z, lower-case letters relative to the current
// point; a command repeats for every whole group of numbers after it (pairs after a move are
// lines) and numbers that fill no group are dropped. Numbers are read as the characters
// come: "10-5" is 10 and -5, "3.45.195" is 3.45 and 0.195, "1e-5" one number; "+" separates.
// A token that is not one complete number ("-", "1e", "2e5e1", or one beyond the range of a
// double such as "1e400") is dropped like any other non-number, so no infinity reaches the
// arithmetic; a segment whose point would still lie beyond that range (finite numbers summed
// past it) is dropped and the pen stays where it was. Letters that name no command ("T", letters of
// other scripts) drop their numbers. Elliptical arcs become cubic curves of at most a quarter turn
// each.

#include <string_view>

#include "agent/ui/path.hpp"

namespace MarvaneDesign {

namespace MVSVGPath {
// Pure; any thread; keeps nothing between calls.
ui::Path parse(std::string_view data);
}  // namespace MVSVGPath

// The same reader under the kit's older name.
inline ui::Path svgPath(std::string_view data) { return MVSVGPath::parse(data); }

}  // namespace MarvaneDesign
