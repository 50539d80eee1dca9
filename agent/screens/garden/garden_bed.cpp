/*
 * Lays out one garden row: a plant, a column with the name, range and share bar, and a count. The
 * body hands itself to small builders that read the fields they need, then adds the colours of the
 * viewer's own row and wraps it all in a button. The bar keeps two factors apart: the share sets
 * its width and the growth scales what is drawn, so a caller can animate the growth without
 * changing the layout.
 */
#include "agent/screens/garden/garden_bed.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/plant.hpp"
#include "agent/screens/garden/internal/raised_card.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

ui::View bedChip(const std::string& label) {
  // Stays on one line at its natural width, so a narrow row does not cut the chip's text.
  return ui::Text(label)
      .font(mvFont(MVFace::nunitoBlack, 11, ui::TextStyle::caption2))
      .foregroundStyle(MVColor::onBrand)
      .lineLimit(1)
      .fixedSize()
      .padding({.leading = 7, .trailing = 7})
      .frame(std::nullopt, 20)
      .background(ui::fill(ui::Capsule(), MVColor::brand));
}

ui::View bedBar(const MVGardenBed& bed) {
  // The closure holds its own copy of the bed, since it may run after the reference has gone.
  return ui::GeometryReader([bed](const ui::GeometryProxy& g) {
           std::vector<ui::View> layers{ui::fill(ui::Capsule(), MVColor::sunk)};
           // A share of 0, below 0 or NaN leaves only the sunk track.
           if (bed.share > 0) {
             // In a track 200 wide, a width share of 0.18 gives a capsule of 36, and a growth of
             // 0.5 draws it 18 wide. Scaling from the leading edge keeps that end in place.
             layers.push_back(
                 ui::fill(ui::Capsule(), bed.mine ? MVColor::brand : MVPalette::leaf)
                     .frame(g.size.width * MVGardenBed::barWidthShare(bed.share), std::nullopt)
                     .scaleEffect(MVGardenBed::grown(bed.fill), 1, ui::UnitPoint::leading()));
           }
           return ui::ZStack(ui::Alignment::leading(), std::move(layers));
         })
      .frame(std::nullopt, 6);
}

ui::View bedWords(const MVGardenBed& bed) {
  std::vector<ui::View> title{ui::Text(bed.name)
                                  .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::subheadline))
                                  .foregroundStyle(MVColor::text)};
  if (bed.mine) title.push_back(bedChip(bed.youLabel));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                    {ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                                std::move(title)),
                     ui::Text(bed.range)
                         .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::caption))
                         .foregroundStyle(MVColor::text3),
                     bedBar(bed)})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View bedNumber(ui::Context& ctx, const MVGardenBed& bed) {
  // Presence decides, not the value: a count of "0" is still shown as a count.
  ui::View number = bed.count
                        ? ui::Text(*bed.count)
                              .font(mvFont(MVFonts::display(ctx.environment().get<appLanguage>()),
                                           18, ui::TextStyle::headline))
                              .foregroundStyle(MVColor::text)
                              .lineLimit(1)
                              .modifier(ui::minimumScaleFactor(0.6))
                        : ui::Text(bed.zeroText)
                              .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::caption))
                              .foregroundStyle(MVColor::text3)
                              .multilineTextAlignment(ui::TextAlignment::trailing);
  // The same width for either text, so the numbers of stacked rows end in one line and their bars
  // get equal room.
  return number.frame({.minWidth = 76, .maxWidth = 76, .alignment = ui::Alignment::trailing()});
}

}  // namespace

double MVGardenBed::barWidthShare(double share) { return internal::barShare(share); }

double MVGardenBed::grown(std::optional<double> fill) {
  // A caller that does not animate the bar leaves this unset and gets it fully grown.
  if (!fill) return 1;
  // NaN needs its own test because std::clamp would pass it through; 1.4 becomes 1 and −0.2
  // becomes 0.
  return std::isnan(*fill) ? 0 : std::clamp(*fill, 0.0, 1.0);
}

ui::View MVGardenBed::body(ui::Context& ctx) const {
  const ui::Shape row = ui::RoundedRectangle(16);
  // The fixed box with bottom alignment stands the plants of different stages on the same ground
  // and starts the words at the same place.
  ui::View label = ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10},
                              {ui::View(MVPlant{.stage = stage, .width = 36})
                                   .frame({.minWidth = 40,
                                           .maxWidth = 40,
                                           .minHeight = 44,
                                           .maxHeight = 44,
                                           .alignment = ui::Alignment::bottom()}),
                               bedWords(*this), bedNumber(ctx, *this)})
                       .padding({.top = 7, .leading = 10, .bottom = 7, .trailing = 10});
  if (mine) {
    label = label.background(ui::fill(row, MVColor::wash))
                .overlay(ui::strokeBorder(row, MVColor::brand, 2));
  }
  // The content shape lets the padding and the gaps between columns take the tap too. The children
  // are not spoken, so the description has to carry the name, the count and whose plant it is.
  ui::View button = ui::Button(
                        label.contentShape(row), action ? action : [] {})
                        .buttonStyle(MVRowButtonStyle{.ticks = true})
                        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                        .accessibilityLabel(description)
                        .accessibilityAddTraits(ui::AccessibilityTrait::button);
  if (mine) button = button.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  return button;
}

}  // namespace MarvaneGarden
