/*
 * Builds the view for a BlockCover as one centred column on a dark fill: tag, title, line, caption
 * and two buttons, with the tag and caption left out when absent. It keeps no state; pressing a
 * button runs the closure the cover carries.
 */
#include "agent/services/rest/block_cover.hpp"

#include "agent/ui/default_actions.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/keyboard.hpp"

namespace MarvaneRest {

namespace {

// Height is fixed and width is not, so a long line wraps and grows downwards.
ui::View words(const std::string& text, double size, ui::Color colour) {
  return ui::Text(text)
      .font(ui::Font::system(size))
      .foregroundStyle(colour)
      .multilineTextAlignment(ui::TextAlignment::center)
      .fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace

ui::View blockCoverStandIn(const BlockCover& cover) {
  const auto light = ui::Color::hex(0xF4F1FA);
  const auto soft = ui::Color::hex(0xB9B3C9);
  std::vector<ui::View> column;
  if (cover.tag) column.push_back(words(cover.tag->label, 14, ui::Color::hex(0xA78BFA)));
  column.push_back(words(cover.title, 28, light).bold());
  column.push_back(words(cover.line, 18, soft));
  if (cover.caption) column.push_back(words(*cover.caption, 15, soft));
  const auto label = [&](const std::string& title, ui::Color fill, double width) {
    return words(title, 16, light).bold().frame(width, 44).background(ui::View(fill));
  };
  // This button alone gets the default action key, so Return runs `main`; `second` has to be
  // pressed itself.
  column.push_back(ui::Button(label(cover.mainTitle, ui::Color::hex(0x7C5CE0), 320), cover.main)
                       .modifier(ui::keyboardShortcut(ui::defaultActionKey())));
  column.push_back(
      ui::Button(label(cover.secondTitle, ui::Color::hex(0x2E2A3A), 220), cover.second));
  return ui::ZStack(ui::Alignment::center(),
                    {ui::View(ui::Color::hex(0x17141F)),
                     ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 18},
                                std::move(column))
                         .padding(40)});
}

}  // namespace MarvaneRest
