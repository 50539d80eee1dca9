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

#include "agent/ui/recorders.hpp"
#include "agent/ui/view.hpp"

namespace ui {

// Handed to a task: tells it when its view has gone (or its id changed).
class TaskToken {
 public:
  TaskToken();
  bool isCancelled() const;
  // Runs `f` on cancellation (at once if already cancelled).
  void onCancel(std::function<void()> f) const;
  void cancel() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

namespace internal {
ViewModifier onChangeErased(ErasedValue v, std::function<void(const void*, const void*)> f);
ViewModifier taskErased(ErasedValue id, std::function<void(TaskToken)> work);
ViewModifier feedbackErased(HapticFeedback f, ErasedValue trigger,
                            std::function<bool(const void*, const void*)> c);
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

// Plays `feedback` when `trigger` changes and, when given, condition(old, now) holds.
template <class V>
ViewModifier sensoryFeedback(HapticFeedback feedback, const V& trigger) {
  return internal::feedbackErased(feedback, ErasedValue::of(trigger), {});
}
template <class V, class C>
ViewModifier sensoryFeedback(HapticFeedback feedback, const V& trigger, C condition) {
  std::function<bool(const V&, const V&)> cond(std::move(condition));
  return internal::feedbackErased(
      feedback, ErasedValue::of(trigger), [cond](const void* o, const void* n) {
        return cond(*static_cast<const V*>(o), *static_cast<const V*>(n));
      });
}

}  // namespace ui
