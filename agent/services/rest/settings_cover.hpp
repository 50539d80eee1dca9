#pragma once

// What the settings guard lays over a guarded page: one cover the size of the page part of the
// settings window, cut into a floating panel on each screen the page touches, each showing its
// part of the one cover, so the page's controls cannot be reached while the sidebar and the
// rest of the program stay usable. Main thread only.

#include <functional>
#include <map>
#include <memory>

#include "agent/core/string_table.hpp"
#include "agent/services/rest/block_cover.hpp"
#include "agent/ui/window_host.hpp"

namespace MarvaneRest {

class SettingsCover {
 public:
  // Every seam is required.
  struct Seams {
    ui::WindowHost& host;
    // The cover screen.
    BlockCoverView view;
    // The in-app language's table.
    std::function<std::shared_ptr<const MarvaneCore::StringTable>()> words;
    // Opens the main application in front.
    std::function<void()> help;
  };

  explicit SettingsCover(Seams seams) : seams_(std::move(seams)) {}
  ~SettingsCover() { hide(); }
  SettingsCover(const SettingsCover&) = delete;
  SettingsCover& operator=(const SettingsCover&) = delete;

  // Covers the page frame (desktop points, y downwards), or moves the panels that are up.
  void show(const ui::Rect& page, std::function<void()> close);
  void hide();

  struct Piece {
    ui::WindowId window = 0;
    ui::Rect frame;    // the panel's frame on the desktop
    ui::Size page;     // the whole cover's size
    ui::Point origin;  // where the panel's top-left corner lies within the cover
  };
  const std::map<int, Piece>& pieces() const { return pieces_; }

  // The words of the cover.
  BlockCover cover(std::function<void()> close) const;

 private:
  ui::View pieceView(const Piece& piece, std::function<void()> close) const;

  Seams seams_;
  std::map<int, Piece> pieces_;  // by screen index
};

}  // namespace MarvaneRest
