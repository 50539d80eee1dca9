#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/media/bitmap.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/projective_transform.hpp"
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
  friend bool operator==(const FillItem&, const FillItem&) = default;
};

struct StrokeItem {
  Path path{};
  Paint paint{};
  StrokeStyle style{};
  friend bool operator==(const StrokeItem&, const StrokeItem&) = default;
};

// The old lines of a numeric text, leaving (`progress` 0 to 1) as the new ones come in.
struct TextCrossFade {
  std::vector<TextLine> lines{};
  Font font{};
  Point origin{};
  double progress = 0;
  bool mayRoll = true;  // false with reduce motion: nothing moves, the strings cross-fade
  friend bool operator==(const TextCrossFade&, const TextCrossFade&) = default;
};

struct TextItem {
  Font font{};
  RGBA color{};
  Point origin{};  // top-left of the first line
  std::vector<TextLine> lines{};
  TextAlignment alignment = TextAlignment::leading;
  double width = 0;       // the text's frame width, against which lines are aligned
  TextStyling styling{};  // runs are on the lines
  // A numeric text rolls its figures, or cross-fades, while an animation changes its string.
  std::optional<NumericDirection> numeric{};
  std::optional<TextCrossFade> outgoing{};
  friend bool operator==(const TextItem&, const TextItem&) = default;
};

// How a bitmap's pixels are sampled when it is drawn larger or smaller than its own size:
// the nearest pixel (hard edges), or blends of neighbours at rising cost and quality.
enum class Interpolation { none, low, medium, high };

// A named image, or a decoded bitmap shared with the caches that hold it, stretched to
// `rect`.
struct ImageItem {
  std::string name{};
  Rect rect{};
  std::optional<RGBA> tint;  // template images take the foreground colour
  MarvaneMedia::SharedBitmap bitmap{};
  double opacity = 1;
  Interpolation interpolation = Interpolation::medium;
  friend bool operator==(const ImageItem&, const ImageItem&) = default;
};

struct SymbolItem {
  std::string name{};
  Rect rect{};
  Font font{};
  RGBA color{};
  friend bool operator==(const SymbolItem&, const SymbolItem&) = default;
};

// How a group's layer meets what is below it: painted over it (normal), mixed with it
// (multiply, screen, plusLighter, sourceAtop), or cutting it: destinationOut erases where
// the layer has ink, destinationIn keeps only where it has ink (a mask).
enum class BlendMode {
  normal,
  multiply,
  screen,
  plusLighter,
  sourceAtop,
  destinationOut,
  destinationIn
};

// Colour changes to a group's pixels before they are composited: saturation scales each
// colour's distance from its grey (0 grey, 1 unchanged), brightness adds to every channel.
struct ColorAdjust {
  double saturation = 1;
  double brightness = 0;
  friend bool operator==(const ColorAdjust&, const ColorAdjust&) = default;
};

struct BeginGroup {
  double opacity = 1;
  std::optional<Path> clip;
  std::optional<Shadow> shadow;
  // Compositing and pixel effects: a group with any of them always gets a layer of its own,
  // and so does a group holding a group that blends other than normally.
  BlendMode blendMode = BlendMode::normal;
  bool clipAntialiased = true;          // false: the clip's edge cuts whole pixels
  double blur = 0;                      // radius, points: a Gaussian of half that deviation
  std::optional<ColorAdjust> adjust{};  // pixels kept adjusted while the group stays the same
  // A turn in depth (projective.hpp): the group's pixels, as drawn, carried by this map of the
  // screen's points.
  std::optional<ProjectiveTransform> projection{};
  friend bool operator==(const BeginGroup&, const BeginGroup&) = default;
};

struct EndGroup {
  friend bool operator==(const EndGroup&, const EndGroup&) = default;
};

struct DisplayItem {
  std::variant<FillItem, StrokeItem, TextItem, ImageItem, SymbolItem, BeginGroup, EndGroup> content;
  Transform transform;
  const Node* source = nullptr;  // the view that drew it; valid until the next frame
  // The same drawing in the same place (whoever drew it).
  bool drawsLike(const DisplayItem& o) const {
    return content == o.content && transform == o.transform;
  }
};

using DisplayList = std::vector<DisplayItem>;

}  // namespace ui
