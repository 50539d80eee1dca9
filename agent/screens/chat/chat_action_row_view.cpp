/*
 * Lays one action out as a strip 46 points high: a main button that takes the spare width and,
 * when the row has a trailing action, a hairline and a second button after it. The two buttons are
 * siblings, so a press on one does not run the other's callback. Both share the font, the press
 * style and the whole-press modifier, which keeps them looking and pressing alike.
 */
#include "agent/screens/chat/chat_action_row_view.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_plain_tap.hpp"
#include "agent/screens/chat/internal/whole_press.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

constexpr double kActionRowHeight = MVChatActionMetrics::rowHeight;
constexpr double kActionRowDimmed = 0.38;

ui::Font actionRowFont() {
  return MVChatType::font(MVChatType::Weight::medium, ui::TextStyle::callout, 15);
}

ui::View actionRowMain(const MVChatActionRow& row) {
  const ui::Color& ink = row.danger ? MVChatColor::danger : MVChatColor::text;
  // The fade applies to whichever ink was chosen, so a dimmed destructive row is the danger colour
  // at 0.38. Nothing here disables the button.
  const ui::Color tone = row.dimmed ? ink.opacity(kActionRowDimmed) : ink;
  // Copied because a press comes after this call has returned, when the reference `row` may be
  // gone.
  const auto act = row.action;
  return ui::Button(
             ui::HStack({.spacing = 12},
                        {ui::Symbol(row.systemImage).font(mvSystemFont(17)).frame(20, 20),
                         ui::Text(row.label).font(actionRowFont()).lineLimit(1), ui::Spacer(0)})
                 .foregroundStyle(tone)
                 .padding(ui::EdgeInsets{0, 16, 0, 16})
                 .frame({.maxWidth = ui::infinity,
                         .minHeight = kActionRowHeight,
                         .maxHeight = kActionRowHeight})
                 .modifier(internal::wholePress()),
             [act] {
               if (act) act();
             })
      .buttonStyle(MVChatPlainTap{});
}

// fixedSize keeps this label at its natural width, so in a tight row it is the main label, held to
// one line, that gives way.
ui::View actionRowTrailing(const MVChatActionRow::Trailing& t) {
  const auto act = t.action;
  return ui::Button(ui::Text(t.label)
                        .font(actionRowFont())
                        .foregroundStyle(MVChatColor::danger)
                        .lineLimit(1)
                        .fixedSize()
                        .padding(ui::EdgeInsets{0, 16, 0, 16})
                        .frame(std::nullopt, kActionRowHeight)
                        .modifier(internal::wholePress()),
                    [act] {
                      // Calling an empty std::function throws, so a row without a callback ignores
                      // the press.
                      if (act) act();
                    })
      .buttonStyle(MVChatPlainTap{})
      .accessibilityLabel(t.accessibilityLabel);
}

}  // namespace

ui::View MVChatActionRowView::body(ui::Context&) const {
  std::vector<ui::View> parts{actionRowMain(row)};
  if (row.trailing) {
    parts.push_back(ui::fill(ui::Rectangle(), MVChatColor::hairline).frame(1, 22));
    parts.push_back(actionRowTrailing(*row.trailing));
  }
  return ui::HStack({.spacing = 0}, std::move(parts)).frame(std::nullopt, kActionRowHeight);
}

}  // namespace MarvaneChat
