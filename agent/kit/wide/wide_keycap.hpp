#pragma once

// A small keyboard key showing one or more key symbols, so a text can show the key to
// press: a single character as its capital, anything longer as a named symbol. Drawn left
// to right in every interface direction; hidden from accessibility.
//
//   ui::View(MVWideKeycap({"return"}, MVWideKeycap::Ground::brand))   // on a brand button
//   ui::View(MVWideKeycap({"⌘", "k"}, MVWideKeycap::Ground::page))

#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideKeycap {
  // What the key sits on: a brand-coloured button, or the page.
  enum class Ground { brand, page };

  std::vector<std::string> symbols;
  Ground ground = Ground::page;

  MVWideKeycap(std::vector<std::string> symbols, Ground ground)
      : symbols(std::move(symbols)), ground(ground) {}
  MVWideKeycap(std::string symbol, Ground ground) : symbols{std::move(symbol)}, ground(ground) {}

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
