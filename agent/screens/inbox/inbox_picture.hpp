#pragma once

// The square picture of an inbox row: 44 × 44 on a sunken placeholder, loaded through the
// photo memory (mvPhotoMemory) and faded in; a remembered picture shows in the first frame. A
// picture that cannot be loaded takes the picture away and the row closes the gap. A picture
// whose address changes shows the new address's picture or the placeholder, never the old one.
//
//   MVInboxPicture{.url = row.image}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVInboxPicture {
  std::string url;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneInbox
