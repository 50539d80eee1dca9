#pragma once

// Pictures of the screens as the user would see them without some windows of our own: a cover
// must not hide what it covers from the one who judges it.
//
//   auto pictures = capture.capture({.leaveOut = {coverWindow}});
//   if (!pictures) return log(pictures.error().message);
//   for (const ScreenPicture& picture : *pictures) judge(picture.screen, picture.image);

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/core/outcome.hpp"
#include "platform/desktop/screens.hpp"
#include "platform/desktop/windows.hpp"

namespace platform::desktop {

// Pixels row after row, top row first, 4 bytes a pixel in the order blue, green, red, alpha
// (alpha is always 255 in a capture).
struct Image {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> bgra;

  std::size_t stride() const { return static_cast<std::size_t>(width) * 4; }
};

struct ScreenPicture {
  Screen screen;
  // One pixel for each pixel of the screen's frame.
  Image image;
};

struct CaptureRequest {
  // Windows drawn as if they were not there; what they cover shows through.
  std::set<WindowId> leaveOut;
};

struct CaptureFailure {
  enum class Kind {
    unavailable,       // the display cannot give pictures (gone, or without the extensions)
    nothingToCapture,  // no screen could be captured
  };
  Kind kind;
  std::string message;
};

class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  // One picture per screen, in the order of Screens::screens(). Blocks while it reads the
  // pixels; call it from a queue of its own.
  virtual Outcome<std::vector<ScreenPicture>, CaptureFailure> capture(
      const CaptureRequest& request) = 0;
};

}  // namespace platform::desktop
