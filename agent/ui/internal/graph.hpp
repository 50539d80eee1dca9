#pragma once

// The per-identity store behind a view tree: state, subscriptions, lifecycle callbacks
// and the values onChange compares. Only the layer's own files include this.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "agent/ui/internal/view_timers.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/recorders.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/text_measurer.hpp"
#include "agent/ui/transaction.hpp"
#include "agent/ui/view.hpp"

namespace ui::internal {

using Identity = std::uint64_t;

inline Identity combine(Identity a, std::uint64_t b) {
  std::uint64_t x = a ^ (b + 0x9E3779B97F4A7C15ULL + (a << 6) + (a >> 2));
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

struct Services {
  const TextMeasurer* text = nullptr;
  HapticPlayer* haptics = nullptr;
  SoundPlayer* sounds = nullptr;
  Announcer* announcer = nullptr;
  const MotionClock* clock = nullptr;
};

struct AnimationRecord {
  Animation animation;
  Identity id = 0;
};

class Graph {
 public:
  struct Slot {
    std::map<std::string, std::shared_ptr<void>, std::less<>> values;
    std::map<std::string, const void*, std::less<>> keys;  // the key that named each value
    std::map<const void*, Observable::Subscription> subscriptions;
    std::function<void()> onDisappear;
    std::vector<TaskToken> tasks;
    ErasedValue previous;  // what onChange-like modifiers compare against
    std::uint64_t generation = 0;
    bool fresh = true;  // made in the current build
    // Whether `now` differs from what this slot saw last build; remembers `now` either
    // way. A slot made in this build has nothing to differ from.
    bool changedTo(const ErasedValue& now, ErasedValue* old = nullptr);
  };

  Graph(Services services, std::shared_ptr<Invalidator> invalidator)
      : services_(services), invalidator_(std::move(invalidator)) {}
  ~Graph();
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  // The slot of a live identity for this build.
  Slot& touch(Identity id);
  // Starts a build pass; the animations asked for are kept across the passes of one
  // update until clearAnimations.
  void beginBuild();
  void clearAnimations() { animations_.clear(); }
  // Drops identities not seen in this build (their disappear callbacks run, their tasks
  // are cancelled, their state is forgotten) and runs the queued callbacks.
  void endBuild();
  // Work that runs once the tree is built (appear, change and task callbacks).
  void after(std::function<void()> f) { pending_.push_back(std::move(f)); }

  const Services& services() const { return services_; }
  const std::shared_ptr<Invalidator>& invalidator() const { return invalidator_; }
  std::vector<AnimationRecord>& animations() { return animations_; }
  const std::vector<AnimationRecord>& animations() const { return animations_; }
  const std::shared_ptr<Transactions>& transactions() const { return transactions_; }
  // The transaction the update under way builds with, if any (animatable values read it).
  const Transaction* building() const { return building_; }
  void setBuilding(const Transaction* t) { building_ = t; }
  // Asks for a rebuild at `time` on the motion clock (timelines, keyframes); the
  // earliest asked since the last build wins.
  void requestUpdate(double time) {
    if (!deadline_ || time < *deadline_) deadline_ = time;
  }
  std::optional<double> deadline() const { return deadline_; }
  // The build pass under way, counted from 1.
  std::uint64_t generation() const { return generation_; }
  // Work asked for later on the motion clock: sleeping tasks, animation completions.
  const std::shared_ptr<ViewTimers>& timers() const { return timers_; }
  std::size_t liveIdentities() const { return slots_.size(); }

 private:
  Services services_;
  std::shared_ptr<Invalidator> invalidator_;
  std::unordered_map<Identity, Slot> slots_;
  std::uint64_t generation_ = 0;
  std::vector<std::function<void()>> pending_;
  std::vector<AnimationRecord> animations_;
  std::shared_ptr<Transactions> transactions_ = std::make_shared<Transactions>();
  const Transaction* building_ = nullptr;
  std::optional<double> deadline_;
  std::shared_ptr<ViewTimers> timers_ = std::make_shared<ViewTimers>(services_.clock);
};

}  // namespace ui::internal
