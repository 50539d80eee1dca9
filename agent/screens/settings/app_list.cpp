/*
 * Stacks a section label, a flat card around the caller's rows and, when there is one, a foot
 * line. The rows arrive as one finished view, so dividers and spacing between them are the
 * caller's.
 */
#include "agent/screens/settings/app_list.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/status_pieces.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVAppList::body(ui::Context&) const {
  // The card's own padding is 0 because the rows bring theirs: 16 at the sides, against 8 for the
  // label and foot.
  std::vector<ui::View> parts{
      MVSectionLabel(title).padding(ui::Edges::horizontal(), 8),
      MVCard{.look = MVCard::Look::flat,
             .radius = 24,
             .padding = 0,
             .content =
                 ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 0}, {rows})
                     .padding({.top = 8, .leading = 16, .bottom = 8, .trailing = 16})}};
  // Only nullopt leaves the foot out; an empty string still adds a part and the 8 points of
  // spacing before it.
  if (foot)
    parts.push_back(mvTextStyle(ui::Text(*foot), MVTextStyle::caption)
                        .foregroundStyle(MVColor::text2)
                        .fixedSize({.horizontal = false, .vertical = true})
                        .padding(ui::Edges::horizontal(), 8));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    std::move(parts));
}

}  // namespace MarvaneSettings
