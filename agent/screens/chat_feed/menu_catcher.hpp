#pragma once

// What gives the message menu the keyboard and closes it on a click outside it: the hit areas
// of its pieces (the probes) and the catcher that hears the window's events before any view.
//
//   auto probes = std::make_shared<MVWideMenuProbes>();
//   mvWideMenuProbed(piece, probes, 0)                          // each floating piece
//   layer.background(MVWideMenuCatcher{.probes = probes, .isOpen = open, .onKey = keys,
//                                      .onClose = close})
//
// The catcher asks once to be closed, whatever arrives together (a click, a key, the window
// losing the focus), until it is shown again. A click in another window reaches it as its own
// window losing the focus.

#include <functional>
#include <map>
#include <memory>

#include "agent/screens/chat_feed/menu_keys.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

// Where the menu's pieces are in the window, each under its slot, shared by the layer, its
// probes and its catcher. A piece that leaves takes its area with it.
class MVWideMenuProbes {
 public:
  void place(int slot, ui::Rect windowFrame) { areas_[slot] = windowFrame; }
  void remove(int slot) { areas_.erase(slot); }
  bool hits(ui::Point windowPoint) const;
  std::size_t count() const { return areas_.size(); }

 private:
  std::map<int, ui::Rect> areas_;
};

// The piece with its window frame kept in `probes` under `slot` while it shows.
ui::View mvWideMenuProbed(const ui::View& piece, std::shared_ptr<MVWideMenuProbes> probes,
                          int slot);

struct MVWideMenuCatcher {
  std::shared_ptr<MVWideMenuProbes> probes{};
  std::function<bool()> isOpen{};
  // A menu key; true when handled, which takes the key.
  std::function<bool(MVWideMenuKeys::Key)> onKey{};
  std::function<void()> onClose{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed
