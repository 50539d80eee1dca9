#pragma once

// Reads SVG path data ("M2 17.5a10 10 0 0 1 20 0z") into a path of the interface layer:
// the commands M, L, H, V, C, S, Q, A and Z, lower-case letters relative to the current
// point, implicit repetition of the last command (pairs after a move are lines), and
// numbers with a sign, a decimal point and an exponent ("5.9.9" is 5.9 then .9).
// Elliptical arcs become cubic curves of at most a quarter turn each.
//
//   ui::Path p = svgPath("M7.5 10.3 5.2 6.3M16.5 10.3l2.3-4");

#include <stdexcept>
#include <string_view>

#include "agent/ui/path.hpp"

namespace MarvaneDesign {

// Path data the reader cannot follow: an unknown command, a missing number.
class SVGPathError : public std::runtime_error {
 public:
  enum class Kind { unknownCommand, missingNumber };
  SVGPathError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// Throws SVGPathError for data it cannot read.
ui::Path svgPath(std::string_view data);

}  // namespace MarvaneDesign
