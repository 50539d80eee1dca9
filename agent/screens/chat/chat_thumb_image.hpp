#pragma once

// A square remote picture for the chat's thumbnails and team tiles, loaded, cached and retried
// by the kit's media picture.
//
//   MVChatThumbImage{.url = photo, .side = 36}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatThumbImage {
  std::string url{};
  double side = 36;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
