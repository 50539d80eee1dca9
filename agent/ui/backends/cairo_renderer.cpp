#include "agent/ui/backends/cairo_renderer.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/backends/symbols.hpp"

namespace ui::backends {

namespace {

cairo_matrix_t toCairo(const Transform& t) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
  return m;
}

void setTransform(cairo_t* cr, const Transform& t) {
  const cairo_matrix_t m = toCairo(t);
  cairo_set_matrix(cr, &m);
}

void tracePath(cairo_t* cr, const Path& path) {
  cairo_new_path(cr);
  for (const auto& e : path.elements()) {
    switch (e.op) {
      case Path::Op::move:
        cairo_move_to(cr, e.p[0].x, e.p[0].y);
        break;
      case Path::Op::line:
        cairo_line_to(cr, e.p[0].x, e.p[0].y);
        break;
      case Path::Op::quad: {
        double x0 = 0, y0 = 0;
        if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &x0, &y0);
        const Point q = e.p[0], end = e.p[1];
        cairo_curve_to(cr, x0 + 2.0 / 3 * (q.x - x0), y0 + 2.0 / 3 * (q.y - y0),
                       end.x + 2.0 / 3 * (q.x - end.x), end.y + 2.0 / 3 * (q.y - end.y), end.x,
                       end.y);
        break;
      }
      case Path::Op::cubic:
        cairo_curve_to(cr, e.p[0].x, e.p[0].y, e.p[1].x, e.p[1].y, e.p[2].x, e.p[2].y);
        break;
      case Path::Op::close:
        cairo_close_path(cr);
        break;
    }
  }
  cairo_set_fill_rule(cr, path.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}

void setRGBA(cairo_t* cr, const RGBA& c) {
  cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha);
}

template <class Gradient>
void addStops(cairo_pattern_t* pattern, const Gradient& g) {
  for (const auto& s : g.stops)
    cairo_pattern_add_color_stop_rgba(pattern, s.location, s.color.red, s.color.green, s.color.blue,
                                      s.color.alpha);
}

void setPaint(cairo_t* cr, const Paint& paint) {
  if (const auto* c = std::get_if<RGBA>(&paint)) {
    setRGBA(cr, *c);
    return;
  }
  cairo_pattern_t* pattern = nullptr;
  if (const auto* l = std::get_if<ResolvedLinear>(&paint)) {
    pattern = cairo_pattern_create_linear(l->start.x, l->start.y, l->end.x, l->end.y);
    addStops(pattern, *l);
  } else {
    const auto& r = std::get<ResolvedRadial>(paint);
    pattern = cairo_pattern_create_radial(r.center.x, r.center.y, r.startRadius, r.center.x,
                                          r.center.y, r.endRadius);
    addStops(pattern, r);
  }
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

void setStroke(cairo_t* cr, const StrokeStyle& s) {
  cairo_set_line_width(cr, s.lineWidth);
  cairo_set_line_cap(cr, s.lineCap == LineCap::round    ? CAIRO_LINE_CAP_ROUND
                         : s.lineCap == LineCap::square ? CAIRO_LINE_CAP_SQUARE
                                                        : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, s.lineJoin == LineJoin::round   ? CAIRO_LINE_JOIN_ROUND
                          : s.lineJoin == LineJoin::bevel ? CAIRO_LINE_JOIN_BEVEL
                                                          : CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(cr, s.miterLimit);
  cairo_set_dash(cr, s.dash.data(), static_cast<int>(s.dash.size()), s.dashPhase);
}

// One box blur pass along rows (or columns) of an 8-bit alpha plane.
void boxBlur(std::vector<double>& plane, int w, int h, int radius, bool rows) {
  const int outer = rows ? h : w, inner = rows ? w : h;
  std::vector<double> line(static_cast<std::size_t>(inner));
  for (int o = 0; o < outer; ++o) {
    auto at = [&](int i) -> double& {
      return plane[static_cast<std::size_t>(rows ? o * w + i : i * w + o)];
    };
    double sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < inner) ? at(i) : 0;
    for (int i = 0; i < inner; ++i) {
      line[static_cast<std::size_t>(i)] = sum / (2 * radius + 1);
      const int out = i - radius, in = i + radius + 1;
      if (out >= 0) sum -= at(out);
      if (in < inner) sum += at(in);
    }
    for (int i = 0; i < inner; ++i) at(i) = line[static_cast<std::size_t>(i)];
  }
}

// The alpha of an ARGB surface, blurred, as an A8 surface of the same size and scale.
cairo_surface_t* blurredAlpha(cairo_surface_t* source, double radiusPixels) {
  cairo_surface_flush(source);
  const int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
  const int stride = cairo_image_surface_get_stride(source);
  const unsigned char* data = cairo_image_surface_get_data(source);
  std::vector<double> plane(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t px;
      std::copy_n(data + y * stride + x * 4, 4, reinterpret_cast<unsigned char*>(&px));
      plane[static_cast<std::size_t>(y * w + x)] = static_cast<double>(px >> 24);
    }
  // Three box passes come close to a Gaussian whose deviation is half the radius.
  const int box = std::max(0, static_cast<int>(std::lround(radiusPixels / 2)));
  for (int pass = 0; pass < 3 && box > 0; ++pass) {
    boxBlur(plane, w, h, box, true);
    boxBlur(plane, w, h, box, false);
  }
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  unsigned char* out = cairo_image_surface_get_data(mask);
  const int outStride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out[y * outStride + x] = static_cast<unsigned char>(
          std::clamp(std::lround(plane[static_cast<std::size_t>(y * w + x)]), 0L, 255L));
  cairo_surface_mark_dirty(mask);
  double sx = 1, sy = 1, ox = 0, oy = 0;
  cairo_surface_get_device_scale(source, &sx, &sy);
  cairo_surface_set_device_scale(mask, sx, sy);
  cairo_surface_get_device_offset(source, &ox, &oy);
  cairo_surface_set_device_offset(mask, ox, oy);
  return mask;
}

// The rectangle around `r` once mapped by `t`.
Rect mappedBounds(const Transform& t, const Rect& r) {
  const Point c[] = {t.apply({r.x, r.y}), t.apply({r.maxX(), r.y}), t.apply({r.x, r.maxY()}),
                     t.apply({r.maxX(), r.maxY()})};
  double x0 = c[0].x, y0 = c[0].y, x1 = x0, y1 = y0;
  for (const Point& p : c) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool intersects(const Rect& a, const Rect& b) {
  return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

// Where an item may put ink, in points, generously: text and symbols reach past their
// boxes by their glyphs' overhangs.
Rect inkBounds(const DisplayItem& item) {
  return std::visit(
      [&](const auto& c) -> Rect {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, FillItem>) {
          return mappedBounds(item.transform, c.path.bounds().insetBy(-1, -1));
        } else if constexpr (std::is_same_v<T, StrokeItem>) {
          const double w = c.style.lineWidth * std::max(1.0, c.style.miterLimit / 2) + 1;
          return mappedBounds(item.transform, c.path.bounds().insetBy(-w, -w));
        } else if constexpr (std::is_same_v<T, TextItem>) {
          double width = c.width, height = 0;
          for (const auto& line : c.lines) {
            width = std::max(width, line.width);
            height = std::max(height, line.baseline);
          }
          const double m = 2 * c.font.size + std::abs(c.styling.tracking) * 4;
          return mappedBounds(item.transform, {c.origin.x - m, c.origin.y - m, width + 2 * m,
                                               height + 2 * m + c.styling.lineSpacing});
        } else if constexpr (std::is_same_v<T, SymbolItem>) {
          const double m = std::max(c.rect.width, c.rect.height) / 2 + 1;
          return mappedBounds(item.transform, c.rect.insetBy(-m, -m));
        } else if constexpr (std::is_same_v<T, ImageItem>) {
          return mappedBounds(item.transform, c.rect.insetBy(-1, -1));
        } else {
          return Rect{};
        }
      },
      item.content);
}

// For each group that opens in `list`, the part of the canvas (pixels) its layer needs:
// what its items draw, widened by the shadows inside it, which spread past their ink.
std::vector<std::array<int, 4>> groupExtents(const DisplayList& list, double scale, int width,
                                             int height) {
  std::vector<std::array<int, 4>> out(list.size(), {0, 0, width, height});
  struct Open {
    std::size_t at;
    std::optional<Rect> ink;
    double spread = 0;
  };
  std::vector<Open> open;
  auto close = [&](const Open& o) {
    if (!o.ink) {
      out[o.at] = {0, 0, 1, 1};
      return;
    }
    const Rect r = o.ink->insetBy(-o.spread - 2, -o.spread - 2);
    const int x0 = std::clamp(static_cast<int>(std::floor(r.x * scale)), 0, width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(r.y * scale)), 0, height - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil(r.maxX() * scale)), x0 + 1, width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(r.maxY() * scale)), y0 + 1, height);
    out[o.at] = {x0, y0, x1 - x0, y1 - y0};
  };
  auto widen = [&](const Rect& r, double spread) {
    for (Open& o : open) {
      o.ink = o.ink ? o.ink->unionWith(r) : r;
      o.spread = std::max(o.spread, spread);
    }
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (const auto* g = std::get_if<BeginGroup>(&list[i].content)) {
      double spread = 0;
      if (g->shadow)
        spread = 3 * g->shadow->radius + std::abs(g->shadow->x) + std::abs(g->shadow->y);
      for (Open& o : open) o.spread = std::max(o.spread, spread);
      open.push_back({i, std::nullopt, spread});
    } else if (std::holds_alternative<EndGroup>(list[i].content)) {
      if (open.empty()) continue;
      const Open done = open.back();
      open.pop_back();
      close(done);
      if (done.ink) widen(done.ink->insetBy(-done.spread, -done.spread), 0);
    } else if (!open.empty()) {
      widen(inkBounds(list[i]), 0);
    }
  }
  for (const Open& o : open) close(o);
  return out;
}
}  // namespace

