// Named coordinate spaces, frames in them, and the geometry reports that run after layout.

#include "agent/ui/coordinate_spaces.hpp"

#include "agent/ui/internal/modifier_impl.hpp"

namespace ui {

using internal::BuildScope;
using internal::Graph;

namespace {

class CoordinateSpaceNode final : public ModifierNode {
 public:
  CoordinateSpaceNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, std::string name)
      : ModifierNode(id, std::move(env), std::move(c)), name_(std::move(name)) {}
  std::string_view coordinateSpaceName() const override { return name_; }
  const char* kind() const override { return "coordinateSpace"; }

 private:
  std::string name_;
};

// The last value a report gave, kept under its identity across builds.
struct GeometryReportMemory {
  ErasedValue last;
};
constexpr std::string_view kGeometryReportSlot = "\x01geometryReport";

class GeometryReportNode final : public ModifierNode {
 public:
  GeometryReportNode(const BuildScope& s, std::unique_ptr<Node> c,
                     std::shared_ptr<GeometryReportMemory> memory,
                     std::function<ErasedValue(const GeometryProxy&)> of,
                     std::function<void(const void*)> action)
      : ModifierNode(s.id(), s.env(), std::move(c)),
        graph_(&s.graph()),
        memory_(std::move(memory)),
        of_(std::move(of)),
        action_(std::move(action)) {}
  void place(const Rect& f) override {
    ModifierNode::place(f);
    ErasedValue now = of_(GeometryProxy{f.size(), f, this});
    const ErasedValue& last = memory_->last;
    if (last.value && last.equal == now.equal && now.equal(last.value.get(), now.value.get()))
      return;
    memory_->last = now;
    graph_->after([action = action_, now] { action(now.value.get()); });
  }
  const char* kind() const override { return "geometryReport"; }

 private:
  Graph* graph_;
  std::shared_ptr<GeometryReportMemory> memory_;
  std::function<ErasedValue(const GeometryProxy&)> of_;
  std::function<void(const void*)> action_;
};

}  // namespace

Rect frameInSpace(const Node& node, std::string_view space) {
  Rect f = node.frame();
  for (const Node* around = node.parent(); around; around = around->parent()) {
    if (!space.empty() && around->coordinateSpaceName() == space)
      return f.offsetBy(-around->frame().x, -around->frame().y);
    const Point shift = around->drawnShift();
    f = f.offsetBy(shift.x, shift.y);
  }
  return f;
}

Rect GeometryProxy::frame(std::string_view space) const {
  return node ? frameInSpace(*node, space) : frameInRoot;
}

Rect GeometryProxy::operator[](const RectAnchor& a) const {
  const Rect self = frame({});
  return a.inRoot.offsetBy(-self.x, -self.y);
}

ViewModifier coordinateSpace(std::string name) {
  return internal::wrappingWith<CoordinateSpaceNode>(std::move(name));
}

namespace internal {

ViewModifier onGeometryChangeErased(std::function<ErasedValue(const GeometryProxy&)> of,
                                    std::function<void(const void*)> action) {
  return ViewModifier([of = std::move(of), action = std::move(action)](const View& content) {
    return wrap(content, [of, action](const BuildScope& s, std::unique_ptr<Node> child) {
      std::shared_ptr<void>& slot =
          s.graph().touch(s.id()).values[std::string(kGeometryReportSlot)];
      if (!slot) slot = std::make_shared<GeometryReportMemory>();
      return std::make_unique<GeometryReportNode>(
          s, std::move(child), std::static_pointer_cast<GeometryReportMemory>(slot), of, action);
    });
  });
}

}  // namespace internal
}  // namespace ui
