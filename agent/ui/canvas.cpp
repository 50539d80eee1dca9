#include "agent/ui/canvas.hpp"

#include <algorithm>
#include <utility>

#include "agent/ui/internal/node.hpp"

namespace ui {

Shading Shading::linearGradient(std::vector<GradientStop> stops, Point start, Point end) {
  // Unit points (0, 0) and (1, 1) of a rectangle from `start` to `end` are those points.
  return {LinearGradient{std::move(stops), {0, 0}, {1, 1}},
          Rect{start, Size{end.x - start.x, end.y - start.y}}};
}

Shading Shading::radialGradient(std::vector<GradientStop> stops, Point center, double startRadius,
                                double endRadius) {
  return {RadialGradient{std::move(stops), {0, 0}, startRadius, endRadius}, Rect{center, Size{}}};
}

GraphicsContext::GraphicsContext(DisplayList& out, Transform base, const EnvironmentValues& env,
                                 Size size, const Node* source)
    : out_(out), base_(base), env_(env), size_(size), source_(source) {}

void GraphicsContext::save() { saved_.push_back(state_); }

void GraphicsContext::restore() {
  if (saved_.empty()) return;
  closeClips(saved_.back().clips);
  state_ = saved_.back();
  saved_.pop_back();
}

void GraphicsContext::clip(const Path& path, bool antialiased) {
  BeginGroup group;
  group.clip = path;
  group.clipAntialiased = antialiased;
  out_.push_back({std::move(group), state_.transform.concatenating(base_), source_});
  ++state_.clips;
}

void GraphicsContext::closeClips(std::size_t down) {
  for (; state_.clips > down; --state_.clips) out_.push_back({EndGroup{}, base_, source_});
}

void GraphicsContext::translateBy(double dx, double dy) {
  concatenate(Transform::translation(dx, dy));
}
void GraphicsContext::scaleBy(double sx, double sy) { concatenate(Transform::scale(sx, sy)); }
void GraphicsContext::rotate(double radians) { concatenate(Transform::rotation(radians)); }
void GraphicsContext::concatenate(const Transform& t) {
  state_.transform = t.concatenating(state_.transform);
}
void GraphicsContext::setOpacity(double opacity) { state_.opacity = std::clamp(opacity, 0.0, 1.0); }
void GraphicsContext::setBlendMode(BlendMode mode) { state_.blendMode = mode; }

Paint GraphicsContext::paintFor(const Shading& shading) const {
  return resolve(shading.style, env_.colorScheme, shading.bounds.value_or(Rect{{0, 0}, size_}));
}

void GraphicsContext::add(decltype(DisplayItem::content) item) {
  const Transform t = state_.transform.concatenating(base_);
  if (state_.blendMode == BlendMode::normal) {
    out_.push_back({std::move(item), t, source_});
    return;
  }
  // One drawing that blends is a group of its own, composited with that blend.
  BeginGroup group;
  group.blendMode = state_.blendMode;
  out_.push_back({std::move(group), t, source_});
  out_.push_back({std::move(item), t, source_});
  out_.push_back({EndGroup{}, t, source_});
}

void GraphicsContext::fill(const Path& path, const Shading& shading) {
  // Nothing drawn at no opacity changes anything, save a mask that keeps nothing.
  if (path.empty() || (state_.opacity <= 0 && state_.blendMode != BlendMode::destinationIn)) return;
  add(FillItem{path, faded(paintFor(shading), state_.opacity)});
}

void GraphicsContext::stroke(const Path& path, const Shading& shading, const StrokeStyle& style) {
  if (path.empty() || (state_.opacity <= 0 && state_.blendMode != BlendMode::destinationIn)) return;
  add(StrokeItem{path, faded(paintFor(shading), state_.opacity), style});
}

void GraphicsContext::drawLayer(const std::function<void(GraphicsContext&)>& content) {
  const Transform t = state_.transform.concatenating(base_);
  BeginGroup group;
  group.opacity = state_.opacity;
  group.blendMode = state_.blendMode;
  out_.push_back({std::move(group), t, source_});
  GraphicsContext layer(out_, base_, env_, size_, source_);
  layer.state_.transform = state_.transform;
  content(layer);
  layer.closeClips(0);
  out_.push_back({EndGroup{}, t, source_});
}

namespace internal {

class CanvasNode final : public Node {
 public:
  using Renderer = std::function<void(GraphicsContext&, Size)>;
  CanvasNode(internal::Identity id, EnvPtr env, std::shared_ptr<const Renderer> renderer)
      : Node(id, std::move(env)), renderer_(std::move(renderer)) {}
  Size sizeThatFits(ProposedSize p) override { return p.replacingUnspecified(); }
  void draw(DrawContext& dc) const override {
    if (!*renderer_) return;
    GraphicsContext ctx(dc.out,
                        Transform::translation(frame_.x, frame_.y).concatenating(dc.transform),
                        env(), frame_.size(), this);
    (*renderer_)(ctx, frame_.size());
    ctx.closeClips(0);
  }
  void accessibility(AXContext&) const override {}
  const char* kind() const override { return "canvas"; }

 private:
  std::shared_ptr<const Renderer> renderer_;
};

}  // namespace internal

namespace {

using internal::CanvasNode;

class CanvasImpl final : public internal::ViewImpl {
 public:
  explicit CanvasImpl(CanvasNode::Renderer r)
      : renderer_(std::make_shared<const CanvasNode::Renderer>(std::move(r))) {}
  std::unique_ptr<Node> build(const internal::BuildScope& s) const override {
    return std::make_unique<CanvasNode>(s.id(), s.env(), renderer_);
  }

 private:
  std::shared_ptr<const CanvasNode::Renderer> renderer_;
};

}  // namespace

View Canvas(std::function<void(GraphicsContext&, Size)> renderer) {
  return View(std::make_shared<CanvasImpl>(std::move(renderer)));
}

}  // namespace ui
