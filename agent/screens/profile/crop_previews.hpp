#pragma once

// The placed photo at the three sizes it is shown elsewhere (a profile, a list, a group), each
// with its caption, on a rounded surface under a heading.
//
//   MVCropPreviews{.title = "Preview", .image = photo, .placement = placement,
//                  .names = {"Profile", "Lists", "Groups"}, .ember = mascot}

#include <string>

#include "agent/media/bitmap.hpp"
#include "agent/screens/profile/crop_math.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVCropPreviewNames {
  std::string profile{};
  std::string lists{};
  std::string groups{};
};

struct MVCropPreviews {
  std::string title{};
  MarvaneMedia::SharedBitmap image{};
  Placement placement{};
  MVCropPreviewNames names{};
  ui::View ember{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
