/*
 * Lays the dock out as one row, with the texts taking the free width and the buttons keeping their
 * own size. `body` looks up the display face for the app's language and passes it to
 * `shopDockTexts`, where only the title uses it; the eyebrow and the line have a fixed face.
 */
#include "agent/screens/wide_garden/wide_shop_dock.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/screens/wide_garden/wide_shop_stage.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;

constexpr double kShopDockCorner = 20;

ui::View shopDockTexts(const MVWideShopDock& d, const std::string& face) {
  std::vector<ui::View> texts;
  // A missing text is not added at all; an empty one would still cost the stack's 3-point spacing.
  if (d.eyebrow)
    texts.push_back(ui::Text(*d.eyebrow)
                        .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::caption))
                        .foregroundStyle(MVColor::ink));
  texts.push_back(ui::Text(d.title)
                      .font(mvFont(face, 21, ui::TextStyle::title3))
                      .foregroundStyle(MVColor::text)
                      .lineLimit(2));
  if (d.line)
    texts.push_back(ui::Text(*d.line)
                        .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(3)
                        .fixedSize({.horizontal = false, .vertical = true}));
  // The endless width pushes the buttons to the trailing edge. Combining happens on this column,
  // before the buttons join the row, so they stay separate for assistive technologies.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                    std::move(texts))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace

ui::View MVWideShopDock::body(ui::Context& ctx) const {
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  const ui::Shape panel = ui::RoundedRectangle(kShopDockCorner);
  // The least height is set after the padding and so includes it: 84 less 14 above and 14 below
  // leaves 56 for the content, and taller content makes the dock grow. The animation is keyed to
  // `title`, so a change of the line or the buttons alone doesn't start it.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 14},
                    {shopDockTexts(*this, face),
                     ui::VStack({.alignment = ui::HorizontalAlignment::trailing(), .spacing = 8},
                                {buttons})
                         .fixedSize()})
      .padding({.top = 14, .leading = 20, .bottom = 14, .trailing = 14})
      .frame({.minHeight = MVWideShopMetrics::dockHeight})
      .background(ui::fill(panel, MVColor::sunken))
      .overlay(ui::strokeBorder(panel, MVColor::hairline, 1))
      .animation(MVMotion::snapSpring, title);
}

}  // namespace MarvaneWideGarden
