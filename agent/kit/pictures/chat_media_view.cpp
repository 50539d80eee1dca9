/*
 * Turns one attachment into a view, branching first on its kind: audio leaves early as a voice
 * note, and photos and videos share the rest. For those, mvMediaSource chooses the addresses and
 * mvMediaPost the retry group, the picture is clipped, and the edge and capsules are laid over it.
 * The result becomes a button only when there is an open action, otherwise a plain image element
 * with the same spoken label.
 */
#include "agent/kit/pictures/chat_media_view.hpp"

#include <algorithm>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_reactions.hpp"
#include "agent/kit/chat/voice_note.hpp"
#include "agent/kit/pictures/media_metrics.hpp"
#include "agent/kit/pictures/media_tiles.hpp"
#include "agent/kit/pictures/media_words.hpp"

namespace MarvaneDesign {

MVMediaSource mvMediaSource(const MVChatMedia& media) {
  if (media.kind == MVChatMedia::Kind::video)
    return {
        .picture = media.poster, .video = media.url, .hash = media.hash, .aspect = media.aspect};
  std::optional<double> aspect = media.aspect;
  // Pixels win over a stored aspect: 180 by 180 gives 1 even if 1.5 was stored. The floor of 1
  // keeps a zero height from dividing by zero.
  if (media.pixels) aspect = media.pixels->width / std::max(1.0, media.pixels->height);
  return {.picture = media.url, .video = std::nullopt, .hash = media.hash, .aspect = aspect};
}

std::string mvMediaPost(const std::optional<std::string>& post, const ui::EnvironmentValues& env) {
  // A post that is set but empty still counts and is not replaced by the bubble's id.
  if (post) return *post;
  if (const auto bubble = env.get<mvChatBubbleActions>()) return bubble->id;
  return {};
}

ui::View MVChatMediaView::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  // The corners, time, phase and open action have no effect on a voice note.
  if (media.kind == MVChatMedia::Kind::audio)
    return ui::View(MVVoiceNote{
                        .url = media.url, .duration = media.duration, .waveform = media.waveform})
        .frame(media.width, std::nullopt);

  const bool video = media.isVideo();
  const ui::Size size = media.displaySize();
  const ui::Shape shape = corners.shape();
  const ui::View picture =
      MVMediaPicture{.source = mvMediaSource(media),
                     .size = size,
                     .ring = true,
                     .post = mvMediaPost(post, env),
                     .decoration = video ? MVMediaDecoration::playDisc : MVMediaDecoration::none,
                     .video = video,
                     .fixed = phase,
                     .retryDisc = MVMediaMetrics::retryDisc};
  // Stays an empty view for photos and for videos of unknown length, so the overlay below needs no
  // condition.
  ui::View duration;
  if (video && media.duration)
    duration = ui::View(MVMediaCapsule{.text = MVChatMedia::durationText(*media.duration,
                                                                         env.get<mvFormatters>(),
                                                                         env.get<appLanguage>())})
                   .padding(MVMediaMetrics::capsuleInset);
  ui::View clock;
  if (time)
    clock = ui::View(MVMediaCapsule{.text = *time, .pending = pending})
                .padding(MVMediaMetrics::capsuleInset);
  // The capsules are overlaid after the clip, so the rounded corners do not cut them. Clip, edge
  // and press style share one shape and must keep doing so to line up.
  const ui::View composed = picture.clipShape(shape)
                                .overlay(MVMediaEdge{shape})
                                .overlay(duration, ui::Alignment::bottomLeading())
                                .overlay(clock, ui::Alignment::bottomTrailing());
  const std::string label = MVMediaWords(env).single(video, media.duration, media.alt, time);

  if (!onOpen)
    return composed.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(label)
        .accessibilityAddTraits(ui::AccessibilityTrait::image);
  const MVChatHaptics haptics = MVChatHaptics::of(env);
  // The action holds copies of the haptics and the open function, so it does not depend on this
  // view or its context when the tap comes.
  return ui::Button(composed,
                    [haptics, device = ctx.haptics(), open = onOpen] {
                      haptics.play(MVHaptic::controlTap, device);
                      open();
                    })
      .buttonStyle(MVMediaPressStyle{shape})
      .accessibilityLabel(label)
      .accessibilityHint(MVMediaWords(env).opensFullScreen())
      .modifier(mvMediaRotorActions(env.get<mvMediaRotor>()));
}

}  // namespace MarvaneDesign
