/*
 * Draws a potted plant as a button and makes it wave at intervals. A task writes the start time of
 * the current wave into view state and clears it when the wave ends; the timeline turns the time
 * since that start into an angle, and the canvas draws the plant at it. Both sides have to read
 * the same motion clock, in seconds, while the angles are worked out in milliseconds.
 */
#include "agent/screens/garden/garden_button.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/garden/plant_art.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/motion.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

struct WaveStop {
  double ms, degrees;
};
// The times have to rise strictly, as the search and the division in waveAngle rely on it. Both
// end angles are 0, so a wave starts and ends without a jump.
constexpr std::array<WaveStop, 6> kWaveStops{
    {{0, 0}, {300, -13}, {660, 10}, {1020, -6}, {1380, 3}, {1740, 0}}};

// Seconds on the motion clock.
constexpr double kFirstWave = 1.4;
// Has to match the last stop, 1740 ms; a shorter value would cut the wave off before it comes to
// rest.
constexpr double kWaveLength = 1.74;
constexpr double kWaveRest = 6 - kWaveLength;

void drawWavingPlant(ui::GraphicsContext& g, ui::Size size, double degrees) {
  const double s = size.width / 120;
  // The pivot is (60, 114) on a drawing 120 units wide; at 30 points s is 0.25, which puts it at
  // (15, 28.5).
  g.translateBy(60 * s, 114 * s);
  g.save();
  g.rotate(degrees * std::numbers::pi / 180);
  MVPlantShapes::plantStageOps(MVPlantStage::leafy, g, s);
  // Undoes the turn but keeps the shift, so the pot stays upright on the pivot; drawn last, it
  // lies over the plant.
  g.restore();
  MVPlantArt::gardenPotArt(g, MVPlantPot::clay, std::nullopt, s, 1);
}

// Scaled to 92 % while pressed, in quickly and out slowly, with a tick as the press begins.
ui::View gardenButtonPress(const ui::ButtonConfiguration& c) {
  return c.label.scaleEffect(c.isPressed ? 0.92 : 1, c.isPressed ? 0.92 : 1)
      .animation(c.isPressed ? MVMotion::pressDown : MVMotion::pressUp, c.isPressed)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, c.isPressed,
                                    [](const bool&, const bool& now) { return now; }));
}

// One wave after another, six seconds apart, the first 1.4 s in; the wave in progress is cleared
// when the task ends, so the plant stands upright at once.
void waveTask(ui::TaskToken token, ui::State<std::optional<double>> waveFrom,
              const ui::MotionClock* clock) {
  // The function refers to itself only weakly, so it does not keep itself alive; the cancel
  // handler holds it between waves.
  const auto wave = std::make_shared<std::function<void()>>();
  *wave = [token, waveFrom, clock, weak = std::weak_ptr(wave)] {
    if (token.isCancelled()) return;
    waveFrom.set(clock ? clock->now() : 0);
    token.sleep(kWaveLength, [token, waveFrom, weak] {
      waveFrom.set(std::nullopt);
      token.sleep(kWaveRest, [weak] {
        if (auto again = weak.lock()) (*again)();
      });
    });
  };
  token.onCancel([waveFrom, wave] {
    waveFrom.set(std::nullopt);
    *wave = nullptr;  // lets the loop go
  });
  token.sleep(kFirstWave, [wave] {
    if (*wave) (*wave)();
  });
}

}  // namespace

double MVGardenButton::waveAngle(double ms) {
  // The negated test sends NaN to 0 as well, and the upper bound makes the search below stop
  // inside the array.
  if (!(ms > 0) || ms > kWaveStops.back().ms) return 0;
  std::size_t i = 1;
  while (kWaveStops[i].ms < ms) ++i;
  const WaveStop& a = kWaveStops[i - 1];
  const WaveStop& b = kWaveStops[i];
  const double u = (ms - a.ms) / (b.ms - a.ms);
  // At 480 ms the stops are 300 and 660, so u is 0.5 and the angle is −13 + 23 × 0.5 = −1.5.
  return a.degrees + (b.degrees - a.degrees) * (0.5 - 0.5 * std::cos(std::numbers::pi * u));
}

ui::View MVGardenButton::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::optional<double>> kWaveFrom{"waveFrom"};
  const auto waveFrom = ctx.state(kWaveFrom, std::optional<double>{});
  const auto& env = ctx.environment();
  const bool paused = env.reduceMotion || !env.get<mvInFront>();
  const std::optional<double> from = waveFrom.get();
  // The schedule's flag is true between waves, when the angle stays at 0 and there is nothing to
  // animate.
  const ui::View plant =
      ui::TimelineView(ui::TimelineSchedule::animation(!from.has_value()),
                       [from](const ui::TimelineContext& tick) {
                         const double degrees = from ? waveAngle((tick.date - *from) * 1000) : 0;
                         return ui::Canvas([degrees](ui::GraphicsContext& g, ui::Size size) {
                                  drawWavingPlant(g, size, degrees);
                                })
                             .frame(30, 39.5);
                       })
          .frame(44, 44)
          .contentShape(ui::Rectangle());
  const ui::MotionClock* clock = ctx.clock();
  return ui::Button(
             plant, action ? action : [] {})
      .buttonStyle(gardenButtonPress)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(description)
      .accessibilityAddTraits(ui::AccessibilityTrait::button)
      .modifier(ui::task(paused, [paused, waveFrom, clock](ui::TaskToken token) {
        // A start time left from an earlier run would still count as a wave, so each run begins
        // with none.
        waveFrom.set(std::nullopt);
        if (!paused) waveTask(token, waveFrom, clock);
      }));
}

}  // namespace MarvaneGarden
