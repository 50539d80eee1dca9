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

// What a report measures and what it runs, shared by the nodes of every build.
struct GeometryReport {
  std::function<ErasedValue(const GeometryProxy&)> of;
  std::function<void(const void*)> action;
};

class GeometryReportNode final : public ModifierNode {
 public:
  GeometryReportNode(const BuildScope& s, std::unique_ptr<Node> c,
                     std::shared_ptr<GeometryReportMemory> memory,
                     std::shared_ptr<const GeometryReport> report)
      : ModifierNode(s.id(), s.env(), std::move(c)),
        graph_(&s.graph()),
        memory_(std::move(memory)),
        report_(std::move(report)) {}
  void place(const Rect& f) override {
    ModifierNode::place(f);
    ErasedValue now = report_->of(GeometryProxy{f.size(), f, this});
    const ErasedValue& last = memory_->last;
    if (last.value && last.equal == now.equal && now.equal(last.value.get(), now.value.get()))
      return;
    memory_->last = now;
    graph_->after([report = report_, now] { report->action(now.value.get()); });
  }
  const char* kind() const override { return "geometryReport"; }

 private:
  Graph* graph_;
  std::shared_ptr<GeometryReportMemory> memory_;
  std::shared_ptr<const GeometryReport> report_;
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
  auto report =
      std::make_shared<const GeometryReport>(GeometryReport{std::move(of), std::move(action)});
  return ViewModifier([report](const View& content) {
    return wrap(content, [report](const BuildScope& s, std::unique_ptr<Node> child) {
      return std::make_unique<GeometryReportNode>(
          s, std::move(child), slotMemory<GeometryReportMemory>(s, kGeometryReportSlot), report);
    });
  });
}

}  // namespace internal
}  // namespace ui
