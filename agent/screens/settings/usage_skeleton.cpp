/*
 * Draws grey shapes in the layout of a usage page until its data is there: a summary card, a short
 * heading and a card of rows. The constructor fixes the row count and label, and body builds from
 * those alone. Parts breathe separately, but the whole is announced once by the loading label.
 */
#include "agent/screens/settings/usage_skeleton.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/effects/loading_pulse.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

ui::View block(double w, double h, double r, ui::Color color = MVColor::sunk) {
  return ui::fill(ui::RoundedRectangle(r), color).frame(w, h);
}

// A clear strip h high across the width, with a bar f of the width at its leading edge.
ui::View bar(double f, double h) {
  // The width is known only at layout, so the bar is sized inside the reader: 0.56 of 200 points
  // gives 112. Half the height as radius rounds the ends fully.
  return ui::GeometryReader([f, h](const ui::GeometryProxy& proxy) {
           return block(proxy.size.width * f, h, h / 2)
               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
         })
      .frame({.maxWidth = ui::infinity})
      .frame(std::nullopt, h);
}

// Keeps the measures of MVUsageRow (icon 40, gaps 12 and 8, bar 6, padding 10), so rows hardly
// shift when real ones replace them.
ui::View rowPlaceholder(int i, const std::string& label) {
  return mvLoadingPulse(
      ui::HStack(
          {.alignment = ui::VerticalAlignment::center(), .spacing = 12},
          {block(40, 40, 14),
           ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                      {ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                                  {bar(MVUsageSkeleton::nameFraction(i), 14), block(34, 10, 5)}),
                       bar(1, 6)})})
          .padding(ui::Edges::vertical(), 10),
      label);
}

}  // namespace

// The clamp gives body at least one row and a bounded loop: 0 becomes 1, 100 becomes 30.
MVUsageSkeleton::MVUsageSkeleton(int rows, std::string loadingLabel)
    : rows_(std::clamp(rows, 1, kMaxRows)), loadingLabel_(std::move(loadingLabel)) {}

double MVUsageSkeleton::nameFraction(int i) {
  static constexpr std::array<double, 5> kFractions{0.56, 0.42, 0.64, 0.36, 0.5};
  // The second modulo keeps the index valid for negative rows, since % keeps the sign in C++: -1
  // gives 4 (0.5), and 7 gives 2 (0.64).
  return kFractions[static_cast<std::size_t>(((i % 5) + 5) % 5)];
}

ui::View MVUsageSkeleton::body(ui::Context&) const {
  std::vector<ui::View> rows;
  for (int i = 0; i < rows_; ++i) rows.push_back(rowPlaceholder(i, loadingLabel_));
  ui::View meter =
      MVCard{.look = MVCard::Look::flat,
             .radius = 24,
             .padding = 16,
             .content = mvBreathing(
                 ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                            {block(56, 12, 6), block(112, 40, 8), block(104, 14, 7)})
                     .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}))};
  ui::View list = ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
      {mvBreathing(block(80, 12, 6, MVColor::lineSoft))
           .padding({.top = 2, .leading = 8, .bottom = 2, .trailing = 8}),
       MVCard{.look = MVCard::Look::flat,
              .radius = 24,
              .padding = 0,
              .content = ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 0},
                                    std::move(rows))
                             .padding({.top = 8, .leading = 16, .bottom = 8, .trailing = 16})}});
  // Ignoring the children drops the label given to each row, so the loading text is not repeated
  // row by row.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
                    {std::move(meter), std::move(list)})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(loadingLabel_);
}

}  // namespace MarvaneSettings
