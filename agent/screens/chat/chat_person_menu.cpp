/*
 * Draws a floating menu as one column: a header with the member's face, a hairline, and a row for
 * each item. body takes the header from personHeader and leaves the rows to MVChatMenu::row,
 * passing its own context on to them. Parts appear in the order they are pushed, and with no items
 * the header and hairline still show.
 */
#include "agent/screens/chat/chat_person_menu.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/screens/chat/chat_avatar.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

// The cap includes the header's side insets: 280 less 32 of insets, 32 of avatar and 10 of gap
// leaves 206 points for the name and chip.
constexpr double kPersonHeaderWidest = 280;
constexpr double kPersonMenuCorner = 16;

ui::View personHeader(const MVChatPersonMenu& m) {
  std::vector<ui::View> texts{
      ui::Text(m.name)
          .font(MVChatType::font(MVChatType::Weight::bold, ui::TextStyle::callout, 15))
          .foregroundStyle(MVChatColor::text)
          .lineLimit(1)};
  if (m.chip) texts.push_back(ui::View(*m.chip));
  return ui::HStack({.spacing = 10},
                    {ui::View(MVChatAvatar{.name = m.name,
                                           .initials = m.initials,
                                           .hue = m.hue,
                                           .photo = m.photo,
                                           .size = 32}),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
                                std::move(texts))})
      .padding(ui::EdgeInsets{4, 16, 10, 16})
      .frame({.maxWidth = kPersonHeaderWidest, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

}  // namespace

ui::View MVChatPersonMenu::body(ui::Context& ctx) const {
  std::vector<ui::View> parts{personHeader(*this), ui::fill(ui::Rectangle(), MVChatColor::line)
                                                       .frame(std::nullopt, 1)
                                                       .padding(ui::EdgeInsets{0, 0, 4, 0})
                                                       .accessibilityHidden()};
  for (const auto& item : items) parts.push_back(MVChatMenu::row(item, ctx));
  const bool light = ctx.environment().colorScheme == ui::ColorScheme::light;
  // fixedSize keeps the column at its ideal size instead of filling the space offered, so the menu
  // is only as large as its content. Outside the light scheme the shadow stays in the view with
  // opacity 0.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(parts))
      .fixedSize()
      .padding(ui::EdgeInsets{8, 0, 8, 0})
      .background(ui::fill(ui::RoundedRectangle(kPersonMenuCorner), MVChatColor::popover)
                      .shadow(ui::Color::black().opacity(light ? 0.16 : 0), 8, 0, 3));
}

}  // namespace MarvaneChat
