/*
 * Takes one picture of each screen for a look and pairs it with the windows standing on it, their
 * frames converted to that picture's pixels. The window list is read and filtered first, then the
 * pictures are taken, and each listed window is handed to every screen it overlaps. A small print
 * is made from each picture before the picture moves into the result. The caller gets at least one
 * screen or a failure, never an empty list.
 */
#include "agent/services/shield/shield_capture.hpp"

#include "platform/desktop/capture_thumbnail.hpp"

namespace MacAIShield {

namespace desktop = platform::desktop;

std::string CaptureFailure::text() const {
  switch (kind) {
    case Kind::failed:
      return "failed(\"" + message + "\")";
    case Kind::permission:
      return "permission";
    case Kind::nothingToCapture:
      break;
  }
  return "nothingToCapture";
}

namespace {

struct Listed {
  desktop::WindowInfo info;
  std::optional<std::int32_t> owner;
};

}  // namespace

platform::Outcome<std::vector<ShieldScreen>, CaptureFailure> ShieldCapturer::capture(
    const std::set<desktop::WindowId>& own) {
  // The window list, read once for every screen: every window on screen, those placed past
  // the window manager and the desktop's and docks' too (anything can show there), that is
  // not almost transparent (which only a compositor draws so), more than a pixel wide and
  // high, and neither ours nor an exempt application's.
  auto all = windows_.windows();
  const auto overlays = windows_.overlays();
  all.insert(all.end(), overlays.begin(), overlays.end());
  const bool opacityShows = windows_.compositing();
  std::vector<Listed> listed;
  for (const desktop::WindowInfo& info : all) {
    if (!info.onScreen || own.contains(info.id)) continue;
    if ((opacityShows && !(info.alpha > 0.05)) || info.frame.width <= 1 || info.frame.height <= 1)
      continue;
    std::optional<std::int32_t> owner;
    if (info.owner) {
      // A window whose owner the server doesn't know can't be matched to an exempt application, so
      // it stays listed, without an owner.
      if (seams_.isSystemProcess && seams_.isSystemProcess(info.owner->pid)) continue;
      owner = info.owner->pid;
    }
    listed.push_back({info, owner});
  }

  auto pictures = capture_.capture({.leaveOut = own});
  if (!pictures) {
    if (pictures.error().kind == desktop::CaptureFailure::Kind::nothingToCapture) {
      return CaptureFailure{CaptureFailure::Kind::nothingToCapture, ""};
    }
    return CaptureFailure{CaptureFailure::Kind::failed, "unavailable " + pictures.error().message};
  }
  std::vector<ShieldScreen> screens;
  for (desktop::ScreenPicture& picture : *pictures) {
    ShieldScreen screen;
    screen.displayID = picture.screen.id;
    screen.bounds = picture.screen.frame;
    // Picture pixels per desktop point: a picture 2880 wide of a screen 1440 wide gives 2, so on a
    // screen starting at x 1440 a window at x 1540 lands at pixel 200. The floor of 1 keeps a
    // screen of no width from dividing by zero.
    const double scale = double(picture.image.width) / std::max<double>(screen.bounds.width, 1);
    for (const Listed& window : listed) {
      const desktop::Rect& frame = window.info.frame;
      if (!frame.intersects(screen.bounds)) continue;
      screen.windows.push_back(
          {window.info.id,
           {(frame.x - screen.bounds.x) * scale, (frame.y - screen.bounds.y) * scale,
            frame.width * scale, frame.height * scale}});
      screen.globalFrames[window.info.id] = frame;
      if (window.owner) screen.owners[window.info.id] = *window.owner;
    }
    // The print has to be made before the picture is moved away below.
    const auto thumbnail = desktop::colourThumbnail(picture.image, ScreenPrint::side);
    screen.print = ScreenPrint::make(thumbnail.grey, thumbnail.redGreen, thumbnail.blueYellow);
    screen.image = std::move(picture.image);
    screens.push_back(std::move(screen));
  }
  if (screens.empty()) return CaptureFailure{CaptureFailure::Kind::nothingToCapture, ""};
  return screens;
}

}  // namespace MacAIShield
