/*
 * Lays content over a night colour and a canvas of stars. The page passes its stars to starField,
 * which asks each one for its disc at the canvas's size and for its opacity, so the stars are
 * placed anew for whatever size is drawn.
 */
#include "agent/screens/urge/night_page.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kStarDesignWidth = 390;
constexpr double kStarDesignHeight = 844;

ui::View starField(const std::vector<MVStar>& stars) {
  // The drawing closure keeps its own copy of the stars, because `stars` is a reference that may
  // no longer be valid when the canvas draws.
  return ui::Canvas([stars](ui::GraphicsContext& ctx, ui::Size size) {
           for (const MVStar& star : stars) {
             ui::Path disc;
             disc.addEllipse(star.disc(size));
             ctx.fill(disc, ui::Color::white().opacity(star.opacity()));
           }
         })
      .accessibilityIdentifier("night.stars")
      .accessibilityHidden();
}

}  // namespace

// The list is built on the first call and shared by later ones; a page that takes it copies it
// into its own vector.
const std::vector<MVStar>& MVStar::upper() {
  static const std::vector<MVStar> kUpper{
      {30, 96, 1.6, true},   {356, 70, 2.1, true},  {318, 150, 1.3, false}, {58, 214, 1.2, false},
      {346, 318, 1.5, true}, {22, 430, 1.3, false}, {372, 520, 1.2, true},  {40, 610, 1.5, false},
      {190, 58, 1.1, false}, {262, 104, 1.0, true}};
  return kUpper;
}

const std::vector<MVStar>& MVStar::lower() {
  static const std::vector<MVStar> kLower{
      {372, 740, 1.4, true}, {20, 704, 1.2, false}, {338, 790, 1.0, false}, {196, 760, 1.1, true}};
  return kLower;
}

// Only the centre is scaled, so stars stay round on a page of other proportions. On a 780 × 844
// page kx is 2 and ky is 1: the star {30, 96, 1.6} is centred at (60, 96), and its rectangle
// starts at (58.4, 94.4) with sides of 3.2.
ui::Rect MVStar::disc(ui::Size page) const {
  const double kx = page.width / kStarDesignWidth;
  const double ky = page.height / kStarDesignHeight;
  return {x * kx - r, y * ky - r, 2 * r, 2 * r};
}

ui::View MVNightPage::body(ui::Context&) const {
  // The content is stretched before the background is added, so the sky covers the page and not
  // just the content's own size. The dark scheme is set last, around both.
  return content.frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::ZStack({ui::View(MVColor::night950), starField(stars)}))
      .environment(&ui::EnvironmentValues::colorScheme, ui::ColorScheme::dark);
}

}  // namespace MarvaneUrge
