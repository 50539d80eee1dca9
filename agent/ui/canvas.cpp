/*
 * Records drawing calls as items of a display list, under a current transform, opacity, blend mode
 * and count of open clips that can be saved and restored. Clips, blends and layers are groups in
 * that list, and each BeginGroup needs its EndGroup in the right order, which is why restoring,
 * ending a layer and ending a drawing all close clips first. When a canvas is drawn, its node runs
 * the renderer over a context placed at its frame. A cached canvas instead replays the list kept
 * in the state graph for as long as its value, placement and surroundings stay equal.
 */
#include "agent/ui/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "agent/ui/internal/node.hpp"

namespace ui {

// A gradient that runs left or up gives a rectangle of negative size, which is intended: from x =
// 10 to x = 4 the width is -6, and 10 + 1 * -6 is the end point again.
Shading Shading::linearGradient(std::vector<GradientStop> stops, Point start, Point end) {
  // Unit points (0, 0) and (1, 1) of a rectangle from `start` to `end` are those points.
  return {LinearGradient{std::move(stops), {0, 0}, {1, 1}},
          Rect{start, Size{end.x - start.x, end.y - start.y}}};
}

// The unit point (0, 0) of an empty rectangle at `center` is `center` itself. The radii are passed
// on as given.
Shading Shading::radialGradient(std::vector<GradientStop> stops, Point center, double startRadius,
                                double endRadius) {
  return {RadialGradient{std::move(stops), {0, 0}, startRadius, endRadius}, Rect{center, Size{}}};
}

// `base` leads from the canvas's coordinates to those of the list and stays fixed, while the
// drawing calls change only the transform in state_. `source` and `text` may be null: then there
// are no symbols to draw, and resolved text has no lines.
GraphicsContext::GraphicsContext(DisplayList& out, Transform base, const EnvironmentValues& env,
                                 Size size, const Node* source, const TextMeasurer* text)
    : out_(out), base_(base), env_(env), size_(size), source_(source), text_(text) {}

void GraphicsContext::save() { saved_.push_back(state_); }

// Without a matching save() this does nothing. Clips are closed before the state is put back,
// because closeClips() counts down from the current state: saved with 1 clip and now at 3, it ends
// two groups. The other way round, the counts would agree and both groups would stay open.
void GraphicsContext::restore() {
  if (saved_.empty()) return;
  closeClips(saved_.back().clips);
  state_ = saved_.back();
  saved_.pop_back();
}

// The group stays open, so what is drawn next falls inside it until restore() or the end of the
// drawing closes it. The clip keeps the transform of this moment, and later moves do not shift it.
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
// The newest transform is applied to a point first, then the earlier ones. After translateBy(10,
// 0) and scaleBy(2, 2), a point at x = 3 goes to 6 and then to 16.
void GraphicsContext::concatenate(const Transform& t) {
  state_.transform = t.concatenating(state_.transform);
}
// Replaces the opacity and does not multiply it: setting 0.5 twice leaves 0.5.
void GraphicsContext::setOpacity(double opacity) { state_.opacity = std::clamp(opacity, 0.0, 1.0); }
void GraphicsContext::setBlendMode(BlendMode mode) { state_.blendMode = mode; }

// A shading without bounds of its own is spread over the whole canvas and not over the path, so
// several shapes filled with it share one continuous gradient.
Paint GraphicsContext::paintFor(const Shading& shading) const {
  return ui::resolve(shading.style, env_.colorScheme, shading.bounds.value_or(Rect{{0, 0}, size_}));
}

void GraphicsContext::add(decltype(DisplayItem::content) item) {
  const Transform t = state_.transform.concatenating(base_);
  if (state_.blendMode == BlendMode::normal) {
    out_.push_back({std::move(item), t, source_});
    return;
  }
  // One drawing that blends is a group of its own, composited with that blend.
  BeginGroup group;
  // Only the blend is set on the group. The item already carries the opacity in its paint, colour
  // or image, and giving it to the group as well would turn 0.5 into 0.25.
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

// The font is scaled by the environment's text scale here, once, and the result keeps the scaled
// font, so measuring and drawing agree. Without a measurer the layout is empty, and draw() then
// adds nothing.
ResolvedText GraphicsContext::resolve(const std::string& text, const Font& font, Color color,
                                      TextStyling styling, std::optional<double> maxWidth) const {
  ResolvedText out{
      {}, font.scaled(env_.textScale), color.resolve(env_.colorScheme), std::move(styling)};
  if (text_ != nullptr)
    out.layout =
        text_->layout({text, out.font, maxWidth, std::nullopt, TruncationMode::tail, out.styling});
  return out;
}

ResolvedText GraphicsContext::resolve(const std::string& text, const Font& font, Color color,
                                      TextStyling styling, std::optional<double> maxWidth,
                                      double maxHeight) const {
  ResolvedText out = resolve(text, font, color, styling, maxWidth);
  const TextLayout& whole = out.layout;
  // Text that fits keeps its first layout. The comparisons are written negated so that a NaN also
  // ends here, and a line height of zero never gets to the division.
  if (text_ == nullptr || !(whole.size.height > maxHeight) || !(whole.lineHeight > 0)) return out;
  // Counts the whole lines that fit: a height of 50 with lines of 20 gives 2. The small addition
  // makes up for rounding, as 0.3 / 0.1 comes out just under 3 and would lose a line.
  const double fit = std::floor((std::max(0.0, maxHeight) + 1e-9) / whole.lineHeight);
  // At least one line is kept even where none fits. The cap comes before the cast, because
  // converting a double too large for int is undefined.
  const int lines = fit >= 1 ? static_cast<int>(std::min(fit, 1e6)) : 1;
  out.layout = text_->layout({text, out.font, maxWidth, lines, TruncationMode::tail, out.styling});
  return out;
}

// The anchor is the part of the text that lands on `point`: text of 40 by 20 anchored at (0.5,
// 0.5) on (100, 50) starts at (80, 40).
void GraphicsContext::draw(const ResolvedText& text, Point point, UnitPoint anchor) {
  if (text.layout.lines.empty()) return;
  const Size s = text.size();
  TextStyling styling = text.styling;
  styling.runs.clear();  // the lines carry their own
  RGBA color = text.color;
  color.alpha *= state_.opacity;
  add(TextItem{text.font,
               color,
               {point.x - anchor.x * s.width, point.y - anchor.y * s.height},
               text.layout.lines,
               TextAlignment::leading,
               s.width,
               std::move(styling)});
}

// Symbols are the canvas node's children, in the order they were given. Their sizes come from
// their frames, so they hold once the node has been placed. No node or an index past the end gives
// no size.
std::optional<Size> GraphicsContext::symbolSize(std::size_t index) const {
  if (source_ == nullptr || index >= source_->children().size()) return std::nullopt;
  return source_->children()[index]->frame().size();
}

void GraphicsContext::draw(const MarvaneMedia::SharedBitmap& bitmap, const Rect& rect,
                           Interpolation interpolation) {
  if (!bitmap || (state_.opacity <= 0 && state_.blendMode != BlendMode::destinationIn)) return;
  ImageItem image;
  image.rect = rect;
  image.bitmap = bitmap;
  image.opacity = state_.opacity;
  image.interpolation = interpolation;
  add(std::move(image));
}

void GraphicsContext::drawSymbol(std::size_t index, Point center) {
  const auto size = symbolSize(index);
  if (!size) return;
  // Moves the symbol's top-left corner, not its middle: a symbol of 20 by 10 centred on (50, 50)
  // is shifted by (40, 45).
  const Transform t =
      Transform::translation(center.x - size->width / 2, center.y - size->height / 2)
          .concatenating(state_.transform)
          .concatenating(base_);
  // A symbol may draw many items that know nothing of this context's opacity or blend. The group
  // applies both to the finished symbol, so overlapping parts do not show through one another.
  const bool grouped = state_.opacity < 1 || state_.blendMode != BlendMode::normal;
  if (grouped) {
    BeginGroup group;
    group.opacity = state_.opacity;
    group.blendMode = state_.blendMode;
    out_.push_back({std::move(group), t, source_});
  }
  // Symbols are laid out at the root's origin: their drawing moves with `t`.
  DrawContext dc{out_, t};
  source_->children()[index]->draw(dc);
  if (grouped) out_.push_back({EndGroup{}, t, source_});
}

void GraphicsContext::drawLayer(const std::function<void(GraphicsContext&)>& content) {
  drawLayer(KeepsPixels::no, content);
}

void GraphicsContext::drawLayer(KeepsPixels keeps,
                                const std::function<void(GraphicsContext&)>& content) {
  const Transform t = state_.transform.concatenating(base_);
  BeginGroup group;
  group.opacity = state_.opacity;
  group.blendMode = state_.blendMode;
  group.keepsPixels = keeps == KeepsPixels::yes;
  out_.push_back({std::move(group), t, source_});
  GraphicsContext layer(out_, base_, env_, size_, source_, text_);
  // Only the transform is handed down. Opacity and blend belong to the group and would otherwise
  // count twice, and the clip count starts at zero so that the layer closes its own clips and none
  // of the outer ones.
  layer.state_.transform = state_.transform;
  content(layer);
  // Has to come before the layer's EndGroup, which would otherwise end the innermost clip and
  // leave the layer open.
  layer.closeClips(0);
  out_.push_back({EndGroup{}, t, source_});
}

// Recorded into a list of its own from an untouched state, so the current transform, opacity and
// clips have no effect. Colours and text sizes are resolved with this context's environment now,
// and a picture kept for later does not follow a change of colour scheme.
Picture GraphicsContext::picture(Size size,
                                 const std::function<void(GraphicsContext&)>& content) const {
  auto items = std::make_shared<DisplayList>();
  GraphicsContext inner(*items, Transform{}, env_, size, source_, text_);
  content(inner);
  inner.closeClips(0);
  // A picture belongs to no view: it outlives the frame it was made in.
  for (auto& item : *items) item.source = nullptr;
  return Picture{std::move(items), size};
}

void GraphicsContext::drawSprites(std::shared_ptr<const std::vector<Picture>> pictures,
                                  std::shared_ptr<const std::vector<Sprite>> sprites) {
  if (!pictures || !sprites || sprites->empty() || state_.opacity <= 0) return;
  // Starts from the first sprite's corner and not from zero, which would stretch the bounds to the
  // origin. Sprites of 10 by 10 at (0, 0) and (20, 5) give a rectangle of 30 by 15.
  float left = sprites->front().x, top = sprites->front().y, right = left, bottom = top;
  for (const Sprite& s : *sprites) {
    left = std::min(left, s.x);
    top = std::min(top, s.y);
    right = std::max(right, s.x + s.width);
    bottom = std::max(bottom, s.y + s.height);
  }
  SpriteItem item{std::move(pictures), std::move(sprites),
                  Rect{left, top, right - left, bottom - top}};
  if (state_.opacity >= 1) {
    add(std::move(item));
    return;
  }
  // The sprite item is given no opacity, so the layer's group fades all the sprites together and
  // applies the blend mode too. The item is moved out of the lambda, which works because
  // drawLayer() calls it once.
  drawLayer([&](GraphicsContext& layer) { layer.add(std::move(item)); });
}

namespace internal {

// What a cached canvas drew last, and what it drew it for.
struct CanvasDrawing {
  ErasedValue value;
  Transform base;
  Size size;
  ColorScheme scheme = ColorScheme::light;
  LayoutDirection direction = LayoutDirection::leftToRight;
  double textScale = 1;
  DisplayList items;
  bool drawn = false;
  // A new record has not been drawn and a missing value never matches, so both lead to a fresh
  // drawing. The base has to match because it is already worked into the kept items' transforms: a
  // canvas that has moved is drawn again.
  bool showsAgain(const CanvasDrawing& now) const {
    return drawn && value.value && now.value.value &&
           value.equal(value.value.get(), now.value.value.get()) && base == now.base &&
           size == now.size && scheme == now.scheme && direction == now.direction &&
           textScale == now.textScale;
  }
};

// Lays out the symbols and turns the renderer into display items at draw time. With a cache it may
// skip the renderer, and without one it runs it on every draw.
class CanvasNode final : public Node {
 public:
  using Renderer = std::function<void(GraphicsContext&, Size)>;
  CanvasNode(internal::Identity id, EnvPtr env, std::shared_ptr<const Renderer> renderer,
             std::vector<std::unique_ptr<Node>> symbols, const TextMeasurer* text,
             std::shared_ptr<CanvasDrawing> cache = nullptr, ErasedValue value = {})
      : Node(id, std::move(env)),
        renderer_(std::move(renderer)),
        text_(text),
        cache_(std::move(cache)),
        value_(std::move(value)) {
    for (auto& s : symbols) adopt(std::move(s));
  }
  Size sizeThatFits(ProposedSize p) override { return p.replacingUnspecified(); }
  void place(const Rect& frame) override {
    frame_ = frame;
    // Symbols get their ideal size at the origin and not a place inside the canvas: drawSymbol()
    // reckons its shift from there.
    for (const auto& s : children_) s->place({{0, 0}, s->measure(ProposedSize::unspecified())});
  }
  void draw(DrawContext& dc) const override {
    if (!*renderer_) return;
    const Transform base = Transform::translation(frame_.x, frame_.y).concatenating(dc.transform);
    if (!cache_) {
      render(dc.out, base);
      return;
    }
    CanvasDrawing now{
        value_,          base, frame_.size(), env().colorScheme, env().layoutDirection,
        env().textScale, {},   true};
    if (!cache_->showsAgain(now)) {
      // Draws into the new record first and replaces the old one afterwards, so a renderer that
      // throws leaves the last drawing whole.
      render(now.items, base);
      *cache_ = std::move(now);
    }
    // The items of a drawing kept from a frame before are this frame's canvas's.
    for (DisplayItem item : cache_->items) {
      // The loop works on a copy, so the kept list stays ready for the next frame. The node that
      // recorded it may have been replaced since, and its pointer must not be passed on.
      item.source = this;
      dc.out.push_back(std::move(item));
    }
  }
  void accessibility(AXContext&) const override {}
  const char* kind() const override { return "canvas"; }

 private:
  void render(DisplayList& out, const Transform& base) const {
    GraphicsContext ctx(out, base, env(), frame_.size(), this, text_);
    (*renderer_)(ctx, frame_.size());
    // Clips that the renderer left open would otherwise go on to cut the views drawn after the
    // canvas.
    ctx.closeClips(0);
  }

  std::shared_ptr<const Renderer> renderer_;
  const TextMeasurer* text_;
  std::shared_ptr<CanvasDrawing> cache_;  // a cached canvas's last drawing
  ErasedValue value_;
};

}  // namespace internal

namespace {

using internal::CanvasNode;

class CanvasImpl final : public internal::ViewImpl {
 public:
  CanvasImpl(CanvasNode::Renderer r, std::vector<View> symbols,
             std::optional<ErasedValue> value = std::nullopt)
      : renderer_(std::make_shared<const CanvasNode::Renderer>(std::move(r))),
        symbols_(std::move(symbols)),
        value_(std::move(value)) {
    // Symbols are only drawings: pointers pass them by.
    for (auto& s : symbols_) s = s.allowsHitTesting(false);
  }
  std::unique_ptr<Node> build(const internal::BuildScope& s) const override {
    std::vector<std::unique_ptr<Node>> symbols;
    const internal::BuildScope inner = s.inStack(std::nullopt);
    // The order matters, as node i is the symbol that drawSymbol(i) finds. Each symbol gives
    // exactly one node, even an empty view or a group, so the indexes do not shift.
    for (std::size_t i = 0; i < symbols_.size(); ++i)
      symbols.push_back(internal::buildChild(symbols_[i], inner, i));
    std::shared_ptr<internal::CanvasDrawing> cache;
    if (value_) {
      // The drawing is kept in the graph under the canvas's identity because the node itself is
      // made anew on each build. State named through Context::stateSlot() ends in a separator
      // character, so it cannot collide with this entry.
      auto& box = s.graph().touch(s.id()).values["canvasDrawing"];
      if (!box) box = std::make_shared<internal::CanvasDrawing>();
      cache = std::static_pointer_cast<internal::CanvasDrawing>(box);
    }
    return std::make_unique<CanvasNode>(s.id(), s.env(), renderer_, std::move(symbols),
                                        s.graph().services().text, std::move(cache),
                                        value_.value_or(ErasedValue{}));
  }

 private:
  std::shared_ptr<const CanvasNode::Renderer> renderer_;
  std::vector<View> symbols_;
  std::optional<ErasedValue> value_;  // a cached canvas's
};

}  // namespace

View Canvas(std::function<void(GraphicsContext&, Size)> renderer, std::vector<View> symbols) {
  return View(std::make_shared<CanvasImpl>(std::move(renderer), std::move(symbols)));
}

namespace internal {
// While the value is equal the renderer is not called, so whatever else the drawing depends on has
// to be part of the value. Size, position, colour scheme, layout direction and text scale are
// compared already; a change in a symbol or in captured data alone goes unnoticed.
View cachedCanvasErased(ErasedValue value, std::function<void(GraphicsContext&, Size)> renderer,
                        std::vector<View> symbols) {
  return View(
      std::make_shared<CanvasImpl>(std::move(renderer), std::move(symbols), std::move(value)));
}
}  // namespace internal

}  // namespace ui