// A stack of surfaces: the image at the bottom, one more per open group.
struct CairoRenderer::Canvas {
  struct Layer {
    cairo_surface_t* surface;
    cairo_t* cr;
    BeginGroup group;
    Transform transform;
    std::array<int, 4> extent;  // canvas pixels
  };
  std::vector<Layer> layers;
  int pixelWidth = 0, pixelHeight = 0;
  double scale = 1;
  double textScale = 1;
  std::vector<std::array<int, 4>> extents;  // of the groups, by their place in the list
  std::size_t current = 0;                  // the place of the item being drawn

  // A layer covering `extent` (x, y, width, height in canvas pixels), drawn in the
  // canvas's coordinates: only the part a group draws on is allocated and composited.
  void push(BeginGroup group, Transform transform, std::array<int, 4> extent) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, extent[2], extent[3]);
    cairo_surface_set_device_scale(s, scale, scale);
    cairo_surface_set_device_offset(s, -extent[0], -extent[1]);
    layers.push_back({s, cairo_create(s), std::move(group), transform, extent});
  }
  cairo_t* cr() const { return layers.back().cr; }

  // Composites the top group onto the one below: clipped, shadowed, faded.
  void pop() {
    Layer top = std::move(layers.back());
    layers.pop_back();
    if (top.group.clip) {
      setTransform(top.cr, top.transform);
      tracePath(top.cr, *top.group.clip);
      cairo_set_operator(top.cr, CAIRO_OPERATOR_DEST_IN);
      cairo_set_source_rgba(top.cr, 0, 0, 0, 1);
      cairo_fill(top.cr);
    }
    cairo_destroy(top.cr);
    cairo_t* below = cr();
    cairo_save(below);
    cairo_identity_matrix(below);
    // Only the layer's part of the canvas (and its shadow's) changes; keeping Cairo to it
    // spares compositing the whole canvas once per group.
    const auto& e = top.extent;
    const double dx = top.group.shadow ? std::abs(top.group.shadow->x) : 0;
    const double dy = top.group.shadow ? std::abs(top.group.shadow->y) : 0;
    cairo_rectangle(below, e[0] / scale - dx, e[1] / scale - dy, e[2] / scale + 2 * dx,
                    e[3] / scale + 2 * dy);
    cairo_clip(below);
    const double opacity = std::clamp(top.group.opacity, 0.0, 1.0);
    if (const auto& sh = top.group.shadow; sh && sh->color.alpha > 0) {
      cairo_surface_t* mask = blurredAlpha(top.surface, sh->radius * scale);
      cairo_set_source_rgba(below, sh->color.red, sh->color.green, sh->color.blue,
                            sh->color.alpha * opacity);
      cairo_mask_surface(below, mask, sh->x, sh->y);
      cairo_surface_destroy(mask);
    }
    cairo_set_source_surface(below, top.surface, 0, 0);
    cairo_paint_with_alpha(below, opacity);
    cairo_restore(below);
    cairo_surface_destroy(top.surface);
  }
};

