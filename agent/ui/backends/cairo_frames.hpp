#pragma once

// A window's frames drawn one over the other: each frame draws again only where its display
// list changed from the last one's (cairo_damage.hpp), the rest of the pixels kept, so a lens
// moving over a field of thousands of plants redraws the lens, not the field. One per window
// (or sheet); the renderer may be shared.
//
//   ui::backends::CairoFrames frames(renderer);
//   const RenderedImage& image = frames.draw(host.displayList(), {.size = size, .scale = 2});
//   for (const Rect& r : frames.redrawn()) ...   // what to show again

#include <optional>
#include <vector>

#include "agent/ui/backends/cairo_renderer.hpp"

namespace ui::backends {

class CairoFrames {
 public:
  explicit CairoFrames(CairoRenderer& renderer) : renderer_(renderer) {}

  // The frame of `list` drawn with `options`: the whole of it for the first frame and after
  // the options changed, else only where it differs from the last. The image lasts until the
  // next draw.
  const RenderedImage& draw(DisplayList list, const RenderOptions& options);
  // What the last draw drew (points): none when nothing changed.
  const std::vector<Rect>& redrawn() const { return redrawn_; }

 private:
  CairoRenderer& renderer_;
  std::optional<RenderedImage> image_;
  RenderOptions options_;
  DisplayList list_;
  std::vector<Rect> redrawn_;
};

}  // namespace ui::backends
