#include "agent/kit/moments/haptic_score_player.hpp"

namespace MarvaneDesign {

using platform::haptics::Event;
using platform::haptics::Pattern;

MVHapticScorePlayer::MVHapticScorePlayer(std::shared_ptr<platform::haptics::HapticSystem> system,
                                         platform::Executor& main)
    : system_(std::move(system)),
      main_(main),
      palette_(system_ && system_->capabilitiesForHardware().supportsHaptics
                   ? &MVHapticPalette::waveform()
                   : &MVHapticPalette::silent()) {}

std::shared_ptr<platform::haptics::Engine> MVHapticScorePlayer::readyEngine() {
  if (palette_->kind == MVHapticPalette::Kind::silent) return nullptr;
  if (!engine_) {
    engine_ = system_->makeEngine();
    if (!engine_) {
      flags_->started = false;
      return nullptr;
    }
    engine_->setPlaysHapticsOnly(true);
    engine_->setAutoShutdownEnabled(false);
    // Called on the engine's own thread: only the note that it no longer runs goes back, to
    // the interface thread, and only while the player lives.
    auto handler = [weak = std::weak_ptr<Flags>(flags_), &main = main_] {
      main.post([weak] {
        if (auto flags = weak.lock()) flags->started = false;
      });
    };
    engine_->setStoppedHandler([handler](platform::haptics::StoppedReason) { handler(); });
    engine_->setResetHandler(handler);
  }
  if (flags_->started) return engine_;
  if (engine_->start()) {
    flags_->started = true;
    return engine_;
  }
  engine_.reset();
  flags_->started = false;
  return nullptr;
}

void MVHapticScorePlayer::prepare() { readyEngine(); }

void MVHapticScorePlayer::stopCurrent() {
  if (player_) player_->stop(0);
  player_.reset();
}

void MVHapticScorePlayer::play(const MVHapticPiece& piece) {
  const auto strokes = palette_->strokes(piece);
  if (strokes.empty()) return;
  const auto engine = readyEngine();
  if (!engine) return;
  std::vector<Event> events;
  for (const auto& s : strokes) {
    const auto intensity = static_cast<float>(s.intensity);
    const auto sharpness = static_cast<float>(s.sharpness);
    events.push_back(s.transient
                         ? Event::transient(intensity, sharpness, s.at / 1000.0)
                         : Event::continuous(intensity, sharpness, s.at / 1000.0, s.ms / 1000.0));
  }
  // Whatever fails, the piece playing now is stopped before it is let go: a forgotten player
  // would otherwise play on with nothing left to stop it.
  const auto pattern = Pattern::make(std::move(events));
  auto next = pattern ? engine->makePlayer(*pattern) : nullptr;
  stopCurrent();
  if (next && next->start(0)) player_ = std::move(next);
}

void MVHapticScorePlayer::stop() { stopCurrent(); }

void MVHapticScorePlayer::finish() {
  stopCurrent();
  if (engine_) engine_->stop(nullptr);
  engine_.reset();
  flags_->started = false;
}

}  // namespace MarvaneDesign
