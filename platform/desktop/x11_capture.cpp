#include "platform/desktop/x11_capture.hpp"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cstring>
#include <set>

#include "platform/desktop/internal/x11_connection.hpp"
#include "platform/desktop/internal/x11_screens.hpp"

// Xlib last: its macros (None, Bool, Status) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xcomposite.h>
#include <X11/extensions/Xrender.h>

namespace platform::desktop {
namespace {

using x11::Connection;
using x11::XWindow;

// One colour channel of a pixel, scaled to 8 bits.
std::uint8_t channelOf(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const unsigned long value = (pixel & mask) >> shift;
  return static_cast<std::uint8_t>(value * 255 / ((1UL << bits) - 1));
}

// Copies the server's pixels into our byte order (blue, green, red, alpha). The colour masks are
// the screen's visual's: images read from a pixmap or into shared memory do not carry them.
Image imageOf(XImage* pixels, const Visual& visual) {
  Image out;
  out.width = pixels->width;
  out.height = pixels->height;
  out.bgra.resize(out.stride() * static_cast<std::size_t>(out.height));
  // The usual case on a little-endian machine at depth 24 or 32: the bytes are already ours.
  const bool ours = pixels->bits_per_pixel == 32 && pixels->byte_order == LSBFirst &&
                    visual.red_mask == 0xFF0000 && visual.green_mask == 0xFF00 &&
                    visual.blue_mask == 0xFF;
  for (int y = 0; y < out.height; ++y) {
    std::uint8_t* row = out.bgra.data() + out.stride() * static_cast<std::size_t>(y);
    if (ours)
      std::memcpy(row, pixels->data + static_cast<std::ptrdiff_t>(y) * pixels->bytes_per_line,
                  out.stride());
    for (int x = 0; x < out.width; ++x) {
      std::uint8_t* pixel = row + 4 * static_cast<std::size_t>(x);
      if (!ours) {
        const unsigned long value = XGetPixel(pixels, x, y);
        pixel[0] = channelOf(value, visual.blue_mask);
        pixel[1] = channelOf(value, visual.green_mask);
        pixel[2] = channelOf(value, visual.red_mask);
      }
      pixel[3] = 255;
    }
  }
  return out;
}

// Reads a part of a drawable through a shared-memory segment: the server writes the pixels
// straight into our memory. None when the server cannot reach the segment (another machine, or
// no MIT-SHM).
std::optional<Image> readShared(Connection& connection, Drawable drawable, const Rect& part) {
  Display* display = connection.display();
  const int screen = DefaultScreen(display);
  XShmSegmentInfo segment{};
  XImage* pixels = XShmCreateImage(display, DefaultVisual(display, screen),
                                   static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap,
                                   nullptr, &segment, static_cast<unsigned>(part.width),
                                   static_cast<unsigned>(part.height));
  if (pixels == nullptr) return std::nullopt;
  std::optional<Image> out;
  segment.shmid = shmget(
      IPC_PRIVATE,
      static_cast<std::size_t>(pixels->bytes_per_line) * static_cast<std::size_t>(pixels->height),
      IPC_CREAT | 0600);
  void* memory = segment.shmid < 0 ? reinterpret_cast<void*>(-1) : shmat(segment.shmid, nullptr, 0);
  if (memory != reinterpret_cast<void*>(-1)) {
    segment.shmaddr = pixels->data = static_cast<char*>(memory);
    segment.readOnly = False;
    connection.sync();
    const bool attached = XShmAttach(display, &segment) != 0 && connection.sync() == 0;
    if (attached) {
      if (XShmGetImage(display, drawable, pixels, part.x, part.y, AllPlanes) != 0 &&
          connection.sync() == 0)
        out = imageOf(pixels, *DefaultVisual(display, screen));
      XShmDetach(display, &segment);
      connection.sync();
    }
    shmdt(memory);
  }
  // The segment goes once neither side has it attached.
  if (segment.shmid >= 0) shmctl(segment.shmid, IPC_RMID, nullptr);
  pixels->data = nullptr;
  XDestroyImage(pixels);
  return out;
}

std::optional<Image> readPixels(Connection& connection, Drawable drawable, const Rect& part) {
  if (connection.hasExtension("MIT-SHM")) {
    if (auto shared = readShared(connection, drawable, part)) return shared;
  }
  XImage* pixels =
      XGetImage(connection.display(), drawable, part.x, part.y, static_cast<unsigned>(part.width),
                static_cast<unsigned>(part.height), AllPlanes, ZPixmap);
  if (pixels == nullptr) return std::nullopt;
  Image out =
      imageOf(pixels, *DefaultVisual(connection.display(), DefaultScreen(connection.display())));
  XDestroyImage(pixels);
  return out;
}

}  // namespace

// The whole screen area composed in a pixmap on the server.
class X11ScreenCapture::Canvas {
 public:
  Canvas(Connection& connection, const Rect& area) : c_(connection), area_(area) {
    Display* display = c_.display();
    const int screen = DefaultScreen(display);
    format_ = XRenderFindVisualFormat(display, DefaultVisual(display, screen));
    pixmap_ = XCreatePixmap(display, c_.root(), static_cast<unsigned>(area.width),
                            static_cast<unsigned>(area.height),
                            static_cast<unsigned>(DefaultDepth(display, screen)));
    picture_ = XRenderCreatePicture(display, pixmap_, format_, 0, nullptr);
  }
  ~Canvas() {
    XRenderFreePicture(c_.display(), picture_);
    XFreePixmap(c_.display(), pixmap_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Drawable drawable() const { return pixmap_; }

  void paintBackground() {
    XRenderColor black{.red = 0, .green = 0, .blue = 0, .alpha = 0xFFFF};
    XRenderFillRectangle(c_.display(), PictOpSrc, picture_, &black, 0, 0,
                         static_cast<unsigned>(area_.width), static_cast<unsigned>(area_.height));
    // The root window's own pixels where no window stands (a picture drawn on it, or set as its
    // background without naming it a wallpaper): what lies under windows stays black, as the
    // windows are painted over it.
    GC gc = XCreateGC(c_.display(), pixmap_, 0, nullptr);
    XSetSubwindowMode(c_.display(), gc, ClipByChildren);
    XSetGraphicsExposures(c_.display(), gc, False);
    XCopyArea(c_.display(), c_.root(), pixmap_, gc, 0, 0, static_cast<unsigned>(area_.width),
              static_cast<unsigned>(area_.height), 0, 0);
    XFreeGC(c_.display(), gc);
    const auto wallpaper = c_.numbers(c_.root(), "_XROOTPMAP_ID");
    if (wallpaper.empty() || wallpaper.front() == 0) return;
    // A wallpaper of another depth fails here and leaves black: errors are only counted.
    Picture source = XRenderCreatePicture(c_.display(), wallpaper.front(), format_, 0, nullptr);
    XRenderComposite(c_.display(), PictOpOver, source, None, picture_, 0, 0, 0, 0, 0, 0,
                     static_cast<unsigned>(area_.width), static_cast<unsigned>(area_.height));
    XRenderFreePicture(c_.display(), source);
  }

  // Draws a top-level window's own content, border included, where it stands.
  void paintWindow(XWindow window, const XWindowAttributes& attributes) {
    Display* display = c_.display();
    XRenderPictFormat* format = XRenderFindVisualFormat(display, attributes.visual);
    if (format == nullptr) return;
    const Pixmap content = XCompositeNameWindowPixmap(display, window);
    XRenderPictureAttributes options{};
    options.subwindow_mode = IncludeInferiors;
    Picture source = XRenderCreatePicture(display, content, format, CPSubwindowMode, &options);
    const bool translucent = format->type == PictTypeDirect && format->direct.alphaMask != 0;
    const int border = attributes.border_width;
    XRenderComposite(display, translucent ? PictOpOver : PictOpSrc, source, None, picture_, 0, 0, 0,
                     0, attributes.x - area_.x, attributes.y - area_.y,
                     static_cast<unsigned>(attributes.width + 2 * border),
                     static_cast<unsigned>(attributes.height + 2 * border));
    XRenderFreePicture(display, source);
    XFreePixmap(display, content);
  }

 private:
  Connection& c_;
  Rect area_;
  XRenderPictFormat* format_ = nullptr;
  Pixmap pixmap_ = 0;
  Picture picture_ = 0;
};

Outcome<std::unique_ptr<X11ScreenCapture>, Unavailable> X11ScreenCapture::open(
    const X11Options& options) {
  auto opened = Connection::open(options);
  if (!opened) return opened.error();
  auto& connection = **opened;
  Display* display = connection.display();
  int event = 0, error = 0, major = 0, minor = 0;
  if (XCompositeQueryExtension(display, &event, &error) == 0 ||
      XCompositeQueryVersion(display, &major, &minor) == 0 || (major == 0 && minor < 2))
    return Unavailable{Unavailable::Reason::missingExtension,
                       "the X server has no Composite 0.2 or later"};
  if (XRenderQueryExtension(display, &event, &error) == 0)
    return Unavailable{Unavailable::Reason::missingExtension, "the X server has no RENDER"};
  // Automatic: the server still draws the screen itself; the windows' own pictures are kept
  // besides, for as long as this connection lives.
  XCompositeRedirectSubwindows(display, connection.root(), CompositeRedirectAutomatic);
  if (connection.sync() != 0)
    return Unavailable{Unavailable::Reason::missingExtension,
                       "the X server refused to keep the windows' pictures"};
  return std::unique_ptr<X11ScreenCapture>(new X11ScreenCapture(std::move(*opened)));
}

X11ScreenCapture::X11ScreenCapture(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

X11ScreenCapture::~X11ScreenCapture() = default;

Outcome<std::vector<ScreenPicture>, CaptureFailure> X11ScreenCapture::capture(
    const CaptureRequest& request) {
  std::lock_guard lock(mutex_);
  Connection& c = *connection_;
  const auto area = c.rootGeometry(c.root());
  if (c.broken() || !area || area->empty())
    return CaptureFailure{CaptureFailure::Kind::unavailable, "the X display went away"};

  std::set<XWindow> skipped;
  for (WindowId id : request.leaveOut) {
    if (const XWindow top = c.topLevelOf(id); top != 0) skipped.insert(top);
  }
  Canvas canvas(c, *area);
  canvas.paintBackground();
  Window rootWindow = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  // Children of the root come bottom first.
  if (XQueryTree(c.display(), c.root(), &rootWindow, &parent, &children, &count) != 0) {
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (skipped.count(children[i]) != 0 ||
          XGetWindowAttributes(c.display(), children[i], &attributes) == 0 ||
          attributes.map_state != IsViewable || attributes.c_class != InputOutput)
        continue;
      canvas.paintWindow(children[i], attributes);
    }
  }
  if (children != nullptr) XFree(children);
  // A window that went away meanwhile is simply not in the picture.
  c.sync();

  std::vector<ScreenPicture> pictures;
  for (Screen& screen : x11::readScreens(c)) {
    const Rect part = screen.frame.intersection(*area);
    if (part.empty()) continue;
    auto image = readPixels(c, canvas.drawable(),
                            {part.x - area->x, part.y - area->y, part.width, part.height});
    if (!image) continue;
    pictures.push_back({std::move(screen), std::move(*image)});
  }
  if (pictures.empty())
    return CaptureFailure{CaptureFailure::Kind::nothingToCapture, "no screen could be read"};
  return pictures;
}

}  // namespace platform::desktop
