/*
 * Builds the view of one voice note from the player's state, the environment and two pieces of
 * view state. The body settles what holds until the next build, then hands a closure to a
 * timeline, which asks for the note's look again on each frame, so the position moves without a
 * rebuild of the body. The timeline runs while this note plays and is paused otherwise. Disc
 * press, waveform retry and the default accessibility action share one toggle, so all three reach
 * the player in the same way.
 */
#include "agent/screens/chat/voice_bubble.hpp"

#include <string>
#include <vector>

#include "agent/kit/chat/chat_reactions.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_words.hpp"
#include "agent/screens/chat/internal/voice_spoken.hpp"
#include "agent/screens/chat/internal/voice_style.hpp"
#include "agent/screens/chat/voice_look.hpp"
#include "agent/screens/chat/voice_meta_line.hpp"
#include "agent/screens/chat/voice_ring.hpp"
#include "agent/screens/chat/voice_waveform.hpp"
#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/symbol_replace.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;
using Disc = MVVoiceLook::Disc;

constexpr double kDiscSide = 40;
constexpr double kDiscReach = 2;
// A negative inset of this size widens the disc's press area from 40 to 44 across, the full height
// of the bubble.
constexpr double kPlayNudge = 1.5;
constexpr double kBubbleHeight = 44;
constexpr double kBubbleSpacing = 10;
constexpr double kLineSpacing = 4;
constexpr double kMetaHeight = 16;
constexpr double kLeadingPad = 4;
constexpr double kTrailingPad = 8;
// Seconds of loading before the ring appears, so a note that loads faster than this never flashes
// it.
constexpr double kRingAfter = 0.3;
constexpr double kSkipSeconds = 5;
// The playing note redraws at most this often: faster than any display refreshes, and a frame
// is never built twice for the same moment.
constexpr double kFrameGap = 1.0 / 240;

// The note's levels as the strip draws them, shared across frames; replaced only when the
// note's levels change.
struct KeptLevels {
  // Null until the first build fills it. The vector is const, so a change of levels swaps the
  // pointer and leaves a vector that a waveform already holds untouched.
  std::shared_ptr<const std::vector<std::int64_t>> levels;
};

// What the disc shows: its symbol, whether the ring turns on it, and how its symbol changes.
struct DiscShown {
  Disc disc = Disc::play;
  // The ring is drawn when this is set and the disc is also loading; by itself it has no effect.
  bool ring = false;
  bool reduceMotion = false;
};

ui::View discFace(const DiscShown& shown) {
  const Disc disc = shown.disc;
  // The symbol's weight, its nudge and the ring all follow from the disc's state. The play symbol
  // alone is moved 1.5 to the right; the others stay centred.
  const auto weight = disc == Disc::retry ? ui::FontWeight::heavy : ui::FontWeight::bold;
  ui::View icon = ui::ReplacingSymbol(internal::voiceDiscSymbol(disc),
                                      shown.reduceMotion ? ui::SymbolReplacement::fade
                                                         : ui::SymbolReplacement::downUp)
                      .font(mvSystemFont(16, weight))
                      .foregroundStyle(MVColor::sunInk)
                      .offset(disc == Disc::play ? kPlayNudge : 0, 0);
  // Both conditions are needed: the ring state is cleared by a task, while the look is read on
  // each frame and may have left loading already.
  ui::View spinner = disc == Disc::loading && shown.ring
                         ? ui::View(MVVoiceRing{}).transition(ui::Transition::opacity())
                         : ui::EmptyView();
  // Two animations with separate keys, since the symbol and the ring change at different moments:
  // the ring comes 0.3 s after the disc turns to loading.
  return ui::ZStack({ui::fill(ui::Circle(), MVColor::sunTint), std::move(icon), std::move(spinner)})
      .frame(kDiscSide, kDiscSide)
      .animation(internal::voiceCurve(0.2), disc)
      .animation(internal::voiceCurve(0.2), shown.ring);
}

ui::View discButton(const DiscShown& shown, std::function<void()> toggle) {
  return ui::Button(discFace(shown), std::move(toggle))
      .buttonStyle(internal::voicePlainPress)
      .contentShape(ui::Circle().inset(-kDiscReach))
      .accessibilityIdentifier("voiceDisc");
}

// The regular layout, one line 44 high; at the reader's accessibility sizes the meta line
// moves under the waveform, past the disc and its spacing.
ui::View arranged(ui::View disc, ui::View wave, ui::View meta, bool large) {
  if (!large) {
    // The fixed heights add up: 44 less the meta line's 16 and the spacing of 4 leaves 24 for the
    // waveform.
    return ui::HStack({.spacing = kBubbleSpacing},
                      {std::move(disc),
                       ui::VStack({.alignment = ui::HorizontalAlignment::leading(),
                                   .spacing = kLineSpacing},
                                  {std::move(wave), meta.frame(std::nullopt, kMetaHeight)})})
        .padding({.leading = kLeadingPad, .trailing = kTrailingPad})
        .frame(std::nullopt, kBubbleHeight);
  }
  // Here the first row alone is held to 44. The meta line gets no fixed height, so large text can
  // grow, and its indent of 40 + 10 lines it up with the waveform.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kLineSpacing},
                    {ui::HStack({.spacing = kBubbleSpacing}, {std::move(disc), std::move(wave)})
                         .frame(std::nullopt, kBubbleHeight),
                     meta.padding({.leading = kDiscSide + kBubbleSpacing})})
      .padding({.leading = kLeadingPad, .trailing = kTrailingPad});
}

}  // namespace

