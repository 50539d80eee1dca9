// Preferences: values published by views, gathered after layout by the views around them.

#include "agent/ui/preferences.hpp"

#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/internal/modifier_impl.hpp"

namespace ui {

using internal::BuildScope;
using internal::Graph;
using internal::PreferenceKeyOps;

namespace {

// gatherInto compares this text with a node's kind and then casts to PreferenceNode, so no other
// node class may return the same text.
constexpr std::string_view kPreferenceKind = "preference";

// Makes its value when it is placed and holds it for gatherInto to read, so a reader has to place
// its content before gathering.
class PreferenceNode final : public ModifierNode {
 public:
  using Make = std::function<std::shared_ptr<const void>(const Rect&)>;
  PreferenceNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c,
                 const PreferenceKeyOps* key, std::shared_ptr<const Make> make)
      : ModifierNode(id, std::move(env), std::move(c)), key_(key), make_(std::move(make)) {}
  void place(const Rect& f) override {
    ModifierNode::place(f);
    // Made again at each placement, so a value built from an anchor follows the view when it
    // moves.
    value_ = (*make_)(frameInSpace(*this, {}));
  }
  const char* kind() const override { return kPreferenceKind.data(); }
  const PreferenceKeyOps* key() const { return key_; }
  const void* value() const { return value_.get(); }

 private:
  const PreferenceKeyOps* key_;
  std::shared_ptr<const Make> make_;
  // Null until the first placement; gatherInto then adds nothing for this node.
  std::shared_ptr<const void> value_;
};

// Walks depth first in the order of children. A publisher of the same key ends the descent, even
// with no value yet, while a publisher of another key is walked through like any other node.
void gatherInto(const Node& n, const PreferenceKeyOps* key, void* value) {
  if (n.kind() == kPreferenceKind) {
    const auto& p = static_cast<const PreferenceNode&>(n);
    if (p.key() == key) {
      if (p.value()) key->reduce(value, p.value());
      return;
    }
  }
  for (const auto& c : n.children()) gatherInto(*c, key, value);
}

// The value of `key` gathered inside `n`, from the key's default.
std::shared_ptr<void> gathered(const Node& n, const PreferenceKeyOps* key) {
  std::shared_ptr<void> value = key->makeDefault();
  gatherInto(n, key, value.get());
  return value;
}

// What an onPreferenceChange saw last, kept under its identity across builds.
struct PreferenceMemory {
  // Null until something has been gathered, which makes the first placement report its value even
  // when that equals the key's default.
  std::shared_ptr<void> last;
};
constexpr std::string_view kPreferenceChangeSlot = "\x01preferenceChange";

// Compares the value gathered below it with the remembered one after each placement, and hands a
// changed value to the action through the graph.
class PreferenceChangeNode final : public ModifierNode {
 public:
  PreferenceChangeNode(const BuildScope& s, std::unique_ptr<Node> c, const PreferenceKeyOps* key,
                       std::shared_ptr<PreferenceMemory> memory,
                       std::function<void(const void*)> action)
      : ModifierNode(s.id(), s.env(), std::move(c)),
        graph_(&s.graph()),
        key_(key),
        memory_(std::move(memory)),
        action_(std::move(action)) {}
  void place(const Rect& f) override {
    ModifierNode::place(f);
    std::shared_ptr<void> now = gathered(child(), key_);
    if (memory_->last && key_->equal(memory_->last.get(), now.get())) return;
    // Stored before the action runs, so another placement with an equal value does not queue the
    // action twice.
    memory_->last = now;
    // The action may write state, so it is handed to the graph instead of being called in the
    // middle of placement. The closure owns copies of the action and the value and does not depend
    // on this node staying alive.
    graph_->after([action = action_, now] { action(now.get()); });
  }
  const char* kind() const override { return "onPreferenceChange"; }

