/*
 * Keeps one image across frames: a new size, scale or background renders it whole, otherwise only
 * the areas where the new list differs from the kept one are drawn over it.
 */
#include "agent/ui/backends/cairo_frames.hpp"

#include <utility>

#include "agent/ui/backends/cairo_damage.hpp"

namespace ui::backends {

const RenderedImage& CairoFrames::draw(DisplayList list, const RenderOptions& options) {
  const bool same = image_ && options.size == options_.size && options.scale == options_.scale &&
                    options.background == options_.background;
  if (!same) {
    // Emptied first: if render throws, the next draw starts whole again.
    image_.reset();
    image_.emplace(renderer_.render(list, options));
    options_ = options;
    redrawn_ = {Rect{0, 0, options.size.width, options.size.height}};
  } else {
    redrawn_ = changedAreas(list_, list, options.size);
    renderer_.renderAreas(*image_, list, options, redrawn_);
  }
  list_ = std::move(list);
  return *image_;
}

}  // namespace ui::backends
