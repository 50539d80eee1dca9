#include "agent/kit/chat/chat_reactions.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/input.hpp"

namespace MarvaneDesign {

ui::View MVChatChips::body(ui::Context&) const {
  std::vector<ui::View> chips;
  for (const auto& r : reactions) {
    const ui::Color fill =
        r.mine ? MVColor::brandTint : (onAccent ? MVChatColor::chipOnAccent : MVColor::sunk);
    ui::View chip =
        ui::HStack({.spacing = 4},
                   {ui::Text(r.emoji).font(mvSystemFont(13)),
                    ui::Text(std::to_string(r.count))
                        .font(mvFont(MVChatType::faceName(MVChatType::Weight::bold), 12,
                                     ui::TextStyle::caption))
                        .monospacedDigit()
                        .foregroundStyle(r.mine ? MVColor::brandInk : MVColor::text2)})
            .padding(ui::EdgeInsets{3, 8, 3, 8})
            .frame({.minHeight = 24})
            .background(ui::fill(ui::Capsule(), fill))
            .overlay(r.mine ? ui::strokeBorder(ui::Capsule(), MVColor::brand, 1.5) : ui::View())
            .accessibilityElement()
            .accessibilityLabel(r.emoji + ", " + std::to_string(r.count))
            .accessibilityAddTraits(r.mine ? ui::AccessibilityTrait::selected
                                           : ui::AccessibilityTrait::none);
    if (onTap) {
      auto tap = onTap;
      chip = ui::Button(chip, [tap, e = r.emoji] {
               tap(e);
             }).buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; });
    }
    if (onHold) chip = chip.onLongPressGesture({.perform = onHold});
    chips.push_back(std::move(chip));
  }
  return ui::HStack({.spacing = 6}, std::move(chips));
}

}  // namespace MarvaneDesign
