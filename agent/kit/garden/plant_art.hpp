#pragma once

// The plant art: one table of vector drawing operations, the list of operations each stage
// draws, and the clay or gold pot under a plant. Every view that shows a plant draws it from
// here, through MVPlant or, for rows and fields of many plants, by calling these inside its
// own canvas:
//
//   ctx.save();
//   ctx.translateBy(foot.x, foot.y);                      // the origin is the plant's foot
//   MVPlantShapes::plantStageOps(MVPlantStage::bloom, ctx, s);
//   MVPlantArt::gardenPotArt(ctx, MVPlantPot::gold, "7", s, 1);
//   ctx.restore();
//
// The art is authored in art units, x to the right and y down, with the foot at (134, 60);
// a plant frame is 120 units wide. The tables are built once per process, on first use (safe
// under concurrent first uses), and only read after that.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

// Whether a pot stands under a plant, and in which finish: gold marks the best stretch.
enum class MVPlantPot { none, clay, gold };

namespace MVPlantShapes {

// One drawing operation: SVG path data (absolute M, L, C, Q and Z only), an optional fill
// and stroke as 0xRRGGBB sRGB, the stroke's width in art units, round caps (`round`) or butt,
// round joins (`join`) or miter, and the operation's opacity.
struct Op {
  std::string_view d;
  std::optional<std::uint32_t> fill;
  std::optional<std::uint32_t> stroke;
  double width = 0;
  bool round = false;
  bool join = false;
  double alpha = 1;
};

// The 138 operations, ids 322 to 459 (457 to 459 are the pot's body, rim and rim line).
const std::unordered_map<int, Op>& plantArtOps();
// The same ids, each operation's data parsed once.
const std::unordered_map<int, ui::Path>& plantParsedPaths();
// The ids a stage draws, in draw order (later ones cover earlier ones).
std::span<const int> stageOpIds(MVPlantStage stage);

// Draws the stage into the context, whose origin is the plant's foot, one art unit being
// `scale` points; the context is left as it was. A scale that is not a positive number
// draws nothing.
void plantStageOps(MVPlantStage stage, ui::GraphicsContext& context, double scale);

}  // namespace MVPlantShapes

namespace MVPlantArt {

// The pot (and, when given, its label on a plate) into a context whose origin is the plant's
// foot, at `scale` points per art unit and `opacity` (0…1) times the context's. The label
// is set larger when it has fewer than three characters. MVPlantPot::none draws nothing.
void gardenPotArt(ui::GraphicsContext& context, MVPlantPot pot,
                  const std::optional<std::string>& label, double scale, double opacity);

// The drawing of a plant view of `size`: one plant unit is width ÷ 120 points, the foot
// stands centred, rise + 96 units below the top, and the pot covers the stem's foot.
void plantStageArt(ui::GraphicsContext& context, ui::Size size, MVPlantStage stage, MVPlantPot pot);

}  // namespace MVPlantArt

}  // namespace MarvaneDesign
