/*
 * Picks a drawing and a two-colour gradient ground for the widget kind, then cuts the result to
 * the rounded square. The day card and the landscape are painted on a canvas in 56-unit
 * coordinates, while the mascot, the timer and the letters are ordinary views centred or pinned
 * over their ground. The grounds are plain rectangles, so the rounded corners come only from the
 * clip in `body`.
 */
#include "agent/screens/widgets/widget_emblem.hpp"

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/widget_page_colors.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/screens/widgets/widget_ember.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
using MarvaneCore::WidgetKind;
namespace Paint = MVWidgetPageColor;

namespace {

// Larger than the 56-point square on purpose of the layout: with the drop of 8 the picture ends at
// 66, and the clip cuts off the lowest 10 points.
constexpr double kEmblemEmber = 58;
constexpr double kEmblemEmberDrop = 8;
constexpr double kEmblemTimerSymbol = 26;
constexpr double kEmblemSOSSize = 17;

// Takes position, size and radius in emblem units and multiplies them all by `k`, so the corners
// keep their proportion at another scale.
ui::Path emblemRect(double k, double x, double y, double w, double h, double r) {
  return ui::roundedRectPath({x * k, y * k, w * k, h * k}, ui::CornerRadii::all(r * k),
                             ui::RoundedCornerStyle::continuous);
}

ui::Path emblemOval(double k, double x, double y, double w, double h) {
  ui::Path oval;
  oval.addEllipse({x * k, y * k, w * k, h * k});
  return oval;
}

// A small card with a day block, a line and a progress bar.
void drawTodayEmblem(ui::GraphicsContext& ctx, double k) {
  // Painted back to front: the white card has to come first or it would cover the pieces on it.
  ctx.fill(emblemRect(k, 9, 13, 38, 30, 8), ui::Color::white());
  ctx.fill(emblemRect(k, 15, 19, 12, 8, 2.5), Paint::todayBlock);
  ctx.fill(emblemRect(k, 30, 21, 11, 4, 2), Paint::todayLine);
  ctx.fill(emblemRect(k, 15, 33, 26, 4, 2), Paint::todayTrack);
  // The fill starts where the track does and covers 15 of its 26 units, a fixed picture of
  // progress that reads no model.
  ctx.fill(emblemRect(k, 15, 33, 15, 4, 2), Paint::todayFill);
}

// A sun over two hills with a small flower.
void drawWorldEmblem(ui::GraphicsContext& ctx, double k) {
  const auto at = [k](double x, double y) { return ui::Point{x * k, y * k}; };
  // The sun, the back hill, the front hill and the flower are painted in this order, each over the
  // ones before.
  ctx.fill(emblemOval(k, 35, 9, 14, 14), Paint::worldSun);
  ui::Path back;
  back.moveTo(at(0, 38));
  back.cubicTo(at(14, 30), at(26, 33), at(38, 36));
  back.cubicTo(at(46, 38), at(52, 35), at(56, 33));
  // Both hills run down to the bottom corners before closing, so the fill reaches the emblem's
  // lower edge.
  back.lineTo(at(56, 56));
  back.lineTo(at(0, 56));
  back.close();
  ctx.fill(back, Paint::worldBackHill);
  ui::Path front;
  front.moveTo(at(0, 46));
  front.cubicTo(at(16, 40), at(34, 42), at(56, 44));
  front.lineTo(at(56, 56));
  front.lineTo(at(0, 56));
  front.close();
  ctx.fill(front, Paint::worldFrontHill);
  ui::Path stem;
  // The stem starts at y 38, below the back hill's edge (about 33 at this x), so the flower looks
  // rooted in it.
  stem.moveTo(at(20, 38));
  stem.lineTo(at(20, 30));
  ui::StrokeStyle line;
  line.lineWidth = 2.2 * k;
  line.lineCap = ui::LineCap::round;
  ctx.stroke(stem, Paint::worldStem, line);
  // The oval's centre is at x 16.4 + 3.6 = 20, on the stem, and its lower edge at 31.6 covers the
  // stem's top at 30. It must therefore be filled after the stem is stroked.
  ctx.fill(emblemOval(k, 16.4, 24.4, 7.2, 7.2), Paint::worldFlower);
}

// Draws something for the today and world kinds only; another kind would leave the canvas blank.
// The kind is captured by value, so the drawing closure doesn't depend on this call's arguments.
ui::View emblemDrawing(WidgetKind kind) {
  return ui::Canvas([kind](ui::GraphicsContext& ctx, ui::Size size) {
    // The scale comes from the width alone, which suits a square: at 56 points `k` is 1.
    const double k = size.width / MVWidgetEmblem::kSide;
    if (kind == WidgetKind::today) drawTodayEmblem(ctx, k);
    if (kind == WidgetKind::world) drawWorldEmblem(ctx, k);
  });
}

ui::View emblemGround(const std::array<ui::Color, 2>& stops, ui::UnitPoint from, ui::UnitPoint to) {
  return ui::fill(ui::Rectangle(), ui::LinearGradient::of({stops[0], stops[1]}, from, to));
}

ui::View emblemFace(const MVWidgetEmblem& emblem, const std::string& language) {
  const ui::UnitPoint top = ui::UnitPoint::top(), bottom = ui::UnitPoint::bottom();
  const ui::UnitPoint corner = ui::UnitPoint::topLeading(), far = ui::UnitPoint::bottomTrailing();
  switch (emblem.kind) {
    case WidgetKind::ember:
      // The mascot is pinned to the top and then pushed down by the drop, so what overflows is its
      // lower part and not its head.
      return ui::View(MVWidgetEmber{.ember = {.stage = emblem.stage}})
          .frame(kEmblemEmber, kEmblemEmber)
          .padding({.top = kEmblemEmberDrop})
          .frame({.maxWidth = ui::infinity,
                  .maxHeight = ui::infinity,
                  .alignment = ui::Alignment::top()})
          .background(emblemGround(Paint::emblemEmber(), top, bottom));
    case WidgetKind::today:
      return emblemDrawing(emblem.kind).background(emblemGround(Paint::emblemToday(), top, bottom));
    case WidgetKind::world:
      return emblemDrawing(emblem.kind).background(emblemGround(Paint::emblemWorld(), top, bottom));
    case WidgetKind::timer:
      return ui::Symbol("timer")
          .font(mvSystemFont(kEmblemTimerSymbol, ui::FontWeight::semibold))
          .foregroundStyle(ui::Color::white())
          .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
          .background(emblemGround(Paint::emblemTimer(), corner, far));
    // SOS leaves the switch for the return below it, so a path out of the switch still gives a
    // view.
    case WidgetKind::sos:
      break;
  }
  // The letters are the same in every language: the name of the call.
  return ui::Text("SOS")
      .font(internal::fixedDisplayFont(language, kEmblemSOSSize))
      .foregroundStyle(ui::Color::white())
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(emblemGround(Paint::emblemSOS(), corner, far));
}

}  // namespace

ui::View MVWidgetEmblem::body(ui::Context& ctx) const {
  // The language only chooses the font of the SOS letters. The frame comes before the clip, so the
  // rounded corners are cut from the full square.
  return emblemFace(*this, ctx.environment().get<appLanguage>())
      .frame(kSide, kSide)
      .clipShape(ui::RoundedRectangle(kRadius))
      .accessibilityHidden(true);
}

}  // namespace MarvaneWidgets
