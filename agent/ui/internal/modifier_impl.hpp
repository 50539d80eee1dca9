#pragma once

// Building blocks for modifiers: a modifier either wraps its content's node in a node of
// its own, or changes the scope (the environment) its content is built in.

#include <functional>

#include "agent/ui/internal/node.hpp"

namespace ui::internal {

using Wrap = std::function<std::unique_ptr<Node>(const BuildScope&, std::unique_ptr<Node>)>;

class WrapImpl final : public ViewImpl {
 public:
  WrapImpl(View content, Wrap wrap) : content_(std::move(content)), wrap_(std::move(wrap)) {}
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    return wrap_(s, buildChild(content_, s, 0));
  }

 private:
  View content_;
  Wrap wrap_;
};

class ScopeImpl final : public ViewImpl {
 public:
  ScopeImpl(View content, std::function<BuildScope(const BuildScope&)> change)
      : content_(std::move(content)), change_(std::move(change)) {}
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    return content_.impl().build(rescope(s));
  }
  void buildInto(const BuildScope& s, std::vector<std::unique_ptr<Node>>& out) const override {
    content_.impl().buildInto(rescope(s), out);
  }
  std::uint64_t typeTag() const override { return content_.impl().typeTag(); }

 private:
  BuildScope rescope(const BuildScope& s) const { return change_(s); }
  View content_;
  std::function<BuildScope(const BuildScope&)> change_;
};

inline View wrap(const View& content, Wrap w) {
  return View(std::make_shared<WrapImpl>(content, std::move(w)));
}

template <class N, class... Args>
View wrapWith(const View& content, Args... args) {
  return wrap(content,
              [=](const BuildScope& s, std::unique_ptr<Node> child) -> std::unique_ptr<Node> {
                return std::make_unique<N>(s.id(), s.env(), std::move(child), args...);
              });
}

// A modifier that wraps its content in a node N made with `args`.
template <class N, class... Args>
ViewModifier wrappingWith(Args... args) {
  return ViewModifier([=](const View& content) { return wrapWith<N>(content, args...); });
}

// What a modifier keeps under its view's identity across builds, made the first time; `name`
// starts with a byte no state name has.
template <class T>
std::shared_ptr<T> slotMemory(const BuildScope& s, std::string_view name) {
  auto& values = s.graph().touch(s.id()).values;
  auto it = values.find(name);
  if (it == values.end()) it = values.emplace(std::string(name), std::make_shared<T>()).first;
  return std::static_pointer_cast<T>(it->second);
}

// Where `child` of size `cs` goes inside a box of size `outer` for an alignment.
inline Point alignedOrigin(const ViewDimensions& outer, Node& child, Size cs, Alignment a) {
  ViewDimensions cd = child.dimensions(cs);
  return {outer[a.horizontal] - cd[a.horizontal], outer[a.vertical] - cd[a.vertical]};
}

}  // namespace ui::internal
