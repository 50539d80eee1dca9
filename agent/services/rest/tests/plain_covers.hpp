#pragma once

// Plain covers for the rest room's tests: the words of a cover in a column, its buttons below,
// the main one the window's default action, so a test reads and presses what a cover shows
// without the wide kit's cover screen. And the block window's and the settings cover's seams
// over them, in English, which a test changes where it watches a seam.

#include <memory>
#include <string>
#include <vector>

#include "agent/services/rest/block_window.hpp"
#include "agent/services/rest/settings_cover.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/keyboard.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneRest::testing {

inline ui::View plainCoverWords(const std::string& text, double size, ui::Color colour) {
  return ui::Text(text)
      .font(ui::Font::system(size))
      .foregroundStyle(colour)
      .multilineTextAlignment(ui::TextAlignment::center)
      .fixedSize({.horizontal = false, .vertical = true});
}

inline ui::View plainBlockCover(const BlockCover& cover) {
  const auto light = ui::Color::hex(0xF4F1FA);
  const auto soft = ui::Color::hex(0xB9B3C9);
  std::vector<ui::View> column;
  if (cover.tag) column.push_back(plainCoverWords(cover.tag->label, 14, ui::Color::hex(0xA78BFA)));
  column.push_back(plainCoverWords(cover.title, 28, light).bold());
  column.push_back(plainCoverWords(cover.line, 18, soft));
  if (cover.caption) column.push_back(plainCoverWords(*cover.caption, 15, soft));
  const auto label = [&](const std::string& title, ui::Color fill, double width) {
    return plainCoverWords(title, 16, light).bold().frame(width, 44).background(ui::View(fill));
  };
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

// A plain door cover: the browser's name, what the door asks, and the three buttons; the way in
// is the window's default action while the pass is available.
inline ui::View plainDoorCover(const DoorCoverState& state,
                               const std::function<void(DoorCoverAction)>& act) {
  const std::string browser(MacBrowsers::displayName(state.browser));
  BlockCover cover;
  cover.tag = BlockCover::Tag{"Browser protection", "lock.shield"};
  cover.title = browser + " runs without Marvane";
  cover.line = "Its door stays shut until Marvane is on in it (" +
               std::string(MacBrowsers::BrowserDoor::name(state.ask)) + ").";
  if (state.pass.usedUntil) cover.caption = "The 3-minute way in was used lately.";
  cover.mainTitle = state.pass.usedUntil ? "Fix it" : "Use 3 minutes";
  cover.main = [act, used = state.pass.usedUntil.has_value()] {
    act(used ? DoorCoverAction::fix : DoorCoverAction::wayIn);
  };
  cover.secondTitle = "I need help";
  cover.second = [act] { act(DoorCoverAction::help); };
  return plainBlockCover(cover);
}

inline std::shared_ptr<const MarvaneCore::StringTable> englishWords() {
  static const auto table = std::make_shared<const MarvaneCore::StringTable>();
  return table;
}

// The block window's seams over plain covers: times read
// "07:00", lists join with ", ", no app is let through and help does nothing.
inline BlockWindowController::Seams plainBlockSeams(ui::WindowHost& host,
                                                    platform::desktop::RunningApps& apps) {
  return {
      .host = host,
      .apps = apps,
      .restView = plainBlockCover,
      .doorView = plainDoorCover,
      .words = englishWords,
      .time = [](platform::Date) { return std::string("07:00"); },
      .list = [](const std::vector<std::string>&) { return std::string(); },
      .letThroughNames = [](RestReason::Kind) { return std::vector<std::string>{}; },
      .openHelp = [] {},
      .log = platform::Logger(std::make_shared<platform::MemorySink>(), "tests", "block-window")};
}

inline SettingsCover::Seams plainSettingsCoverSeams(ui::WindowHost& host) {
  return {.host = host, .view = plainBlockCover, .words = englishWords, .help = [] {}};
}

}  // namespace MarvaneRest::testing
