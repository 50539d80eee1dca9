/*
 * Draws the stones of a finished challenge at one moment of their closing animation. Nothing is
 * remembered between drawings: each position, size, colour and opacity is worked out afresh from
 * the time t and the other times in MVFinishStones. The held variant flies every stone to the
 * target in turn; the other lights the best run, draws it together at the target and fades the
 * rest where they lie. FinishStoneRules does the arithmetic without drawing, and the canvas paints
 * the list it returns.
 */
#include "agent/screens/challenge_cards/finish_stones.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/finish_stone_colors.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/challenge_cards/internal/motion_math.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/path.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kFinishMaxCell = 34;
constexpr double kFinishStoneShare = 0.76;
constexpr double kFinishSideRoom = 64;
constexpr double kFinishEndRoom = 16;
constexpr double kFinishArc = 30;
constexpr double kFinishLipDrop = 2;
constexpr double kFinishFadeMs = 120;
// The two "gone" times must outlast the fades of their variant, 120 ms when held and 150 and 300
// ms otherwise, or stones would vanish before they have faded.
constexpr double kFinishHeldGoneMs = 140;
constexpr double kFinishMergeMs = 150;
constexpr double kFinishRestFadeMs = 300;
constexpr double kFinishMergeGoneMs = 320;
constexpr double kFinishUnseen = 0.01;

struct FinishPaint {
  ui::Color face;
  ui::Color lip;
};

FinishPaint lookPaint(MVFinishStoneLook look) {
  switch (look) {
    case MVFinishStoneLook::clean:
      return {MVPalette::leaf500, MVPalette::leaf600};
    case MVFinishStoneLook::seed:
      return {MVFinishStoneInk::seedFace, MVPalette::sun500};
    // A gap has one colour for face and lip, so it looks flat; a value outside the enum gets the
    // same.
    case MVFinishStoneLook::gap:
      break;
  }
  return {MVChallengeColor::mist, MVChallengeColor::mist};
}

// How far a held stone has flown: a flight of no length lands the stone at its start.
double flightProgress(const MVFinishStones& s, std::size_t i) {
  const double start = s.gather + static_cast<double>(i) * s.gatherEach;
  // Written as a negated comparison so that NaN takes this branch as well as zero and negative
  // lengths, and the division below is never by zero.
  if (!(s.gatherMs > 0)) return s.t >= start ? 1 : 0;
  return internal::unitClamp((s.t - start) / s.gatherMs);
}

// Both ends of the run are included. k is the stone's place within the run and is written only
// when the result is true: in a run from 5 to 9, stone 7 gets k = 2.
bool inBestRun(const MVFinishStones& s, std::size_t i, std::size_t& k) {
  if (!s.best) return false;
  const auto index = static_cast<std::int64_t>(i);
  if (index < s.best->lower || index > s.best->upper) return false;
  k = static_cast<std::size_t>(index - s.best->lower);
  return true;
}

struct FinishMotion {
  ui::Point at;
  double scale = 1;
  double opacity = 1;
  FinishPaint paint;
};

// The looks are not consulted here: every held stone is painted as a clean one.
FinishMotion heldMotion(const MVFinishStones& s, std::size_t i, ui::Point rest, ui::Point end) {
  const double p = flightProgress(s, i);
  // Cubing makes the flight start slowly and end fast. Halfway through its time a stone has e =
  // 0.125: an eighth of the way, lifted by about 11.5 points, at a scale of 0.91. The arc is
  // highest, 30 points, at e = 0.5.
  const double e = p * p * p;
  FinishMotion m{
      .at = {rest.x + (end.x - rest.x) * e,
             rest.y + (end.y - rest.y) * e - kFinishArc * std::sin(std::numbers::pi * e)},
      .scale = 1 - 0.7 * e,
      .opacity = 1,
      .paint = {MVPalette::leaf500, MVPalette::leaf600}};
  // All held stones fade together from the medal's moment, whether or not they have landed.
  if (s.t >= s.medalPop)
    m.opacity = std::pow(1 - internal::unitClamp((s.t - s.medalPop) / kFinishFadeMs), 3);
  return m;
}

FinishMotion runMotion(const MVFinishStones& s, std::size_t i, ui::Point rest, ui::Point end) {
  FinishMotion m{.at = rest, .scale = 1, .opacity = 1, .paint = lookPaint(s.looks[i])};
  std::size_t k = 0;
  // Stones outside the run stay in place at full size and only fade, from the merge on.
  if (!inBestRun(s, i, k)) {
    m.opacity = std::pow(1 - internal::unitClamp((s.t - s.merge) / kFinishRestFadeMs), 3);
    return m;
  }
  // A run longer than the list of lights is allowed: the stones beyond it keep the paint of their
  // look.
  if (k < s.lights.size() && s.t >= s.lights[k]) {
    const double d = s.t - s.lights[k];
    m.paint = {MVPalette::sun500, MVPalette::sun600};
    // A damped wobble: 1.25 at the moment of lighting, about 0.92 some 94 ms later, then settling
    // at 1. The condition above keeps d from being negative, where the exponential would grow.
    m.scale = 1 + 0.25 * std::cos(d / 30) * std::exp(-d / 80);
  }
  const double q = internal::unitClamp((s.t - s.merge) / kFinishMergeMs);
  // Squared, so the pull starts gently: after 75 ms a stone is a quarter of the way and at opacity
  // 0.75.
  const double mix = q * q;
  m.at = {rest.x + (end.x - rest.x) * mix, rest.y + (end.y - rest.y) * mix};
  m.opacity = mix > 0 ? 1 - mix : 1;
  return m;
}

