#pragma once

// A view that draws at once, through a graphics context, into the frame's display list:
// for art of many small shapes (a burst of confetti, the segments of an arc, a glyph) that
// would cost a view apiece. Each fill or stroke is one display item and no view or node,
// so a canvas of a few hundred shapes stays cheap to redraw every frame.
//
//   ui::Canvas([](ui::GraphicsContext& ctx, ui::Size size) {
//     ctx.scaleBy(size.width / 24, size.height / 24);
//     ctx.drawLayer([&](ui::GraphicsContext& layer) {  // erasing cuts this layer only
//       layer.fill(face, ui::Color::hex(0x2CA6F4));
//       layer.setBlendMode(ui::BlendMode::destinationOut);
//       layer.stroke(smile, ui::Color::black(), line);  // a StrokeStyle 1.4 wide
//     });
//   })
//
// Texts are measured by the host's text measurer and drawn where an anchor of their box
// lands; views given to the canvas as symbols are laid out at their ideal size and drawn
// wherever and as often as the renderer asks:
//
//   ui::Canvas([](ui::GraphicsContext& ctx, ui::Size) {
//     auto day = ctx.resolve("12", ui::Font::custom("Fredoka-SemiBold", 16), ui::Color::white());
//     ctx.draw(day, {40, 40});                  // centred on the point
//     if (ctx.symbolSize(0)) ctx.drawSymbol(0, {80, 40});
//   }, {Sprout{}})
//
// The renderer runs whenever the canvas draws, with the canvas's size; coordinates start
// at the canvas's top-left corner, y growing down. A canvas takes the whole size offered
// (as a shape does), is not mirrored in right-to-left layouts (the renderer reads the
// layout direction from the environment when it must), and has no accessibility element.

#include <functional>
#include <optional>
#include <vector>

#include "agent/ui/color.hpp"
#include "agent/ui/display_list.hpp"
#include "agent/ui/environment.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/text_measurer.hpp"
#include "agent/ui/view.hpp"

namespace ui {

namespace internal {
class CanvasNode;
}  // namespace internal

// What a canvas fills or strokes with: a colour, picked for the appearance, or a style
// whose unit points lie in `bounds` (the canvas's own rectangle when absent), in the
// context's coordinates when it draws.
struct Shading {
  ShapeStyle style;
  std::optional<Rect> bounds{};
  Shading(Color color) : style(color) {}  // NOLINT(google-explicit-constructor)
  Shading(ShapeStyle s, std::optional<Rect> in = std::nullopt)  // NOLINT
      : style(std::move(s)), bounds(in) {}
  // Gradients between points of the context's coordinates.
  static Shading linearGradient(std::vector<GradientStop> stops, Point start, Point end);
  static Shading radialGradient(std::vector<GradientStop> stops, Point center, double startRadius,
                                double endRadius);
};

// A text measured for a canvas, to draw once or many times.
struct ResolvedText {
  TextLayout layout;
  Font font;
  RGBA color;
  TextStyling styling;
  Size size() const { return layout.size; }
};

// Where a canvas draws, with the state that applies to what it draws next: a transform,
// an opacity, a blend mode and a clip, kept on a stack by save and restore.
class GraphicsContext {
 public:
  // `source` is the canvas's node, whose children are its symbols.
  GraphicsContext(DisplayList& out, Transform base, const EnvironmentValues& env, Size size,
                  const Node* source, const TextMeasurer* text = nullptr);
  GraphicsContext(const GraphicsContext&) = delete;
  GraphicsContext& operator=(const GraphicsContext&) = delete;

  const EnvironmentValues& environment() const { return env_; }
  Size size() const { return size_; }

  // The state. A transform given here acts on what is drawn before the current one does:
  // translateBy then rotate turns shapes about the new origin.
  void save();
  void restore();  // without a save, nothing
  void translateBy(double dx, double dy);
  void scaleBy(double sx, double sy);
  void rotate(double radians);
  void concatenate(const Transform& t);
  const Transform& transform() const { return state_.transform; }  // canvas coordinates
  void setOpacity(double opacity);                                 // 0 to 1
  double opacity() const { return state_.opacity; }
  void setBlendMode(BlendMode mode);
  BlendMode blendMode() const { return state_.blendMode; }
  // Keeps what is drawn next inside `path` (in current units, by its fill rule), within any
  // clip before, until the restore that ends this state. A clip gathers what is drawn in it
  // into a group: a drawing that erases inside it erases only what was drawn since the clip.
  void clip(const Path& path, bool antialiased = true);

