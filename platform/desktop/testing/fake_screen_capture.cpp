/*
 * Answers captures from what the test set, checking the failure first, then for an empty picture
 * list, and recording each request before either check. A separate helper builds single-colour
 * images.
 */
#include "platform/desktop/testing/fake_screen_capture.hpp"

namespace platform::desktop {

void FakeScreenCapture::setPictures(std::vector<ScreenPicture> pictures) {
  std::lock_guard lock(mutex_);
  pictures_ = std::move(pictures);
  // Clears the failure even when the new list is empty; captures then report nothingToCapture.
  failure_.reset();
}

void FakeScreenCapture::fail(CaptureFailure failure) {
  std::lock_guard lock(mutex_);
  failure_ = std::move(failure);
}

std::vector<CaptureRequest> FakeScreenCapture::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

Outcome<std::vector<ScreenPicture>, CaptureFailure> FakeScreenCapture::capture(
    const CaptureRequest& request) {
  std::lock_guard lock(mutex_);
  requests_.push_back(request);
  if (failure_) return *failure_;
  if (pictures_.empty())
    return CaptureFailure{CaptureFailure::Kind::nothingToCapture, "no pictures set"};
  return pictures_;
}

Image solidImage(std::int32_t width, std::int32_t height, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue) {
  Image image{width, height, {}};
  image.bgra.reserve(image.stride() * static_cast<std::size_t>(height));
  // Appends four bytes a pixel, blue first and opaque alpha last: 2 by 1 gives 8 bytes, and a zero
  // width or height gives none.
  for (std::int32_t i = 0; i < width * height; ++i)
    image.bgra.insert(image.bgra.end(), {blue, green, red, 255});
  return image;
}

}  // namespace platform::desktop
