// Views that structure the tree without drawing: empty, custom, grouped and ForEach.

#include <stdexcept>
#include <string>

#include "agent/ui/internal/node.hpp"

namespace ui {

using internal::BuildScope;
using internal::ViewImpl;

namespace {

// Takes no room whatever is proposed. It is needed where an empty view is built by itself and the
// caller has to be given a node.
class EmptyNode final : public Node {
 public:
  using Node::Node;
  Size sizeThatFits(ProposedSize) override { return {}; }
  const char* kind() const override { return "empty"; }
};

class EmptyImpl final : public ViewImpl {
 public:
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    return std::make_unique<EmptyNode>(s.id(), s.env());
  }
  // Inside a container an empty view is no child at all (no spacing around it).
  void buildInto(const BuildScope&, std::vector<std::unique_ptr<Node>>&) const override {}
};

// A view made by a function. The function runs anew on every build, so what must last between
// builds is kept in the graph under the view's identity, through the Context, and not here.
class CustomImpl final : public ViewImpl {
 public:
  CustomImpl(std::size_t typeHash, std::function<View(Context&)> body)
      : typeHash_(typeHash), body_(std::move(body)) {}
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    View body = makeBody(s);
    return internal::buildChild(body, s, 0);
  }
  // Passes the container on to the body's own buildInto(), so a body that is a group adds its
  // children one by one and an empty body adds none. Going through build() would make a single
  // child of either.
  void buildInto(const BuildScope& s, std::vector<std::unique_ptr<Node>>& out) const override {
    View body = makeBody(s);
    body.impl().buildInto(
        s.withId(internal::combine(internal::combine(s.id(), 0), body.impl().typeTag())), out);
  }
  // Mixed into the identity by the containers below, so that two custom views of different types
  // at the same place do not take over each other's state.
  std::uint64_t typeTag() const override { return typeHash_; }

 private:
  // The Context lives only for the call. A body that needs something later, in a callback for
  // instance, has to take that out, such as the shared invalidator, and not the Context.
  View makeBody(const BuildScope& s) const {
    BuildScope scope = s;
    Context ctx(scope);
    return body_(ctx);
  }
  std::size_t typeHash_;
  std::function<View(Context&)> body_;
};

// A group as a single view (outside any container) lays its children out on top of
// each other, as a stack without alignment would.
class GroupNode final : public Node {
 public:
  using Node::Node;
  // Widest and tallest are taken separately: children of 30 by 10 and 20 by 40 make a group of 30
  // by 40. Without children the size is zero.
  Size sizeThatFits(ProposedSize p) override {
    Size s;
    for (auto& c : children_) {
      Size cs = c->measure(p);
      s = {std::max(s.width, cs.width), std::max(s.height, cs.height)};
    }
    return s;
  }
  // Children are measured again because the final frame may differ from the size proposed before.
  // Each is then centred: a child 30 wide in a frame from 0 to 100 starts at 50 - 15 = 35.
  void place(const Rect& f) override {
    frame_ = f;
    for (auto& c : children_) {
      Size cs = c->measure(ProposedSize::exactly(f.size()));
      c->place({f.midX() - cs.width / 2, f.midY() - cs.height / 2, cs.width, cs.height});
    }
  }
  const char* kind() const override { return "group"; }
};

class GroupImpl final : public ViewImpl {
 public:
  explicit GroupImpl(std::vector<std::pair<std::size_t, View>> children, bool keyed)
      : children_(std::move(children)), keyed_(keyed) {}
  // Goes through buildInto() so that nested groups are flattened and empty views dropped here just
  // as in a container.
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    auto node = std::make_unique<GroupNode>(s.id(), s.env());
    std::vector<std::unique_ptr<Node>> kids;
    buildInto(s, kids);
    for (auto& k : kids) node->adopt(std::move(k));
    return node;
  }
  void buildInto(const BuildScope& s, std::vector<std::unique_ptr<Node>>& out) const override {
    for (std::size_t i = 0; i < children_.size(); ++i) {
      const auto& [key, view] = children_[i];
      // A keyed child keeps its identity, and so its state, when it moves in the list; an unkeyed
      // one is known by its position. Keys must differ within a group, since two children of equal
      // key and type would get the same identity.
      internal::Identity at = internal::combine(s.id(), keyed_ ? key : i);
      view.impl().buildInto(s.withId(internal::combine(at, view.impl().typeTag())), out);
    }
  }

 private:
  std::vector<std::pair<std::size_t, View>> children_;
  bool keyed_;
};

}  // namespace

View::View() : impl_(std::make_shared<EmptyImpl>()) {}

View EmptyView() { return View(); }

View Group(std::vector<View> children) {
  std::vector<std::pair<std::size_t, View>> kids;
  // The key of 0 is a filler: an unkeyed group never reads it.
  for (auto& c : children) kids.emplace_back(0, std::move(c));
  return View(std::make_shared<GroupImpl>(std::move(kids), false));
}

View ForEachErased(std::vector<std::pair<std::size_t, View>> items) {
  return View(std::make_shared<GroupImpl>(std::move(items), true));
}

namespace internal {
View makeCustom(std::size_t typeHash, std::function<View(Context&)> body) {
  return View(std::make_shared<CustomImpl>(typeHash, std::move(body)));
}
}  // namespace internal

// Context.

const EnvironmentValues& Context::environment() const { return *scope_.env(); }

// Gives the place where the caller keeps its state, a null pointer until the caller fills it. The
// first key to use a name claims it by address, so a key must stay at one address from build to
// build, and a second key of the same name throws.
std::shared_ptr<void>& Context::stateSlot(std::string_view name, const void* key) {
  auto& slot = scope_.graph().touch(scope_.id());
  std::string entry(name);
  entry += '\x1f';  // apart from the names the layer's own views keep
  auto [claim, made] = slot.keys.try_emplace(entry, key);
  if (claim->second != key)
    throw std::logic_error("two state keys of one view are both named \"" + std::string(name) +
                           "\"");
  return slot.values[entry];
}

std::shared_ptr<Invalidator> Context::invalidator() const { return scope_.graph().invalidator(); }

void Context::observe(Observable& model) {
  auto& slot = scope_.graph().touch(scope_.id());
  auto& sub = slot.subscriptions[&model];
  // A model already observed by this view is not subscribed to again on later builds. The callback
  // holds the invalidator and not the Context, which is gone by the time the model changes.
  if (!sub) sub = model.subscribe([inv = invalidator()] { inv->invalidate(); });
}

void Context::announce(const std::string& text, AnnouncementPriority priority) {
  if (auto* a = scope_.graph().services().announcer) a->announce(text, priority);
}

const MotionClock* Context::clock() const { return scope_.graph().services().clock; }
std::shared_ptr<Transactions> Context::transactions() const {
  return scope_.graph().transactions();
}
HapticPlayer* Context::haptics() const { return scope_.graph().services().haptics; }
SoundPlayer* Context::sounds() const { return scope_.graph().services().sounds; }

}  // namespace ui
