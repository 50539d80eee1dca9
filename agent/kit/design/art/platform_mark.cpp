/*
 * Turns a platform's key into a small logo on a canvas. The art is a table of operations in a
 * 24-unit square, built on first use; a lookup by key hands its list to a runner, which maps each
 * operation into the requested square and appends a drawing with its paint. The view computes
 * these drawings when its body is made, and the canvas then replays them in order. That order
 * matters, because a cut affects what was drawn before it and a later shape can cover the cut.
 */
#include "agent/kit/design/art/platform_mark.hpp"

#include <algorithm>
#include <memory>

#include "agent/kit/design/art/svg_path.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

namespace MVPlatformMarkArt {

namespace {

// With evenOdd set, an outline inside another becomes a hole, whichever way it was drawn; this is
// how the android's eyes and the opera's oval are left open.
Op fill(std::string_view data, bool evenOdd) {
  ui::Path path = svgPath(data);
  path.evenOdd = evenOdd;
  return {Fill{std::move(path)}};
}
// A stroke's width, its round caps and joins, and whether it cuts through what lies below.
struct Stroke {
  double width = 1;
  bool round = false;
  bool cut = false;
};
Op line(std::string_view data, Stroke stroke) {
  return {Line{svgPath(data), stroke.width, stroke.round, stroke.cut}};
}
Op circle(double cx, double cy, double r, bool cut) { return {Circle{cx, cy, r, cut}}; }
Op round(double x, double y, double w, double h, double r) { return {Round{x, y, w, h, r}}; }
Op group(double tx, double ty, double scale, std::vector<Op> ops) {
  return {Group{tx, ty, scale, std::move(ops)}};
}

// The three long silhouettes are drawn in the kit's own simple hand: an apple with its
// leaf, a disc with a wave cut into its lower half, and a globe circled by a tail.
constexpr std::string_view kApple =
    "M16.4 12.7c0-2.6 2.1-3.8 2.2-3.9-1.2-1.8-3.1-2-3.7-2-1.6-.2-3.1.9-3.9.9-.8 0-2.1-.9-3.4-.9"
    "-1.7 0-3.3 1-4.2 2.6-1.8 3.1-.5 7.7 1.3 10.2.9 1.2 1.9 2.6 3.2 2.6 1.3-.1 1.8-.8 3.3-.8"
    " 1.6 0 2 .8 3.4.8 1.4 0 2.3-1.3 3.1-2.5 1-1.4 1.4-2.8 1.4-2.9-.1 0-2.7-1-2.7-4.1z"
    "M13.9 5.1c.7-.9 1.2-2 1.1-3.2-1 0-2.3.7-3 1.6-.7.8-1.2 2-1.1 3.1 1.1.1 2.3-.6 3-1.5z";
constexpr std::string_view kEdge =
    "M2 12a10 10 0 0 1 20 0c0 2.4-2 4-4.4 4-2.5 0-4-1.5-4-3.3 0-.9.3-1.6.8-2.2"
    "-3.5.2-6.2 2.9-6.2 6.2 0 3 2.4 5.9 6.4 6.3A10 10 0 0 1 2 12z";
constexpr std::string_view kFirefox =
    "M12 2a10 10 0 1 0 10 10c0-1.8-.5-3.5-1.3-5-.2 1.2-.8 2-1.6 2.4.3-2.8-1-5.6-3.4-7"
    " .4 1.4.2 2.8-.6 3.8-1.3-1.4-3.4-2-5.1-1.6 1.3.6 2.2 1.7 2.4 3-1.6-.4-3.4.4-4 1.8"
    " 1.9-.3 3.6.9 4 2.7.4 2.2-1.2 4.2-3.4 4.2-2.6 0-4.4-2.2-4.4-4.8 0-1 .3-2 .8-2.8"
    "A10 10 0 0 1 12 2z";

// The transparent std::less<> lets a string_view key be looked up without first making a
// std::string.
std::map<std::string, std::vector<Op>, std::less<>> build() {
  std::map<std::string, std::vector<Op>, std::less<>> table;
  table["android"] = {
      fill("M2 17.5a10 10 0 0 1 20 0zM7.6 12.4a1.25 1.25 0 1 0 0 2.5 1.25 1.25 0 1 0 0-2.5z"
           "m8.8 0a1.25 1.25 0 1 0 0 2.5 1.25 1.25 0 1 0 0-2.5z",
           true),
      line("M7.5 10.3 5.2 6.3M16.5 10.3l2.3-4", {.width = 1.6, .round = true}),
  };
  // Scaling by 0.9 and moving by 1.2 keeps the square's centre in place: 12 × 0.9 + 1.2 = 12.
  table["ios"] = {group(1.2, 1.2, 0.9, {fill(kApple, false)})};
  // The rounded square has to come first, since the profile, eyes and mouth are lines cut out of
  // it.
  table["mac"] = {
      round(2.5, 2.5, 19, 19, 5),
      line("M12.9 2.5c-1.3 3.2-2 6.4-2.2 10.4h2.6c-.1 3 .2 5.9.9 8.6",
           {.width = 1.4, .round = true, .cut = true}),
      line("M7.9 8.4v2.1M16.1 8.4v2.1", {.width = 1.4, .round = true, .cut = true}),
      line("M6.8 15.6c3.2 2.3 7.2 2.3 10.4 0", {.width = 1.4, .round = true, .cut = true}),
  };
  table["windows"] = {
      round(3, 3, 8.6, 8.6, 0.6),
      round(12.4, 3, 8.6, 8.6, 0.6),
      round(3, 12.4, 8.6, 8.6, 0.6),
      round(12.4, 12.4, 8.6, 8.6, 0.6),
  };
  // Painting order makes the ring: the cut of radius 4.7 clears the middle of the disc and the
  // inner ends of the spokes, then the 3.5 disc fills it again, leaving a gap 1.2 units wide.
  table["chrome"] = {
      circle(12, 12, 10, false),
      line("M12 7.3h11M16.07 14.35 10.57 23.88M7.93 14.35 2.43 4.82", {.width = 1.3, .cut = true}),
      circle(12, 12, 4.7, true),
      circle(12, 12, 3.5, false),
  };
  table["edge"] = {fill(kEdge, false)};
  table["firefox"] = {group(2, 2, 0.8333, {fill(kFirefox, false)})};
  table["opera"] = {
      fill("M12 2a10 10 0 1 0 0 20 10 10 0 0 0 0-20zm0 3c-2 0-3.6 3.1-3.6 7s1.6 "
           "7 3.6 7 3.6-3.1 3.6-7-1.6-7-3.6-7z",
           true)};
  return table;
}

}  // namespace

// The local static is initialised once, even when several threads arrive together, and the
// returned reference stays valid until the program's static objects are destroyed.
const std::map<std::string, std::vector<Op>, std::less<>>& marks() {
  static const auto table = build();
  return table;
}

}  // namespace MVPlatformMarkArt

