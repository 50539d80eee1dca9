/*
 * Draws small platform glyphs and a captioned row of them. One table ties each platform to its raw
 * string and display name, and the lookups and the spoken text read from it. Three glyphs are
 * paths laid out on a 24-unit grid and stroked on a canvas; the other two are system symbols
 * scaled to the space they get. The row view combines glyphs and names and picks a layout that
 * fits the width.
 */
#include "agent/kit/setup/platform_marks.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

namespace {

using Platform = MVPlatformMarks::Platform;

struct PlatformRow {
  Platform platform;
  std::string_view raw;
  std::string_view name;
};
constexpr std::array<PlatformRow, 5> kPlatforms{{
    {Platform::android, "android", "Android"},
    {Platform::iphone, "iphone", "iPhone"},
    {Platform::mac, "mac", "Mac"},
    {Platform::windows, "windows", "Windows"},
    {Platform::chrome, "chrome", "Chrome"},
}};

// The search result is dereferenced without a check for the end, so each Platform value needs an
// entry in the table. Adding a platform means adding its row first.
const PlatformRow& row(Platform p) {
  return *std::find_if(kPlatforms.begin(), kPlatforms.end(),
                       [p](const PlatformRow& r) { return r.platform == p; });
}

// The grid: unit u is the shorter side over 24, from the rectangle's top left corner.
struct Grid {
  double x0, y0, u;
  explicit Grid(const ui::Rect& r) : x0(r.x), y0(r.y), u(std::min(r.width, r.height) / 24) {}
  ui::Point at(double x, double y) const { return {x0 + x * u, y0 + y * u}; }
};

void line(ui::Path& p, const Grid& g, double x1, double y1, double x2, double y2) {
  p.moveTo(g.at(x1, y1));
  p.lineTo(g.at(x2, y2));
}

// Here x and y are the top left corner of the circle's box, not its centre: 8.1, 13.4 with side
// 1.2 gives a circle centred on 8.7, 14.
void circle(ui::Path& p, const Grid& g, double x, double y, double side) {
  const ui::Point o = g.at(x, y);
  p.addEllipse({o.x, o.y, side * g.u, side * g.u});
}

// The largest centred square of `r`.
ui::Rect square(const ui::Rect& r) {
  const double side = std::min(r.width, r.height);
  return {r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
}

// The path is built in a centred square, so a glyph keeps its proportions in an oblong frame. It
// is stroked in the foreground style it inherits, or the primary label colour when none is set.
ui::View canvasGlyph(ui::Path (*shape)(const ui::Rect&)) {
  return ui::Canvas([shape](ui::GraphicsContext& ctx, ui::Size size) {
    const ui::Rect box = square({0, 0, size.width, size.height});
    const ui::ShapeStyle ink =
        ctx.environment().foregroundStyle.value_or(ui::EnvironmentValues::primaryLabel());
    ctx.stroke(shape(box), ui::Shading(ink), glyphStroke(box.width));
  });
}

}  // namespace

std::string_view MVPlatformMarks::rawValue(Platform p) { return row(p).raw; }
std::string_view MVPlatformMarks::name(Platform p) { return row(p).name; }

// The match is exact, including case, so "Mac" finds nothing while "mac" does.
std::optional<Platform> MVPlatformMarks::platform(std::string_view raw) {
  for (const auto& r : kPlatforms)
    if (r.raw == raw) return r.platform;
  return std::nullopt;
}

// With the caption "Works on" and Mac and Windows this gives "Works on: Mac, Windows". An empty
// list leaves the caption, colon and space.
std::string MVPlatformMarks::spoken() const {
  std::string out = caption + ": ";
  for (std::size_t i = 0; i < platforms.size(); ++i) {
    if (i > 0) out += ", ";
    out += name(platforms[i]);
  }
  return out;
}

ui::Path androidHeadPath(const ui::Rect& r) {
  const Grid g(r);
  ui::Path p;
  // The half disc standing on y = 18, over the top point (12, 9), closed along its base.
  p.moveTo(g.at(3, 18));
  // The radius of 9 around x = 12 starts the arc at x = 3, exactly where the path was moved to, so
  // no stray joining line appears.
  p.addArc(g.at(12, 18), 9 * g.u, std::numbers::pi, 0, true);
  p.close();
  line(p, g, 7.2, 10.6, 5.2, 7.2);
  line(p, g, 16.8, 10.6, 18.8, 7.2);
  circle(p, g, 8.1, 13.4, 1.2);
  circle(p, g, 14.7, 13.4, 1.2);
  return p;
}

ui::Path windowsPanesPath(const ui::Rect& r) {
  const Grid g(r);
  ui::Path p;
  // Panes 8 wide starting at 3 and 13 cover 3 to 11 and 13 to 21, which leaves a gap of 2 and
  // equal margins of 3 on the grid.
  for (double y : {3.0, 13.0})
    for (double x : {3.0, 13.0}) {
      const ui::Point o = g.at(x, y);
      p.addPath(ui::RoundedRectangle(g.u).path({o.x, o.y, 8 * g.u, 8 * g.u}));
    }
  return p;
}

ui::Path chromeMarkPath(const ui::Rect& r) {
  const Grid g(r);
  ui::Path p;
  circle(p, g, 2, 2, 20);
  circle(p, g, 8, 8, 8);
  // The circles share the centre 12, 12 with radii 10 and 4. Each line runs from the outer one to
  // touch the inner one, a third of a turn apart; the first touches it at its top, 12, 8.
  line(p, g, 21.17, 8, 12, 8);
  line(p, g, 3.95, 6.06, 8.54, 14);
  line(p, g, 10.88, 21.94, 15.46, 14);
  return p;
}

// The width follows the glyph, two grid units in all: a side of 18 gives a 1.5-point stroke.
ui::StrokeStyle glyphStroke(double side) {
  return {.lineWidth = side / 24 * 2,
          .lineCap = ui::LineCap::round,
          .lineJoin = ui::LineJoin::round,
          .miterLimit = 10,
          .dash = {}};
}

ui::View MVPlatformGlyph::body(ui::Context&) const {
  switch (platform) {
    case Platform::android:
      return canvasGlyph(androidHeadPath);
    case Platform::windows:
      return canvasGlyph(windowsPanesPath);
    case Platform::chrome:
      return canvasGlyph(chromeMarkPath);
    case Platform::iphone:
    case Platform::mac:
      break;
  }
  // The switch has returned for the drawn platforms, so this choice is between iPhone and Mac.
  const std::string symbol = platform == Platform::iphone ? "iphone" : "laptopcomputer";
  return ui::GeometryReader([symbol](const ui::GeometryProxy& p) {
    return ui::Symbol(symbol)
        .font(mvSystemFont(std::min(p.size.width, p.size.height), ui::FontWeight::semibold))
        .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity});
  });
}

ui::View MVPlatformMarks::body(ui::Context&) const {
  std::vector<ui::View> entries;
  // Identity comes from the position, so a platform listed twice still gets two distinct entries.
  for (std::size_t i = 0; i < platforms.size(); ++i)
    entries.push_back(
        ui::HStack({.spacing = 6},
                   {ui::View(MVPlatformGlyph{platforms[i]}).frame(18, 18),
                    mvTextStyle(ui::Text(std::string(name(platforms[i]))), MVTextStyle::caption)})
            .foregroundStyle(MVColor::text2)
            .id(i));
  const ui::View marks = ui::HStack({.spacing = 16}, std::move(entries)).fixedSize();
  const auto text = [this] {
    return mvTextStyle(ui::Text(caption), MVTextStyle::caption).foregroundStyle(MVColor::text3);
  };
  // The single line is tried first and is fixed at its natural width, so it is passed over when
  // too wide; the stacked form then lets the caption wrap. Only the width is compared.
  return ui::ViewThatFits(
             {ui::HStack({.spacing = 16}, {text().fixedSize(), marks}),
              ui::VStack({.spacing = 8},
                         {text().fixedSize({.horizontal = false, .vertical = true}), marks})},
             {.horizontal = true, .vertical = false})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(spoken());
}

}  // namespace MarvaneDesign
