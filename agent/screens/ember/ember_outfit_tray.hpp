#pragma once

// The panel in which the user picks what Duvaz wears: a title with a close button, a grid of
// tiles (one for nothing, one per piece owned, each showing Duvaz in it), an error line when a
// change failed, and a button to the shop. The caller gives the pieces, the one worn now, the
// stage and three actions; the tray asks the caller for a change, waits for its answer and
// asks to be closed when it worked.
//
//   EmberOutfitTray{.outfits = owned, .wearing = "bow-1", .stage = EmberStage::glow,
//                   .onPick = [&](std::optional<std::string> id, auto answer) {
//                     store.wear(id, [answer](bool worked) { answer(worked); });
//                   },
//                   .onShop = openShop, .onClose = close,
//                   .words = EmberWords::outfitTray(table)}
//
// `answer` is called once, on the interface thread; until it is, the tile asked for spins,
// the others are dimmed and every tap is ignored.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/ember/ember_vocabulary.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneEmber {

struct EmberOutfit {
  std::string id;
  EmberWear wear = EmberWear::none;
  std::string name;  // shown as it is
  bool operator==(const EmberOutfit&) const = default;
};

// The tray's words, looked up by the caller (EmberWords::outfitTray).
struct EmberOutfitTrayWords {
  std::string title;
  std::string loading;  // the line while the pieces are absent
  std::string empty;    // the line when none is owned
  std::string owned;    // the line over the pieces owned
  std::string close;
  std::string nothing;  // the tile that wears nothing
  std::string failed;   // the line after a change failed
  std::string shop;
};

struct EmberOutfitTray {
  using Pick =
      std::function<void(std::optional<std::string> id, std::function<void(bool worked)> answer)>;

  // Absent until the caller has them.
  std::optional<std::vector<EmberOutfit>> outfits;
  // The piece worn now; absent when Duvaz wears nothing.
  std::optional<std::string> wearing;
  EmberStage stage = EmberStage::flame;
  Pick onPick;
  std::function<void()> onShop;
  std::function<void()> onClose;
  EmberOutfitTrayWords words;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneEmber
