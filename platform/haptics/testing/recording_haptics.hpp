#pragma once

// A haptic system for tests: it claims haptic hardware (or not, as the test says), makes
// engines and players that record every call, fails where the test asks, fires an engine's
// stopped and reset handlers on demand, and tells what a person would have felt: each event
// of each started player at its millisecond on the test's clock, cut where the player was
// stopped.
//
//   double seconds = 0;
//   RecordingHapticSystem haptics([&] { return seconds; });
//   ... a player plays a pattern at seconds = 0.5, stopped at 0.6 ...
//   haptics.felt();  // {{.atMs = 500, ...}, {.atMs = 560, ...}}; what came after 600 is cut

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/haptics/haptics.hpp"

namespace platform::haptics {

class RecordingHapticSystem final : public HapticSystem {
 public:
  // `now` gives the seconds of the clock the players are driven by; without it, 0.
  explicit RecordingHapticSystem(std::function<double()> now = {});
  ~RecordingHapticSystem() override;

  struct Failures {
    bool makeEngine = false;
    bool startEngine = false;
    bool makePlayer = false;
    bool startPlayer = false;
    bool stopPlayer = false;
  };

  struct EngineRecord {
    bool playsHapticsOnly = false;
    bool autoShutdown = true;
    bool hasStoppedHandler = false;
    bool hasResetHandler = false;
    int starts = 0;  // successful starts
    int stops = 0;
    bool running = false;
  };
  struct PlayerRecord {
    std::size_t engine = 0;
    Pattern pattern;
    std::optional<double> startedAt{};  // seconds on the clock, when started
    std::optional<double> stoppedAt{};
  };
  // One event as felt: where it lands on the clock, how long, how strong (at its start and
  // its end, after the intensity curve that starts with it, if any).
  struct Felt {
    double atMs = 0;
    EventType type = EventType::transient;
    double ms = 0;
    double intensity = 0;
    double endIntensity = 0;
    double sharpness = 0;
    friend bool operator==(const Felt&, const Felt&) = default;
  };

  Capabilities capabilitiesForHardware() const override;
  std::shared_ptr<Engine> makeEngine() override;

  void setSupportsHaptics(bool supports);
  Failures& failures();

  std::vector<EngineRecord> engines() const;
  std::vector<PlayerRecord> players() const;
  // Every call made, in order: "makeEngine", "engine 0 start", "engine 0 makePlayer",
  // "player 1 start 0", "player 0 stop 0", "engine 0 stop", ...
  std::vector<std::string> calls() const;
  std::vector<Felt> felt() const;

  // The engine reports that it stopped, or that it was reset: it no longer runs and its
  // handler (if any) is called. False when there is no such engine.
  bool reportStopped(std::size_t engine, StoppedReason reason = StoppedReason::idleTimeout);
  bool reportReset(std::size_t engine);

  struct Log;

 private:
  std::shared_ptr<Log> log_;
};

}  // namespace platform::haptics
