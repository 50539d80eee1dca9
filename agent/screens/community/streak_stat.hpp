#pragma once

// A number tile of the streak pages: the value large over its caption, the value shrinking to
// 70 % before it is cut. While `loading` a breathing grey bar stands where the value goes, and
// the change fades over 0.22 s. The tile reads as one element.
//
//   MVStat{.value = "12", .label = "Best streak", .loading = !loaded}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVStat {
  std::string value;
  std::string label;
  bool loading = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
