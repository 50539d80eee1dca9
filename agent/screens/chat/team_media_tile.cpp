/*
 * Turns one media item into a square tile. Voice notes are handed over to the voice tile; photos,
 * videos and albums become a button with a picture or dark layer, a badge in the corner and, when
 * the corners are rounded, a thin edge. Small helpers read the kind and supply the badge's
 * contents and the picture's address, leaving the body to guard its inputs and wire the tap. The
 * spoken label comes from the model and is the same text for whichever tile is built.
 */
#include "agent/screens/chat/team_media_tile.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/chat/sink_style.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/chat/chat_thumb_image.hpp"
#include "agent/screens/chat/chat_thumb_view.hpp"
#include "agent/screens/chat/chat_words.hpp"
#include "agent/screens/chat/internal/voice_style.hpp"
#include "agent/screens/chat/team_voice_tile.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;

constexpr double kTeamBadgeGlyph = 8;
constexpr double kTeamBadgeText = 10.5;
constexpr double kTeamBadgeSpacing = 3;
constexpr double kTeamBadgePad = 6;
constexpr double kTeamBadgeHeight = 18;
constexpr double kTeamBadgeInset = 5;
constexpr double kTeamTilePressed = 0.96;

// A length that is infinite or not a number is treated as no length at all, so it reaches neither
// the badge's clock nor the spoken label. Zero and negative lengths pass through unchanged.
std::optional<double> teamFiniteLength(std::optional<double> length) {
  if (length && std::isfinite(*length)) return length;
  return std::nullopt;
}

// An album's count as the server sent it; a negative one counts as none.
long long teamAlbumCount(const MVTeamMedia::Album& album) { return std::max(0LL, album.count); }

// What the corner badge holds; neither: no badge.
struct TeamBadge {
  std::optional<std::string> glyph;
  std::optional<std::string> text;
};

// A video always gets the play symbol, and the time only when its length is known. An album always
// gets its count, with the symbol added when its cover is a video. Photos and voice notes come out
// empty and so have no badge.
TeamBadge teamBadgeOf(const MVTeamMedia::Kind& kind, const MVVoiceWording& wording) {
  if (const auto* video = std::get_if<MVTeamMedia::Video>(&kind)) {
    const auto length = teamFiniteLength(video->length);
    return {.glyph = "play.fill",
            .text = length ? std::optional(wording.clock(*length)) : std::nullopt};
  }
  if (const auto* album = std::get_if<MVTeamMedia::Album>(&kind)) {
    return {.glyph = album->coverIsVideo ? std::optional<std::string>("play.fill") : std::nullopt,
            .text = wording.formats.number(static_cast<double>(teamAlbumCount(*album)),
                                           wording.locale)};
  }
  return {};
}

// The order of the modifiers shapes the badge: the horizontal padding and the least height come
// before the capsule and so enlarge it, while the last padding of 5 points keeps the capsule off
// the tile's corner. Text growth is capped because the tile around it has a fixed side.
ui::View teamBadgeView(const TeamBadge& badge, const ui::EnvironmentValues& env) {
  if (!badge.glyph && !badge.text) return ui::EmptyView();
  std::vector<ui::View> items;
  if (badge.glyph) {
    items.push_back(ui::Symbol(*badge.glyph)
                        .font(mvSystemFont(kTeamBadgeGlyph, ui::FontWeight::heavy))
                        .foregroundStyle(MVChatColor::onMedia));
  }
  if (badge.text) {
    items.push_back(ui::Text(*badge.text)
                        .font(MVChatType::font(MVChatType::Weight::extraBold,
                                               ui::TextStyle::caption2, kTeamBadgeText))
                        .monospacedDigit()
                        .foregroundStyle(MVChatColor::onMedia));
  }
  return ui::HStack({.spacing = kTeamBadgeSpacing}, std::move(items))
      .modifier(ui::dynamicTypeSizeUpTo(ui::DynamicTypeSize::accessibility1))
      .padding(ui::Edges::horizontal(), kTeamBadgePad)
      .frame({.minHeight = kTeamBadgeHeight})
      .background(ui::fill(ui::Capsule(), MVTeamMediaTile::badgeGlass(env)))
      .padding(kTeamBadgeInset);
}

// Without an address the layer is a plain dark fill, which keeps the badge's light text readable.
ui::View teamPictureLayer(const std::optional<std::string>& url, double side) {
  if (url) return ui::View(MVChatThumbImage{.url = *url, .side = side});
  return ui::fill(ui::Rectangle(), MVPalette::ink900);
}

