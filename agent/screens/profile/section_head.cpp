/*
 * Grows a list of views in reading order, the title, a gap, then a button if there is a link, and
 * moves it into one row. The title is marked as a header for assistive technology.
 */
#include "agent/screens/profile/section_head.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kSectionHeadHeight = 24;
constexpr double kSectionHeadGap = 12;
constexpr double kSectionLinkSize = 14;
}  // namespace

ui::View MVSectionHead::body(ui::Context&) const {
  std::vector<ui::View> parts{mvTextStyle(ui::Text(title), MVTextStyle::overline)
                                  .foregroundStyle(MVColor::text3)
                                  .accessibilityAddTraits(ui::AccessibilityTrait::header),
                              ui::Spacer(kSectionHeadGap)};
  // An empty string still counts as a link here; a missing link or an empty function leaves the
  // button out.
  if (link && onLink)
    parts.push_back(ui::Button(ui::Text(*link)
                                   .font(mvFont(MVFace::nunitoExtraBold, kSectionLinkSize,
                                                ui::TextStyle::subheadline))
                                   .foregroundStyle(MVColor::ink),
                               onLink)
                        .buttonStyle(MVIconButtonStyle{}));
  // A minimum and not a fixed height, so taller content can still grow the row.
  return ui::HStack(std::move(parts)).frame({.minHeight = kSectionHeadHeight});
}

}  // namespace MarvaneProfile