RenderedImage::RenderedImage(cairo_surface_t* surface) : surface_(surface) {}
RenderedImage::~RenderedImage() {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}
RenderedImage::RenderedImage(RenderedImage&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)) {}

int RenderedImage::width() const { return cairo_image_surface_get_width(surface_); }
int RenderedImage::height() const { return cairo_image_surface_get_height(surface_); }

RGBA RenderedImage::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
  cairo_surface_flush(surface_);
  const unsigned char* row =
      cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  std::uint32_t px;
  std::copy_n(row + x * 4, 4, reinterpret_cast<unsigned char*>(&px));
  const double a = static_cast<double>(px >> 24) / 255;
  auto channel = [&](int shift) {
    const double premultiplied = static_cast<double>((px >> shift) & 0xFF) / 255;
    return a > 0 ? std::min(1.0, premultiplied / a) : 0.0;
  };
  return {channel(16), channel(8), channel(0), a};
}

void RenderedImage::writePng(const std::string& path) const {
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw RenderError(RenderError::Kind::write, "could not write " + path);
}

CairoRenderer::CairoRenderer(const FontLibrary& fonts, platform::Logger log)
    : fonts_(fonts), log_(std::move(log)), context_(fonts.newContext()) {}

CairoRenderer::~CairoRenderer() { g_object_unref(context_); }

RenderedImage CairoRenderer::render(const DisplayList& list, const RenderOptions& options) {
  Canvas canvas;
  canvas.scale = options.scale;
  canvas.textScale = options.textScale;
  canvas.pixelWidth = std::max(1, static_cast<int>(std::ceil(options.size.width * options.scale)));
  canvas.pixelHeight =
      std::max(1, static_cast<int>(std::ceil(options.size.height * options.scale)));
  canvas.push({}, {}, {0, 0, canvas.pixelWidth, canvas.pixelHeight});
  if (cairo_surface_status(canvas.layers[0].surface) != CAIRO_STATUS_SUCCESS)
    throw RenderError(RenderError::Kind::surface, "no image surface of that size");
  if (options.background) {
    setRGBA(canvas.cr(), *options.background);
    cairo_paint(canvas.cr());
  }
  canvas.extents = groupExtents(list, canvas.scale, canvas.pixelWidth, canvas.pixelHeight);
  // Items wholly off the canvas (rows scrolled away) are not drawn: their ink bounds are
  // generous, so nothing that could show is lost.
  const Rect visible{0, 0, options.size.width, options.size.height};
  for (canvas.current = 0; canvas.current < list.size(); ++canvas.current) {
    const DisplayItem& item = list[canvas.current];
    const bool structural = std::holds_alternative<BeginGroup>(item.content) ||
                            std::holds_alternative<EndGroup>(item.content);
    if (!structural && !intersects(inkBounds(item), visible)) continue;
    draw(canvas, item);
  }
  // A list cut short still shows what its open groups drew.
  while (canvas.layers.size() > 1) canvas.pop();
  cairo_destroy(canvas.layers[0].cr);
  return RenderedImage(canvas.layers[0].surface);
}

void CairoRenderer::draw(Canvas& canvas, const DisplayItem& item) {
  const Transform& t = item.transform;
  cairo_t* cr = canvas.cr();
  std::visit(
      [&](const auto& content) {
        using T = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<T, FillItem>) {
          setTransform(cr, t);
          tracePath(cr, content.path);
          setPaint(cr, content.paint);
          cairo_fill(cr);
        } else if constexpr (std::is_same_v<T, StrokeItem>) {
          setTransform(cr, t);
          tracePath(cr, content.path);
          setPaint(cr, content.paint);
          setStroke(cr, content.style);
          cairo_stroke(cr);
        } else if constexpr (std::is_same_v<T, TextItem>) {
          drawText(canvas, content, t, canvas.textScale);
        } else if constexpr (std::is_same_v<T, SymbolItem>) {
          drawSymbol(canvas, content, t);
        } else if constexpr (std::is_same_v<T, ImageItem>) {
          drawImage(canvas, content, t);
        } else if constexpr (std::is_same_v<T, BeginGroup>) {
          canvas.push(content, t, canvas.extents[canvas.current]);
        } else if (canvas.layers.size() > 1) {  // EndGroup; a stray one closes nothing
          canvas.pop();
        }
      },
      item.content);
}

