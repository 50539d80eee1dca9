#include "agent/kit/garden/plant_pictures.hpp"

#include <cstddef>

#include "agent/kit/garden/plant_art.hpp"

namespace MarvaneDesign {

void MVPlantPictures::stamp(ui::GraphicsContext& g, MVPlantStage stage) {
  if (!pictures_) {
    std::vector<ui::Picture> pictures;
    for (const MVPlantStage s : kPlantStages) {
      pictures.push_back(g.picture({kWidth, kHeight}, [s](ui::GraphicsContext& p) {
        p.translateBy(-kLeft, -kTop);
        MVPlantShapes::plantStageOps(s, p, 1);
      }));
    }
    pictures_ = std::make_shared<const std::vector<ui::Picture>>(std::move(pictures));
  }
  const auto sprite = std::make_shared<const std::vector<ui::Sprite>>(
      1, ui::Sprite{.x = static_cast<float>(kLeft),
                    .y = static_cast<float>(kTop),
                    .width = static_cast<float>(kWidth),
                    .height = static_cast<float>(kHeight),
                    .picture = static_cast<std::uint32_t>(stage)});
  g.drawSprites(pictures_, sprite);
}

}  // namespace MarvaneDesign
