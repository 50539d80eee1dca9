#include "agent/screens/ember/ember_view.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/media/media_keys.hpp"
#include "agent/screens/ember/ember_runtime.hpp"
#include "agent/screens/ember/ember_stand_in.hpp"
#include "agent/ui/image_view.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/placement.hpp"
#include "agent/ui/timeline.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneEmber {

namespace {

using Drawing = std::shared_ptr<EmberDrawing>;

// The mascot is drawn at this many pixels per point (times any enclosing fit scale), so it
// stays sharp on a doubled screen and when a fitting container shrinks it.
constexpr double kDrawingScale = 2;

// Its width : height.
constexpr double kAspect = 26.0 / 27.0;

// Pixels a side the mascot is ever drawn at.
constexpr double kLargestPixels = 4096;

// Called on each build that has a drawing, so the mood is converted anew when the mood or the wear
// changes: proud with shades sends 7, calm, instead of 11.
void applyNumbers(EmberDrawing& drawing, EmberMood mood, EmberStage stage, EmberPose pose,
                  EmberWear wear) {
  drawing.setNumber("mood", static_cast<float>(animationMood(mood, wear)));
  drawing.setNumber("stage", static_cast<float>(static_cast<int>(stage)));
  drawing.setNumber("pose", static_cast<float>(static_cast<int>(pose)));
  drawing.setNumber("wear", static_cast<float>(static_cast<int>(wear)));
}

// The running animation in a w × h view: laid out 1.4 times the view's size, its bottom on
// the view's bottom and its centre at (0.5 w, 0.3 h), drawn at the drawing scale.
ui::View animationLayer(const Drawing& drawing, bool paused, double fitScale) {
  return ui::GeometryReader([drawing, paused, fitScale](const ui::GeometryProxy& proxy) {
    const double w = proxy.size.width, h = proxy.size.height;
    // A non-finite fit scale counts as 1, and the floor of 0.01 keeps the scale positive. A 120 ×
    // 125 view at fit scale 1 gives 336 × 350 pixels. The clamp limits only the bitmap; the layout
    // below still uses w and h, so a very large view stretches it.
    const double s = std::max(0.01, std::isfinite(fitScale) ? fitScale : 1.0) * kDrawingScale;
    const int pw = static_cast<int>(std::clamp(std::ceil(w * 1.4 * s), 0.0, kLargestPixels));
    const int ph = static_cast<int>(std::clamp(std::ceil(h * 1.4 * s), 0.0, kLargestPixels));
    return ui::TimelineView(
        ui::TimelineSchedule::animation(paused),
        [drawing, paused, w, h, pw, ph](const ui::TimelineContext& t) {
          auto bitmap = drawing->frame(t.date, paused, pw, ph);
          return ui::BitmapImage(bitmap,
                                 {.resizable = true, .interpolation = ui::Interpolation::high})
              .frame(w * 1.4, h * 1.4)
              .modifier(ui::position({0.5 * w, 0.3 * h}));
        });
  });
}

}  // namespace

bool emberPaused(const EmberPauseInputs& in) {
  return in.reduceMotion || in.still || !in.inFront || (in.covered && !in.inRoom);
}

