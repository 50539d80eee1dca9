#pragma once

// Small one-colour logos of outside platforms and browsers (android, ios, mac, windows,
// chrome, edge, firefox, opera), drawn from vector art compiled into the kit, in the
// foreground style, filling a square; the text beside a mark names the platform.
//
//   MVPlatformMark{.key = "chrome", .size = 20}
//   MVPlatformMark{.key = "mac", .size = 20, .cut = MVColor::surface}  // lines painted
//   MVPlatformMark::has("Android")                                    // false: keys are exact
//
// The art is a list of drawing operations in a 24-unit square (origin top left). Some
// operations are "cuts": painted in the mark's cut colour when it has one, else they
// erase what the mark drew beneath them.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVPlatformMarkArt {

struct Op;

struct Fill {
  ui::Path path;  // its fill rule carries evenOdd
};
struct Line {
  ui::Path path;
  double width = 1;
  bool round = false;
  bool cut = false;
};
struct Circle {
  double cx = 0, cy = 0, r = 0;
  bool cut = false;
};
struct Round {
  double x = 0, y = 0, w = 0, h = 0, r = 0;
};
// Nested operations in a frame moved by (tx, ty) and scaled by `scale`.
struct Group {
  double tx = 0, ty = 0, scale = 1;
  std::vector<Op> ops;
};

struct Op {
  std::variant<Fill, Line, Circle, Round, Group> op;
};

// The eight marks by key, made once on first use; every path is read then.
const std::map<std::string, std::vector<Op>, std::less<>>& marks();

}  // namespace MVPlatformMarkArt

// One drawing of a mark, mapped into its square: what to fill or stroke and with what.
struct MarkDrawing {
  enum class Paint { foreground, cutColor, erase };
  ui::Path path;                          // in the square's points
  std::optional<ui::StrokeStyle> stroke;  // none: a fill
  Paint paint = Paint::foreground;
  friend bool operator==(const MarkDrawing&, const MarkDrawing&) = default;
};

// The drawings of the mark `key` in a `size` square, in painting order; none for a key
// the art lacks. `hasCutColor` decides whether cuts paint or erase.
std::vector<MarkDrawing> markDrawings(std::string_view key, double size, bool hasCutColor);

struct MVPlatformMark {
  std::string key;
  double size = 0;
  std::optional<ui::Color> cut{};

  static bool has(std::string_view key);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
