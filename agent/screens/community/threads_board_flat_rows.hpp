#pragma once

// A board of the narrow thread rows of the home feed or a community's feed, with dividers, in
// which marking a row helpful works; with `edge`, the hard rows (a long alias, title and
// community, an unbreakable word, Arabic right to left) and two placeholders.
//
//   ui::View(MVThreadsBoardFlatRows{.page = MVThreadsBoardFlatRows::Page::home})

#include <optional>
#include <set>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardFlatRows {
  enum class Page { home, community };

  Page page = Page::home;
  bool edge = false;
  bool stillMenus = false;  // the menus draw still (mvThreadMenusStill)

  // The helpful count a row shows: its base, one more while marked; a row counted in words
  // ("1.2k") keeps its words.
  static std::optional<std::string> helpfulCount(std::optional<int> base, bool marked);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
