/*
 * Draws the mock phone screen from a single layout pass. body reads reduce motion and takes the
 * size from a geometry reader; stageAt then asks layout for the positions and stacks the icons,
 * the timer's lock clock, the widget and the look menu, later layers over earlier ones. layout
 * works from kind, gap and size alone. Movement comes from animations keyed on values such as an
 * icon's cell, so a new layout is enough to set things moving.
 */
#include "agent/screens/widgets/widgets_stage.hpp"

#include <algorithm>

#include "agent/screens/widgets/anchored_menu.hpp"
#include "agent/screens/widgets/home_app_cell.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/screens/widgets/lock_clock.hpp"
#include "agent/screens/widgets/placed_widget.hpp"

namespace MarvaneWidgets {

using MarvaneCore::WidgetKind;

namespace {

constexpr double kStageSink = 30;     // how far above the bottom hidden icons rest
constexpr double kStageHiddenX = 24;  // their x beyond the page's cells
constexpr double kStageHiddenScale = 0.6;
constexpr double kStageRipple = 0.012;  // each icon waits this much longer than the one before
constexpr int kStageRippleLast = 14;    // the ripple stops growing here
constexpr double kStageMenuFade = 0.2;
constexpr double kStageLockGap = 12;  // from the lock-screen widget to the menu
constexpr double kStageLockScale = 1.3;
constexpr double kStageLockSide = 80;  // the lock-screen widget's margins, together
constexpr double kStageLockTop = 0.36;
constexpr double kStageLockTopMost = 170;

// The stage's move: a quick start that settles softly.
ui::Animation stageMove() { return ui::Animation::timingCurve(0.2, 0.8, 0.2, 1, 0.42); }

// The lock screen's widget: as wide as the stage allows up to 1.3 times, never of a negative
// size on a narrow stage.
ui::Rect lockRect(ui::Size stage) {
  // A stage 393 wide gives 313 / 172 = 1.82, capped at 1.3, so the widget is 223.6 wide at x 84.7.
  // At 200 wide it is 120 wide with 40 on each side. Below 80 the quotient is negative, hence the
  // clamp.
  const double s = internal::nonNegative(
      std::min((stage.width - kStageLockSide) / MVWidgetsStage::kLockFace, kStageLockScale));
  const double w = MVWidgetsStage::kLockFace * s;
  // The top follows the height up to a cap: 0.36 of 400 is 144, but 0.36 of 500 is 180 and is held
  // at 170.
  return {(stage.width - w) / 2, std::min(kStageLockTop * stage.height, kStageLockTopMost), w,
          MVWidgetsStage::kLockFaceHeight * s};
}

// The animation follows scale, opacity and offset so that it covers all three. It is keyed on the
// cell, so an icon that keeps its cell starts no ripple when something else on the stage changes.
// i must stay below 16, the number of glyphs.
ui::View stageIcon(const MVWidgetsStage::Icon& icon, const MVHomeGrid& grid, std::size_t i,
                   bool still) {
  const double delay = MVWidgetsStage::rippleDelay(i);
  return ui::View(MVHomeAppCell{.glyph = MVWidgetsStage::appGlyphs()[i],
                                .cellW = grid.cellW,
                                .rowH = grid.rowH})
      .scaleEffect(icon.scale, icon.scale)
      .opacity(icon.opacity)
      .offset(icon.offset.x, icon.offset.y)
      .animation(still ? std::nullopt : std::optional(stageMove().delayed(delay)), icon.cell)
      .accessibilityIdentifier("stage.icon");
}

// The menu is built at opacity 0 while the gap is closed, so one view can fade both ways. A change
// of opened runs the fade; a change of kind runs the stage's move, since the anchor shifts with
// the widget.
ui::View stageMenu(const MVWidgetsStage& stage, const MVWidgetsStage::Layout& at, double width,
                   bool still) {
  return ui::View(MVAnchoredMenu{.menu = MVWidgetLookMenu{.looks = stage.looks,
                                                          .look = stage.look,
                                                          .skyLine = stage.skyLine,
                                                          .onLook = stage.onLook},
                                 .x = at.menuX,
                                 .top = at.menuTop,
                                 .stageWidth = width})
      .opacity(stage.opened ? 1 : 0)
      .animation(still ? std::nullopt : std::optional(ui::Animation::easeOut(kStageMenuFade)),
                 stage.opened)
      .animation(still ? std::nullopt : std::optional(stageMove()), stage.kind)
      .accessibilityIdentifier("stage.menu");
}

ui::View stageAt(const MVWidgetsStage& stage, ui::Size size, bool still) {
  const auto at = MVWidgetsStage::layout(
      stage.kind, stage.opened ? MVWidgetsStage::Gap::open : MVWidgetsStage::Gap::closed, size);
  std::vector<ui::View> icons;
  for (std::size_t i = 0; i < at.icons.size(); ++i)
    icons.push_back(stageIcon(at.icons[i], at.grid, i, still));
  std::vector<ui::View> layers{
      ui::ZStack(ui::Alignment::topLeading(), std::move(icons)).accessibilityHidden(true)};
  if (stage.kind == WidgetKind::timer)
    layers.push_back(MVLockClock{.width = size.width, .top = at.widget.y});
  layers.push_back(ui::View(MVPlacedWidget{.kind = stage.kind,
                                           .model = stage.model,
                                           .look = stage.look,
                                           .scale = at.scale,
                                           .placed = stage.placed,
                                           .opened = stage.opened,
                                           .landed = stage.landed,
                                           .words = stage.words,
                                           .locale = stage.locale})
                       .offset(at.widget.x, at.widget.y));
  layers.push_back(stageMenu(stage, at, size.width, still));
  return ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
      .frame(size.width, size.height, ui::Alignment::topLeading());
}

}  // namespace

const std::array<const char*, 16>& MVWidgetsStage::appGlyphs() {
  static constexpr std::array<const char*, 16> kStageGlyphs{"phone",      "message",
                                                            "camera",     "photo",
                                                            "map",        "clock",
                                                            "calendar",   "envelope",
                                                            "note.text",  "folder",
                                                            "music.note", "cloud.sun",
                                                            "gearshape",  "person.crop.circle",
                                                            "book",       "heart"};
  return kStageGlyphs;
}

double MVWidgetsStage::rippleDelay(std::size_t i) {
  // Icon 3 waits 0.036 s; icons 14 and 15 both wait 14 * 0.012 = 0.168 s.
  return static_cast<double>(std::min<std::size_t>(i, kStageRippleLast)) * kStageRipple;
}

MVWidgetsStage::Layout MVWidgetsStage::layout(WidgetKind kind, Gap gap, ui::Size stage) {
  const double bottom = stage.height - kEdge;
  const ui::Size face = MVHomeGrid::faceSize(kind);
  // The gap plays no part in the grid, so opening it moves icons but neither the widget nor the
  // menu.
  Layout at{.grid = MVHomeGrid::make(MVHomeGrid::span(kind), face, stage.width, kEdge, bottom)};
  const std::vector<ui::Point> page = MVHomeGrid::pageSlots(stage.width, kEdge, bottom);
  const bool lock = kind == WidgetKind::timer;
  at.widget = lock ? lockRect(stage) : at.grid.widget;
  at.menuTop = lock ? at.widget.maxY() + kStageLockGap : at.grid.menuTop;
  at.menuX = at.widget.midX();
  // A face of no width gives scale 0 instead of a division by zero.
  at.scale = face.width > 0 ? at.widget.width / face.width : 0;
  const std::vector<ui::Point>& shown = gap == Gap::open ? at.grid.slots : page;
  for (std::size_t i = 0; i < at.icons.size(); ++i) {
    // With 12 slots on a home screen, icons 12 to 15 would be hidden; on the lock screen all of
    // them are.
    if (!lock && i < shown.size()) {
      at.icons[i] = {.offset = shown[i], .cell = shown[i]};
      continue;
    }
    // A hidden icon keeps its page column and sinks: on a stage 500 high its y is 500 - 4 - 30 =
    // 466. Losing or regaining a cell changes the animation's key, so the icon travels as it
    // fades.
    at.icons[i] = {.offset = {i < page.size() ? page[i].x : kStageHiddenX, bottom - kStageSink},
                   .opacity = 0,
                   .scale = kStageHiddenScale};
  }
  return at;
}

ui::View MVWidgetsStage::body(ui::Context& ctx) const {
  const bool still = ctx.environment().reduceMotion;
  // The closure holds a copy of the stage, so it does not depend on this object still being there
  // when the reader calls it.
  return ui::GeometryReader(
      [stage = *this, still](const ui::GeometryProxy& g) { return stageAt(stage, g.size, still); });
}

}  // namespace MarvaneWidgets
