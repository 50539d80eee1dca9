#pragma once

// Plays pieces of an arranged haptic score on one engine that it keeps running between
// pieces: a new piece replaces the one playing, and hardware without haptics makes every play
// a no-op before any engine is touched.
//
//   MVHapticScorePlayer player(haptics, mainQueue);
//   auto score = MVHapticScore::compile(calls, cues, player.palette());
//   player.prepare();                                  // before the first cue
//   if (auto piece = score.at(cue)) player.play(*piece);
//   player.finish();                                   // at the end
//
// Used on the interface thread. The engine's stopped and reset handlers only post, to the
// queue given, the note that the engine no longer runs.

#include <memory>

#include "agent/kit/moments/haptic_vocabulary.hpp"
#include "platform/haptics/haptics.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneDesign {

class MVHapticScorePlayer {
 public:
  // `main` is the interface thread's queue; it must outlive the player.
  MVHapticScorePlayer(std::shared_ptr<platform::haptics::HapticSystem> system,
                      platform::Executor& main);

  // Waveforms where the hardware has haptics, else silence; fixed at creation.
  const MVHapticPalette& palette() const { return *palette_; }
  void prepare();
  void play(const MVHapticPiece& piece);
  void stop();
  void finish();

  bool hasEngine() const { return engine_ != nullptr; }
  bool engineStarted() const { return flags_->started; }
  bool isPlaying() const { return player_ != nullptr; }

 private:
  struct Flags {
    bool started = false;
  };
  std::shared_ptr<platform::haptics::Engine> readyEngine();
  void stopCurrent();

  std::shared_ptr<platform::haptics::HapticSystem> system_;
  platform::Executor& main_;
  const MVHapticPalette* palette_;
  std::shared_ptr<platform::haptics::Engine> engine_;
  std::shared_ptr<platform::haptics::PatternPlayer> player_;
  std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
};

}  // namespace MarvaneDesign