namespace {

using namespace MVPlatformMarkArt;

// Walks the operations and appends to the caller's list. The list is held by reference, so it must
// outlive the runner, and the const methods can still add to it.
struct Runner {
  bool hasCutColor;
  std::vector<MarkDrawing>& out;

  MarkDrawing::Paint paintOf(bool cut) const {
    if (!cut) return MarkDrawing::Paint::foreground;
    return hasCutColor ? MarkDrawing::Paint::cutColor : MarkDrawing::Paint::erase;
  }

  // The visit picks the draw overload by the operation's type, so a new type in the variant will
  // not compile until it has an overload here.
  void run(const std::vector<Op>& ops, const ui::Transform& t) const {
    for (const Op& op : ops) std::visit([&](const auto& o) { draw(o, t); }, op.op);
  }
  void draw(const Fill& f, const ui::Transform& t) const {
    out.push_back({f.path.transformed(t), std::nullopt, MarkDrawing::Paint::foreground});
  }
  void draw(const Line& l, const ui::Transform& t) const {
    // Widths follow the frame's horizontal scale, so they shrink inside a group too.
    ui::StrokeStyle style;
    // The transform's a is its horizontal scale. A chrome spoke 1.3 units wide becomes 2.6 points
    // in a 48-point mark, where the scale is 2.
    style.lineWidth = l.width * t.a;
    style.lineCap = l.round ? ui::LineCap::round : ui::LineCap::butt;
    style.lineJoin = l.round ? ui::LineJoin::round : ui::LineJoin::miter;
    style.miterLimit = 10;
    out.push_back({l.path.transformed(t), style, paintOf(l.cut)});
  }
  void draw(const Circle& c, const ui::Transform& t) const {
    ui::Path p;
    p.addEllipse({c.cx - c.r, c.cy - c.r, 2 * c.r, 2 * c.r});
    out.push_back({p.transformed(t), std::nullopt, paintOf(c.cut)});
  }
  void draw(const Round& r, const ui::Transform& t) const {
    const ui::Path p = ui::roundedRectPath({r.x, r.y, r.w, r.h}, ui::CornerRadii::all(r.r),
                                           ui::RoundedCornerStyle::continuous);
    out.push_back({p.transformed(t), std::nullopt, MarkDrawing::Paint::foreground});
  }
  void draw(const Group& g, const ui::Transform& t) const {
    // Scales first, then moves, then applies the outer frame. In the ios mark at 48 points, x = 10
    // goes to 9, then 10.2, then 20.4; moving first would scale the offset as well.
    const ui::Transform inner = ui::Transform::scale(g.scale, g.scale)
                                    .concatenating(ui::Transform::translation(g.tx, g.ty))
                                    .concatenating(t);
    // A group adds no drawing of its own; its operations go back through run, so groups may nest
    // and their drawings keep their place in the painting order.
    run(g.ops, inner);
  }
};

}  // namespace

