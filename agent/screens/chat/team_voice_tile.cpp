/*
 * Draws a voice note's tile and sends its presses to the shared player. body() observes the player
 * and wraps the drawing in a timeline; on each pass the timeline's content asks face() for the
 * player's state at that moment, and voiceTileFace() lays it out with the foot that
 * voiceTileFoot() picks. No playback state is kept here. The timeline is unpaused only while this
 * very note plays, so an idle tile asks for no frames.
 */
#include "agent/screens/chat/team_voice_tile.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/chat/sink_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_words.hpp"
#include "agent/screens/chat/internal/voice_spoken.hpp"
#include "agent/screens/chat/internal/voice_style.hpp"
#include "agent/ui/symbol_replace.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;
using Foot = MVTeamVoiceFace::Foot;

constexpr double kVoiceTileGlyph = 22;
constexpr double kVoiceTileGlyphBox = 26;
constexpr double kVoiceTileSpacing = 4;
constexpr double kVoiceTileTime = 11;
constexpr double kVoiceTileBar = 3;
constexpr double kVoiceTileBarInset = 8;
constexpr double kVoiceTileBarLift = 7;
constexpr double kVoiceTileDot = 6;
constexpr double kVoiceTileDotInset = 8;
constexpr double kVoiceTileTrack = 0.3;
constexpr double kVoiceTilePressed = 0.96;
constexpr double kVoiceTileFrameGap = 1.0 / 240;

// The track is the side less an inset at both ends: a side of 76 gives 76 - 16 = 60, and progress
// 0.25 fills 15 of it. A side under 16 gives an empty track, not a negative width. Progress is not
// capped here; face() keeps it within 0...1.
ui::View voiceTileBar(double side, double progress) {
  const double track = std::max(0.0, side - 2 * kVoiceTileBarInset);
  return ui::ZStack(ui::Alignment::leading(),
                    {ui::fill(ui::Capsule(), MVColor::sunInk.opacity(kVoiceTileTrack))
                         .frame(track, kVoiceTileBar),
                     ui::fill(ui::Capsule(), MVColor::sunInk)
                         .frame(std::max(0.0, track * progress), kVoiceTileBar)})
      .padding({.bottom = kVoiceTileBarLift})
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::bottom()});
}

// The outer frame takes the whole tile so that its alignment can push the dot into the top
// trailing corner.
ui::View voiceTileDot() {
  return ui::fill(ui::Circle(), MVColor::sunInk)
      .frame(kVoiceTileDot, kVoiceTileDot)
      .padding({.top = kVoiceTileDotInset, .trailing = kVoiceTileDotInset})
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topTrailing()});
}

ui::View voiceTileFoot(const MVTeamVoiceFace& face, double side) {
  switch (face.foot) {
    case Foot::bar:
      return voiceTileBar(side, face.progress);
    case Foot::dot:
      return voiceTileDot();
    case Foot::none:
      break;
  }
  // Reached for Foot::none, so that every path returns a view.
  return ui::EmptyView();
}

// What the drawing needs besides the face, gathered in body() so that the timeline's closure can
// draw without the context.
struct VoiceTileLook {
  double side = 76;
  double radius = 12;
  bool reduceMotion = false;
};

