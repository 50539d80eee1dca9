#pragma once

// Up to three of the caller's faces in a row, each over the one before by 10 points on a ring of
// the surface colour, the first on top. Decoration: hidden from accessibility.
//
//   MVFaceStack{.count = friends.size(), .face = [&](int i) { return avatar(friends[i], 32); }}

#include <functional>

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVFaceStack {
  int count = 0;
  std::function<ui::View(int index)> face{};

  // How many faces show: none below 1, at most 3.
  static int shown(int count);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
