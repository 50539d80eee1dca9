#include "agent/services/rest/settings_cover.hpp"

#include <algorithm>

#include "agent/core/phrase.hpp"
#include "agent/services/rest/cover_pieces.hpp"
#include "agent/ui/alignment.hpp"

namespace MarvaneRest {

namespace {

constexpr MarvaneCore::Phrase kTag{"Uninstall lock",
                                   "The page guard's tag over a settings page: what holds it."};
constexpr MarvaneCore::Phrase kTitle{
    "This page rests while your lock holds",
    "The page guard's title over a settings page that could remove Marvane."};
constexpr MarvaneCore::Phrase kLine{"The rest of the settings is open.",
                                    "The page guard's line: only this page is covered."};
constexpr MarvaneCore::Phrase kClose{"Close the settings", "The page guard's main button."};
constexpr MarvaneCore::Phrase kHelp{"I need help",
                                    "The block window's second button: opens Marvane (Urge SOS)."};

}  // namespace

BlockCover SettingsCover::cover(std::function<void()> close) const {
  const auto table = seams_.words();
  const auto& words = *table;
  BlockCover cover;
  cover.tag = BlockCover::Tag{localized(kTag, words), "lock.fill"};
  cover.title = localized(kTitle, words);
  cover.line = localized(kLine, words);
  cover.mainTitle = localized(kClose, words);
  cover.main = std::move(close);
  cover.secondTitle = localized(kHelp, words);
  cover.second = seams_.help;
  return cover;
}

ui::View SettingsCover::pieceView(const Piece& piece, std::function<void()> close) const {
  return seams_.view(cover(std::move(close)))
      .frame(piece.page.width, piece.page.height)
      .offset(-piece.origin.x, -piece.origin.y)
      .frame(piece.frame.width, piece.frame.height, ui::Alignment::topLeading())
      .clipped();
}

void SettingsCover::show(const ui::Rect& page, std::function<void()> close) {
  std::vector<std::pair<int, ui::Rect>> screens;
  for (const auto& screen : seams_.host.screens()) screens.push_back({screen.index, screen.frame});
  const auto cut = CoverPieces::pieces(screens, page);
  for (auto it = pieces_.begin(); it != pieces_.end();) {
    if (cut.contains(it->first)) {
      ++it;
      continue;
    }
    seams_.host.close(it->second.window);
    it = pieces_.erase(it);
  }
  for (const auto& [index, rect] : cut) {
    // The desktop's frames run downwards from the top left, so a piece's place in the cover is
    // its distance from the page's top-left corner.
    Piece wanted{0, rect, page.size(), {rect.minX() - page.minX(), rect.minY() - page.minY()}};
    if (const auto shown = pieces_.find(index); shown != pieces_.end()) {
      auto& piece = shown->second;
      if (piece.page != wanted.page || piece.origin != wanted.origin ||
          piece.frame.size() != wanted.frame.size()) {
        piece.page = wanted.page;
        piece.origin = wanted.origin;
        piece.frame = wanted.frame;
        if (auto* views = seams_.host.views(piece.window)) views->setRoot(pieceView(piece, close));
      }
      if (seams_.host.frame(piece.window) != rect) seams_.host.setFrame(piece.window, rect);
      piece.frame = rect;
      if (!seams_.host.isVisible(piece.window)) seams_.host.orderFront(piece.window);
      continue;
    }
    const auto screen = std::find_if(screens.begin(), screens.end(), [&](const auto& entry) {
                          return entry.first == index;
                        })->second;
    ui::WindowSpec spec;
    spec.title = "Marvane page guard";
    spec.size = rect.size();
    spec.kind = ui::WindowKind::popup;
    spec.level = ui::WindowLevel::floating;
    spec.screen = index;
    spec.origin = ui::Point{rect.minX() - screen.minX(), rect.minY() - screen.minY()};
    spec.becomesKey = false;
    spec.activates = false;
    spec.allWorkspaces = true;
    // Keys typed as a person would otherwise reach the page under it, and another program
    // could close or unmap it.
    spec.grabsKeyboard = true;
    spec.holdsPlace = true;
    wanted.window = seams_.host.open(pieceView(wanted, close), spec);
    pieces_[index] = wanted;
  }
}

void SettingsCover::hide() {
  for (const auto& [index, piece] : pieces_) seams_.host.close(piece.window);
  pieces_.clear();
}

}  // namespace MarvaneRest
