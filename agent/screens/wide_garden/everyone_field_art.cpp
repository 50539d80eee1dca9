#include "agent/screens/wide_garden/everyone_field_art.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/garden/plant_art.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneWideGarden::MVWideEveryoneArt {
namespace {

using MarvaneDesign::MVPlantStage;
namespace MVColor = MarvaneDesign::MVColor;
using Layout = MVWideEveryoneFieldLayout;

constexpr double kArtPlantUnits = 120;  // a plant frame's width in the art's units
constexpr double kLensRadius = MVWideEveryoneMetrics::lensSize / 2;
// The lens reaches a radius in field points, and a margin for the plants whose art overhangs.
constexpr double kLensReach = kLensRadius / MVWideEveryoneMetrics::lensZoom + 30;

// The plant's foot in art units, as the plant art is authored (plant_art.hpp).
constexpr ui::Point kLensArtFoot{134, 60};

// Where each stage's art reaches, in art units from the plant's foot (its strokes included):
// measured once from the parsed paths, so that the lens skips what it would not show.
const std::array<ui::Rect, 9>& lensArtReach() {
  static const std::array<ui::Rect, 9> reach = [] {
    namespace Shapes = MarvaneDesign::MVPlantShapes;
    std::array<ui::Rect, 9> out{};
    const auto& ops = Shapes::plantArtOps();
    const auto& paths = Shapes::plantParsedPaths();
    for (std::size_t s = 0; s < out.size(); ++s) {
      double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      for (const int id : Shapes::stageOpIds(MarvaneDesign::kPlantStages[s])) {
        const auto op = ops.find(id);
        const auto path = paths.find(id);
        if (op == ops.end() || path == paths.end()) continue;
        const double w = op->second.stroke ? op->second.width / 2 : 0;
        const ui::Rect b = path->second.bounds();
        x0 = std::min(x0, b.minX() - w - kLensArtFoot.x);
        y0 = std::min(y0, b.minY() - w - kLensArtFoot.y);
        x1 = std::max(x1, b.maxX() + w - kLensArtFoot.x);
        y1 = std::max(y1, b.maxY() + w - kLensArtFoot.y);
      }
      out[s] = {x0, y0, x1 - x0, y1 - y0};
    }
    return out;
  }();
  return reach;
}

// Each plant a stamp of its stage's picture: a lens of small plants is a few dozen stamps
// rather than a thousand outlines.
void drawLensPlants(ui::GraphicsContext& g, const Layout& layout,
                    const std::vector<MVPlantStage>& stages, ui::Point center,
                    MarvaneDesign::MVPlantPictures& pictures) {
  constexpr double z = MVWideEveryoneMetrics::lensZoom;
  constexpr double side = MVWideEveryoneMetrics::lensSize;
  for (std::size_t i : lensPlants(layout, stages, center)) {
    const auto& plant = layout.plants[i];
    const MVPlantStage stage = *plantStage(plant, stages);
    const double scale = plant.rect.width * z / kArtPlantUnits;
    const ui::Point foot{(plant.rect.midX() - center.x) * z + kLensRadius,
                         (plant.rect.maxY() - center.y) * z + kLensRadius};
    // A plant whose art lies wholly outside the lens's square is chosen but cannot be seen.
    const ui::Rect& reach = lensArtReach()[static_cast<std::size_t>(stage)];
    if (foot.x + reach.maxX() * scale < 0 || foot.x + reach.minX() * scale > side ||
        foot.y + reach.maxY() * scale < 0 || foot.y + reach.minY() * scale > side)
      continue;
    g.save();
    g.translateBy(foot.x, foot.y);
    g.scaleBy(scale, scale);
    pictures.stamp(g, stage);
    g.restore();
  }
}

}  // namespace

PlantsKey plantsKey(const Layout& layout, const std::vector<MVPlantStage>& stages) {
  PlantsKey key{layout.size, layout.beds, std::vector<std::int64_t>(layout.beds.size(), 0), stages,
                layout.you};
  for (const auto& p : layout.plants)
    if (p.bed >= 0 && static_cast<std::size_t>(p.bed) < key.drawnPerBed.size())
      key.drawnPerBed[static_cast<std::size_t>(p.bed)] += 1;
  return key;
}

