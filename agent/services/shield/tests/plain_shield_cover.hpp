/*
 * Draws a fixed dark screen whose only varying part is its column of buttons, built from the
 * callbacks in the cover's content. The seams pass plainShieldCover on as the view maker, and it
 * uses plainShieldButton for each action. Nothing is kept between calls.
 */
#pragma once

// A plain cover screen for the shield's tests: dark, with the words and the buttons, so a test
// reads and presses what a cover offers without the wide kit's cover screen; and the covers'
// seams over it, naming no application.

#include <optional>
#include <string>
#include <vector>

#include "agent/services/shield/shield_covers.hpp"
#include "agent/ui/font.hpp"

namespace MacAIShield::testing {

// The main button is black on white and at least 320 wide. Any other is white on a faint white
// fill, with no minimum width.
inline ui::View plainShieldButton(const std::string& title, std::function<void()> action,
                                  bool main) {
  return ui::Button(
      ui::Text(title)
          .font(ui::Font::system(15, ui::FontWeight::semibold))
          .foregroundStyle(main ? ui::Color::black() : ui::Color::white())
          .padding({10, 20, 10, 20})
          .frame({.minWidth = main ? 320.0 : 0.0})
          .background(ui::fill(ui::Capsule(),
                               main ? ui::Color::white() : ui::Color::white().opacity(0.15))),
      std::move(action));
}

// Close appears only when the content has a callback for it, and hide only when there is also an
// application name for its title. Help is there regardless, so content with no callbacks still
// gives one button.
inline ui::View plainShieldCover(const ShieldCoverContent& content) {
  std::vector<ui::View> actions;
  if (content.close) actions.push_back(plainShieldButton("Close it  Ctrl+W", content.close, true));
  if (content.hide && content.appName) {
    actions.push_back(plainShieldButton("Hide " + *content.appName, content.hide, false));
  }
  // Calling an empty std::function throws, so a missing help callback is replaced by one that does
  // nothing.
  actions.push_back(plainShieldButton(
      "I need help", content.help ? content.help : [] {}, false));
  return ui::ZStack({
      ui::View(ui::Color::rgb(0.08, 0.07, 0.12)),
      ui::VStack(
          {.spacing = 14},
          {
              ui::Text("AI Shield")
                  .font(ui::Font::system(13, ui::FontWeight::bold))
                  .foregroundStyle(ui::Color::rgb(0.6, 0.55, 1.0)),
              ui::Text("Duvaz covered this")
                  .font(ui::Font::system(28, ui::FontWeight::bold))
                  .foregroundStyle(ui::Color::white()),
              ui::Text("Close the tab with Ctrl+W or go back. The cover lifts once it’s gone.")
                  .font(ui::Font::system(15))
                  .foregroundStyle(ui::Color::white().opacity(0.85))
                  .multilineTextAlignment(ui::TextAlignment::center),
              ui::Text("Checked on this computer. No picture is saved or sent.")
                  .font(ui::Font::system(12))
                  .foregroundStyle(ui::Color::white().opacity(0.6)),
              ui::VStack({.spacing = 10}, std::move(actions))
                  .padding(ui::Edges::only(ui::Edge::top), 12),
          })
          .padding(24),
  });
}

inline ShieldCovers::Seams plainShieldCoverSeams() {
  // The name lookup ignores the number it is given and finds no name, and plainShieldCover leaves
  // out the hide button for content without one.
  return {.coverView = plainShieldCover,
          .appName = [](std::int32_t) { return std::optional<std::string>(); },
          .help = [] {}};
}

}  // namespace MacAIShield::testing
