// The position modifier: a view centred on a point of the space its parent offers.

#include "agent/ui/placement.hpp"

#include "agent/ui/internal/finite.hpp"
#include "agent/ui/internal/modifier_impl.hpp"

namespace ui {

namespace {

// Reports a size taken from the proposal alone and uses the content's own size only in place, to
// find where it goes.
class PositionNode final : public ModifierNode {
 public:
  PositionNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, Point centre)
      : ModifierNode(id, std::move(env), std::move(c)), centre_(centre) {}
  Size sizeThatFits(ProposedSize p) override {
    child().measure(p);
    return p.replacingUnspecified();
  }
  void place(const Rect& f) override {
    frame_ = f;
    const Size cs = child().measure(proposalFor(f.size()));
    // Half the content's size turns the centre into an origin: a 12 by 12 content centred on (40,
    // 30) in a frame at (0, 0) starts at (34, 24), before mirrored is applied.
    child().place(mirrored(
        {f.x + centre_.x - cs.width / 2, f.y + centre_.y - cs.height / 2, cs.width, cs.height}));
  }
  const char* kind() const override { return "position"; }

 private:
  Point centre_;
};

}  // namespace

ViewModifier position(Point centre) {
  return internal::wrappingWith<PositionNode>(
      Point{internal::finiteOr(centre.x, 0), internal::finiteOr(centre.y, 0)});
}

}  // namespace ui
