/*
 * Parses the path strings into a table of drawings, one per brand, and paints the chosen one on a
 * canvas. The table is built on the first lookup and shared by every logo view after that. Each
 * drawing keeps the coordinates of its own view box, and the body scales and centres that box at
 * paint time, so the paths are never rewritten for a size.
 */
#include "agent/screens/settings/brand_logos.hpp"

#include <algorithm>
#include <utility>

#include "agent/kit/design/art/svg_path.hpp"
#include "agent/kit/design/tokens/settings_colors.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

// Our own simple drawings of the marks, in absolute M, L, C and Z commands.
constexpr const char* kWhatsApp1 =
    "M 6 236 L 22 177 C -5.953 127.11 5.853 64.925 50.033 29.783 C 94.214 -5.36 157.461 "
    "-2.875 198.748 35.626 C 240.035 74.126 246.926 137.046 214.95 183.57 C 182.975 "
    "230.095 121.765 246.21 71.026 221.463 Z M 216 119 C 216 171.467 173.467 214 121 214 "
    "C 68.533 214 26 171.467 26 119 C 26 66.533 68.533 24 121 24 C 173.467 24 216 66.533 "
    "216 119 Z M 78 70 C 86 62 98 62 102 72 L 110 94 C 112 100 110 104 104 108 L 98 112 C "
    "106 130 118 142 134 150 L 139 144 C 143 139 148 137 154 140 L 174 149 C 184 154 184 "
    "166 176 174 L 170 180 C 160 190 138 186 114 168 C 90 150 70 126 66 104 C 63 90 68 78 "
    "78 70 Z";
// A full circle of radius 256 that fills the 512 box; the plane in the next string is painted over
// it.
constexpr const char* kTelegram1 =
    "M 512 256 C 512 397.385 397.385 512 256 512 C 114.615 512 0 397.385 0 256 C 0 "
    "114.615 114.615 0 256 0 C 397.385 0 512 114.615 512 256 Z";
constexpr const char* kTelegram2 =
    "M 116 250 L 370 148 L 332 372 L 262 318 L 224 354 L 222 296 L 330 196 L 196 282 Z";
// The inner outline runs the opposite way round from the outer one, so the nonzero rule leaves a
// hole and a frame 23 units thick. Reversing either outline would fill the square.
constexpr const char* kInstagram1 =
    "M 70 0 L 186 0 C 224.66 0 256 31.34 256 70 L 256 186 C 256 224.66 224.66 256 186 256 "
    "L 70 256 C 31.34 256 0 224.66 0 186 L 0 70 C 0 31.34 31.34 0 70 0 Z M 73 23 C 45.386 "
    "23 23 45.386 23 73 L 23 183 C 23 210.614 45.386 233 73 233 L 183 233 C 210.614 233 "
    "233 210.614 233 183 L 233 73 C 233 45.386 210.614 23 183 23 Z";
// A ring made the same way, by opposite directions: radius 62 outside and 39 inside, again 23
// units thick.
constexpr const char* kInstagram2 =
    "M 190 128 C 190 162.242 162.242 190 128 190 C 93.758 190 66 162.242 66 128 C 66 "
    "93.758 93.758 66 128 66 C 162.242 66 190 93.758 190 128 Z M 167 128 C 167 106.461 "
    "149.539 89 128 89 C 106.461 89 89 106.461 89 128 C 89 149.539 106.461 167 128 167 C "
    "149.539 167 167 149.539 167 128 Z";
constexpr const char* kInstagram3 =
    "M 210.56 60.36 C 210.56 68.755 203.755 75.56 195.36 75.56 C 186.965 75.56 180.16 "
    "68.755 180.16 60.36 C 180.16 51.965 186.965 45.16 195.36 45.16 C 203.755 45.16 "
    "210.56 51.965 210.56 60.36 Z";
constexpr const char* kYouTube1 =
    "M 5 3.5 L 19 3.5 C 21.761 3.5 24 5.739 24 8.5 L 24 15.5 C 24 18.261 21.761 20.5 19 "
    "20.5 L 5 20.5 C 2.239 20.5 0 18.261 0 15.5 L 0 8.5 C 0 5.739 2.239 3.5 5 3.5 Z M "
    "9.545 15.568 L 9.545 8.432 L 15.818 12 Z";
