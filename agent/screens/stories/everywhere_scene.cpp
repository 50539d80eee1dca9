/*
 * Stacks the mascot and the tiles at absolute places measured from the stage's top left corner.
 * The rules in MVEverywhereMotion give design points, which are multiplied here by the checked
 * scale. The order, points and tiles are parallel lists, read with the same index.
 */
#include "agent/screens/stories/everywhere_scene.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/screens/stories/everywhere_tile.hpp"

namespace MarvaneStories {

namespace {

namespace M = MVEverywhereMotion;
constexpr double kEverywhereKipSide = 168;

}  // namespace

ui::View MVEverywhereScene::body(ui::Context&) const {
  // A scale that is no number, or not above none, draws an empty stage.
  const double s = std::isfinite(scale) && scale > 0 ? scale : 0;
  const int count = static_cast<int>(tiles.size());
  const double width = M::stageWidth * s;
  const double height = M::stageHeight * s;
  // The mascot is the first layer, so tiles that overlap it are drawn in front. The hop moves it
  // inside the stage-sized frame, which leaves the layout still.
  std::vector<ui::View> layers{ember.frame(kEverywhereKipSide * s, kEverywhereKipSide * s)
                                   .offset(0, M::hop(count, t))
                                   .frame(width, height, ui::Alignment::bottom())};
  const std::vector<int> order = M::entranceOrder(tiles);
  const std::vector<ui::Point> points = M::arcPoints(count);
  const double side = M::tileSide(count) * s;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const M::Entrance e = M::tileEntrance(order[i], t);
    // The arc points are tile centres, so half a side is taken off to get the corner. The entrance
    // scale comes before the offset and therefore does not alter the tile's place.
    layers.push_back(ui::View(MVEverywhereTileView{.tile = tiles[i], .side = side})
                         .scaleEffect(e.scale, e.scale)
                         .opacity(e.opacity)
                         .offset(points[i].x * s - side / 2, points[i].y * s - side / 2)
                         .accessibilityIdentifier("everywhere-tile-" + tiles[i].key)
                         .id(tiles[i].key));
  }
  return ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
      .frame(width, height)
      .accessibilityHidden();
}

}  // namespace MarvaneStories
