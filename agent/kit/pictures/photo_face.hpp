#pragma once

// A person's picture as a round face: loaded from its address through the photo memory
// (mvPhotoMemory), with the caller's placeholder until it arrives. A remembered picture shows in
// the first frame. A face whose address changes shows the new address's picture or the
// placeholder, never the previous person's.
//
//   MVPhotoFace{.url = person.photo, .size = 44, .placeholder = MVPersonFace{...}}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVPhotoFace {
  std::optional<std::string> url{};
  double size = 0;  // points, width and height; not finite or not positive: nothing is drawn
  ui::View placeholder{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
