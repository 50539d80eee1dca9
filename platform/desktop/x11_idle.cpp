#include "platform/desktop/x11_idle.hpp"

#include "platform/desktop/internal/x11_connection.hpp"

// Xlib last: its macros (None, Bool, Status) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace platform::desktop {
namespace {

// What the extension's state word means to us; a saver that cycles is on.
ScreenSaverState saverStateOf(int state) {
  switch (state) {
    case ScreenSaverOn:
    case ScreenSaverCycle:
      return ScreenSaverState::on;
    case ScreenSaverDisabled:
      return ScreenSaverState::disabled;
    default:
      return ScreenSaverState::off;
  }
}

struct SaverInfo {
  std::optional<double> idleSeconds;
  ScreenSaverState state = ScreenSaverState::off;
};

SaverInfo querySaver(x11::Connection& connection) {
  SaverInfo out;
  XScreenSaverInfo* info = XScreenSaverAllocInfo();
  if (info == nullptr) return out;
  if (XScreenSaverQueryInfo(connection.display(), connection.root(), info) != 0) {
    out.idleSeconds = static_cast<double>(info->idle) / 1000.0;
    out.state = saverStateOf(info->state);
  }
  XFree(info);
  return out;
}

}  // namespace

// The screen saver's notices, read on a connection of their own.
class X11Idle::Watch final : public x11::Watcher<ScreenSaverState> {
 public:
  Watch(std::unique_ptr<x11::Connection> connection, Executor& queue, SaverHandler handler)
      : Watcher(std::move(connection), queue, std::move(handler)) {
    Display* display = this->connection().display();
    int error = 0;
    XScreenSaverQueryExtension(display, &events_, &error);
    XScreenSaverSelectInput(display, this->connection().root(), ScreenSaverNotifyMask);
    last_ = querySaver(this->connection()).state;
    begin();
  }
  ~Watch() override { stop(); }

 private:
  void on(XEvent& event) override {
    if (event.type != events_ + ScreenSaverNotify) return;
    const auto state = saverStateOf(reinterpret_cast<XScreenSaverNotifyEvent&>(event).state);
    if (state == last_) return;
    last_ = state;
    delivery().post(state);
  }

  int events_ = 0;
  ScreenSaverState last_ = ScreenSaverState::off;
};

Outcome<std::unique_ptr<X11Idle>, Unavailable> X11Idle::open(const X11Options& options) {
  auto connection = x11::Connection::open(options);
  if (!connection) return connection.error();
  if (!(*connection)->hasExtension("MIT-SCREEN-SAVER"))
    return Unavailable{Unavailable::Reason::missingExtension,
                       "the X server has no MIT-SCREEN-SAVER"};
  return std::unique_ptr<X11Idle>(new X11Idle(std::move(*connection), options));
}

X11Idle::X11Idle(std::unique_ptr<x11::Connection> connection, X11Options options)
    : options_(std::move(options)), queries_(std::move(connection)) {}

X11Idle::~X11Idle() { stop(); }

std::optional<double> X11Idle::idleSeconds() {
  std::lock_guard lock(queryMutex_);
  return querySaver(*queries_).idleSeconds;
}

ScreenSaverState X11Idle::screenSaver() {
  std::lock_guard lock(queryMutex_);
  return querySaver(*queries_).state;
}

bool X11Idle::start(Executor& queue, SaverHandler handler) {
  return watch_.start(options_, queue, std::move(handler));
}

void X11Idle::stop() { watch_.stop(); }

}  // namespace platform::desktop