void CairoRenderer::drawText(Canvas& canvas, const TextItem& text, const Transform& t,
                             double textScale) {
  cairo_t* cr = canvas.cr();
  setTransform(cr, t);
  pango_context_set_base_dir(context_, text.styling.direction == LayoutDirection::rightToLeft
                                           ? PANGO_DIRECTION_RTL
                                           : PANGO_DIRECTION_LTR);
  pango_cairo_update_context(cr, context_);
  auto description = fonts_.describe(text.font, textScale);
  setRGBA(cr, text.color);
  for (const auto& line : text.lines) {
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, description.get());
    pango_layout_set_auto_dir(layout, FALSE);
    PangoAttrList* attrs =
        attributesFor({context_, fonts_, text.font, text.styling, line.runs, textScale, line.text});
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_text(layout, line.text.c_str(), static_cast<int>(line.text.size()));
    double x = text.origin.x;
    if (text.alignment == TextAlignment::center) x += (text.width - line.width) / 2;
    if (text.alignment == TextAlignment::trailing) x += text.width - line.width;
    const double ownBaseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    cairo_move_to(cr, x, text.origin.y + line.baseline - ownBaseline);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
  }
}

void CairoRenderer::drawSymbol(Canvas& canvas, const SymbolItem& symbol, const Transform& t) {
  const SymbolDrawing* found = findSymbol(symbol.name);
  SymbolDrawing placeholder;
  if (found == nullptr) {
    missing("symbol", symbol.name);
    placeholder = placeholderSymbol();
    found = &placeholder;
  }
  cairo_t* cr = canvas.cr();
  const Rect& r = symbol.rect;
  const double side = std::min(r.width, r.height);
  const Transform unit = Transform::scale(side, side)
                             .concatenating(Transform::translation(r.x + (r.width - side) / 2,
                                                                   r.y + (r.height - side) / 2));
  cairo_save(cr);
  // The group a symbol erases in is as large as the clip: keep it to the symbol.
  const Rect box = mappedBounds(t, r.insetBy(-side / 2 - 1, -side / 2 - 1));
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, box.x, box.y, box.width, box.height);
  cairo_clip(cr);
  cairo_push_group(cr);
  setTransform(cr, unit.concatenating(t));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setRGBA(cr, {symbol.color.red, symbol.color.green, symbol.color.blue, 1});
  for (const auto& layer : found->layers) {
    const bool erasing =
        layer.mode == SymbolLayer::Mode::eraseFill || layer.mode == SymbolLayer::Mode::eraseStroke;
    cairo_set_operator(cr, erasing ? CAIRO_OPERATOR_CLEAR : CAIRO_OPERATOR_OVER);
    tracePath(cr, layer.path);
    if (layer.mode == SymbolLayer::Mode::fill || layer.mode == SymbolLayer::Mode::eraseFill) {
      cairo_fill(cr);
    } else {
      cairo_set_line_width(cr, layer.lineWidth);
      cairo_stroke(cr);
    }
  }
  cairo_pop_group_to_source(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_paint_with_alpha(cr, symbol.color.alpha);
  cairo_restore(cr);
}

void CairoRenderer::drawImage(Canvas& canvas, const ImageItem& image, const Transform& t) {
  // No bitmap images are bundled yet: show where one goes.
  missing("image", image.name);
  cairo_t* cr = canvas.cr();
  setTransform(cr, t);
  cairo_rectangle(cr, image.rect.x, image.rect.y, image.rect.width, image.rect.height);
  cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 0.35);
  cairo_fill(cr);
}

void CairoRenderer::missing(const std::string& what, const std::string& name) {
  if (!reported_.insert(what + ":" + name).second) return;
  log_.error("no drawing for %{public}s \"%{public}s\"; drawing a placeholder",
             {platform::logPublic(what), platform::logPublic(name)});
}

}  // namespace ui::backends
