#pragma once

// The challenge art's reader of SVG path data, beside MVSVGPath and on its own grammar: it
// reads what the challenge pieces' fixed outlines were drawn for and stops where that grammar
// ends, returning the path built so far. It never fails.
//
//   static const ui::Path ticket = svgPathParser("M6 4h12a2 2 0 0 1 2 2v3a3 3 0 0 0 0 6…Z");
//
// How it differs from MVSVGPath:
// - Space, comma and line feed separate; a tab or carriage return leaves a number missing and
//   ends the parse at the next command.
// - A number is an optional sign, then digits and the first decimal point ("1.4.3" is 1.4 and
//   .3); there is no exponent: an "e" or "E" where a command or number could start ends the
//   parse. A number that is missing or does not convert (a lone sign or point, digits of
//   another script, or one beyond the range of a double) reads as 0 and still draws.
// - An arc flag is the next character whatever it is ("1" is true), so flags need no separator.
// - Arcs are circular, of the larger of the two radii (raised to half the chord when too
//   short); the rotation is read and dropped.
// - T, and any letter that names no command, ends the parse, as does any other character where
//   a command would begin, and a number straight after a close.
// - A segment whose point lies beyond the range of a double (finite numbers summed past it)
//   ends the parse before it is drawn, so every point of the path is finite.
// Characters are user-perceived characters throughout.

#include <string_view>

#include "agent/ui/path.hpp"

namespace MarvaneDesign {

// Pure; any thread; keeps nothing between calls.
ui::Path svgPathParser(std::string_view data);

}  // namespace MarvaneDesign
