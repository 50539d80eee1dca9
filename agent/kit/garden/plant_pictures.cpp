/*
 * Records the art of the nine stages as a list of pictures on the first draw, then draws with
 * sprites that pick a picture by the stage's raw value.
 */
#include "agent/kit/garden/plant_pictures.hpp"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "agent/kit/garden/plant_art.hpp"

namespace MarvaneDesign {

void MVPlantPictures::stamp(ui::GraphicsContext& g, MVPlantStage stage) {
  draw(g, std::make_shared<const std::vector<ui::Sprite>>(1, sprite(stage, {0, 0}, 1)));
}

ui::Sprite MVPlantPictures::sprite(MVPlantStage stage, ui::Point foot, double scale) {
  return {.x = static_cast<float>(foot.x + kLeft * scale),
          .y = static_cast<float>(foot.y + kTop * scale),
          .width = static_cast<float>(kWidth * scale),
          .height = static_cast<float>(kHeight * scale),
          .picture = static_cast<std::uint32_t>(stage)};
}

void MVPlantPictures::draw(ui::GraphicsContext& g,
                           std::shared_ptr<const std::vector<ui::Sprite>> sprites) {
  // The list follows kPlantStages, whose order is that of the raw values, so picture number 6 is
  // the tree.
  if (!pictures_) {
    std::vector<ui::Picture> pictures;
    for (const MVPlantStage s : kPlantStages) {
      pictures.push_back(g.picture({kWidth, kHeight}, [s](ui::GraphicsContext& p) {
        // A picture starts at its top left corner, so this moves the foot to (62, 124) inside the
        // box.
        p.translateBy(-kLeft, -kTop);
        MVPlantShapes::plantStageOps(s, p, 1);
      }));
    }
    pictures_ = std::make_shared<const std::vector<ui::Picture>>(std::move(pictures));
  }
  g.drawSprites(pictures_, std::move(sprites));
}

}  // namespace MarvaneDesign
