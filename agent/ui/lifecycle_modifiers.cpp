// Modifiers tied to a view's identity: explicit ids, appear and disappear callbacks,
// tasks, and reactions to a value's change (callbacks, haptics, animations).

#include "agent/ui/internal/modifier_impl.hpp"

namespace ui {

using internal::BuildScope;
using internal::Graph;

namespace {

class HookNode final : public ModifierNode {
 public:
  HookNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, const char* kind)
      : ModifierNode(id, std::move(env), std::move(c)), kind_(kind) {}
  const char* kind() const override { return kind_; }

 private:
  const char* kind_;
};

// Runs `hook` with this modifier's slot while the tree is built.
View hooked(const View& v, const char* kind,
            std::function<void(const BuildScope&, Graph::Slot&)> hook) {
  return internal::wrap(
      v,
      [kind, hook = std::move(hook)](const BuildScope& s,
                                     std::unique_ptr<Node> child) -> std::unique_ptr<Node> {
        hook(s, s.graph().touch(s.id()));
        return std::make_unique<HookNode>(s.id(), s.env(), std::move(child), kind);
      });
}

void startTask(Graph& graph, Graph::Slot& slot, const std::function<void(TaskToken)>& work) {
  for (auto& t : slot.tasks) t.cancel();
  TaskToken token;
  slot.tasks = {token};
  graph.after([work, token] {
    if (!token.isCancelled()) work(token);
  });
}

}  // namespace

View View::idErased(std::size_t hash) const {
  const View content = *this;
  return View(std::make_shared<internal::ScopeImpl>(content, [hash](const BuildScope& s) {
    return s.withId(internal::combine(s.id(), hash ^ 0x1D1D1D1DULL));
  }));
}

View View::onAppear(std::function<void()> f) const {
  return hooked(*this, "onAppear", [f = std::move(f)](const BuildScope& s, Graph::Slot& slot) {
    if (slot.fresh) s.graph().after(f);
  });
}

View View::onDisappear(std::function<void()> f) const {
  return hooked(*this, "onDisappear",
                [f = std::move(f)](const BuildScope&, Graph::Slot& slot) { slot.onDisappear = f; });
}

View View::onChangeErased(ErasedValue v, std::function<void(const void*, const void*)> f) const {
  return hooked(*this, "onChange",
                [v = std::move(v), f = std::move(f)](const BuildScope& s, Graph::Slot& slot) {
                  ErasedValue old;
                  if (slot.changedTo(v, &old))
                    s.graph().after([f, old, v] { f(old.value.get(), v.value.get()); });
                });
}

View View::task(std::function<void(TaskToken)> work) const {
  return hooked(*this, "task", [work = std::move(work)](const BuildScope& s, Graph::Slot& slot) {
    if (slot.fresh) startTask(s.graph(), slot, work);
  });
}

View View::taskErased(ErasedValue id, std::function<void(TaskToken)> work) const {
  return hooked(
      *this, "task",
      [id = std::move(id), work = std::move(work)](const BuildScope& s, Graph::Slot& slot) {
        bool fresh = slot.fresh;
        if (slot.changedTo(id, nullptr) || fresh) startTask(s.graph(), slot, work);
      });
}

View View::feedbackErased(HapticFeedback fb, ErasedValue trigger,
                          std::function<bool(const void*, const void*)> c) const {
  return hooked(
      *this, "sensoryFeedback",
      [fb, trigger = std::move(trigger), c = std::move(c)](const BuildScope& s, Graph::Slot& slot) {
        ErasedValue old;
        if (!slot.changedTo(trigger, &old)) return;
        if (c && !c(old.value.get(), trigger.value.get())) return;
        if (auto* h = s.graph().services().haptics) s.graph().after([h, fb] { h->play(fb); });
      });
}

View View::animationErased(std::optional<Animation> a, ErasedValue v) const {
  return hooked(*this, "animation", [a, v = std::move(v)](const BuildScope& s, Graph::Slot& slot) {
    if (slot.changedTo(v, nullptr) && a) s.graph().animations().push_back({*a, s.id()});
  });
}

}  // namespace ui
