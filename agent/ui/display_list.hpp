#pragma once

#include <cstdint>
#include <memory>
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
  // The renderer keeps the group's pixels while it draws the same items in the same place,
  // so a frame that changes only what lies over a large drawing repaints none of it.
  bool keepsPixels = false;
  friend bool operator==(const BeginGroup&, const BeginGroup&) = default;
};

struct EndGroup {
  friend bool operator==(const EndGroup&, const EndGroup&) = default;
};

struct DisplayItem;
using DisplayList = std::vector<DisplayItem>;

// A small drawing made once and shown many times, in its own points from (0, 0) to `size`:
// its items are shared, never copied, by the sprites that show it.
struct Picture {
  std::shared_ptr<const DisplayList> items;
  Size size{};
  friend bool operator==(const Picture& a, const Picture& b);
};

// One copy of a picture, stretched to a rectangle (in the item's coordinates): 24 bytes, so
// a field of sixty thousand costs about 1.4 MB a frame.
struct Sprite {
  float x = 0, y = 0, width = 0, height = 0;
  std::uint32_t picture = 0;  // its place among the item's pictures
  float opacity = 1;
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

// Many copies of a few shared pictures in one item; the pictures and the sprites are shared,
// so a list that shows the same field again copies two pointers. The renderer rasterises
// each picture once per frame and stamps it at every sprite.
struct SpriteItem {
  std::shared_ptr<const std::vector<Picture>> pictures;
  std::shared_ptr<const std::vector<Sprite>> sprites;
  Rect bounds{};  // of all the sprites
  // The same pointers, or equal pictures and sprites.
  friend bool operator==(const SpriteItem& a, const SpriteItem& b);
};

struct DisplayItem {
  std::variant<FillItem, StrokeItem, TextItem, ImageItem, SymbolItem, BeginGroup, EndGroup,
               SpriteItem>
      content;
  Transform transform;
  const Node* source = nullptr;  // the view that drew it; valid until the next frame
  // The same drawing in the same place (whoever drew it).
  bool drawsLike(const DisplayItem& o) const {
    return content == o.content && transform == o.transform;
  }
};

inline bool operator==(const Picture& a, const Picture& b) {
  if (a.size != b.size) return false;
  if (a.items == b.items) return true;
  if (!a.items || !b.items || a.items->size() != b.items->size()) return false;
  for (std::size_t i = 0; i < a.items->size(); ++i)
    if (!(*a.items)[i].drawsLike((*b.items)[i])) return false;
  return true;
}

inline bool operator==(const SpriteItem& a, const SpriteItem& b) {
  const auto same = [](const auto& x, const auto& y) { return x == y || (x && y && *x == *y); };
  return a.bounds == b.bounds && same(a.pictures, b.pictures) && same(a.sprites, b.sprites);
}

}  // namespace ui
