// Modifiers tied to a view's identity: explicit ids, appear and disappear callbacks,
// tasks and their tokens, and reactions to a value's change (callbacks, haptics,
// animations).

#include "agent/ui/internal/modifier_impl.hpp"
#include "agent/ui/lifecycle.hpp"

namespace ui {

using internal::BuildScope;
using internal::Graph;

namespace {

// Wraps a single child and adds nothing but a name for the modifier. The hook has already run by
// the time this node is made, so no callback is kept here.
class HookNode final : public ModifierNode {
 public:
  HookNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, const char* kind)
      : ModifierNode(id, std::move(env), std::move(c)), kind_(kind) {}
  const char* kind() const override { return kind_; }

 private:
  // Not owned: the text must outlive the node, which the string literals passed in this file do.
  const char* kind_;
};

// Runs `hook` with this modifier's slot while the tree is built.
View hooked(const View& v, const char* kind,
            std::function<void(const BuildScope&, Graph::Slot&)> hook) {
  return internal::wrap(
      v,
      [kind, hook = std::move(hook)](const BuildScope& s,
                                     std::unique_ptr<Node> child) -> std::unique_ptr<Node> {
        // Runs on every build, not just the first, so each hook has to check the slot itself
        // (fresh, or a changed value) before it queues one-time work.
        hook(s, s.graph().touch(s.id()));
        return std::make_unique<HookNode>(s.id(), s.env(), std::move(child), kind);
      });
}

// Cancels the slot's earlier tokens before storing the new one, so one task at most is live per
// slot. The work waits until after the build, and the token is checked again then because it may
// have been cancelled in between.
void startTask(Graph& graph, Graph::Slot& slot, const std::function<void(TaskToken)>& work) {
  for (auto& t : slot.tasks) t.cancel();
  TaskToken token(graph.timers());
  slot.tasks = {token};
  graph.after([work, token] {
    if (!token.isCancelled()) work(token);
  });
}

// A modifier that runs `hook` with its slot while the tree is built.
ViewModifier hooking(const char* kind, std::function<void(const BuildScope&, Graph::Slot&)> hook) {
  return ViewModifier(
      [kind, hook = std::move(hook)](const View& v) { return hooked(v, kind, hook); });
}

}  // namespace

View View::idErased(std::size_t hash) const {
  const View content = *this;
  return View(std::make_shared<internal::ScopeImpl>(content, [hash](const BuildScope& s) {
    // Mixing in the parent scope's id keeps equal explicit ids under different parents apart; a
    // different hash gives the content a new identity.
    return s.withId(internal::combine(s.id(), hash ^ 0x1D1D1D1DULL));
  }));
}

// Held jointly by all copies of a token, so cancelling the slot's copy is seen by the copy the
// work holds.
struct TaskToken::Shared {
  bool cancelled = false;
  std::vector<std::function<void()>> onCancel;
  std::weak_ptr<internal::ViewTimers> timers;
};

TaskToken::TaskToken() : shared_(std::make_shared<Shared>()) {}
TaskToken::TaskToken(std::weak_ptr<internal::ViewTimers> timers)
    : shared_(std::make_shared<Shared>()) {
  shared_->timers = std::move(timers);
}
bool TaskToken::isCancelled() const { return shared_->cancelled; }
void TaskToken::onCancel(std::function<void()> f) const {
  if (shared_->cancelled) {
    f();
  } else {
    shared_->onCancel.push_back(std::move(f));
  }
}
void TaskToken::cancel() const {
  if (shared_->cancelled) return;
  // The flag is set and the list moved out before any callback runs: a callback that cancels again
  // returns at once, and one that registers another runs it immediately instead of growing the
  // list being walked.
  shared_->cancelled = true;
  auto fs = std::move(shared_->onCancel);
  for (auto& f : fs) f();
}

void TaskToken::sleep(double seconds, std::function<void()> then) const {
  auto timers = shared_->timers.lock();
  // With no host left, or none given, `then` is dropped without being called.
  if (!timers || shared_->cancelled) return;
  std::weak_ptr<Shared> weak = shared_;
  timers->after(seconds, guard(std::move(then)), [weak] {
    auto s = weak.lock();
    return s && !s->cancelled;
  });
}

std::function<void()> TaskToken::guard(std::function<void()> f) const {
  // Cancellation is tested when the result is called, not when it is made; holding the shared
  // state keeps the flag readable after every token is gone.
  return [shared = shared_, f = std::move(f)] {
    if (!shared->cancelled) f();
  };
}

ViewModifier onAppear(std::function<void()> f) {
  return hooking("onAppear", [f = std::move(f)](const BuildScope& s, Graph::Slot& slot) {
    if (slot.fresh) s.graph().after(f);
  });
}

ViewModifier onDisappear(std::function<void()> f) {
  return hooking("onDisappear", [f = std::move(f)](const BuildScope&, Graph::Slot& slot) {
    // Replaced on each build, so the callback kept is the one with the latest captures.
    slot.onDisappear = f;
  });
}

ViewModifier task(std::function<void(TaskToken)> work) {
  return hooking("task", [work = std::move(work)](const BuildScope& s, Graph::Slot& slot) {
    if (slot.fresh) startTask(s.graph(), slot, work);
  });
}

namespace internal {

// `f` casts the raw pointers back to the type `v` was made from, so both must come from the same
// type. The queued call copies both values to keep those pointers valid after the build.
ViewModifier onChangeErased(ErasedValue v, std::function<void(const void*, const void*)> f) {
  return hooking("onChange",
                 [v = std::move(v), f = std::move(f)](const BuildScope& s, Graph::Slot& slot) {
                   ErasedValue old;
                   if (slot.changedTo(v, &old))
                     s.graph().after([f, old, v] { f(old.value.get(), v.value.get()); });
                 });
}

ViewModifier taskErased(ErasedValue id, std::function<void(TaskToken)> work) {
  return hooking(
      "task", [id = std::move(id), work = std::move(work)](const BuildScope& s, Graph::Slot& slot) {
        bool fresh = slot.fresh;
        // changedTo comes first because `||` would otherwise skip it on a fresh slot, leaving the
        // id unrecorded for the next build to compare with.
        if (slot.changedTo(id, nullptr) || fresh) startTask(s.graph(), slot, work);
      });
}

ViewModifier feedbackErased(
    ErasedValue trigger,
    std::function<std::optional<SensoryFeedback>(const void*, const void*)> choose) {
  return hooking("sensoryFeedback", [trigger = std::move(trigger), choose = std::move(choose)](
                                        const BuildScope& s, Graph::Slot& slot) {
    ErasedValue old;
    if (!slot.changedTo(trigger, &old)) return;
    // The choice is made during the build, while both values are at hand; only the playing is put
    // off.
    const std::optional<SensoryFeedback> fb = choose(old.value.get(), trigger.value.get());
    if (!fb) return;
    if (auto* h = s.graph().services().haptics)
      s.graph().after([h, fb = *fb] { h->play(fb.feedback, fb.intensity); });
  });
}

}  // namespace internal

View View::animationErased(std::optional<Animation> a, ErasedValue v) const {
  return hooked(*this, "animation", [a, v = std::move(v)](const BuildScope& s, Graph::Slot& slot) {
    // The value is compared even when there is no animation, so a change made without one is not
    // picked up by a later build that has one.
    if (slot.changedTo(v, nullptr) && a) s.graph().animations().push_back({*a, s.id()});
  });
}

}  // namespace ui