bool finishGone(const MVFinishStones& s) {
  if (s.looks.empty()) return true;
  return s.held ? s.t >= s.medalPop + kFinishHeldGoneMs : s.t >= s.merge + kFinishMergeGoneMs;
}

}  // namespace

namespace FinishStoneRules {

Grid grid(std::size_t count, ui::Size canvas) {
  Grid g;
  // Wider grids hold down the number of rows: 42 stones make 6 rows of 7, and 98 make 7 rows of
  // 14.
  g.columns = count < 43 ? 7 : count < 99 ? 14 : 21;
  const auto columns = static_cast<std::size_t>(g.columns);
  // At least one row, even for no stones, since the height is divided by it below.
  g.rows = static_cast<int>(std::max<std::size_t>(1, (count + columns - 1) / columns));
  // The tightest limit wins. For 30 stones on 360 by 200 points, the height allows 36.8 and the
  // width 42.3, so the cap of 34 holds and the origin is (61, 15).
  const double cell = std::min({(canvas.height - kFinishEndRoom) / g.rows,
                                (canvas.width - kFinishSideRoom) / g.columns, kFinishMaxCell});
  // A canvas smaller than the reserved room gives a negative size, which becomes 0; frame then
  // returns no stones.
  g.cell = std::isfinite(cell) ? std::max(0.0, cell) : 0.0;
  g.stone = kFinishStoneShare * g.cell;
  g.origin = {(canvas.width - g.columns * g.cell) / 2, (canvas.height - g.rows * g.cell) / 2};
  return g;
}

std::vector<Stone> frame(const MVFinishStones& s, ui::Size canvas) {
  std::vector<Stone> out;
  if (finishGone(s)) return out;
  const Grid g = grid(s.looks.size(), canvas);
  if (g.cell <= 0) return out;
  const ui::Point centre = s.target.value_or(ui::Point{canvas.width / 2, canvas.height / 2});
  // Positions are top left corners, so half a stone is taken off to centre the landing on the
  // target.
  const ui::Point end{centre.x - g.stone / 2, centre.y - g.stone / 2};
  const auto columns = static_cast<std::size_t>(g.columns);
  out.reserve(s.looks.size());
  for (std::size_t i = 0; i < s.looks.size(); ++i) {
    const double inset = (g.cell - g.stone) / 2;
    const ui::Point rest{g.origin.x + static_cast<double>(i % columns) * g.cell + inset,
                         g.origin.y + static_cast<double>(i / columns) * g.cell + inset};
    const FinishMotion m = s.held ? heldMotion(s, i, rest, end) : runMotion(s, i, rest, end);
    // Nearly invisible stones are left out, so a place in the result is not a place in the looks;
    // the index field keeps the link.
    if (!(m.opacity > kFinishUnseen)) continue;
    const double z = g.stone * m.scale;
    // Keeps the scaling about the stone's centre: a 20 point stone at scale 0.5 is 10 wide and
    // shifts by 5.
    const double shift = (g.stone - z) / 2;
    out.push_back({.index = i,
                   .face = {m.at.x + shift, m.at.y + shift, z, z},
                   .faceColor = m.paint.face,
                   .lipColor = m.paint.lip,
                   .opacity = m.opacity});
  }
  return out;
}

}  // namespace FinishStoneRules

ui::View MVFinishStones::body(ui::Context&) const {
  // The closure holds its own copy of the values, so it does not depend on this object still
  // existing when the canvas draws.
  return ui::Canvas([stones = *this](ui::GraphicsContext& ctx, ui::Size size) {
           // Each stone's opacity multiplies the one the context came with, which is put back
           // after the loop.
           const double base = ctx.opacity();
           for (const auto& stone : FinishStoneRules::frame(stones, size)) {
             const auto corners = ui::CornerRadii::all(0.3 * stone.face.width);
             // The lip is the face's square moved down and filled first, so the face covers all
             // but its lower band.
             ui::Rect lip = stone.face;
             lip.y += kFinishLipDrop;
             ctx.setOpacity(base * stone.opacity);
             ctx.fill(ui::roundedRectPath(lip, corners, ui::RoundedCornerStyle::continuous),
                      stone.lipColor);
             ctx.fill(ui::roundedRectPath(stone.face, corners, ui::RoundedCornerStyle::continuous),
                      stone.faceColor);
           }
           ctx.setOpacity(base);
         })
      .allowsHitTesting(false)
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
