/*
 * Builds a button row for each item and stacks the rows on a rounded card. An item's tone becomes
 * an optional colour: when there is none, the symbol and the title keep their two different
 * defaults, otherwise both take the tint. A press plays the feedback with the player taken from
 * the context while the row was built, then runs a copy of the item's action.
 */
#include "agent/screens/chat/chat_menu.hpp"

#include <optional>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_plain_tap.hpp"
#include "agent/screens/chat/internal/whole_press.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

// This minimum includes the 16-point side padding, since the frame is applied after it. A longer
// title stays on one line at its full width and makes the row wider.
constexpr double kMenuRowMinWidth = 196;
constexpr double kMenuRowMinHeight = 48;
constexpr double kMenuCorner = 16;

std::optional<ui::Color> menuTint(MVChatMenu::Item::Tone tone) {
  switch (tone) {
    case MVChatMenu::Item::Tone::standard:
      return std::nullopt;
    case MVChatMenu::Item::Tone::leaf:
      return MVColor::leafInk;
    case MVChatMenu::Item::Tone::danger:
      return MVChatColor::danger;
  }
  // Reached only by a value outside the enumerators, which is then drawn as standard.
  return std::nullopt;
}

}  // namespace

ui::View MVChatMenu::row(const Item& item, ui::Context& ctx) {
  const auto tint = menuTint(item.tone);
  const ui::View face =
      ui::HStack(
          {.spacing = 12},
          {ui::Symbol(item.systemImage)
               .font(mvSystemFont(17))
               .foregroundStyle(tint.value_or(MVChatColor::text2))
               .frame(20, 20),
           ui::Text(item.title)
               .font(MVChatType::font(MVChatType::Weight::medium, ui::TextStyle::callout, 15))
               .foregroundStyle(tint.value_or(MVChatColor::text))
               .lineLimit(1)
               .fixedSize()})
          .padding(ui::EdgeInsets{0, 16, 0, 16})
          .frame({.minWidth = kMenuRowMinWidth,
                  .minHeight = kMenuRowMinHeight,
                  .alignment = ui::Alignment::leading()})
          .modifier(internal::wholePress());
  // The press closure keeps bare pointers, so the haptics object and the player have to outlive
  // the button.
  const MVChatHaptics* haptics = &MVChatHaptics::of(ctx.environment());
  ui::HapticPlayer* device = ctx.haptics();
  const auto action = item.action;
  return ui::Button(face,
                    [haptics, device, action] {
                      haptics->play(MVHaptic::controlTap, device);
                      if (action) action();
                    })
      .buttonStyle(MVChatPlainTap{})
      .id(item.title);
}

ui::View MVChatMenu::body(ui::Context& ctx) const {
  std::vector<ui::View> rows;
  rows.reserve(items.size());
  for (const auto& item : items) rows.push_back(row(item, ctx));
  // Outside the light scheme the shadow's opacity is 0, which leaves the raised fill alone to set
  // the card off.
  const bool light = ctx.environment().colorScheme == ui::ColorScheme::light;
  const ui::Shape card = ui::RoundedRectangle(kMenuCorner);
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(rows))
      .fixedSize()
      .padding(ui::EdgeInsets{8, 0, 8, 0})
      .background(ui::fill(card, MVChatColor::raised)
                      .shadow(ui::Color::black().opacity(light ? 0.16 : 0), 8, 0, 3));
}

}  // namespace MarvaneChat
