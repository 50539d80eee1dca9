#pragma once

// What a face shows for the address it is given now. A face (a list row, a portrait) keeps
// its identity while the person it shows changes, so it remembers which address its picture
// belongs to; on a new address it shows that address's held picture or the placeholder, never
// the previous person's, and asks again:
//
//   slot = slot.showing(url, memory.cached(url));     // on every new address
//   if (slot.wantsLoad()) memory.image(url, side, ...) → slot = slot.loaded(url, picture);

#include <optional>
#include <string>

#include "agent/media/bitmap.hpp"

namespace MarvaneMedia {

struct PhotoSlot {
  std::optional<std::string> url;  // the address shown now
  SharedBitmap picture;            // its picture; null: the placeholder
  bool failed = false;             // the address gave no picture: not asked again

  // The slot for an address, with the picture memory holds for it now (or null). The same
  // address keeps the slot as it is.
  PhotoSlot showing(const std::optional<std::string>& next, SharedBitmap held) const;
  // An answer for an address; one for an address no longer shown changes nothing.
  PhotoSlot loaded(const std::string& answered, SharedBitmap answer) const;
  // Whether the face should ask for its address's picture.
  bool wantsLoad() const { return url.has_value() && !picture && !failed; }
};

}  // namespace MarvaneMedia
