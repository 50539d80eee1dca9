#pragma once

// A one-line status of the typed-words confirmation: a symbol and a short text in one colour,
// read out each time the line appears (not when its text changes while it shows).
//
//   MVStatusLine{.text = words.notQuite, .systemImage = "xmark.circle", .ink = MVColor::coralInk}

#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVStatusLine {
  std::string text;
  std::string systemImage;
  ui::Color ink;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneInbox
