#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/ui/color.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/text_measurer.hpp"

namespace ui {

class Node;

// What one frame draws, in painting order, for a renderer to replay. Geometry is in the
// root's points; `transform` maps it to the screen (offsets, scales, rotations).
// Groups nest: everything between BeginGroup and its EndGroup is composited together,
// then clipped, faded by `opacity` and shadowed.

struct Shadow {
  RGBA color{};
  double radius = 0;
  double x = 0;
  double y = 0;
  friend bool operator==(const Shadow&, const Shadow&) = default;
};

struct FillItem {
  Path path{};
  Paint paint{};
};

struct StrokeItem {
  Path path{};
  Paint paint{};
  StrokeStyle style{};
};

struct TextItem {
  Font font{};
  RGBA color{};
  Point origin{};  // top-left of the first line
  std::vector<TextLine> lines{};
  TextAlignment alignment = TextAlignment::leading;
  double width = 0;  // the text's frame width, against which lines are aligned
};

struct ImageItem {
  std::string name{};
  Rect rect{};
  std::optional<RGBA> tint;  // template images take the foreground colour
};

struct SymbolItem {
  std::string name{};
  Rect rect{};
  Font font{};
  RGBA color{};
};

struct BeginGroup {
  double opacity = 1;
  std::optional<Path> clip;
  std::optional<Shadow> shadow;
};

struct EndGroup {};

struct DisplayItem {
  std::variant<FillItem, StrokeItem, TextItem, ImageItem, SymbolItem, BeginGroup, EndGroup> content;
  Transform transform;
  const Node* source = nullptr;  // the view that drew it; valid until the next frame
};

using DisplayList = std::vector<DisplayItem>;

}  // namespace ui
