/*
 * Turns an album's item count and first aspects into a template, then turns the template and the
 * width into tile frames. Neighbouring tiles sit 2 points apart, and the last tile of a row takes
 * whatever rounding left over, so a row ends exactly at the width. tile() repeats the count rule
 * of the templates, so the two have to change together.
 */
#include "agent/kit/pictures/media_mosaic.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneDesign::MVMediaMosaic {

namespace {

double nearest(double x) { return std::round(x); }  // halves away from zero

// An unknown or NaN aspect is neither wide nor tall, so it leads to the template used for ordinary
// items.
bool isWide(const std::optional<double>& a) { return a && !std::isnan(*a) && *a > wide; }
bool isTall(const std::optional<double>& a) { return a && !std::isnan(*a) && *a < tall; }

Template templateFor(const std::vector<std::optional<double>>& aspects) {
  switch (aspects.size()) {
    case 0:
    case 1:
      return Template::pair;
    case 2:
      // Both items have to be tall; one tall item beside an unknown one still gives the square
      // pair.
      return isTall(aspects[0]) && isTall(aspects[1]) ? Template::pairTall : Template::pair;
    case 3:
      return isWide(aspects[0]) ? Template::threeUnder : Template::threeBeside;
    case 4:
      return isWide(aspects[0]) ? Template::fourUnder : Template::grid;
    case 6:
      return Template::sixRows;
    default:
      return Template::fiveRows;
  }
}

}  // namespace

Layout layout(const std::vector<std::optional<double>>& aspects, double W) {
  const auto n = static_cast<std::int64_t>(aspects.size());
  Layout out;
  out.templ = templateFor(aspects);
  // An album of twelve reports 5, not 7: items past the tenth are neither shown nor counted,
  // as the album's design wants.
  out.more = n >= 7 ? std::min<std::int64_t>(n, 10) - 5 : 0;
  // Below 4 points the halves and thirds would be negative: no tiles at all.
  if (n < 2 || !(W >= 4)) return out;

  // For a width of 273, h is 135 and h2 is 136, while t is 89 and t2 is 91: 135 + 2 + 136 and 89 +
  // 2 + 89 + 2 + 91 both make 273.
  const double h = std::floor((W - 2) * 0.5), h2 = (W - 2) - h;
  const double t = std::floor((W - 4) / 3), t2 = (W - 4) - 2 * t;
  const double T = nearest(9 * W * 0.0625);
  auto& f = out.frames;
  switch (out.templ) {
    case Template::pairTall: {
      const double P = nearest(h / 0.8);
      f = {{0, 0, h, P}, {h + 2, 0, h2, P}};
      out.height = P;
      break;
    }
    case Template::pair:
      f = {{0, 0, h, h}, {h + 2, 0, h2, h}};
      out.height = h;
      break;
    case Template::threeUnder: {
      const double B = std::floor(h / 1.2);
      f = {{0, 0, W, T}, {0, T + 2, h, B}, {h + 2, T + 2, h2, B}};
      out.height = T + 2 + B;
      break;
    }
    case Template::threeBeside: {
      // The big tile is as high as two small squares and their gap: at 273, s is 91 and the height
      // 184.
      const double s = nearest(W / 3);
      f = {{0, 0, W - 2 - s, 2 * s + 2}, {W - s, 0, s, s}, {W - s, s + 2, s, s}};
      out.height = 2 * s + 2;
      break;
    }
    case Template::fourUnder:
      f = {{0, 0, W, T}, {0, T + 2, t, t}, {t + 2, T + 2, t, t}, {2 * t + 4, T + 2, t2, t}};
      out.height = T + 2 + t;
      break;
    case Template::grid:
      f = {{0, 0, h, h}, {h + 2, 0, h2, h}, {0, h + 2, h, h}, {h + 2, h + 2, h2, h}};
      out.height = 2 * h + 2;
      break;
    case Template::fiveRows:
      f = {{0, 0, h, h},
           {h + 2, 0, h2, h},
           {0, h + 2, t, t},
           {t + 2, h + 2, t, t},
           {2 * t + 4, h + 2, t2, t}};
      out.height = h + 2 + t;
      break;
    case Template::sixRows:
      f = {{0, 0, t, t},     {t + 2, 0, t, t},     {2 * t + 4, 0, t2, t},
           {0, t + 2, t, t}, {t + 2, t + 2, t, t}, {2 * t + 4, t + 2, t2, t}};
      out.height = 2 * t + 2;
      break;
  }
  return out;
}

std::int64_t tile(std::int64_t index, std::int64_t count) {
  // Six items are the one count that shows more than maxTiles. With nine items index 7 becomes 4,
  // and an empty album gives 0.
  const std::int64_t shown = count == 6 ? 6 : std::min<std::int64_t>(count, maxTiles);
  const std::int64_t last = shown - 1;
  if (last <= 0) return 0;
  return std::clamp<std::int64_t>(index, 0, last);
}

}  // namespace MarvaneDesign::MVMediaMosaic
