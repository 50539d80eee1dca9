#pragma once

// Screen pictures that tests choose: each capture hands back the pictures set last (or the
// failure), and the requests are recorded. Thread-safe.

#include <mutex>
#include <optional>
#include <vector>

#include "platform/desktop/capture.hpp"

namespace platform::desktop {

class FakeScreenCapture final : public ScreenCapture {
 public:
  void setPictures(std::vector<ScreenPicture> pictures);
  // Every capture fails so until setPictures().
  void fail(CaptureFailure failure);
  std::vector<CaptureRequest> requests() const;

  Outcome<std::vector<ScreenPicture>, CaptureFailure> capture(
      const CaptureRequest& request) override;

 private:
  mutable std::mutex mutex_;
  std::vector<ScreenPicture> pictures_;
  std::optional<CaptureFailure> failure_;
  std::vector<CaptureRequest> requests_;
};

// An image of one colour, for pictures in tests.
Image solidImage(std::int32_t width, std::int32_t height, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue);

}  // namespace platform::desktop
