#pragma once

// A rumble: a hand-timed haptic pattern of buzzes, each with a start, a length and a strength
// that may ramp from one level to another; and the player a page keeps to play them.
//
//   MVRumblePlayer rumble(haptics, [clock] { return clock->now(); });
//   rumble.play(MVRumble::stageUp());   // when the page comes on screen
//   rumble.stop();                      // when it leaves
//
// The player plays nothing where the hardware has no haptics, and absorbs every failure of
// the engine: a caller never sees an error.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/haptics/haptics.hpp"

namespace MarvaneDesign {

struct MVRumble {
  struct Buzz {
    double at = 0;  // ms from the start of the rumble
    double ms = 0;
    double from = 0;  // strength 0…1 at its start
    double to = 0;    // and at its end (from for a steady buzz)
    friend bool operator==(const Buzz&, const Buzz&) = default;
  };
  std::vector<Buzz> buzzes;

  // From (ms, amplitude 0…255) pairs laid end to end: an amplitude of 0 or less, or one that
  // is not a number, is a rest; none when every pair rests.
  static std::optional<MVRumble> score(const std::vector<std::pair<double, double>>& pairs);
  // Short swings on the shiver's beats, then a plea of four stronger buzzes.
  static MVRumble needsFix(const std::vector<double>& swings, double plea);

  static const MVRumble& heartbeat();
  static const MVRumble& boing();
  static const MVRumble& psst();
  static const MVRumble& wake();
  static const MVRumble& stretch();
  static const MVRumble& flameCalmTap();
  static const MVRumble& flameSeenTick();
  static const MVRumble& stageUp();
  static const MVRumble& needsFix();

  // The end of its last buzz, ms; 0 without buzzes.
  double length() const;
  // The pattern the rumble plays as: a tap for a short steady buzz, else a continuous event
  // (at full intensity under an intensity curve when it ramps). None when the engine would
  // refuse it (a time or strength that is not a number or out of range).
  std::optional<platform::haptics::Pattern> pattern() const;
  friend bool operator==(const MVRumble&, const MVRumble&) = default;
};

class MVRumblePlayer {
 public:
  // `now` reads the seconds of the motion clock.
  MVRumblePlayer(std::shared_ptr<platform::haptics::HapticSystem> system,
                 std::function<double()> now);

  void play(const MVRumble& rumble);
  // Stops the rumble started last if it has not run its length yet; forgets it either way.
  void stop();

  const std::optional<MVRumble>& playing() const { return playing_; }
  bool hasEngine() const { return engine_ != nullptr; }

 private:
  std::shared_ptr<platform::haptics::HapticSystem> system_;
  std::function<double()> now_;
  std::shared_ptr<platform::haptics::Engine> engine_;
  std::shared_ptr<platform::haptics::PatternPlayer> player_;
  std::optional<double> started_;  // seconds on the motion clock
  std::optional<MVRumble> playing_;
};

}  // namespace MarvaneDesign
