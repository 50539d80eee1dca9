#pragma once

// Hooks on a view's life: code that runs when it appears or disappears, work that lasts
// while it is shown, and reactions to a value's change (callbacks, haptics). They take
// part in neither layout nor drawing. Callbacks run after the tree is built, in tree
// order.
//
//   content.modifier(ui::task([model](ui::TaskToken token) { model->load(token); }))
//       .modifier(ui::onChange(count, [](int old, int now) { ... }))
//       .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, picked))

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "agent/ui/recorders.hpp"
#include "agent/ui/view.hpp"

namespace ui {

namespace internal {
class ViewTimers;
}

// Handed to a task: tells it when its view has gone (or its id changed), and lets it wait.
// A cancelled task does nothing more: its sleeps never wake and what it guards never runs,
// so it writes no state and plays no feedback after its view has gone.
//
//   ui::task([finished](ui::TaskToken t) { t.sleep(4.5, [finished] { finished.set(true); }); })
class TaskToken {
 public:
  // A token of no view: its sleeps never wake.
  TaskToken();
  // A token whose sleeps wake through `timers` (a view host's).
  explicit TaskToken(std::weak_ptr<internal::ViewTimers> timers);
  bool isCancelled() const;
  // Runs `f` on cancellation (at once if already cancelled).
  void onCancel(std::function<void()> f) const;
  void cancel() const;
  // Runs `then` on the interface thread once `seconds` have passed on the motion clock (the
  // continuous clock: a change of the wall clock neither cuts it short nor stretches it),
  // unless the task is cancelled first.
  void sleep(double seconds, std::function<void()> then) const;
  // `f` made to do nothing once the task is cancelled, for work that comes back later (a
  // service's answer posted to the interface thread, where it is to run).
  std::function<void()> guard(std::function<void()> f) const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

namespace internal {
ViewModifier onChangeErased(ErasedValue v, std::function<void(const void*, const void*)> f);
ViewModifier taskErased(ErasedValue id, std::function<void(TaskToken)> work);
// `choose(old, now)` gives the feedback a change plays, or none.
ViewModifier feedbackErased(
    ErasedValue trigger,
    std::function<std::optional<SensoryFeedback>(const void*, const void*)> choose);
}  // namespace internal

ViewModifier onAppear(std::function<void()> f);
ViewModifier onDisappear(std::function<void()> f);

// Runs f(old, now) after a rebuild in which `value` differs from the last build's.
template <class V, class F>
ViewModifier onChange(const V& value, F f) {
  std::function<void(const V&, const V&)> fn(std::move(f));
  return internal::onChangeErased(ErasedValue::of(value), [fn](const void* o, const void* n) {
    fn(*static_cast<const V*>(o), *static_cast<const V*>(n));
  });
}

// Runs `work` when the view appears; the token is cancelled when it disappears.
ViewModifier task(std::function<void(TaskToken)> work);
// The same, restarted (the old one cancelled) whenever `id` changes.
template <class Id>
ViewModifier task(const Id& id, std::function<void(TaskToken)> work) {
  return internal::taskErased(ErasedValue::of(id), std::move(work));
}

// Plays `feedback` (with its intensity) when `trigger` changes and, when given,
// condition(old, now) holds.
template <class V>
ViewModifier sensoryFeedback(SensoryFeedback feedback, const V& trigger) {
  return internal::feedbackErased(ErasedValue::of(trigger),
                                  [feedback](const void*, const void*) { return feedback; });
}
template <class V, class C>
ViewModifier sensoryFeedback(SensoryFeedback feedback, const V& trigger, C condition) {
  std::function<bool(const V&, const V&)> cond(std::move(condition));
  return internal::feedbackErased(
      ErasedValue::of(trigger),
      [feedback, cond](const void* o, const void* n) -> std::optional<SensoryFeedback> {
        if (!cond(*static_cast<const V*>(o), *static_cast<const V*>(n))) return std::nullopt;
        return feedback;
      });
}
// Plays what choose(old, now) gives when `trigger` changes (nothing for none): a
// feedback that depends on the change, such as a stronger tap for each step done.
template <class V, class F>
requires std::is_invocable_r_v < std::optional<SensoryFeedback>, F,
const V&, const V& > ViewModifier sensoryFeedback(const V& trigger, F choose) {
  std::function<std::optional<SensoryFeedback>(const V&, const V&)> fn(std::move(choose));
  return internal::feedbackErased(ErasedValue::of(trigger), [fn](const void* o, const void* n) {
    return fn(*static_cast<const V*>(o), *static_cast<const V*>(n));
  });
}

}  // namespace ui
