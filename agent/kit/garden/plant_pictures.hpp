#pragma once

// The nine stages drawn once each as pictures, for canvases that show many plants a frame (a
// meadow, a field): each plant is then a stamp of its stage's picture instead of its twenty
// or so outlines, and the renderer keeps the pictures' pixels from frame to frame while they
// are shown at the same size. The owner keeps one MVPlantPictures for as long as it draws
// (in a view's state, say), so that its pictures stay the same:
//
//   ctx.save();
//   ctx.translateBy(foot.x, foot.y);        // the origin is the plant's foot
//   ctx.scaleBy(k, k);                      // points per plant unit
//   pictures->stamp(ctx, MVPlantStage::tree);
//   ctx.restore();

#include <memory>
#include <vector>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

class MVPlantPictures {
 public:
  // The box every stage's picture covers, in plant units about the foot: each stage's art
  // with its strokes' widths.
  static constexpr double kLeft = -62, kTop = -124, kWidth = 124, kHeight = 132;

  // Stamps the stage at the context's origin, one plant unit a point of its user space. The
  // pictures are drawn on the first stamp.
  void stamp(ui::GraphicsContext& context, MVPlantStage stage);

  // For a field of thousands: one stamp of the stage with its foot at `foot`, `scale` points
  // a plant unit, and all of them drawn as one item. The caller keeps the sprites, so a frame
  // that shows the same field again shares them.
  static ui::Sprite sprite(MVPlantStage stage, ui::Point foot, double scale);
  void draw(ui::GraphicsContext& context, std::shared_ptr<const std::vector<ui::Sprite>> sprites);

 private:
  std::shared_ptr<const std::vector<ui::Picture>> pictures_;
};

}  // namespace MarvaneDesign