 private:
  Graph* graph_;
  const PreferenceKeyOps* key_;
  std::shared_ptr<PreferenceMemory> memory_;
  std::function<void(const void*)> action_;
};

// The content sets the size; the view made from its gathered value is built once the
// content is placed, offered that size and aligned on it.
class PreferenceReaderNode final : public Node {
 public:
  PreferenceReaderNode(const BuildScope& s, std::unique_ptr<Node> content,
                       const PreferenceKeyOps* key, std::function<View(const void*)> make,
                       Alignment alignment, internal::PreferenceLayer layer)
      : Node(s.id(), s.env()),
        scope_(s.inStack(std::nullopt)),
        key_(key),
        make_(std::move(make)),
        alignment_(alignment),
        layer_(layer) {
    // The content is the only child until place, because the other view is made from values that
    // exist only once the content is placed.
    adopt(std::move(content));
  }
  Size sizeThatFits(ProposedSize p) override { return content().measure(p); }
  void place(const Rect& f) override {
    frame_ = f;
    // On a repeated placement the view built last time goes first. This leaves the content alone
    // at index 0, where contentIndex looks for it when there is one child.
    if (children_.size() > 1) children_.erase(children_.begin() + static_cast<long>(otherIndex()));
    content().place(f);
    // Gathering starts at the content and not at this node, so values published by the view built
    // here never feed back into it.
    std::shared_ptr<void> value = gathered(content(), key_);
    // The value lives only until place returns, so closures kept in the built view must copy what
    // they need from it.
    auto other = internal::buildChild(make_(value.get()), scope_, 1);
    Size os = other->measure(ProposedSize::exactly(f.size()));
    Point o = internal::alignedOrigin(content().dimensions(f.size()), *other, os, alignment_);
    other->place(mirrored({f.x + o.x, f.y + o.y, os.width, os.height}));
    // The new view is appended after the content. For the behind layer, content() would return the
    // wrong child between this line and the swap, so nothing may call it there.
    adopt(std::move(other));
    // Children draw, and are read, in order: the view behind comes first.
    if (layer_ == internal::PreferenceLayer::behind) std::swap(children_[0], children_[1]);
  }
  // This and the next three answers come from the content, so a parent lays out the view as if the
  // added layer were not there.
  std::optional<double> explicitGuide(const AlignmentID* g, Size s) override {
    return content().explicitGuide(g, s);
  }
  double layoutPriority() const override { return content().layoutPriority(); }
  const void* layoutValue(const void* k) const override { return content().layoutValue(k); }
  double zIndex() const override { return content().zIndex(); }
  const char* kind() const override {
    return layer_ == internal::PreferenceLayer::behind ? "backgroundPreferenceValue"
                                                       : "overlayPreferenceValue";
  }

 private:
  std::size_t otherIndex() const { return layer_ == internal::PreferenceLayer::behind ? 0 : 1; }
  // With two children the content takes the index the other view leaves: 1 when that view is
  // behind, 0 when it is in front.
  std::size_t contentIndex() const { return children_.size() > 1 ? 1 - otherIndex() : 0; }
  Node& content() const { return *children_[contentIndex()]; }

  BuildScope scope_;
  const PreferenceKeyOps* key_;
  std::function<View(const void*)> make_;
  Alignment alignment_;
  internal::PreferenceLayer layer_;
};

}  // namespace

namespace internal {

ViewModifier preferenceErased(const PreferenceKeyOps* key,
                              std::function<std::shared_ptr<const void>(const Rect&)> make) {
  // The function is put behind a shared pointer, which is the form PreferenceNode keeps, so nodes
  // can share one copy.
  return wrappingWith<PreferenceNode>(
      key, std::make_shared<const std::function<std::shared_ptr<const void>(const Rect&)>>(
               std::move(make)));
}

ViewModifier onPreferenceChangeErased(const PreferenceKeyOps* key,
                                      std::function<void(const void*)> action) {
  // The memory is looked up by slot at each build, so a rebuilt node goes on from the value its
  // predecessor saw and does not report an unchanged one again.
  return ViewModifier([key, action = std::move(action)](const View& content) {
    return wrap(content, [key, action](const BuildScope& s, std::unique_ptr<Node> child) {
      return std::make_unique<PreferenceChangeNode>(
          s, std::move(child), key, slotMemory<PreferenceMemory>(s, kPreferenceChangeSlot), action);
    });
  });
}

ViewModifier preferenceValueErased(const PreferenceKeyOps* key,
                                   std::function<View(const void*)> content, Alignment alignment,
                                   PreferenceLayer layer) {
  // Both closures capture by copy, since they run when the view is built, after this call's
  // parameters are gone.
  return ViewModifier([=](const View& v) {
    return wrap(v, [=](const BuildScope& s, std::unique_ptr<Node> child) -> std::unique_ptr<Node> {
      return std::make_unique<PreferenceReaderNode>(s, std::move(child), key, content, alignment,
                                                    layer);
    });
  });
}

}  // namespace internal
}  // namespace ui
