#pragma once

// The everyone field's drawing: the plant layer (every plant of the layout in one canvas pass,
// each a stamp of its stage's picture, repainted only when what it shows changes), the 3.5x
// lens that redraws the plants around the pointer as vector art, and the green ground under
// the beds.
//
//   auto layout = std::make_shared<const MVWideEveryoneFieldLayout>(cache.layout(...));
//   MVWideEveryoneArt::plants(layout, stages, pictures)   // framed to the field by the caller
//   MVWideEveryoneArt::lens(layout, stages, pointer, pictures)   // 168 x 168, centred on the
//   pointer

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "agent/kit/garden/plant_pictures.hpp"
#include "agent/kit/garden/plant_stage.hpp"
#include "agent/screens/wide_garden/everyone_field_layout.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

struct MVWideEveryoneMetrics {
  static constexpr double minimumTop = 136;
  static constexpr double minimumBottom = 66;
  static constexpr double corner = 26;
  static constexpr double minimumHeight = 400;
  static constexpr double lensSize = 168;
  static constexpr double lensZoom = 3.5;
};

namespace MVWideEveryoneArt {

// What the plant layer shows, compared to decide whether to paint it again: the size, the
// beds, how many plants each bed draws, the stages and your plant. The plants' rectangles
// follow from these (the layout is a pure function), so they are not compared one by one; the
// counts per bed are, since a field under 552 points puts every bed at its minimum width and
// the beds alone would not tell one member moved to another bed.
struct PlantsKey {
  ui::Size size;
  std::vector<MVFieldRange> beds;
  std::vector<std::int64_t> drawnPerBed;
  std::vector<MarvaneDesign::MVPlantStage> stages;
  std::optional<ui::Rect> you;
  friend bool operator==(const PlantsKey&, const PlantsKey&) = default;
};
PlantsKey plantsKey(const MVWideEveryoneFieldLayout& layout,
                    const std::vector<MarvaneDesign::MVPlantStage>& stages);

// The stage a plant is drawn with: none when its bed has no stage.
std::optional<MarvaneDesign::MVPlantStage> plantStage(
    const MVWideEveryoneFieldLayout::Plant& plant,
    const std::vector<MarvaneDesign::MVPlantStage>& stages);

// One stamp per drawable plant, in layout order: the foot on the middle of the bottom edge of
// its rectangle, a 120-unit plant as wide as the rectangle.
std::vector<ui::Sprite> plantSprites(const MVWideEveryoneFieldLayout& layout,
                                     const std::vector<MarvaneDesign::MVPlantStage>& stages);

// The plants the lens centred on `center` (field coordinates) shows, as indices into the
// layout's plants in layout order: those within 54 points across and whose rectangle reaches
// within 54 points up or down.
std::vector<std::size_t> lensPlants(const MVWideEveryoneFieldLayout& layout,
                                    const std::vector<MarvaneDesign::MVPlantStage>& stages,
                                    ui::Point center);

// The ground: a gentle hill over the whole width whose crest rises just above the field's top
// and that ends 6 points below the field.
ui::Path groundPath(double width, const ui::Rect& field);

ui::View plants(std::shared_ptr<const MVWideEveryoneFieldLayout> layout,
                std::vector<MarvaneDesign::MVPlantStage> stages,
                std::shared_ptr<MarvaneDesign::MVPlantPictures> pictures);
// The lens's plants are stamps of `pictures`, the field's own.
ui::View lens(std::shared_ptr<const MVWideEveryoneFieldLayout> layout,
              std::vector<MarvaneDesign::MVPlantStage> stages, ui::Point center,
              std::shared_ptr<MarvaneDesign::MVPlantPictures> pictures);

}  // namespace MVWideEveryoneArt
}  // namespace MarvaneWideGarden
