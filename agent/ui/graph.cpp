#include "agent/ui/internal/graph.hpp"

namespace ui::internal {

bool Graph::Slot::changedTo(const ErasedValue& now, ErasedValue* old) {
  bool differs = !fresh && previous.value && !previous.equal(previous.value.get(), now.value.get());
  if (old) *old = previous;
  previous = now;
  return differs;
}

Graph::~Graph() {
  for (auto& [id, slot] : slots_)
    for (auto& t : slot.tasks) t.cancel();
}

Graph::Slot& Graph::touch(Identity id) {
  auto [it, made] = slots_.try_emplace(id);
  Slot& s = it->second;
  if (made) s.fresh = true;
  s.generation = generation_;
  return s;
}

void Graph::beginBuild() {
  ++generation_;
  deadline_.reset();
}

void Graph::endBuild() {
  std::vector<std::function<void()>> gone;
  for (auto it = slots_.begin(); it != slots_.end();) {
    Slot& s = it->second;
    if (s.generation != generation_) {
      for (auto& t : s.tasks) t.cancel();
      if (s.onDisappear) gone.push_back(std::move(s.onDisappear));
      it = slots_.erase(it);
    } else {
      s.fresh = false;
      ++it;
    }
  }
  // Disappear callbacks first, then appear, change and task callbacks in tree order.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& f : gone) f();
  for (auto& f : pending) f();
}

}  // namespace ui::internal
