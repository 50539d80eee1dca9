#pragma once

// The haptic engine: what the machine can feel, an engine that is started and stopped (and
// may shut itself down when idle), patterns of transient taps and continuous buzzes with their
// intensity and sharpness, intensity curves laid over them, and players that start and stop a
// pattern. The kit's rumble and score players drive it.
//
//   auto& haptics = *system;                                  // a HapticSystem
//   if (!haptics.capabilitiesForHardware().supportsHaptics) return;
//   auto engine = haptics.makeEngine();                       // null: no engine
//   if (!engine || !engine->start()) return;
//   auto pattern = Pattern::make({Event::transient(0.8, 0.5, 0)}, {});
//   auto player = pattern ? engine->makePlayer(*pattern) : nullptr;
//   if (player) player->start(0);
//
// Times are seconds relative to the pattern's start. Every call reports failure by its
// result and never throws. Engines, players and handlers are used on one thread (the
// interface thread) except the stopped and reset handlers, which an engine may call on a
// thread of its own: they must only post their work back.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::haptics {

struct Capabilities {
  bool supportsHaptics = false;
};

enum class EventType { transient, continuous };
enum class EventParameterID { intensity, sharpness };

struct EventParameter {
  EventParameterID id = EventParameterID::intensity;
  float value = 0;  // 0 to 1
  friend bool operator==(const EventParameter&, const EventParameter&) = default;
};

// One tap (transient) or buzz (continuous, for `duration` seconds) at `relativeTime`.
struct Event {
  EventType type = EventType::transient;
  std::vector<EventParameter> parameters{};
  double relativeTime = 0;
  double duration = 0;  // continuous only

  static Event transient(float intensity, float sharpness, double relativeTime);
  static Event continuous(float intensity, float sharpness, double relativeTime, double duration);
  // The parameter's value, or none when the event does not carry it.
  std::optional<float> parameter(EventParameterID id) const;
  friend bool operator==(const Event&, const Event&) = default;
};

// A curve that scales the intensity of the events under it: through its points, whose times
// count from the curve's own `relativeTime`.
enum class DynamicParameterID { hapticIntensityControl };
struct CurvePoint {
  double relativeTime = 0;
  float value = 0;
  friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};
struct ParameterCurve {
  DynamicParameterID id = DynamicParameterID::hapticIntensityControl;
  std::vector<CurvePoint> points{};
  double relativeTime = 0;
  friend bool operator==(const ParameterCurve&, const ParameterCurve&) = default;
};

struct Pattern {
  std::vector<Event> events;
  std::vector<ParameterCurve> curves;

  // A pattern, or none when a time or duration is negative or not finite, or a value is not
  // finite or lies outside 0 to 1 (an engine would refuse it).
  static std::optional<Pattern> make(std::vector<Event> events,
                                     std::vector<ParameterCurve> curves = {});
  friend bool operator==(const Pattern&, const Pattern&) = default;
};

class PatternPlayer {
 public:
  virtual ~PatternPlayer() = default;
  // Starts or stops the pattern `atTime` seconds from now (0: at once); false on failure.
  virtual bool start(double atTime) = 0;
  virtual bool stop(double atTime) = 0;
};

enum class StoppedReason { audioSessionInterrupt, applicationSuspended, idleTimeout, systemError };

class Engine {
 public:
  using StoppedHandler = std::function<void(StoppedReason)>;
  using ResetHandler = std::function<void()>;
  virtual ~Engine() = default;

  virtual void setPlaysHapticsOnly(bool only) = 0;
  // When on, the engine stops itself once no player has played for a while; it is started
  // again by start().
  virtual void setAutoShutdownEnabled(bool enabled) = 0;
  virtual void setStoppedHandler(StoppedHandler handler) = 0;
  virtual void setResetHandler(ResetHandler handler) = 0;
  virtual bool start() = 0;
  // Stops the engine; `completion` (when given) learns whether it stopped cleanly.
  virtual void stop(std::function<void(bool)> completion) = 0;
  // A player of the pattern, or null when the engine cannot make one.
  virtual std::shared_ptr<PatternPlayer> makePlayer(const Pattern& pattern) = 0;
};

// What the machine offers: its capabilities and its engines.
class HapticSystem {
 public:
  virtual ~HapticSystem() = default;
  virtual Capabilities capabilitiesForHardware() const = 0;
  // A new engine, or null when none can be made.
  virtual std::shared_ptr<Engine> makeEngine() = 0;
};

}  // namespace platform::haptics
