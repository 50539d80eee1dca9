/*
 * A haptic system that plays nothing and records what it was asked to do. The system, its engines
 * and its players share one Log: engines and players hold an index into its lists and write their
 * calls and state there. Tests switch on failures, trigger the stopped and reset handlers by hand,
 * and read the records back, with felt() turning them into a timeline in milliseconds.
 */
#include "platform/haptics/testing/recording_haptics.hpp"

#include <algorithm>
#include <cmath>

namespace platform::haptics {

// Held by shared pointer, so engines and players keep working after the system is gone. The
// engines and both handler lists are parallel: one index must be valid in all three.
struct RecordingHapticSystem::Log {
  std::function<double()> now;
  bool supportsHaptics = true;
  Failures failures;
  std::vector<EngineRecord> engines;
  std::vector<Engine::StoppedHandler> stoppedHandlers;
  std::vector<Engine::ResetHandler> resetHandlers;
  std::vector<PlayerRecord> players;
  std::vector<std::string> calls;

  // Without a clock the time stays at 0, so only the delays passed to start and stop count.
  double clock() const { return now ? now() : 0; }
};

namespace {

using Log = RecordingHapticSystem::Log;

// Shortens the six decimals of to_string: 0.250000 becomes 0.25 and 2.000000 becomes 2. Stopping
// at the dot keeps the zeros of a whole number such as 10.
std::string number(double v) {
  std::string s = std::to_string(v);
  while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
    const bool dot = s.back() == '.';
    s.pop_back();
    if (dot) break;
  }
  return s;
}

class RecordingPlayer final : public PatternPlayer {
 public:
  RecordingPlayer(std::shared_ptr<Log> log, std::size_t index)
      : log_(std::move(log)), index_(index) {}

  bool start(double atTime) override {
    // The call is logged before the failure check, so failed attempts appear in the list too, but
    // leave the player's record unchanged.
    log_->calls.push_back("player " + std::to_string(index_) + " start " + number(atTime));
    if (log_->failures.startPlayer) return false;
    auto& p = log_->players[index_];
    p.startedAt = log_->clock() + atTime;
    // A restart replaces the earlier run: one start and one stop are kept per player, so felt()
    // shows only the latest run.
    p.stoppedAt.reset();
    return true;
  }
  bool stop(double atTime) override {
    log_->calls.push_back("player " + std::to_string(index_) + " stop " + number(atTime));
    if (log_->failures.stopPlayer) return false;
    auto& p = log_->players[index_];
    // The first stop after a start counts; later ones do not move it. Stopping a player that never
    // started still reports success.
    if (p.startedAt && !p.stoppedAt) p.stoppedAt = log_->clock() + atTime;
    return true;
  }

 private:
  std::shared_ptr<Log> log_;
  std::size_t index_;
};

class RecordingEngine final : public Engine {
 public:
  RecordingEngine(std::shared_ptr<Log> log, std::size_t index)
      : log_(std::move(log)), index_(index) {}

  void setPlaysHapticsOnly(bool only) override { record().playsHapticsOnly = only; }
  void setAutoShutdownEnabled(bool enabled) override { record().autoShutdown = enabled; }
  void setStoppedHandler(StoppedHandler handler) override {
    // Must come before the move, after which the handler's state is no longer known.
    record().hasStoppedHandler = static_cast<bool>(handler);
    log_->stoppedHandlers[index_] = std::move(handler);
  }
  void setResetHandler(ResetHandler handler) override {
    record().hasResetHandler = static_cast<bool>(handler);
    log_->resetHandlers[index_] = std::move(handler);
  }
  bool start() override {
    log_->calls.push_back(name() + " start");
    if (log_->failures.startEngine) return false;
    ++record().starts;
    record().running = true;
    return true;
  }
  void stop(std::function<void(bool)> completion) override {
    log_->calls.push_back(name() + " stop");
    ++record().stops;
    record().running = false;
    // The completion runs inside this call, before stop returns.
    if (completion) completion(true);
  }
  std::shared_ptr<PatternPlayer> makePlayer(const Pattern& pattern) override {
    log_->calls.push_back(name() + " makePlayer");
    if (log_->failures.makePlayer) return nullptr;
    log_->players.push_back({.engine = index_, .pattern = pattern});
    // The new player's index is the place just filled. Players are never removed, so it stays
    // valid.
    return std::make_shared<RecordingPlayer>(log_, log_->players.size() - 1);
  }

