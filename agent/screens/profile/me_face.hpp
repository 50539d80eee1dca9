#pragma once

// The user's own face on the me page: their photo (from its address through the photo memory,
// or a picture the caller holds, which wins), else the mascot on its disc; a small ember badge
// on the photo's lower right edge when asked and the face is large enough. A photo held in
// memory shows in the first frame; while a new address loads the previous photo stays.
//
//   MVMeFace{.url = me.photo, .size = 96, .behind = MVColor::surface, .badge = true,
//            .ember = [] { return mascot(); }}

#include <functional>
#include <optional>
#include <string>

#include "agent/media/bitmap.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVMeFace {
  std::optional<std::string> url{};
  MarvaneMedia::SharedBitmap picture{};  // the caller's own; wins over the address
  double size = 0;
  ui::Color behind = ui::Color::clear();
  bool badge = false;
  std::function<ui::View()> ember{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
