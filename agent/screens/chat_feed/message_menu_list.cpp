/*
 * Builds the rows and dividers in item order, then fixes the column to the size the shared metrics
 * work out from the same items, so the drawn card matches the height others place it by.
 */
#include "agent/screens/chat_feed/message_menu_list.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat_feed/internal/menu_hover.hpp"
#include "agent/screens/chat_feed/message_menu_metrics.hpp"
#include "agent/screens/chat_feed/message_menu_row.hpp"
#include "agent/screens/chat_feed/message_menu_styles.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;
namespace ListM = MVWideMessageMenuMetrics;

namespace {

constexpr double kMenuDividerInset = 10;
// Above and below the 1 point line this makes 4 + 1 + 4 = 9, which must stay equal to the metrics'
// groupGap.
constexpr double kMenuDividerGap = 4;

ui::View menuDivider() {
  return ui::fill(ui::Rectangle(), MVColor::line)
      .frame(std::nullopt, 1)
      .padding(ui::Edges::horizontal(), kMenuDividerInset)
      .padding(ui::Edges::vertical(), kMenuDividerGap)
      .accessibilityHidden();
}

}  // namespace

ui::View MVWideMessageMenuList::body(ui::Context& ctx) const {
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // An empty `lit` equals no index, so no row is lit then.
    const int at = static_cast<int>(i);
    if (i > 0 && items[i].startsGroup) rows.push_back(menuDivider());
    // Rows keep their place by position: an optimistic copy of an item may share its id.
    rows.push_back(ui::View(MVWideMessageMenuRow{.item = items[i], .lit = lit == at})
                       .onHover(internal::menuHover(onLight, lit, at)));
  }
  // Three items with one divider come to 3 × 36 + 9 + 2 × 6 = 129 tall; rows get 236 - 12 = 224
  // across.
  return mvWideFloating(
      ui::VStack({.spacing = 0}, std::move(rows))
          .padding(ui::Edges::vertical(), ListM::listPadding)
          .padding(ui::Edges::horizontal(), ListM::listPadding)
          .frame(ListM::listWidth, ListM::listHeight(items), ui::Alignment::top()),
      ui::RoundedRectangle(ListM::cornerRadius), ctx.environment().colorScheme);
}

}  // namespace MarvaneChatFeed
