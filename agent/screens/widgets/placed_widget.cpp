#include "agent/screens/widgets/placed_widget.hpp"

#include <optional>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/widget_page_colors.hpp"
#include "agent/screens/widgets/home_grid.hpp"
#include "agent/screens/widgets/internal/restarting_keyframes.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/screens/widgets/widget_preview.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
using MarvaneCore::WidgetLook;
using Kind = ui::Keyframe::Kind;

namespace {

constexpr double kPlacedBadgeDisc = 22;
constexpr double kPlacedBadgeMark = 13;
constexpr double kPlacedBadgeShift = 9;
constexpr double kPlacedStill = 0.01;  // what every moving segment shrinks to with reduce motion

ui::KeyframeTrack placedTrack(double initial, std::vector<ui::Keyframe> keyframes) {
  return {initial, std::move(keyframes)};
}

ui::Keyframe placedCubic(double value, double duration) {
  return {.value = value, .duration = duration, .kind = Kind::cubic};
}

ui::Keyframe placedJump(double value) {
  return {.value = value, .duration = 0, .kind = Kind::move};
}

// A green disc with a white check, ringed in white, standing 9 points out of the corner; it
// grows from and shrinks to the centre of its own box, shift and all.
ui::View placedBadge(const MVPlacedWidget& widget, bool still) {
  const double s = widget.placed ? 1 : 0;
  return ui::Symbol("checkmark")
      .font(mvSystemFont(kPlacedBadgeMark, ui::FontWeight::black))
      .foregroundStyle(ui::Color::white())
      .frame(kPlacedBadgeDisc, kPlacedBadgeDisc)
      .background(ui::fill(ui::Circle(), MVWidgetPageColor::badgeGreen))
      .padding(3)
      .background(ui::fill(ui::Circle(), ui::Color::white()))
      .shadow(MVWidgetPageColor::badgeShadow, 4, 0, 1)
      .accessibilityIdentifier("placed.badge")
      .offset(kPlacedBadgeShift, -kPlacedBadgeShift)
      .scaleEffect(s, s)
      .animation(still ? std::nullopt : std::optional(ui::Animation::spring(0.42, 0.65)),
                 widget.placed)
      .accessibilityHidden(true);
}

// The face at its natural size, drawn smaller or larger: its text and art keep their
// proportions.
ui::View placedFace(const MVPlacedWidget& widget, WidgetLook shown) {
  const ui::Size face = MVHomeGrid::faceSize(widget.kind);
  const double scale = internal::nonNegative(widget.scale);
  return ui::View(MVWidgetPreview{.kind = widget.kind,
                                  .model = widget.model,
                                  .look = shown,
                                  .words = widget.words,
                                  .locale = widget.locale})
      .frame(face.width, face.height)
      .accessibilityIdentifier("placed.face")
      .scaleEffect(scale, scale, ui::UnitPoint::topLeading())
      .frame(face.width * scale, face.height * scale, ui::Alignment::topLeading());
}

// The face swap: the new look shows at the bottom of the squeeze. A task cut short by a newer
// look writes its own look at once, and the newer one corrects it after its own delay.
void swapFace(ui::TaskToken token, ui::State<std::optional<WidgetLook>> shown, WidgetLook look,
              bool still) {
  if (!shown.get() || *shown.get() == look || still) {
    shown.set(look);
    return;
  }
  auto finished = std::make_shared<bool>(false);
  token.onCancel([shown, look, finished] {
    if (!*finished) shown.set(look);
  });
  token.sleep(MVPlacedWidget::kSwapDelay, [shown, look, finished] {
    *finished = true;
    shown.set(look);
  });
}

}  // namespace

ui::KeyframeTrack MVPlacedWidget::squeezeTrack(bool still) {
  return placedTrack(
      1, {placedCubic(still ? 1 : 0.93, kSwapDelay), placedCubic(1, still ? kPlacedStill : 0.17)});
}

ui::KeyframeTrack MVPlacedWidget::dropYTrack(bool still) {
  return placedTrack(0, {placedJump(still ? 0 : -16), placedCubic(0, still ? kPlacedStill : 0.46)});
}

ui::KeyframeTrack MVPlacedWidget::dropScaleTrack(bool still) {
  // The spring of perceptual duration 0.5 and bounce 0.3: response 0.5, damping 0.7, on its
  // target when the segment ends.
  return placedTrack(1, {placedJump(still ? 1 : 1.07),
                         {.value = 1,
                          .duration = still ? kPlacedStill : 0.46,
                          .kind = Kind::spring,
                          .dampingFraction = 0.7,
                          .response = 0.5}});
}

ui::KeyframeTrack MVPlacedWidget::dropAlphaTrack(bool still) {
  return placedTrack(1,
                     {placedJump(still ? 1 : 0),
                      {.value = 1, .duration = still ? kPlacedStill : 0.14, .kind = Kind::linear}});
}

ui::KeyframeTrack MVPlacedWidget::hopTrack(bool still) {
  return placedTrack(0, {placedCubic(still ? 0 : -12, 0.19), placedCubic(0, 0.23)});
}

ui::View MVPlacedWidget::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::optional<WidgetLook>> kShownLook{"shownLook"};
  const auto shown = ctx.state(kShownLook, std::nullopt);
  const bool still = ctx.environment().reduceMotion;
  const ui::View face = placedFace(*this, shown.get().value_or(look))
                            .overlay(placedBadge(*this, still), ui::Alignment::topTrailing());
  const Drop drop{kind, opened};
  // The squeeze and the hop start from their way when they are played again mid-way; the
  // drop's tracks start with jumps, so they need no memory.
  static constexpr ui::StateKey<std::shared_ptr<internal::KeyframeMemory<WidgetLook>>> kSqueeze{
      "squeeze"};
  static constexpr ui::StateKey<std::shared_ptr<internal::KeyframeMemory<int>>> kHop{"hop"};
  const auto squeeze =
      ctx.state(kSqueeze, std::make_shared<internal::KeyframeMemory<WidgetLook>>()).get();
  const auto hop = ctx.state(kHop, std::make_shared<internal::KeyframeMemory<int>>()).get();
  ui::View v = internal::restartingKeyframes(squeeze, look, squeezeTrack(still),
                                             [face](double q) { return face.scaleEffect(q, q); });
  v = ui::KeyframeAnimator(drop, dropAlphaTrack(still),
                           [v, open = opened](double a) { return v.opacity(open ? a : 0); });
  v = ui::KeyframeAnimator(drop, dropScaleTrack(still),
                           [v](double s) { return v.scaleEffect(s, s); });
  v = ui::KeyframeAnimator(drop, dropYTrack(still), [v](double y) { return v.offset(0, y); });
  v = internal::restartingKeyframes(hop, landed, hopTrack(still),
                                    [v](double h) { return v.offset(0, h); });
  return v.modifier(ui::sensoryFeedback(ui::HapticFeedback::success, landed))
      .modifier(ui::task(look,
                         [shown, look = look, still](ui::TaskToken token) {
                           swapFace(std::move(token), shown, look, still);
                         }))
      .modifier(ui::onChange(
          kind, [shown, look = look](const MarvaneCore::WidgetKind&,
                                     const MarvaneCore::WidgetKind&) { shown.set(look); }));
}

}  // namespace MarvaneWidgets
