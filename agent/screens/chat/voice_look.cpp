/*
 * Works out what a note's bubble draws by reading the player, without changing it. Scrub, current
 * note and length are settled first and give the played fraction; then a failure overrides the
 * disc and the line, and otherwise a scrub goes before progress, and progress before the plain
 * length.
 */
#include "agent/screens/chat/voice_look.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneChat {
namespace {

// Under half a second into a note that is still loading, the bubble still shows its length.
constexpr double kVoiceStartingUntil = 0.5;

MVVoiceLook::Disc discOf(const MVVoicePlayer& player, const std::optional<MVVoiceScrub>& scrub,
                         bool current) {
  // A scrub decides before the phase does, so the disc keeps showing what was going on when the
  // drag began.
  if (scrub) return scrub->wasPlaying ? MVVoiceLook::Disc::pause : MVVoiceLook::Disc::play;
  if (!current) return MVVoiceLook::Disc::play;
  switch (player.machine().phase) {
    case MVVoicePhase::loading:
      return MVVoiceLook::Disc::loading;
    case MVVoicePhase::playing:
      return MVVoiceLook::Disc::pause;
    case MVVoicePhase::idle:
    case MVVoicePhase::paused:
      return MVVoiceLook::Disc::play;
  }
  return MVVoiceLook::Disc::play;
}

}  // namespace

MVVoiceLook voiceLook(const MVVoicePlayer& player, const std::string& url,
                      std::optional<double> known) {
  std::optional<MVVoiceScrub> scrub;
  if (player.scrub() && player.scrub()->url == url) scrub = player.scrub();
  const bool current = player.machine().current == url;
  const double position = player.elapsed(url);
  // A load at 0.2 s still shows the length, while a note resumed at 12 s shows its elapsed time
  // even as it loads.
  const bool starting =
      current && player.machine().phase == MVVoicePhase::loading && position < kVoiceStartingUntil;
  // Zero, negative and non-finite lengths count as unknown, which keeps them out of the division
  // below.
  const std::optional<double> length =
      known && std::isfinite(*known) && *known > 0 ? known : std::nullopt;

  MVVoiceLook look;
  look.scrubbing = scrub.has_value();
  if (scrub) {
    look.fraction = scrub->fraction;
  } else if (length) {
    // 3 s into a 12 s note gives 0.25; with neither scrub nor length the fraction stays 0.
    look.fraction = std::clamp(position / *length, 0.0, 1.0);
  }
  // Returns early with the chip left off; the fraction set above is kept.
  if (player.isFailed(url)) {
    look.disc = MVVoiceLook::Disc::retry;
    look.meta = MVVoiceLook::Meta::Failed{};
    look.failed = true;
    return look;
  }
  look.disc = discOf(player, scrub, current);
  const bool progress = player.hasProgress(url);
  if (scrub) {
    // The dragged fraction as seconds: 0.25 of 12 s reads 3, and an unknown length reads 0.
    look.meta = MVVoiceLook::Meta::Scrub{length.value_or(0) * scrub->fraction};
  } else if (progress && !starting) {
    look.meta = MVVoiceLook::Meta::Elapsed{position};
  } else {
    look.meta =
        MVVoiceLook::Meta::Length{.seconds = length, .dot = !current && !player.hasPlayed(url)};
  }
  look.chip = progress && !starting;
  return look;
}

}  // namespace MarvaneChat
