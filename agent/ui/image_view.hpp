#pragma once

// Pictures: a decoded bitmap of the media store as a view, the blurred ThumbHash placeholder
// shown before it, and the modifiers that keep a picture's proportions.
//
//   // A photo filling a 272 × 204 frame, cut to it, its proportions kept:
//   ui::BitmapImage(image->sharedBitmap(), {.resizable = true, .interpolation =
//   ui::Interpolation::high})
//       .modifier(ui::aspectRatio(std::nullopt, ui::ContentMode::fill))
//       .frame(272, 204)
//       .clipped()
//
//   // The placeholder of the same photo, scaled up from its 32-pixel miniature:
//   ui::ThumbHashImage(hash).modifier(ui::scaledToFill()).frame(272, 204).clipped()
//
// A bitmap measures one point per pixel (divided by `scale`); a resizable one takes the size
// it is offered instead and is stretched to it. The renderer scales the pixels with the
// interpolation the view asks for (display_list.hpp's Interpolation).

#include <optional>

#include "agent/media/bitmap.hpp"
#include "agent/ui/display_list.hpp"
#include "agent/ui/view.hpp"
#include "platform/core/bytes.hpp"

namespace ui {

// How content of a given shape fits a space of another: whole inside it (fit), or covering
// it with the excess outside (fill).
enum class ContentMode { fit, fill };

struct BitmapImageOptions {
  bool resizable = false;
  Interpolation interpolation = Interpolation::medium;
  double scale = 1;  // pixels per point of the bitmap's own size
};

// A decoded bitmap; an empty or absent one draws nothing and measures zero.
View BitmapImage(MarvaneMedia::SharedBitmap bitmap, BitmapImageOptions options = {});

// The ThumbHash placeholder of `hash`: its miniature, decoded once for as long as the view
// keeps its identity and its hash, resizable, drawn with high interpolation. Its own size is
// the miniature's (at most 32 points on the longer side). A hash that does not decode draws
// nothing.
View ThumbHashImage(platform::Bytes hash);

// Proposes to its content a size of width ÷ height `ratio` (the content's own ideal ratio when
// absent) that fits in, or fills, the size it is offered, and takes the content's answer;
// the content is centred in it. An offered dimension that is absent or infinite follows from
// the other one through the ratio; when both are, the content's ideal size is fitted (or
// filled) to the ratio. A ratio that is not finite and positive changes nothing.
ViewModifier aspectRatio(std::optional<double> ratio, ContentMode mode);
inline ViewModifier scaledToFit() { return aspectRatio(std::nullopt, ContentMode::fit); }
inline ViewModifier scaledToFill() { return aspectRatio(std::nullopt, ContentMode::fill); }

}  // namespace ui
