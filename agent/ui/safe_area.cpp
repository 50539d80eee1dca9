// A bar laid over a scroll view's bottom edge, with room for it past the content's end.

#include "agent/ui/safe_area.hpp"

#include "agent/ui/internal/modifier_impl.hpp"

namespace ui {

namespace {

class BottomInsetNode final : public Node {
 public:
  BottomInsetNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> scroll,
                  std::unique_ptr<Node> bar)
      : Node(id, std::move(env)) {
    adopt(std::move(scroll));
    adopt(std::move(bar));
  }
  Size sizeThatFits(ProposedSize p) override { return scroll().measure(p); }
  void place(const Rect& f) override {
    frame_ = f;
    const Size bs = bar().measure({f.width, std::nullopt});
    const double height = std::min(bs.height, f.height);
    // The scroll view inside its modifiers: the first view down that is one.
    for (Node* n = &scroll(); n; n = n->children().empty() ? nullptr : n->children().front().get())
      if (n->setContentEndInset(height)) break;
    scroll().place(f);
    bar().place({f.x, f.maxY() - height, f.width, height});
  }
  double layoutPriority() const override { return scroll().layoutPriority(); }
  double zIndex() const override { return scroll().zIndex(); }
  const char* kind() const override { return "safeAreaInset"; }

 private:
  Node& scroll() const { return *children_[0]; }
  Node& bar() const { return *children_[1]; }
};

}  // namespace

ViewModifier safeAreaInsetBottom(View bar) {
  return ViewModifier([bar = std::move(bar)](const View& content) {
    return internal::wrap(content, [bar](const internal::BuildScope& s,
                                         std::unique_ptr<Node> child) {
      auto built = internal::buildChild(bar, s, 1);
      return std::make_unique<BottomInsetNode>(s.id(), s.env(), std::move(child), std::move(built));
    });
  });
}

}  // namespace ui