std::optional<MVPlantStage> plantStage(const Layout::Plant& plant,
                                       const std::vector<MVPlantStage>& stages) {
  if (plant.bed < 0 || static_cast<std::uint64_t>(plant.bed) >= stages.size()) return {};
  return stages[static_cast<std::size_t>(plant.bed)];
}

std::vector<ui::Sprite> plantSprites(const Layout& layout,
                                     const std::vector<MVPlantStage>& stages) {
  std::vector<ui::Sprite> sprites;
  sprites.reserve(layout.plants.size());
  for (const auto& plant : layout.plants) {
    const auto stage = plantStage(plant, stages);
    if (!stage) continue;
    sprites.push_back(MarvaneDesign::MVPlantPictures::sprite(
        *stage, {plant.rect.midX(), plant.rect.maxY()}, plant.rect.width / kArtPlantUnits));
  }
  return sprites;
}

std::vector<std::size_t> lensPlants(const Layout& layout, const std::vector<MVPlantStage>& stages,
                                    ui::Point center) {
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < layout.plants.size(); ++i) {
    const ui::Rect& r = layout.plants[i].rect;
    if (plantStage(layout.plants[i], stages) && kLensReach > std::abs(r.midX() - center.x) &&
        r.maxY() > center.y - kLensReach && r.minY() < kLensReach + center.y)
      shown.push_back(i);
  }
  return shown;
}

ui::Path groundPath(double width, const ui::Rect& field) {
  const double top = field.minY() - 4;
  const double w = width;
  ui::Path p;
  p.moveTo({0, top + 16});
  p.cubicTo({0.18 * w, top - 14}, {0.42 * w, top - 2}, {0.6 * w, top - 6});
  p.cubicTo({0.78 * w, top - 10}, {0.9 * w, top - 6}, {w, top - 2});
  p.lineTo({w, field.maxY() + 6});
  p.lineTo({0, field.maxY() + 6});
  p.close();
  return p;
}

ui::View plants(std::shared_ptr<const Layout> layout, std::vector<MVPlantStage> stages,
                std::shared_ptr<MarvaneDesign::MVPlantPictures> pictures) {
  PlantsKey key = plantsKey(*layout, stages);
  // The renderer runs only when the key changes (or the layer moves): the sprites are made
  // there, not on every frame that builds the field.
  return ui::CachedCanvas(std::move(key), [layout, stages = std::move(stages), pictures](
                                              ui::GraphicsContext& g, ui::Size) {
    auto sprites = std::make_shared<const std::vector<ui::Sprite>>(plantSprites(*layout, stages));
    g.drawLayer(ui::GraphicsContext::KeepsPixels::yes,
                [&](ui::GraphicsContext& layer) { pictures->draw(layer, sprites); });
  });
}

ui::View lens(std::shared_ptr<const Layout> layout, std::vector<MVPlantStage> stages,
              ui::Point center, std::shared_ptr<MarvaneDesign::MVPlantPictures> pictures) {
  const double d = MVWideEveryoneMetrics::lensSize;
  return ui::Canvas([layout, stages = std::move(stages), center, pictures = std::move(pictures)](
                        ui::GraphicsContext& g, ui::Size size) {
           ui::Path all;
           all.addRect({0, 0, size.width, size.height});
           g.fill(all, MVColor::leafTint);
           drawLensPlants(g, *layout, stages, center, *pictures);
         })
      .frame(d, d)
      .clipShape(ui::Circle())
      .overlay(ui::strokeBorder(ui::Circle(), MVColor::surface, 3))
      .overlay(ui::strokeBorder(ui::Circle(), MVColor::brand, 1.5).padding(-1.5))
      .shadow(ui::Color::black().opacity(0.35), 18, 0, 10);
}

}  // namespace MarvaneWideGarden::MVWideEveryoneArt