// A poster or cover can be missing, in which case the dark layer takes its place.
std::optional<std::string> teamPictureOf(const MVTeamMedia::Kind& kind) {
  if (const auto* photo = std::get_if<MVTeamMedia::Photo>(&kind)) return photo->url;
  if (const auto* video = std::get_if<MVTeamMedia::Video>(&kind)) return video->poster;
  if (const auto* album = std::get_if<MVTeamMedia::Album>(&kind)) return album->cover;
  return std::nullopt;
}

// Dereferences the wording, so the caller must have checked it; the body does so before it gets
// here.
ui::View teamPictureFace(const MVTeamMediaTile& t, const ui::EnvironmentValues& env) {
  const ui::Shape corners = ui::RoundedRectangle(std::max(0.0, t.radius));
  // The grid passes a radius of 0 and gets no edge, so its tiles meet the gaps cleanly; the
  // section passes 12 and gets a one point edge. A negative radius counts as 0 for the corners and
  // draws no edge either.
  ui::View edge =
      t.radius > 0 ? ui::strokeBorder(corners, MVTeamMediaTile::edge(env), 1) : ui::EmptyView();
  // The picture is framed before the badge is laid over it, and the whole is framed and clipped
  // again so nothing spills past the corners. The edge is added after the clip, and the content
  // shape makes taps follow the same rounded outline.
  return ui::ZStack(ui::Alignment::bottomLeading(),
                    {teamPictureLayer(teamPictureOf(t.model.kind), t.side).frame(t.side, t.side),
                     teamBadgeView(teamBadgeOf(t.model.kind, *t.wording), env)})
      .frame(t.side, t.side)
      .clipShape(corners)
      .overlay(std::move(edge))
      .contentShape(corners);
}

}  // namespace

std::string MVTeamMediaTileModel::spokenLabel(const MVVoiceWording& wording) const {
  const MVVoiceSpeech speech = wording.speech();
  // Uses the same filtered length and count as the badge, so what is spoken agrees with what is
  // shown. The final branch is the voice note.
  std::string said = std::visit(
      [&](const auto& k) -> std::string {
        using K = std::decay_t<decltype(k)>;
        if constexpr (std::is_same_v<K, MVTeamMedia::Photo>) {
          return ChatWords::photo(wording.table);
        } else if constexpr (std::is_same_v<K, MVTeamMedia::Video>) {
          return speech.videoLabel(teamFiniteLength(k.length));
        } else if constexpr (std::is_same_v<K, MVTeamMedia::Album>) {
          return speech.albumLabel(teamAlbumCount(k));
        } else {
          return speech.noteLabel(teamFiniteLength(k.length));
        }
      },
      kind);
  // With a day of "Monday" the label ends in ", Monday"; an empty day adds no trailing comma.
  if (!day.empty()) said += ", " + day;
  return said;
}

const ui::Color& MVTeamMediaTile::badgeGlass(const ui::EnvironmentValues& env) {
  return MVChatThumbView::backdrop(env);
}

const ui::Color& MVTeamMediaTile::edge(const ui::EnvironmentValues& env) {
  return MVChatThumbView::edge(env);
}

ui::View MVTeamMediaTile::body(ui::Context& ctx) const {
  // Without wording there is neither a label nor a badge to build. A side that is zero, negative,
  // infinite or not a number cannot make a frame, so the tile is left out altogether.
  if (!wording || !std::isfinite(side) || !(side > 0)) return ui::EmptyView();
  const std::string label = model.spokenLabel(*wording);
  // Returns before the button is made, so `onOpen` is never called for a voice note; the voice
  // tile gets the player instead.
  if (const auto* voice = std::get_if<MVTeamMedia::Voice>(&model.kind)) {
    return ui::View(MVTeamVoiceTile{.url = voice->url,
                                    .length = voice->length,
                                    .side = side,
                                    .radius = radius,
                                    .label = label,
                                    .player = player,
                                    .wording = wording});
  }
  const auto& env = ctx.environment();
  const internal::VoiceFeel feel{MVChatHaptics::of(env), ctx.haptics()};
  // Copied so that the tap closure does not refer back to this view, which may be gone by the time
  // of the tap.
  const auto open = onOpen;
  // The picture and badge are merged into one element, so the label replaces the badge's own text.
  // The button trait is added back explicitly because the children are ignored.
  return ui::Button(teamPictureFace(*this, env),
                    [feel, open] {
                      feel.play(MVHaptic::controlTap);
                      if (open) open();
                    })
      .buttonStyle(MVSinkStyle{.scale = kTeamTilePressed})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label)
      .accessibilityHint(ChatWords::opensFullScreen(wording->table))
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneChat
