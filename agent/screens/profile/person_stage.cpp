/*
 * Shows a person's mascot alone or, once a photo is ready, a portrait with the mascot shrunk
 * beside it. View state holds the bitmap, its address and a `together` flag; the body reads them
 * to choose the layers, and a task tied to `photo` updates them through `loadStagePicture`. The
 * bitmap and the flag are separate so that a picture can be stored first and the change of
 * arrangement animated after it. With reduced motion the same states are reached without
 * animation.
 */
#include "agent/screens/profile/person_stage.hpp"

#include <vector>

#include "agent/kit/design/content/fractions.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/kit/pictures/media_link.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/screens/profile/held_pill.hpp"
#include "agent/screens/profile/portrait.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/pointer_input.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kStageEmberLift = 6;
constexpr double kStagePillAt = 34;
constexpr double kStagePadWithPill = 37;
constexpr double kStageEdge = 2.5;

// The picture shown, the address it belongs to, and whether the portrait stands.
struct StageShown {
  MarvaneMedia::SharedBitmap image;
  std::optional<std::string> url;
  // The bitmap can remain while this is false; the body then shows the mascot alone.
  bool together = false;
  friend bool operator==(const StageShown&, const StageShown&) = default;
};

std::optional<ui::Animation> stageAnimation(bool reduce) {
  if (reduce) return std::nullopt;
  return ui::Animation::timingCurve(0.05, 0.7, 0.1, 1.0, 0.4);
}

ui::Transition stageTransition(bool reduce) {
  if (reduce) return ui::Transition::identity();
  return ui::Transition::scaled(0.86, ui::UnitPoint::bottom()).combined(ui::Transition::opacity());
}

// The glow runs from 7 outside the portrait's leading edge to `corner`, a point under the shrunk
// mascot. With a photo of 100 and `corner` at 60 that is -57 to 60 from the centre: 117 wide, with
// its middle at 1.5, which is the x offset.
ui::View glow(const MVPersonStageMetrics& m, ui::Color ring, ui::ColorScheme scheme, bool reduce) {
  const ui::Color c =
      scheme == ui::ColorScheme::dark ? ring.opacity(0.24) : MVStageRingColor::lightGlow;
  const double corner = 0.41 * m.cornerWidth + m.cornerAt;
  return ui::fill(ui::Rectangle(), ui::EllipticalGradient{.stops = {{c, 0}, {c.opacity(0), 1}},
                                                          .startRadiusFraction = 0,
                                                          .endRadiusFraction = 0.5})
      .frame(m.photoSize / 2 + 7 + corner, 16)
      .offset((corner - (m.photoSize + 14) / 2) / 2, 2 - 0.05 * m.cornerWidth)
      .accessibilityHidden()
      .accessibilityIdentifier("stage-glow")
      .transition(reduce ? ui::Transition::identity() : ui::Transition::opacity());
}

// The content shape is set before the padding, so only the circle takes taps and not the lift
// beneath it. The button trait is added only when `onPhoto` is set; otherwise a tap does nothing.
ui::View portraitLayer(const MVPersonStage& s, const MarvaneMedia::SharedBitmap& image,
                       bool reduce) {
  ui::View p =
      ui::View(
          MVPortrait{
              .image = image, .size = s.metrics.photoSize, .ring = s.ring, .behind = MVColor::page})
          .contentShape(ui::Circle())
          .modifier(ui::onTapGesture([onPhoto = s.onPhoto](ui::Point) {
            if (onPhoto) onPhoto();
          }))
          .padding(ui::Edges::only(ui::Edge::bottom), s.metrics.portraitLift())
          .transition(stageTransition(reduce))
          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(s.photoLabel.value_or(""))
          .accessibilityAddTraits(ui::AccessibilityTrait::image)
          .accessibilityIdentifier("stage-portrait");
  return s.onPhoto ? p.accessibilityAddTraits(ui::AccessibilityTrait::button) : p;
}

// The mascot is scaled rather than given a new frame, so the same view shrinks in place: a corner
// width of 40 for an ember width of 160 gives 0.25. Scaling about the bottom keeps it on the
// ground line while the offset moves it aside.
ui::View mascotLayer(const MVPersonStage& s, bool portrait) {
  const auto& m = s.metrics;
  const double k = portrait ? m.cornerWidth / m.emberWidth : 1;
  return mvPageEdge(s.ember.frame(m.emberWidth, std::nullopt)
                        .scaleEffect(k, k, ui::UnitPoint::bottom())
                        .accessibilityIdentifier("stage-ember"),
                    portrait ? kStageEdge : 0)
      .padding(ui::Edges::only(ui::Edge::bottom), kStageEmberLift)
      .offset(portrait ? m.cornerAt : 0, 0);
}

// The overlay carries the first wash colour 600 further up, past the stage's top edge, without
// adding to the layout's height.
ui::View wash() {
  return ui::fill(ui::Rectangle(),
                  ui::LinearGradient{
                      .stops = {{MVColor::wash1, 0}, {MVColor::wash2, 0.68}, {MVColor::page, 1}}})
      .overlay(ui::View(MVColor::wash1).frame(std::nullopt, 600).offset(0, -600),
               ui::Alignment::top())
      .accessibilityHidden()
      .accessibilityIdentifier("stage-wash");
}

// Ends in one of three ways: the portrait joins the mascot, the mascot stands alone, or nothing
// changes because this address is already loaded. A previous photo stays up until the new answer
// arrives.
void loadStagePicture(ui::TaskToken token, std::shared_ptr<MarvaneMedia::PhotoMemory> memory,
                      std::optional<std::string> url, double side, ui::State<StageShown> shown,
                      std::shared_ptr<ui::Transactions> tx, bool reduce) {
  // Keeps the bitmap but forgets its address, so a later request for the same photo isn't mistaken
  // for one already loaded.
  const auto apart = [shown, tx, reduce] {
    StageShown next = shown.get();
    next.url.reset();
    const auto drop = [shown, next] {
      StageShown n = next;
      n.together = false;
      shown.set(n);
    };
    if (tx && !reduce) {
      tx->withAnimation(stageAnimation(reduce), drop);
    } else {
      drop();
    }
  };
  if (!url) return apart();
  if (shown.get().url == url && shown.get().image) return;
  if (!memory) return apart();
  auto call = memory->image(*url, side, [=](MarvaneMedia::SharedBitmap picture) {
    if (token.isCancelled()) return;
    if (!picture) return apart();
    // The picture is stored first with the flag as it was, and only the flag's change is animated.
    // If a portrait already stands, the new photo takes its place and `together` simply stays
    // true.
    shown.set({picture, url, shown.get().together});
    const auto join = [shown] {
      StageShown n = shown.get();
      n.together = true;
      shown.set(n);
    };
    if (tx && !reduce) {
      tx->withAnimation(stageAnimation(reduce), join);
    } else {
      join();
    }
  });
  // Ties the request to the task, so cancelling one cancels the other; the check in the callback
  // covers an answer that still gets through.
  token.onCancel([call] { call.cancel(); });
}

}  // namespace

// Starfire leaves the switch and shares the final return, which also gives a colour to a value
// outside the enum.
ui::Color emberStageRing(MarvaneCore::EmberStage stage) {
  using MarvaneCore::EmberStage;
  switch (stage) {
    case EmberStage::spark:
      return MVStageRingColor::spark;
    case EmberStage::flicker:
      return MVStageRingColor::flicker;
    case EmberStage::glow:
      return MVStageRingColor::glow;
    case EmberStage::flame:
      return MVStageRingColor::flame;
    case EmberStage::blaze:
      return MVStageRingColor::blaze;
    case EmberStage::bonfire:
      return MVStageRingColor::bonfire;
    case EmberStage::beacon:
      return MVStageRingColor::beacon;
    case EmberStage::sun:
      return MVStageRingColor::sun;
    case EmberStage::starfire:
      break;
  }
  return MVStageRingColor::starfire;
}

ui::View MVPersonStage::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<StageShown> kShown{"person-stage-shown"};
  const auto& env = ctx.environment();
  const auto memory = env.get<mvPhotoMemory>();
  const bool reduce = env.reduceMotion;
  StageShown first;
  // A photo already in the cache starts with `together` true, so the stage opens with the portrait
  // in place. The `held` inside this `if` is the cached bitmap and hides the member of that name,
  // which is the pill's text further down.
  if (memory && photo)
    if (auto held = memory->cached(*photo)) first = {held, photo, true};
  auto shown = ctx.state(kShown, first);
  const bool portrait = shown.get().image && shown.get().together && holdAlone == Alone::no;
  const bool pill = portrait && held;
  // Order is depth: the glow lies at the back, then the portrait, the mascot and the pill.
  std::vector<ui::View> layers;
  if (portrait) layers.push_back(glow(metrics, ring, env.colorScheme, reduce));
  if (portrait) layers.push_back(portraitLayer(*this, shown.get().image, reduce));
  layers.push_back(mascotLayer(*this, portrait));
  // The pill hangs below the stage's bottom edge, and the padding at the end makes room for it.
  // With a lift of 10 it moves down 24 and the padding is 27.
  if (pill)
    layers.push_back(ui::View(MVHeldPill{.text = *held, .behind = MVColor::page})
                         .offset(0, kStagePillAt - metrics.portraitLift())
                         .transition(stageTransition(reduce))
                         .accessibilityIdentifier("stage-pill"));
  // The height is fixed by the metrics, so the arrival of a portrait doesn't move what follows the
  // stage.
  ui::View stage = ui::ZStack(ui::Alignment::bottom(), std::move(layers))
                       .opacity(clampedFraction(cast))
                       .animation(stageAnimation(reduce), holdAlone)
                       .frame({.maxWidth = ui::infinity})
                       .frame(std::nullopt, metrics.height, ui::Alignment::bottom());
  // Each later background goes behind the earlier one, so the moment plays in front of the wash.
  if (moment) stage = stage.background(moment->accessibilityHidden());
  if (washed) stage = stage.background(wash(), ui::Alignment::bottom());
  // This padding comes after the backgrounds, so the wash doesn't reach into the room kept for the
  // pill.
  return stage
      .padding(ui::Edges::only(ui::Edge::bottom),
               pill ? kStagePadWithPill - metrics.portraitLift() : 0)
      .accessibilityIdentifier("person-stage")
      .modifier(ui::task(photo, [memory, url = photo, side = metrics.photoSize, shown,
                                 tx = ctx.transactions(), reduce](ui::TaskToken token) {
        loadStagePicture(token, memory, url, side, shown, tx, reduce);
      }));
}

}  // namespace MarvaneProfile