ui::View EmberView::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  static constexpr ui::StateKey<Drawing> kLoaded{"loaded"};
  auto loaded = ctx.state(kLoaded, nullptr);
  static constexpr ui::StateKey<bool> kHelloOwed{"helloOwed"};
  auto helloOwed = ctx.state(kHelloOwed, false);
  static constexpr ui::StateKey<bool> kWaveOwed{"waveOwed"};
  auto waveOwed = ctx.state(kWaveOwed, false);
  const std::shared_ptr<EmberRuntime> runtime = env.get<emberRuntime>();
  const std::shared_ptr<EmberRest> rest = env.get<emberRest>();
  // Observed so that a change of cover rebuilds the view and `paused` is worked out again; without
  // a rest, the mascot counts as not covered.
  if (rest) ctx.observe(*rest);
  const bool reduceMotion = env.reduceMotion;
  const bool inFront = env.get<MarvaneDesign::mvInFront>();
  const double fitScale = env.get<MarvaneDesign::mvFitScale>();
  const bool paused = emberPaused({.reduceMotion = reduceMotion,
                                   .still = still,
                                   .inFront = inFront,
                                   .covered = rest && rest->covered(),
                                   .inRoom = inRoom});

  const Drawing drawing = loaded.get();
  if (drawing) applyNumbers(*drawing, mood, stage, pose, wear);

  // A clear ground takes the space, so the view keeps its size with nothing to show.
  std::vector<ui::View> layers{ui::View(ui::Color::clear())};
  if (drawing) layers.push_back(animationLayer(drawing, paused, fitScale));
  if (standIn && !drawing) {
    const EmberStage shownStage = stage;
    layers.push_back(ui::GeometryReader([shownStage](const ui::GeometryProxy& proxy) {
                       return ui::View(EmberStandIn{shownStage, proxy.size.width});
                     }).transition(ui::Transition::opacity()));
  }

  const bool fades = standIn && !reduceMotion;
  auto transactions = ctx.transactions();
  const EmberPose shownPose = pose;
  return ui::ZStack(std::move(layers))
      .modifier(ui::aspectRatio(kAspect, ui::ContentMode::fit))
      // Each appearance loads its own drawing; a failure leaves none.
      .modifier(ui::task([runtime, loaded, fades, transactions](ui::TaskToken token) {
        if (token.isCancelled()) return;
        // Stays null without a runtime or when load fails, and is stored all the same, which
        // replaces a drawing left from an earlier appearance.
        Drawing result;
        if (runtime)
          if (auto l = runtime->load()) result = l->drawing;
        auto set = [&] { loaded.set(result); };
        if (fades && transactions)
          transactions->withAnimation(ui::Animation::easeOut(0.25), set);
        else
          set();
      }))
      .modifier(ui::onChange(hellos,
                             [loaded, helloOwed](int, int) {
                               // Any change of the counter counts, even a fall. With no drawing
                               // the hello is owed; as that is a flag and not a count, several
                               // owed ones play as one.
                               if (auto d = loaded.get()) {
                                 helloOwed.set(false);
                                 d->fireTrigger("hello");
                               } else {
                                 helloOwed.set(true);
                               }
                             }))
      .modifier(ui::onChange(waves,
                             [loaded, waveOwed](int, int) {
                               // With a drawing at hand the wave fires whatever the pose; the idle
                               // check applies only to an owed one.
                               if (auto d = loaded.get()) {
                                 waveOwed.set(false);
                                 d->fireTrigger("wave");
                               } else {
                                 waveOwed.set(true);
                               }
                             }))
      .modifier(ui::onChange(jumps,
                             [loaded](int old, int now) {
                               // Only growth jumps, so a counter set back to 0 does nothing, and a
                               // jump with no drawing is dropped instead of owed.
                               if (now > old)
                                 if (auto d = loaded.get()) d->fireTrigger("jump");
                             }))
      // Once loaded: what was owed fires; a wave only while the pose is idle.
      .modifier(ui::onChange(static_cast<bool>(drawing),
                             [loaded, helloOwed, waveOwed, shownPose](auto, auto now) {
                               auto d = loaded.get();
                               // When the drawing goes away the flags stay as they are for the
                               // next load.
                               if (!now || !d) return;
                               if (helloOwed.get()) {
                                 d->fireTrigger("hello");
                                 helloOwed.set(false);
                               }
                               // The flag is lowered whether or not the wave fires: one owed while
                               // the pose is not idle is dropped and does not turn up later.
                               if (waveOwed.get() && shownPose == EmberPose::idle)
                                 d->fireTrigger("wave");
                               waveOwed.set(false);
                             }))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel("Duvaz")
      .accessibilityAddTraits(ui::AccessibilityTrait::image);
}

}  // namespace MarvaneEmber
