/*
 * Lays the steps out as equal columns and paints the track on a canvas behind them. The two meet
 * only through shared numbers (column width, plant row height and the gap below it), so a layout
 * change on one side has to be matched on the other. Both read the same time, which pops the steps
 * in one by one and runs the green along, and both emphasise the last reached step.
 */
#include "agent/screens/garden/growth_line.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/garden_motion.hpp"
#include "agent/kit/garden/plant.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

constexpr double kGrowthPlantWidth = 34;
constexpr double kGrowthGap = 22;  // between the plants and their labels; the track runs in it

struct StepLook {
  double scale, opacity;
};

StepLook stepLook(const MVGrowthStep& step, double p, bool isCurrent) {
  if (step.ahead) return {1, 0.32};
  if (p > 0) {
    return {MVGardenMotion::pop(p) * (isCurrent ? 1.08 : 1), 0.3 + 0.7 * std::min(p / 0.3, 1.0)};
  }
  return {0.86, 0.3};
}

// Builds one column. The plants get the same row height and stand at its bottom, so their feet
// share a line and the empty gap under them falls where the canvas draws the track. Scaling from
// the bottom keeps the foot there during the pop.
ui::View growthStep(const MVGrowthLine& line, std::size_t i, std::size_t current, double row) {
  const MVGrowthStep& step = line.steps[i];
  const bool isCurrent = i == current;
  const auto look = stepLook(step, MVPotSheetMotion::stepProgress(line.time, i), isCurrent);
  const ui::Font font = isCurrent ? mvFont(MVFace::nunitoBlack, 12.5, ui::TextStyle::caption)
                                  : mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::caption);
  return ui::VStack({.spacing = 0},
                    {ui::View(MVPlant{.stage = step.stage, .width = kGrowthPlantWidth})
                         .scaleEffect(look.scale, look.scale, ui::UnitPoint::bottom())
                         .opacity(look.opacity)
                         .frame({.maxHeight = row, .alignment = ui::Alignment::bottom()})
                         .frame(std::nullopt, row),
                     ui::fill(ui::Rectangle(), ui::Color::clear()).frame(std::nullopt, kGrowthGap),
                     ui::Text(step.label)
                         .font(font)
                         .foregroundStyle(isCurrent ? MVColor::leafInk : MVColor::text3)
                         .lineLimit(1)
                         .fixedSize()})
      .frame({.maxWidth = ui::infinity})
      .id(static_cast<std::int64_t>(i));
}

ui::StrokeStyle trackLine() {
  ui::StrokeStyle style;
  style.lineWidth = 6;
  style.lineCap = ui::LineCap::round;
  return style;
}

ui::Path trackDot(ui::Point c, double r) {
  ui::Path p;
  p.addEllipse({c.x - r, c.y - r, 2 * r, 2 * r});
  return p;
}

// Where a point along the line lies: the steps run from the leading edge, and a canvas is not
// mirrored right to left, so the track turns itself round to stay under them.
struct TrackAxis {
  double width;
  bool mirrored;
  double x(double along) const { return mirrored ? width - along : along; }
};

void drawTrackDots(ui::GraphicsContext& g, const MVGrowthLine& line, double slot, double y,
                   const TrackAxis& axis) {
  const std::size_t current = MVGrowthLine::current(line.steps);
  for (std::size_t i = 0; i < line.steps.size(); ++i) {
    const ui::Point c{axis.x((static_cast<double>(i) + 0.5) * slot), y};
    if (line.steps[i].ahead) {
      g.fill(trackDot(c, 7), MVColor::surface);
      ui::StrokeStyle edge;
      edge.lineWidth = 2.5;
      g.stroke(trackDot(c, 7), MVColor::line, edge);
      continue;
    }
    const double p = MVPotSheetMotion::stepProgress(line.time, i);
    const double base = i == current ? 8.5 : 6.5;
    // Before its turn a reached dot waits at 85 % of its size, for example 8.5 * 0.85 = 7.225 for
    // the current step.
    const double r = p <= 0 ? base * 0.85 : base * MVGardenMotion::pop(p);
    g.fill(trackDot(c, r + 3), MVColor::surface);  // cuts the track around the dot
    g.fill(trackDot(c, r), p > 0 ? MVPalette::leaf : MVColor::sunk);
  }
}

void drawTrack(ui::GraphicsContext& g, ui::Size size, const MVGrowthLine& line) {
  const std::size_t n = line.steps.size();
  if (n < 1) return;
  // The columns share the width equally, so centres lie at half slots: 300 points and three steps
  // give 50, 150 and 250.
  const double slot = size.width / static_cast<double>(n);
  const double y = MVGrowthLine::rowHeight(line.steps) + kGrowthGap / 2;
  const TrackAxis axis{size.width,
                       g.environment().layoutDirection == ui::LayoutDirection::rightToLeft};
  if (n > 1) {
    ui::Path rail;
    rail.moveTo({axis.x(slot / 2), y});
    rail.lineTo({axis.x((static_cast<double>(n) - 0.5) * slot), y});
    g.stroke(rail, MVColor::sunk, trackLine());
    const double t = MVPotSheetMotion::clock(line.time);
    const double run = (t - MVPotSheetTimes::stepsStart) / MVPotSheetTimes::stepGap;
    // The run counts the slots the green could have covered by now, one per stepGap, and the
    // stretch's position caps it. A position of 1.4 with slots of 100 ends at 50 + 140 = 190.
    const double fill = std::min(run, MVGrowthLine::position(line.steps, line.along));
    if (run > 0 && fill > 0) {
      ui::Path green;
      green.moveTo({axis.x(slot / 2), y});
      green.lineTo({axis.x(slot / 2 + fill * slot), y});
      g.stroke(green, MVPalette::leaf, trackLine());
    }
  }
  drawTrackDots(g, line, slot, y, axis);
}

}  // namespace

std::size_t MVGrowthLine::current(const std::vector<MVGrowthStep>& steps) {
  for (std::size_t i = steps.size(); i-- > 0;) {
    if (!steps[i].ahead) return i;
  }
  return 0;
}

double MVGrowthLine::position(const std::vector<MVGrowthStep>& steps, double along) {
  const double at = static_cast<double>(current(steps));
  // Partial progress counts only while a step is still ahead: current 1 and along 0.4 give 1.4. A
  // NaN or negative value fails the comparison and leaves the track at the reached step.
  if (!steps.empty() && steps.back().ahead && along > 0) return at + std::min(along, 1.0);
  return at;
}

double MVGrowthLine::rowHeight(const std::vector<MVGrowthStep>& steps) {
  if (steps.empty()) return 28;
  double tallest = 0;
  for (const auto& step : steps) tallest = std::max(tallest, rise(step.stage));
  // The tallest rise starts from 0, so the row is at least 28 high; a rise of 20 gives (20 + 100)
  // * 34 / 120 = 34.
  return std::round((tallest + 100) * kGrowthPlantWidth / 120);
}

ui::View MVGrowthLine::body(ui::Context&) const {
  const std::size_t at = current(steps);
  const double row = rowHeight(steps);
  std::vector<ui::View> views;
  views.reserve(steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) views.push_back(growthStep(*this, i, at, row));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 0}, std::move(views))
      .background(ui::Canvas(
          [line = *this](ui::GraphicsContext& g, ui::Size size) { drawTrack(g, size, line); }))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(description);
}

}  // namespace MarvaneGarden