  // Fills by the path's fill rule; strokes with the style's width in current units.
  void fill(const Path& path, const Shading& shading);
  void stroke(const Path& path, const Shading& shading, const StrokeStyle& style = {});
  // A text in `font` (at the reader's text size when the font follows a text style) and
  // `color`, broken into lines no wider than `maxWidth` when given; lines are leading-
  // aligned. Without a text measurer it measures empty.
  ResolvedText resolve(const std::string& text, const Font& font, Color color,
                       TextStyling styling = {}, std::optional<double> maxWidth = {}) const;
  // The same, cut to the lines that fit in `maxHeight` (one at least), the last ending in
  // an ellipsis when text is left over.
  ResolvedText resolve(const std::string& text, const Font& font, Color color, TextStyling styling,
                       std::optional<double> maxWidth, double maxHeight) const;
  // Draws the text with the point `anchor` of its box at `point`.
  void draw(const ResolvedText& text, Point point, UnitPoint anchor = UnitPoint::center());
  // The size of the symbol at `index` of the canvas's symbols; none when there is none.
  std::optional<Size> symbolSize(std::size_t index) const;
  // Draws the symbol at `index` centred on `center`, with the context's opacity and blend.
  void drawSymbol(std::size_t index, Point center);
  // Draws `bitmap` stretched to `rect` (in current units), under the context's transform,
  // opacity and blend, its pixels sampled as `interpolation` says.
  void draw(const MarvaneMedia::SharedBitmap& bitmap, const Rect& rect,
            Interpolation interpolation = Interpolation::medium);
  // Draws `content` into a layer of its own, started with this context's transform; the
  // layer is composited with this context's opacity and blend mode once it is done.
  void drawLayer(const std::function<void(GraphicsContext&)>& content);

  // Large drawings. A picture is drawn once, in its own points from (0, 0) to `size`, and
  // then shown by any number of sprites without being copied:
  //
  //   auto stages = std::make_shared<std::vector<ui::Picture>>();
  //   stages->push_back(ctx.picture({24, 24}, [](ui::GraphicsContext& p) { p.fill(leaf, green);
  //   })); ctx.drawSprites(stages, plants);  // plants: a shared vector of ui::Sprite, kept by the
  //   owner
  //
  // A layer that keeps its pixels (drawLayer's `keepsPixels`) is repainted by the renderer
  // only when what it draws changes, so a lens moving over a field repaints only the lens.
  Picture picture(Size size, const std::function<void(GraphicsContext&)>& content) const;
  void drawSprites(std::shared_ptr<const std::vector<Picture>> pictures,
                   std::shared_ptr<const std::vector<Sprite>> sprites);
  enum class KeepsPixels : bool { no, yes };
  void drawLayer(KeepsPixels keeps, const std::function<void(GraphicsContext&)>& content);

 private:
  struct State {
    Transform transform;
    double opacity = 1;
    BlendMode blendMode = BlendMode::normal;
    std::size_t clips = 0;  // clip groups open in this state
  };
  friend class internal::CanvasNode;
  void add(decltype(DisplayItem::content) item);
  void closeClips(std::size_t down);  // to `down` open clip groups
  Paint paintFor(const Shading& shading) const;

  DisplayList& out_;
  Transform base_;  // canvas coordinates to the root's
  const EnvironmentValues& env_;
  Size size_;
  const Node* source_;
  const TextMeasurer* text_;
  State state_;
  std::vector<State> saved_;
};

View Canvas(std::function<void(GraphicsContext&, Size)> renderer, std::vector<View> symbols = {});

// A canvas whose renderer runs again only when `value` changes (by ==), when the canvas
// moves or is resized, or when the appearance, the layout direction or the text size it
// draws for changes; in between it shows what it drew last, without running the renderer.
// For a large drawing whose owner knows what it depends on (a field of plants by its
// version), so that frames that change other views leave it alone:
//
//   ui::CachedCanvas(field.version, [field](ui::GraphicsContext& ctx, ui::Size) { ... })
namespace internal {
View cachedCanvasErased(ErasedValue value, std::function<void(GraphicsContext&, Size)> renderer,
                        std::vector<View> symbols);
}
template <class V>
View CachedCanvas(const V& value, std::function<void(GraphicsContext&, Size)> renderer,
                  std::vector<View> symbols = {}) {
  return internal::cachedCanvasErased(ErasedValue::of(value), std::move(renderer),
                                      std::move(symbols));
}

}  // namespace ui