std::vector<MarkDrawing> markDrawings(std::string_view key, double size, bool hasCutColor) {
  std::vector<MarkDrawing> out;
  const auto& table = marks();
  const auto it = table.find(key);
  // Written as a negated comparison so that a NaN size also yields no drawings, along with zero
  // and negative ones.
  if (it == table.end() || !(size > 0)) return out;
  const double s = size / 24;
  Runner{hasCutColor, out}.run(it->second, ui::Transform::scale(s, s));
  return out;
}

bool MVPlatformMark::has(std::string_view key) { return marks().contains(key); }

// One canvas: the mark's drawings in a layer of their own, so that a cut erases only the
// mark's pixels and the background shows through the hole.
ui::View MVPlatformMark::body(ui::Context& ctx) const {
  const auto foreground = ctx.environment().foregroundStyle.value_or(
      ui::ShapeStyle(ui::EnvironmentValues::primaryLabel()));
  // The closure shares one constant list, so copying it does not copy the paths.
  auto drawings =
      std::make_shared<const std::vector<MarkDrawing>>(markDrawings(key, size, cut.has_value()));
  // The closure captures this copy and not the view itself, so it does not depend on the view's
  // lifetime.
  const std::optional<ui::Color> cutColor = cut;
  return ui::Canvas([drawings, foreground, cutColor](ui::GraphicsContext& canvas, ui::Size) {
           if (drawings->empty()) return;
           canvas.drawLayer([&](ui::GraphicsContext& layer) {
             for (const MarkDrawing& d : *drawings) {
               const bool erase = d.paint == MarkDrawing::Paint::erase;
               // Set anew for each drawing, as the erase mode would otherwise stay on for the
               // shapes that follow.
               layer.setBlendMode(erase ? ui::BlendMode::destinationOut : ui::BlendMode::normal);
               // Erasing goes by the paint's opacity, so black serves only as an opaque source.
               // The cut colour is read only for drawings marked cutColor, which markDrawings
               // makes only when a cut colour was given.
               const ui::Shading paint = erase ? ui::Shading(ui::Color::black())
                                         : d.paint == MarkDrawing::Paint::cutColor
                                             ? ui::Shading(*cutColor)
                                             : ui::Shading(foreground);
               if (d.stroke)
                 layer.stroke(d.path, paint, *d.stroke);
               else
                 layer.fill(d.path, paint);
             }
           });
         })
      .frame(size, size)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
