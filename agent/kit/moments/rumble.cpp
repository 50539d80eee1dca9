/*
 * Builds haptic scores in milliseconds and plays them. The fixed scores are written as short lists
 * with levels out of 255, score and needsFix compute theirs, and pattern converts the buzzes to
 * the seconds, events and curves the engine takes. The player keeps one engine across plays and
 * remembers the last rumble with its start time, so that stop can tell whether it is still
 * running.
 */
#include "agent/kit/moments/rumble.hpp"

#include <algorithm>

#include "agent/kit/moments/shiver.hpp"

namespace MarvaneDesign {

namespace {

using platform::haptics::Event;
using platform::haptics::ParameterCurve;
using platform::haptics::Pattern;

// Buzzes written as {at, ms, level} or {at, ms, from level, to level}, levels out of 255.
struct Written {
  // The -1 marks a steady buzz, which leaves 0 free as a level to ramp down to.
  double at, ms, from, to = -1;
};

MVRumble written(std::initializer_list<Written> list) {
  MVRumble r;
  for (const auto& w : list)
    r.buzzes.push_back({w.at, w.ms, w.from / 255, (w.to < 0 ? w.from : w.to) / 255});
  return r;
}

}  // namespace

std::optional<MVRumble> MVRumble::score(const std::vector<std::pair<double, double>>& pairs) {
  MVRumble r;
  double cursor = 0;
  for (const auto& [ms, amp] : pairs) {
    // A length below 1, or not a number, counts as 1 ms, so the cursor moves on with every pair.
    // The pairs (100, 0) and (50, 255) give one full buzz at 100 ms.
    const double length = ms > 1 ? ms : 1;
    if (amp > 0) {
      const double strength = amp > 255 ? 1.0 : amp / 255;
      r.buzzes.push_back({cursor, length, strength, strength});
    }
    cursor += length;
  }
  if (r.buzzes.empty()) return std::nullopt;
  return r;
}

MVRumble MVRumble::needsFix(const std::vector<double>& swings, double plea) {
  MVRumble r;
  double cursor = 0;
  for (std::size_t i = 0; i < swings.size(); ++i) {
    const double t = swings[i];
    // A beat that falls inside the buzz before it is skipped, but still counts in i, so the next
    // one is weaker. Levels run 140, 132 and so on to 92 at i = 6, then hold at 90.
    if (cursor <= t) {
      const double level = 8.0 * static_cast<double>(i) < 50 ? (140 - 8.0 * i) / 255 : 90.0 / 255;
      r.buzzes.push_back({t, 26, level, level});
      cursor = t + 26;
    }
  }
  // The plea waits for the last swing's buzz to end, even when it was asked for earlier.
  const double a = swings.empty() ? std::max(plea, 0.0) : std::max(plea, cursor);
  for (const auto& [offset, ms, level] :
       {std::tuple{0.0, 55.0, 175.0}, std::tuple{135.0, 75.0, 230.0},
        std::tuple{380.0, 55.0, 160.0}, std::tuple{515.0, 75.0, 215.0}})
    r.buzzes.push_back({a + offset, ms, level / 255, level / 255});
  return r;
}

const MVRumble& MVRumble::heartbeat() {
  static const MVRumble r = written({{0, 45, 190}, {135, 35, 130}, {430, 45, 190}, {565, 35, 130}});
  return r;
}
const MVRumble& MVRumble::boing() {
  static const MVRumble r = written({{0, 70, 200, 60}, {140, 24, 110}, {254, 18, 70}});
  return r;
}
const MVRumble& MVRumble::psst() {
  static const MVRumble r = written({{0, 20, 95}, {130, 20, 95}});
  return r;
}
const MVRumble& MVRumble::wake() {
  static const MVRumble r = written({{0, 28, 105}});
  return r;
}
const MVRumble& MVRumble::stretch() {
  static const MVRumble r = written({{0, 420, 20, 120}, {480, 22, 90}});
  return r;
}
const MVRumble& MVRumble::flameCalmTap() {
  static const MVRumble r = written({{50, 50, 200}});
  return r;
}
const MVRumble& MVRumble::flameSeenTick() {
  static const MVRumble r = written({{200, 18, 85}});
  return r;
}
const MVRumble& MVRumble::stageUp() {
  static const MVRumble r = written({{60, 24, 110},
                                     {360, 20, 125},
                                     {650, 480, 20, 230},
                                     {1150, 90, 255},
                                     {1240, 50, 110},
                                     {1300, 16, 160},
                                     {1350, 16, 138},
                                     {1400, 16, 116},
                                     {1450, 16, 94},
                                     {1500, 16, 72},
                                     {1560, 55, 210},
                                     {1700, 70, 210},
                                     {1850, 160, 255},
                                     {2300, 26, 140}});
  return r;
}
const MVRumble& MVRumble::needsFix() {
  // Takes the shiver's own times, so the short buzzes start on its swings.
  static const MVRumble r = needsFix(MVShiver::swings(), MVShiver::settle);
  return r;
}

double MVRumble::length() const {
  double end = 0;
  // The buzz that ends last need not be the last in the list.
  for (const auto& b : buzzes) end = std::max(end, b.at + b.ms);
  return end;
}

std::optional<Pattern> MVRumble::pattern() const {
  std::vector<Event> events;
  std::vector<ParameterCurve> curves;
  for (const auto& b : buzzes) {
    const double at = b.at / 1000;
    const bool steady = b.from == b.to;
    // A 28 ms steady buzz becomes a tap and a 45 ms one a continuous event; a ramp is continuous
    // however short, since its curve needs a span to act on.
    if (b.ms <= 30 && steady) {
      events.push_back(Event::transient(static_cast<float>(b.from), 0.5F, at));
    } else {
      events.push_back(
          Event::continuous(steady ? static_cast<float>(b.from) : 1.0F, 0.5F, at, b.ms / 1000));
    }
  }
  for (const auto& b : buzzes)
    if (b.from != b.to)
      curves.push_back(
          {.points = {{0, static_cast<float>(b.from)}, {b.ms / 1000, static_cast<float>(b.to)}},
           .relativeTime = b.at / 1000});
  return Pattern::make(std::move(events), std::move(curves));
}

MVRumblePlayer::MVRumblePlayer(std::shared_ptr<platform::haptics::HapticSystem> system,
                               std::function<double()> now)
    : system_(std::move(system)), now_(std::move(now)) {}

// The members change only once the new player has started, so a failure on the way leaves the
// earlier rumble playing and still known to stop.
void MVRumblePlayer::play(const MVRumble& rumble) {
  if (!system_ || !system_->capabilitiesForHardware().supportsHaptics) return;
  auto engine = engine_ ? engine_ : system_->makeEngine();
  if (!engine) return;
  engine->setAutoShutdownEnabled(true);
  if (!engine->start()) return;  // a new engine is dropped; a stored one stays
  const auto pattern = rumble.pattern();
  if (!pattern) return;
  auto player = engine->makePlayer(*pattern);
  if (!player || !player->start(0)) return;
  // The rumble before it stops here rather than running on under the new one.
  if (player_) player_->stop(0);
  engine_ = std::move(engine);
  player_ = std::move(player);
  started_ = now_ ? now_() : 0;
  playing_ = rumble;
}

void MVRumblePlayer::stop() {
  if (started_ && playing_ && player_) {
    const double elapsed = ((now_ ? now_() : 0) - *started_) * 1000;
    // The heartbeat is 600 ms long: 300 ms in, its player is stopped; at 700 ms it is only
    // forgotten. The engine stays for the next play.
    if (playing_->length() > elapsed) player_->stop(0);
  }
  player_.reset();
  playing_.reset();
  started_.reset();
}

}  // namespace MarvaneDesign