ui::View MVVoiceBubble::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kRing{"ring"};
  static constexpr ui::StateKey<std::shared_ptr<KeptLevels>> kLevels{"levels"};
  // Ties this view to the player's changes; the values worked out below, such as whether the
  // timeline runs, are fixed until the next build.
  ctx.observe(*player);
  const auto& env = ctx.environment();
  const auto ring = ctx.state(kRing, false);
  const auto kept = ctx.state(kLevels, std::make_shared<KeptLevels>()).get();
  // Compared by content, not by address, so a rebuild with equal levels hands the waveform the
  // same shared vector again instead of a fresh copy. The new vector is written through the kept
  // pointer, not through a state's set as the ring is.
  if (!kept->levels || *kept->levels != note.waveform) {
    kept->levels = std::make_shared<const std::vector<std::int64_t>>(note.waveform);
  }
  const std::string& url = note.url;
  const auto known = player->length(url, note.duration);
  const auto& machine = player->machine();
  // A scrub belongs to one address, so dragging another note leaves this one's timeline alone.
  const bool scrubbedHere = player->scrub() && player->scrub()->url == url;
  // Frames are needed just while the position moves by itself. A layout being measured, a scrub on
  // this note and any phase but playing all leave the timeline paused.
  const bool live = !env.get<mvChatMeasuring>() && machine.current == url &&
                    machine.phase == MVVoicePhase::playing && !scrubbedHere;
  const bool loadingThis = machine.current == url && machine.phase == MVVoicePhase::loading;
  const internal::VoiceFeel feels{MVChatHaptics::of(env), ctx.haptics()};
  // The closures below outlive this call, so they hold a copy of the bubble, and with it shared
  // ownership of the player and wording, rather than this.
  const auto self = *this;
  // The feedback comes before the player is asked, so a press is felt whether it starts, pauses or
  // retries the note.
  const std::function<void()> toggle = [self, known, feels] {
    feels.play(MVHaptic::controlTap);
    self.player->toggle(self.note.url, known);
  };
  const bool large = internal::isAccessibilitySize(env.textScale);
  const bool reduceMotion = env.reduceMotion;
  const bool ringShown = ring.get();
  auto content = [self, known, toggle, feels, kept, large, reduceMotion,
                  ringShown](const ui::TimelineContext&) {
    // Read inside the closure so that each frame sees the present position. The ring, text size
    // and motion setting beside it are values from the last build.
    const MVVoiceLook look = voiceLook(*self.player, self.note.url, known);
    auto player = self.player;
    return arranged(
        discButton({.disc = look.disc, .ring = ringShown, .reduceMotion = reduceMotion}, toggle),
        ui::View(MVVoiceWaveform{.url = self.note.url,
                                 .levels = kept->levels,
                                 .known = known,
                                 .look = look,
                                 .player = player,
                                 .onRetry = toggle})
            .accessibilityIdentifier("voiceWave"),
        MVVoiceMetaLine{.look = look,
                        .wording = self.wording,
                        .speed = player->speed(),
                        .onSpeed =
                            [player, feels] {
                              feels.play(MVHaptic::toggle);
                              player->cycleSpeed();
                            }},
        large);
  };
  const auto& table = wording->table;
  // The children are hidden from assistive technology and the whole bubble speaks as one button.
  // What they offer must therefore be given again here: the toggle as default action, seeking as
  // adjustment and the speed chip as a named action.
  ui::View shown =
      ui::TimelineView(ui::TimelineSchedule::animation(/*paused=*/!live, kFrameGap), content)
          .modifier(ui::task(loadingThis,
                             [ring, loadingThis](ui::TaskToken token) {
                               // The task is keyed by whether this note is loading. It first takes
                               // the ring down, then, if loading, sets it after 0.3 s, so a second
                               // load starts without the ring of the first.
                               ring.set(false);
                               if (loadingThis) token.sleep(kRingAfter, [ring] { ring.set(true); });
                             }))
          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(player->isFailed(url) ? ChatWords::couldNotPlayRetry(table)
                                                    : wording->speech().noteLabel(known))
          .accessibilityValue(internal::voiceSpokenValue(*player, url, known, *wording))
          .accessibilityAddTraits(ui::AccessibilityTrait::button)
          .modifier(ui::accessibilityDefaultAction(toggle))
          .modifier(ui::accessibilityAdjustableAction([self, known](ui::AccessibilityAdjustment a) {
            // An increment skips 5 s ahead; any other adjustment skips 5 s back.
            self.player->skip(
                self.note.url, known,
                a == ui::AccessibilityAdjustment::increment ? kSkipSeconds : -kSkipSeconds);
          }))
          .accessibilityAction(ChatWords::playbackSpeed(table),
                               [player = player] { player->cycleSpeed(); });
  const auto actions = env.get<mvChatBubbleActions>();
  // The options action is offered just where the surrounding chat supplies a handler for it.
  if (actions && actions->onOpen) {
    shown = shown.accessibilityAction(ChatWords::messageOptions(table), actions->onOpen);
  }
  return shown;
}

}  // namespace MarvaneChat