// The same triangle that kYouTube1 cuts out, so the two must change together or a gap or overlap
// appears at the edge.
constexpr const char* kYouTube2 = "M 9.545 15.568 L 9.545 8.432 L 15.818 12 Z";
// The disc spans x from 6 to 19 and the stem starts at 16, so they overlap. Both run the same way
// round and stay solid under the nonzero rule; even-odd would cut the overlap out.
constexpr const char* kTikTok1 =
    "M 19 22 C 19 25.59 16.09 28.5 12.5 28.5 C 8.91 28.5 6 25.59 6 22 C 6 18.41 8.91 15.5 "
    "12.5 15.5 C 16.09 15.5 19 18.41 19 22 Z M 16 4 L 20.5 4 C 21 8 24 11 28 11.5 L 28 16 "
    "C 24.5 16 22 14.5 20.5 13 L 20.5 22 L 16 22 Z";

// Paths are listed back to front, since the body paints them in order. Every value of Brand needs
// an entry here, because the body's lookup throws for a missing one.
std::map<MVBrandLogo::Brand, MVBrandLogoArt::Logo> makeLogos() {
  using namespace MVBrandLogoArt;
  using Brand = MVBrandLogo::Brand;
  const ui::Color white = ui::Color::white();
  std::map<Brand, Logo> out;
  // Even-odd is needed here: the bubble counts one crossing and is filled, the circle within it
  // two and is open, the handset within that three and is filled again.
  out[Brand::whatsapp] = {
      240, 241.19, {{svgPath(kWhatsApp1), true, Solid{MVBrandColor::whatsapp}}}};
  out[Brand::telegram] = {512,
                          512,
                          {{svgPath(kTelegram1), true,
                            Vertical{MVBrandColor::telegramTop, MVBrandColor::telegramBottom}},
                           {svgPath(kTelegram2), true, Solid{white}}}};
  const ui::Color rose = MVBrandColor::instagram;
  out[Brand::instagram] = {256,
                           256,
                           {{svgPath(kInstagram1), false, Solid{rose}},
                            {svgPath(kInstagram2), false, Solid{rose}},
                            {svgPath(kInstagram3), false, Solid{rose}}}};
  out[Brand::youtube] = {24,
                         24,
                         {{svgPath(kYouTube1), true, Solid{MVBrandColor::youtube}},
                          {svgPath(kYouTube2), false, Solid{white}}}};
  out[Brand::tiktok] = {32, 32, {{svgPath(kTikTok1), false, Foreground{}}}};
  // Copying the flag into the path is what makes it count, because the body fills from the path
  // and does not read the tuple's flag.
  for (auto& [brand, logo] : out)
    for (auto& [path, evenOdd, fill] : logo.paths) path.evenOdd = evenOdd;
  return out;
}

}  // namespace

const std::map<MVBrandLogo::Brand, MVBrandLogoArt::Logo>& MVBrandLogoArt::logos() {
  // A function-local static is built once, even if several threads make the first call together,
  // and its entries stay at fixed addresses.
  static const std::map<MVBrandLogo::Brand, Logo> table = makeLogos();
  return table;
}

ui::View MVBrandLogo::body(ui::Context&) const {
  // The canvas closure keeps a reference to this entry and may run after body returns, which works
  // because the table is static. A reference to a local copy would dangle.
  const MVBrandLogoArt::Logo& logo = MVBrandLogoArt::logos().at(brand);
  return ui::Canvas([&logo](ui::GraphicsContext& ctx, ui::Size size) {
           if (logo.width <= 0 || logo.height <= 0) return;
           // The smaller ratio fits the whole box without stretching it. A 240 by 241.19 drawing
           // in a 40-point square gets 40 / 241.19, about 0.166, and is then shifted about 0.1 to
           // centre its width.
           const double s = std::min(size.width / logo.width, size.height / logo.height);
           // Written as a negation so that NaN is turned away along with zero and negative scales.
           if (!(s > 0)) return;
           ctx.translateBy((size.width - logo.width * s) / 2, (size.height - logo.height * s) / 2);
           ctx.scaleBy(s, s);
           for (const auto& [path, evenOdd, fill] : logo.paths) {
             if (const auto* solid = std::get_if<MVBrandLogoArt::Solid>(&fill)) {
               ctx.fill(path, solid->color);
             } else if (const auto* v = std::get_if<MVBrandLogoArt::Vertical>(&fill)) {
               // The gradient's points are in the drawing's units, since the context is already
               // scaled: for a height of 512 it runs from 3.84 down to 512.
               ctx.fill(path,
                        ui::Shading::linearGradient({{v->top, 0}, {v->bottom, 1}},
                                                    {0, 0.0075 * logo.height}, {0, logo.height}));
             } else {
               ctx.fill(path, MVColor::text);
             }
           }
         })
      .frame(size, size)
      .frame(40, 40)
      .accessibilityHidden();
}

}  // namespace MarvaneSettings
