/*
 * Computes the next slot as a new value and leaves the current one unchanged, so a caller has to
 * assign the result back.
 */
#include "agent/media/photo_slot.hpp"

#include <utility>

namespace MarvaneMedia {

PhotoSlot PhotoSlot::showing(const std::optional<std::string>& next, SharedBitmap held) const {
  if (next == url) {
    return *this;
  }
  return PhotoSlot{.url = next, .picture = next ? std::move(held) : nullptr, .failed = false};
}

PhotoSlot PhotoSlot::loaded(const std::string& answered, SharedBitmap answer) const {
  if (url != answered) {
    return *this;
  }
  PhotoSlot next = *this;
  if (answer) {
    next.picture = std::move(answer);
  }
  // A null answer leaves a picture already shown in place, and that is not a failure.
  next.failed = next.picture == nullptr;
  return next;
}

}  // namespace MarvaneMedia
