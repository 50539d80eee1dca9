#include "agent/services/rest/block_cover.hpp"

#include "agent/ui/default_actions.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/keyboard.hpp"

namespace MarvaneRest {

namespace {

ui::View words(const std::string& text, double size, ui::Color colour) {
  return ui::Text(text)
      .font(ui::Font::system(size))
      .foregroundStyle(colour)
      .multilineTextAlignment(ui::TextAlignment::center);
}

}  // namespace

ui::View blockCoverStandIn(const BlockCover& cover) {
  const auto light = ui::Color::hex(0xF4F1FA);
  const auto soft = ui::Color::hex(0xB9B3C9);
  std::vector<ui::View> column;
  if (cover.tag) column.push_back(words(cover.tag->label, 14, ui::Color::hex(0xA78BFA)));
  column.push_back(words(cover.title, 34, light).bold());
  column.push_back(words(cover.line, 18, soft));
  if (cover.caption) column.push_back(words(*cover.caption, 15, soft));
  column.push_back(ui::Button(cover.mainTitle, cover.main)
                       .modifier(ui::keyboardShortcut(ui::defaultActionKey()))
                       .frame(320, std::nullopt));
  column.push_back(ui::Button(cover.secondTitle, cover.second));
  return ui::ZStack(ui::Alignment::center(),
                    {ui::View(ui::Color::hex(0x17141F)),
                     ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 18},
                                std::move(column))
                         .padding(40)});
}

}  // namespace MarvaneRest
