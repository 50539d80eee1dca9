#pragma once

// A one-line caption of a lesson with a leading symbol, cut to one line when long.
//
//   MVMeta{.text = "6 min read", .systemImage = "clock"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVMeta {
  std::string text{};
  std::string systemImage{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
