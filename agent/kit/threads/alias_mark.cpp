/*
 * Draws the mark on a 24-unit grid as flame, eyes and pupils, over an optional ring. The colour
 * comes from the alias through hueIndex and color, the length from the size and text scale through
 * points and side. body works these out before it makes the canvas, so the drawing closure holds
 * values of its own and doesn't refer back to the mark.
 */
#include "agent/kit/threads/alias_mark.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "agent/core/small_records.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/canvas.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

namespace {

// Indexed by the value of Size, so the order is the enumeration's, not that of length: s16 is
// entry 3. points and fromPoints both rely on it.
constexpr std::array<double, 6> kAliasMarkSides{18, 20, 24, 16, 32, 40};
constexpr double kAliasMarkRing = 1.25;

}  // namespace

const MVAliasMarkFace& aliasMarkFace() {
  static const MVAliasMarkFace face = [] {
    MVAliasMarkFace f;
    f.eyes.addEllipse({7.1, 11.9, 4.2, 5});
    f.eyes.addEllipse({12.7, 11.9, 4.2, 5});
    f.pupils.addEllipse({8.15, 13.55, 2.7, 2.7});
    f.pupils.addEllipse({13.75, 13.55, 2.7, 2.7});
    return f;
  }();
  return face;
}

double MVAliasMark::points(Size size) { return kAliasMarkSides.at(static_cast<std::size_t>(size)); }

std::optional<MVAliasMark::Size> MVAliasMark::fromPoints(double points) {
  for (std::size_t i = 0; i < kAliasMarkSides.size(); ++i)
    if (kAliasMarkSides[i] == points) return static_cast<Size>(i);
  return std::nullopt;
}

std::optional<std::int64_t> MVAliasMark::hueIndex(std::string_view alias) {
  return MarvaneCore::ChatFaces::hue(platform::text::trimmed(alias));
}

ui::Color MVAliasMark::color(std::string_view alias) {
  const std::optional<std::int64_t> hue = hueIndex(alias);
  if (!hue) return MVColor::text3;
  // A blank alias has already left with text3; an index outside the table takes text2 here instead
  // of making at throw.
  if (*hue < 0 || *hue >= static_cast<std::int64_t>(kChatHues.size())) return MVColor::text2;
  return kChatHues.at(static_cast<std::size_t>(*hue));
}

double MVAliasMark::side(Size size, double textScale) {
  // NaN, infinity and scales up to 1 count as 1. For small, 1.2 gives 21.6 points, and 2 is held
  // to 1.5, giving 27.
  const double grown = std::isfinite(textScale) && textScale > 1 ? std::min(textScale, 1.5) : 1;
  return points(size) * grown;
}

ui::View MVAliasMark::body(ui::Context& ctx) const {
  const double s = side(size, ctx.environment().textScale);
  const double ring = cutout ? kAliasMarkRing : 0;
  const ui::Color fill = color(alias);
  const std::optional<ui::Color> around = cutout;
  return ui::Canvas([fill, around, ring](ui::GraphicsContext& g, ui::Size canvas) {
           const double k = (canvas.width - 2 * ring) / 24;
           // Put this way round, the test turns away NaN as well as zero, before the line width
           // below divides by k.
           if (!(k > 0)) return;
           g.translateBy(ring, ring);
           g.scaleBy(k, k);
           const ui::Path& flame = threadIconOutlines(MVThreadIcon::flame).stroke;
           if (around) {
             // Twice the ring: the flame's fill covers the inner half.
             ui::StrokeStyle line;
             // Divided by k because the context is already scaled: for an 18-point mark k is 0.75
             // and the width 3.33 units, which draws 2.5 points wide.
             line.lineWidth = 2 * ring / k;
             line.lineCap = ui::LineCap::round;
             line.lineJoin = ui::LineJoin::round;
             line.miterLimit = 10;
             g.stroke(flame, *around, line);
           }
           g.fill(flame, fill);
           g.fill(aliasMarkFace().eyes, ui::Color::white());
           g.fill(aliasMarkFace().pupils, MVColor::onBrand);
         })
      .frame(s + 2 * ring, s + 2 * ring)
      .frame(s, s)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