 private:
  // Looked up on each use, because adding an engine may move the records in memory.
  RecordingHapticSystem::EngineRecord& record() { return log_->engines[index_]; }
  std::string name() const { return "engine " + std::to_string(index_); }

  std::shared_ptr<Log> log_;
  std::size_t index_;
};

// The intensity curve that starts with an event, if any.
const ParameterCurve* curveAt(const Pattern& pattern, double relativeTime) {
  // Start times are compared with a small tolerance for rounding. Curves without points are passed
  // over, so callers may use the first and last point.
  for (const auto& c : pattern.curves)
    if (std::abs(c.relativeTime - relativeTime) < 1e-9 && !c.points.empty()) return &c;
  return nullptr;
}

}  // namespace

RecordingHapticSystem::RecordingHapticSystem(std::function<double()> now)
    : log_(std::make_shared<Log>()) {
  log_->now = std::move(now);
}

RecordingHapticSystem::~RecordingHapticSystem() = default;

Capabilities RecordingHapticSystem::capabilitiesForHardware() const {
  return {.supportsHaptics = log_->supportsHaptics};
}

std::shared_ptr<Engine> RecordingHapticSystem::makeEngine() {
  log_->calls.push_back("makeEngine");
  if (log_->failures.makeEngine) return nullptr;
  // All three lists grow together, which keeps the new engine's index valid in each.
  log_->engines.push_back({});
  log_->stoppedHandlers.emplace_back();
  log_->resetHandlers.emplace_back();
  return std::make_shared<RecordingEngine>(log_, log_->engines.size() - 1);
}

void RecordingHapticSystem::setSupportsHaptics(bool supports) { log_->supportsHaptics = supports; }
RecordingHapticSystem::Failures& RecordingHapticSystem::failures() { return log_->failures; }
std::vector<RecordingHapticSystem::EngineRecord> RecordingHapticSystem::engines() const {
  return log_->engines;
}
std::vector<RecordingHapticSystem::PlayerRecord> RecordingHapticSystem::players() const {
  return log_->players;
}
std::vector<std::string> RecordingHapticSystem::calls() const { return log_->calls; }

// For example, a player started at 2 s with a 1 s buzz at 0.5 s and stopped at 3 s gives an entry
// at 2500 ms lasting 500 ms instead of 1000.
std::vector<RecordingHapticSystem::Felt> RecordingHapticSystem::felt() const {
  std::vector<Felt> out;
  for (const auto& p : log_->players) {
    if (!p.startedAt) continue;
    const double start = *p.startedAt * 1000;
    // Without a stop the cut is infinite, so nothing is dropped or shortened.
    const double cut = p.stoppedAt ? *p.stoppedAt * 1000 : INFINITY;
    for (const auto& e : p.pattern.events) {
      const double at = start + e.relativeTime * 1000;
      // An event due exactly at the stop is not felt.
      if (at >= cut) continue;
      double ms = e.type == EventType::continuous ? e.duration * 1000 : 0;
      ms = std::min(ms, cut - at);
      double from = e.parameter(EventParameterID::intensity).value_or(0);
      double to = from;
      if (const auto* curve = curveAt(p.pattern, e.relativeTime)) {
        // Only the curve's ends are used: intensity 0.8 under a curve from 0.5 to 1 gives 0.4
        // rising to 0.8. The end value is set before from is scaled, and it stays the curve's last
        // value even when the event is cut short.
        to = from * curve->points.back().value;
        from *= curve->points.front().value;
      }
      out.push_back({.atMs = at,
                     .type = e.type,
                     .ms = ms,
                     .intensity = from,
                     .endIntensity = to,
                     .sharpness = e.parameter(EventParameterID::sharpness).value_or(0)});
    }
  }
  // Entries at the same time keep the order of their players and events.
  std::stable_sort(out.begin(), out.end(),
                   [](const Felt& a, const Felt& b) { return a.atMs < b.atMs; });
  return out;
}

bool RecordingHapticSystem::reportStopped(std::size_t engine, StoppedReason reason) {
  if (engine >= log_->engines.size()) return false;
  // Cleared before the handler runs, so a handler that starts the engine again leaves it marked as
  // running.
  log_->engines[engine].running = false;
  // The handler is called through a copy, so it may replace itself in the log while it runs.
  if (auto h = log_->stoppedHandlers[engine]) h(reason);
  return true;
}

bool RecordingHapticSystem::reportReset(std::size_t engine) {
  if (engine >= log_->engines.size()) return false;
  log_->engines[engine].running = false;
  if (auto h = log_->resetHandlers[engine]) h();
  return true;
}

}  // namespace platform::haptics
