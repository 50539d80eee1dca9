/*
 * Draws one menu entry as a button whose label is built here and whose wash comes from the row
 * style, so lighting a row never changes its layout.
 */
#include "agent/screens/chat_feed/message_menu_row.hpp"

#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat_feed/message_menu_metrics.hpp"
#include "agent/screens/chat_feed/message_menu_styles.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;

namespace {

constexpr double kMenuRowSymbol = 15;
// A fixed box wider than the symbol lines up the titles of all rows, at 10 + 18 + 12 = 40 from the
// row's edge.
constexpr double kMenuRowSymbolBox = 18;
constexpr double kMenuRowGap = 12;
constexpr double kMenuRowInset = 10;
constexpr double kMenuRowTitleSize = 14;
constexpr double kMenuRowDimmed = 0.38;

// Ink and dimming are chosen apart, so a dimmed destructive row keeps the coral at 0.38. The
// height must stay rowHeight, which the list's height is counted from, and the rectangular content
// shape lets the empty space beside a short title take the click.
ui::View menuRowLabel(const MVWideMessageMenuItem& item) {
  const ui::Color ink = item.destructive ? MVColor::coralInk : MVColor::text;
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kMenuRowGap},
                    {ui::Symbol(item.systemImage)
                         .font(mvSystemFont(kMenuRowSymbol))
                         .frame(kMenuRowSymbolBox, kMenuRowSymbolBox)
                         .accessibilityHidden(),
                     ui::Text(item.title)
                         .font(MVChatType::font(MVChatType::Weight::medium, ui::TextStyle::callout,
                                                kMenuRowTitleSize))
                         .lineLimit(1)
                         .truncationMode(ui::TruncationMode::middle),
                     ui::Spacer(0)})
      .foregroundStyle(ink.opacity(item.dimmed ? kMenuRowDimmed : 1))
      .padding(ui::Edges::horizontal(), kMenuRowInset)
      .frame(std::nullopt, MVWideMessageMenuMetrics::rowHeight)
      .contentShape(ui::Rectangle());
}

}  // namespace

ui::View MVWideMessageMenuRow::body(ui::Context&) const {
  return ui::Button(menuRowLabel(item),
                    [action = item.action] {
                      if (action) action();
                    })
      .buttonStyle(MVWideMenuRowStyle{.lit = lit});
}

}  // namespace MarvaneChatFeed
