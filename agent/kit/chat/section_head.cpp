/*
 * Assembles the section's title row and appends a link button when there is something to show and
 * to run. The title and the spacer are there in both cases.
 */
#include "agent/kit/chat/section_head.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneDesign {

namespace {
constexpr double kSectionHeadMinHeight = 24;
}  // namespace

ui::View MVSectionHead::body(ui::Context&) const {
  std::vector<ui::View> row{mvTextStyle(ui::Text(title), MVTextStyle::overline)
                                .foregroundStyle(MVColor::text3)
                                .accessibilityAddTraits(ui::AccessibilityTrait::header),
                            ui::Spacer(12)};
  // Words without an action would make a dead button, and calling an empty std::function throws,
  // so both must be present.
  if (link && onLink) {
    // Copied because the button's handler runs after the body has returned.
    const auto act = onLink;
    row.push_back(
        ui::Button(ui::Text(*link)
                       .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::subheadline))
                       .foregroundStyle(MVColor::ink),
                   [act] { act(); })
            .buttonStyle(MVIconButtonStyle{}));
  }
  return ui::HStack({.spacing = 0}, std::move(row)).frame({.minHeight = kSectionHeadMinHeight});
}

}  // namespace MarvaneDesign
