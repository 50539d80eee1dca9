/*
 * Stacks the art area, the hint if there is one, and the dock into one rounded card. The glow is a
 * background of the art area: it takes its size from that area and adds nothing to the layout. The
 * last clip trims whatever reaches past the card's corners.
 */
#include "agent/screens/wide_garden/wide_shop_stage.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;
using ShopMetrics = MVWideShopMetrics;

constexpr double kShopFloorWidth = 240;
constexpr double kShopFloorHeight = 30;

// A shape of side w × h whose centre stands at (x, y) of a top-leading frame.
ui::View shopGlowAt(ui::View shape, double w, double h, double x, double y) {
  // The zero-size frame lets the shape overflow evenly around a single point, and the offset then
  // moves that point to (x, y). Without it, (x, y) would place the shape's top-left corner
  // instead.
  return shape.frame(w, h).frame(0, 0).offset(x, y);
}

// The violet disc behind the art and the floor shadow under it, sized by the art area.
ui::View shopStageGlow() {
  return ui::GeometryReader([](const ui::GeometryProxy& g) {
           const double w = g.size.width;
           const double h = g.size.height;
           // The tighter side decides: an area of 430 by 400 gives the smaller of 464.4 and 460,
           // so 460. The disc can thus be larger than the area, but its gradient has faded to
           // nothing at the rim.
           const double d = std::min(1.08 * w, 1.15 * h);
           const ui::RadialGradient disc{
               .stops = {{MVColor::brand.opacity(0.26), 0}, {MVColor::brand.opacity(0), 1}},
               .endRadius = d / 2};
           const ui::RadialGradient floor{
               .stops = {{ui::Color::black().opacity(0.32), 0}, {ui::Color::black().opacity(0), 1}},
               .endRadius = kShopFloorWidth / 2};
           // The direction is fixed so that top-leading is the left corner in right-to-left
           // languages too, because the x offsets are counted from there.
           return ui::ZStack(ui::Alignment::topLeading(),
                             {shopGlowAt(ui::fill(ui::Circle(), disc), d, d, 0.5 * w, 0.5 * h),
                              shopGlowAt(ui::fill(ui::Ellipse(), floor), kShopFloorWidth,
                                         kShopFloorHeight, 0.5 * w, 0.86 * h)})
               .frame(w, h, ui::Alignment::topLeading())
               .environment(&ui::EnvironmentValues::layoutDirection,
                            ui::LayoutDirection::leftToRight);
         })
      .allowsHitTesting(false)
      .accessibilityHidden();
}

ui::View shopArtArea(const ui::View& art) {
  // The first frame caps the art at its square, and the second fills the space around it. The glow
  // comes after both and the padding, so it measures the whole area and not just the art.
  return art.frame({.maxWidth = ShopMetrics::artSide, .maxHeight = ShopMetrics::artSide})
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .padding({.top = 12})
      .background(shopStageGlow());
}

ui::View shopHint(const std::string& hint) {
  // The symbol keeps the system font set directly on it; the outer font reaches only the text.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 6},
             {ui::Symbol("arrow.left.and.right").font(mvSystemFont(11, ui::FontWeight::bold)),
              ui::Text(hint)})
      .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::caption))
      .foregroundStyle(MVColor::text3)
      .padding({.bottom = 12})
      .accessibilityHidden();
}

}  // namespace

ui::View MVWideShopStage::body(ui::Context&) const {
  std::vector<ui::View> parts{shopArtArea(art)};
  if (hint) parts.push_back(shopHint(*hint));
  parts.push_back(dock.padding({.leading = 14, .bottom = 14, .trailing = 14}));
  const ui::Shape card = ui::RoundedRectangle(ShopMetrics::stageRadius);
  return ui::VStack({.spacing = 0}, std::move(parts))
      .background(ui::fill(card, MVColor::surface))
      .overlay(ui::strokeBorder(card, MVColor::hairline, 1))
      .clipShape(card);
}

}  // namespace MarvaneWideGarden
