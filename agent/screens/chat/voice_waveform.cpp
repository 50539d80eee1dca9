/*
 * Draws the level strip and turns taps and drags on it into player calls. Geometry changes store
 * the strip's frame in view state, and the handlers read it to turn an x into a fraction for seek,
 * beginScrub or moveScrub. Haptic memory lasts from the start of a scrub to its end. The fill,
 * dimming and playhead come from the look passed in, so a gesture does not move the playhead
 * directly.
 */
#include "agent/screens/chat/voice_waveform.hpp"

#include <algorithm>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/chat/internal/voice_strip.hpp"
#include "agent/screens/chat/internal/voice_style.hpp"
#include "agent/screens/chat/voice_scrub_pan.hpp"
#include "agent/screens/chat/voice_wave.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/pointer_input.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;

constexpr double kPlayheadWidth = 2;
constexpr double kPlayheadHeight = 28;
// The playhead grows in from 28 × 5/7 = 20 points high.
constexpr double kPlayheadFrom = 5.0 / 7.0;
constexpr double kUnplayedContrasted = 0.5;
constexpr double kFailedWave = 0.5;

// Where the playhead stands and how it comes: the strip's width, its reading direction and
// the reader's motion setting.
struct PlayheadPlace {
  double width = 0;
  bool rightToLeft = false;
  bool reduceMotion = false;
};

ui::View playhead(const MVVoiceLook& look, const PlayheadPlace& place) {
  const bool reduceMotion = place.reduceMotion;
  if (!look.scrubbing) return ui::EmptyView();
  const ui::Transition comes =
      reduceMotion ? ui::Transition::opacity()
                   : ui::Transition::scaled(kPlayheadFrom).combined(ui::Transition::opacity());
  // Half the head's width is taken off so that its centre, not its left edge, marks the fraction.
  return ui::fill(ui::Capsule(), MVColor::sunInk)
      .frame(kPlayheadWidth, kPlayheadHeight)
      .offset(
          MVVoiceWave::offset(look.fraction, place.width, place.rightToLeft) - kPlayheadWidth / 2,
          0)
      .transition(comes);
}

}  // namespace

ui::View MVVoiceWaveform::body(ui::Context& ctx) const {
  // The strip's frame in the window: its width maps points to fractions, and its origin turns
  // a drag's window locations into the strip's own.
  static constexpr ui::StateKey<ui::Rect> kWaveFrame{"waveFrame"};
  static constexpr ui::StateKey<std::optional<MVVoiceScrubFeel>> kFeel{"feel"};
  static constexpr ui::StateKey<std::shared_ptr<MVVoiceBars>> kKept{"bars"};
  static constexpr ui::StateKey<std::shared_ptr<MVVoiceScrubPan::Started>> kStarted{"started"};
  const auto& env = ctx.environment();
  const auto waveFrame = ctx.state(kWaveFrame, ui::Rect{});
  const auto feel = ctx.state(kFeel, std::nullopt);
  // The bar cache and the drag marker live in view state: a cache made anew on each rebuild would
  // sort the levels again, and a new marker would forget that a drag had begun.
  const auto kept = ctx.state(kKept, std::make_shared<MVVoiceBars>());
  const auto started = ctx.state(kStarted, std::make_shared<MVVoiceScrubPan::Started>());
  const bool rtl = env.layoutDirection == ui::LayoutDirection::rightToLeft;
  const internal::VoiceFeel feels{MVChatHaptics::of(env), ctx.haptics()};
  // Gates the drag alone. The tap stays attached, because a failed note still needs it to retry.
  const bool enabled = known.has_value() && !look.failed && !env.get<mvChatMeasuring>();

  const internal::VoiceStripDrawing drawing{
      .levels = levels,
      .kept = kept.get(),
      .fraction = look.fraction,
      .unplayed = env.increasedContrast ? kUnplayedContrasted : internal::kVoiceUnplayed,
      .rightToLeft = rtl};
  // The frame is read when the handler runs, not when it is built, so a later resize is taken into
  // account. A zero width gives fraction 0.
  const auto at = [waveFrame, rtl](double x) {
    return MVVoiceWave::fraction(x, waveFrame.get().width, rtl);
  };
  // Drags report window positions while taps are already in the strip's own, so only drags
  // subtract the origin. With the strip at x 50 and 200 wide, a drag at 100 gives 50 / 200 = 0.25,
  // or 0.75 right to left.
  const auto dragAt = [waveFrame, at](double windowX) { return at(windowX - waveFrame.get().x); };
  // The failed check comes first, so a tap on a failed note never seeks.
  auto tap = [*this, feels, at](ui::Point p) {
    if (look.failed) {
      if (onRetry) onRetry();
      return;
    }
    feels.play(MVHaptic::controlTap);
    player->seek(url, known, at(p.x));
  };
  auto began = [*this, feels, feel, dragAt](double x) {
    const double f = dragAt(x);
    // Seeding the memory with the starting place means that the first move cues only if it crosses
    // a tenth or reaches an end from there.
    feel.set(MVVoiceScrubFeel(f));
    feels.play(MVHaptic::clear);
    player->beginScrub(url, f);
  };
  auto moved = [*this, feels, feel, dragAt](double x) {
    const double f = dragAt(x);
    player->moveScrub(f);
    if (!feel.get()) return;
    // cue changes the object it is called on, so it works on a copy that is then stored back into
    // the state.
    MVVoiceScrubFeel next = *feel.get();
    const auto cue = next.cue(f);
    feel.set(next);
    if (cue == MVVoiceScrubFeel::Cue::edge) feels.play(MVHaptic::armTick);
    if (cue == MVVoiceScrubFeel::Cue::tenth) feels.play(MVHaptic::scrubTick);
  };
  // The memory is cleared on both paths, so the next scrub starts afresh. Cancelling abandons the
  // scrub, while a normal end passes the known length on to the player.
  auto ended = [*this, feel](bool cancelled) {
    feel.set(std::nullopt);
    if (cancelled) {
      player->cancelScrub();
    } else {
      player->endScrub(known);
    }
  };
  // The left-to-right direction set at the end of the chain keeps the overlay's leading edge on
  // the left, where the playhead's offset is measured from. The real direction was read into rtl
  // earlier and already mirrors the bars and fractions; without the override a right-to-left
  // layout would be mirrored twice.
  return ui::Canvas([drawing](ui::GraphicsContext& g, ui::Size size) {
           internal::drawVoiceStrip(drawing, g, size);
         })
      .frame({.maxWidth = ui::infinity,
              .minHeight = MVVoiceWave::height,
              .maxHeight = MVVoiceWave::height})
      .opacity(look.failed ? kFailedWave : 1)
      .overlay(ui::ZStack(ui::Alignment::leading(),
                          {playhead(look, {.width = waveFrame.get().width,
                                           .rightToLeft = rtl,
                                           .reduceMotion = env.reduceMotion})}),
               ui::Alignment::leading())
      .animation(internal::voiceCurve(0.12), look.scrubbing)
      .contentShape(ui::Rectangle())
      .modifier(
          ui::onGeometryChange<ui::Rect>([](const ui::GeometryProxy& g) { return g.frameInRoot; },
                                         [waveFrame](const ui::Rect& r) { waveFrame.set(r); }))
      .modifier(ui::onTapGesture(tap))
      .gesture(MVVoiceScrubPan{.enabled = enabled,
                               .began = began,
                               .moved = moved,
                               .ended = ended,
                               .started = started.get()}
                   .gesture())
      .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight);
}

}  // namespace MarvaneChat