ui::View voiceTileFace(const MVTeamVoiceFace& face, const VoiceTileLook& look,
                       const MVVoiceWording& wording) {
  // A negative radius is drawn as square corners.
  const ui::Shape corners = ui::RoundedRectangle(std::max(0.0, look.radius));
  // The box has a fixed height, so glyphs of different heights can replace one another without
  // moving the time below.
  std::vector<ui::View> column{ui::ReplacingSymbol(face.glyph, look.reduceMotion
                                                                   ? ui::SymbolReplacement::fade
                                                                   : ui::SymbolReplacement::downUp)
                                   .font(mvSystemFont(kVoiceTileGlyph, ui::FontWeight::semibold))
                                   .frame(std::nullopt, kVoiceTileGlyphBox)};
  if (face.time) {
    column.push_back(ui::Text(wording.clock(*face.time))
                         .font(MVChatType::font(MVChatType::Weight::extraBold,
                                                ui::TextStyle::caption2, kVoiceTileTime))
                         .monospacedDigit()
                         .modifier(ui::dynamicTypeSizeUpTo(ui::DynamicTypeSize::accessibility1)));
  }
  // The edge is laid over after the clip, and the content shape keeps presses to the same corners.
  // The animation is keyed to the glyph alone: a change of time or progress does not start it.
  return ui::ZStack({ui::fill(ui::Rectangle(), MVColor::sunTint),
                     ui::VStack({.spacing = kVoiceTileSpacing}, std::move(column))
                         .foregroundStyle(MVColor::sunInk),
                     voiceTileFoot(face, look.side)})
      .frame(look.side, look.side)
      .clipShape(corners)
      .overlay(ui::strokeBorder(corners, MVChatColor::mediaEdge, 1))
      .contentShape(corners)
      .animation(internal::voiceCurve(0.2), face.glyph);
}

}  // namespace

MVTeamVoiceFace MVTeamVoiceTile::face(const MVVoicePlayer& player, const std::string& url,
                                      std::optional<double> length) {
  const auto known = player.length(url, length);
  const bool failed = player.isFailed(url);
  MVTeamVoiceFace shown;
  // The order matters: a failure outranks everything, so a note that failed halfway offers a retry
  // and not its kept place.
  shown.glyph = failed                    ? "arrow.clockwise"
                : player.isRunning(url)   ? "pause.fill"
                : player.hasProgress(url) ? "play.fill"
                                          : "waveform";
  if (player.hasProgress(url) && !failed) {
    // Read once, so the written time and the bar agree within a frame.
    const double at = player.elapsed(url);
    shown.time = at;
    shown.foot = Foot::bar;
    // With no length, or a length of 0, the bar stays empty and nothing is divided by zero. At 12
    // of 48 seconds it is 0.25; a place past the end is held at 1.
    shown.progress = known && *known > 0 ? std::clamp(at / *known, 0.0, 1.0) : 0;
    return shown;
  }
  shown.time = known;
  shown.foot = failed || player.hasPlayed(url) ? Foot::none : Foot::dot;
  return shown;
}

ui::View MVTeamVoiceTile::body(ui::Context& ctx) const {
  if (!player || !wording) return ui::EmptyView();
  ctx.observe(*player);
  const auto& env = ctx.environment();
  const auto known = player->length(url, length);
  const auto& machine = player->machine();
  // A measuring pass never counts as live, so the timeline stays paused during it.
  const bool live = !env.get<mvChatMeasuring>() && machine.current == url &&
                    machine.phase == MVVoicePhase::playing;
  const VoiceTileLook look{.side = side, .radius = radius, .reduceMotion = env.reduceMotion};
  // The closures hold copies of the tile, the player's pointer and the name, so they do not depend
  // on this tile outliving body().
  const auto self = *this;
  auto content = [self, look](const ui::TimelineContext&) {
    return voiceTileFace(face(*self.player, self.url, self.length), look, *self.wording);
  };
  const internal::VoiceFeel feel{MVChatHaptics::of(env), ctx.haptics()};
  const auto shared = player;
  const std::string note = url;
  // The spoken label and value sit outside the timeline: they are worked out when body() runs, not
  // on each frame.
  return ui::Button(
             ui::TimelineView(ui::TimelineSchedule::animation(/*paused=*/!live, kVoiceTileFrameGap),
                              content),
             [feel, shared, note, known] {
               feel.play(MVHaptic::controlTap);
               shared->toggle(note, known);
             })
      .buttonStyle(MVSinkStyle{.scale = kVoiceTilePressed})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(player->isFailed(url) ? ChatWords::couldNotPlayRetry(wording->table)
                                                : label)
      .accessibilityValue(internal::voiceSpokenValue(*player, url, known, *wording))
      .accessibilityAddTraits(ui::AccessibilityTrait::button |
                              ui::AccessibilityTrait::startsMediaSession);
}

}  // namespace MarvaneChat
