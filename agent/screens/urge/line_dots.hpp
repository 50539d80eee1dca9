#pragma once

// A row of page dots, the current one a wider pill that slides over when `on` moves. Silent
// to assistive technologies: the pages speak for themselves.
//
//   MVLineDots{.count = 4, .on = page}

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVLineDots {
  static constexpr int kMaxDots = 100;

  int count = 0;  // brought into 0…kMaxDots
  int on = 0;     // none is current outside 0…count − 1

  // How many dots are drawn.
  static int shownCount(int count);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
