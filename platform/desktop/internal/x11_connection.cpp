/*
 * Wraps an Xlib display so that protocol errors are counted and a lost connection sets a flag,
 * where Xlib's defaults would end the process. `Connection` opens the display, installs these
 * hooks and answers queries about atoms, properties and window geometry. `ClientPids` takes one
 * snapshot of which process owns which range of window ids. `EventPump` hands events to its
 * handler on a thread of its own, which uses the connection until `stop` has joined it, so the
 * pump must end before the connection does.
 */
#include "platform/desktop/internal/x11_connection.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

// Xlib last: its macros (None, Bool, Status) would clash with the names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>

namespace platform::desktop::x11 {
namespace {

// The per-display record that leads the error hooks back to their connection. Xlib frees the
// record itself when the display closes; `keepConnection` tells it to leave the connection alone,
// and also marks the record as ours.
int keepConnection(XExtData*) { return 0; }

// Finds our record by the address of its free function, which no other user of the list shares.
// Null when the record could not be allocated; errors are then swallowed without being counted.
Connection* connectionOf(Display* display) {
  XEDataObject object;
  object.display = display;
  for (XExtData* data = *XEHeadOfExtensionList(object); data != nullptr; data = data->next) {
    if (data->free_private == &keepConnection)
      return reinterpret_cast<Connection*>(data->private_data);
  }
  return nullptr;
}

// Every protocol error of our connections comes here instead of to the process-wide handler,
// whose default ends the process: windows vanish between two requests all the time.
Bool countAndSwallow(Display* display, XErrorEvent*, xError*) {
  if (Connection* connection = connectionOf(display)) connection->countError();
  // False tells Xlib not to pass the error on to the process-wide handler.
  return False;
}

// Runs in place of Xlib's exit after an I/O error. It only sets the flag that the event pump
// checks before it touches the display again.
void onConnectionLost(Display*, void* connection) {
  static_cast<Connection*>(connection)->markBroken();
}

// Latin-1 bytes equal the first 256 code points, so those from 0x80 up become two UTF-8 bytes:
// 0xE9 (é) gives 0xC3 0xA9.
std::string latin1ToUtf8(const unsigned char* bytes, std::size_t length) {
  std::string out;
  out.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char c = bytes[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// One property read whole; freed with XFree.
struct WholeProperty {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned char* data = nullptr;
  ~WholeProperty() {
    if (data != nullptr) XFree(data);
  }
  bool read(Display* display, Window window, Atom property) {
    unsigned long after = 0;
    // The length counts 32-bit units, so 1 << 20 asks for up to 4 MiB. A missing property also
    // returns Success, but with type 0, hence the last check.
    return XGetWindowProperty(display, window, property, 0, 1L << 20, False, AnyPropertyType, &type,
                              &format, &count, &after, &data) == Success &&
           data != nullptr && type != 0;
  }
};

}  // namespace

Outcome<std::unique_ptr<Connection>, Unavailable> Connection::open(const X11Options& options) {
  // A null name makes Xlib use the DISPLAY environment variable.
  Display* display = XOpenDisplay(options.display.empty() ? nullptr : options.display.c_str());
  if (display == nullptr) {
    return Unavailable{
        Unavailable::Reason::noDisplay,
        "no X display answered at " +
            (options.display.empty() ? std::string("the default display") : options.display)};
  }
  // Owned from here on, so the early return below closes the display as well.
  std::unique_ptr<Connection> connection(new Connection(display));
  // A Wayland session's X compatibility server shows only the X clients: watching it would
  // miss every other window.
  if (connection->hasExtension("XWAYLAND")) {
    return Unavailable{Unavailable::Reason::wayland,
                       std::string(DisplayString(display)) + " is a Wayland session's X server"};
  }
  return connection;
}

Connection::Connection(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
  installErrorHooks();
}

Connection::~Connection() { XCloseDisplay(display_); }

void Connection::installErrorHooks() {
  auto* record = static_cast<XExtData*>(std::calloc(1, sizeof(XExtData)));
  if (record != nullptr) {
    XEDataObject object;
    object.display = display_;
    record->number = XAddExtension(display_)->extension;
    record->free_private = &keepConnection;
    record->private_data = reinterpret_cast<XPointer>(this);
    XAddToExtensionList(XEHeadOfExtensionList(object), record);
  }
  // Error codes are one byte and 0 is no error, so this covers core and extension errors alike.
  for (int code = 1; code < 256; ++code) XESetWireToError(display_, code, &countAndSwallow);
  XSetIOErrorExitHandler(display_, &onConnectionLost, this);
}

int Connection::fd() const { return ConnectionNumber(display_); }

// Absence is cached too, so each name costs one round trip to the server.
bool Connection::hasExtension(const std::string& name) {
  auto found = extensions_.find(name);
  if (found != extensions_.end()) return found->second;
  int opcode = 0, event = 0, error = 0;
  const bool present = XQueryExtension(display_, name.c_str(), &opcode, &event, &error) != 0;
  extensions_.emplace(name, present);
  return present;
}

XAtom Connection::atom(const std::string& name) {
  auto found = atoms_.find(name);
  if (found != atoms_.end()) return found->second;
  // False creates the atom when the server does not have it yet, so asking for an unused name
  // still gives a valid atom.
  const Atom value = XInternAtom(display_, name.c_str(), False);
  atoms_.emplace(name, value);
  return value;
}

std::string Connection::atomName(XAtom atom) {
  char* name = atom == 0 ? nullptr : XGetAtomName(display_, atom);
  if (name == nullptr) return {};
  std::string out(name);
  XFree(name);
  return out;
}

// Waits until the server has handled every request sent so far, then returns the errors counted
// since the last call and resets the count. To check particular requests, call it once before them
// to clear older errors and once after.
int Connection::sync() {
  XSync(display_, False);
  return errors_.exchange(0);
}

void Connection::flush() { XFlush(display_); }

// Empty when the window or the property is missing, or when its items are not 32 bits wide.
std::vector<unsigned long> Connection::numbers(XWindow window, const std::string& property) {
  WholeProperty value;
  if (!value.read(display_, window, atom(property)) || value.format != 32) return {};
  // Xlib hands 32-bit items over as longs.
  const auto* items = reinterpret_cast<const unsigned long*>(value.data);
  std::vector<unsigned long> out(items, items + value.count);
  // Where long has 64 bits, Xlib sign-extends each item: 0xFFFFFFFF arrives as all 64 bits set,
  // and the mask restores it.
  for (auto& item : out) item &= 0xFFFFFFFFUL;
  return out;
}

// A property that exists but is empty gives an empty string; a missing one, or one of another
// type, gives nothing.
std::optional<std::string> Connection::text(XWindow window, const std::string& property) {
  WholeProperty value;
  if (!value.read(display_, window, atom(property)) || value.format != 8) return std::nullopt;
  if (value.type == atom("UTF8_STRING"))
    return std::string(reinterpret_cast<const char*>(value.data), value.count);
  if (value.type == XA_STRING) return latin1ToUtf8(value.data, value.count);
  return std::nullopt;
}

// Climbs parent by parent to the child of the root, which is the frame when a window manager has
// reparented the window. Returns 0 when a window vanishes on the way or after 64 levels, so a tree
// that changes meanwhile cannot hold it in the loop.
XWindow Connection::topLevelOf(XWindow window) {
  Window current = window;
  for (int depth = 0; depth < 64; ++depth) {
    Window rootWindow = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, current, &rootWindow, &parent, &children, &count) == 0) return 0;
    if (children != nullptr) XFree(children);
    if (parent == rootWindow || parent == 0) return current;
    current = parent;
  }
  return 0;
}

std::optional<Rect> Connection::rootGeometry(XWindow window) {
  Window rootWindow = 0, child = 0;
  int x = 0, y = 0;
  unsigned int width = 0, height = 0, border = 0, depth = 0;
  // The position found here is relative to the parent, so only the size and border are used.
  if (XGetGeometry(display_, window, &rootWindow, &x, &y, &width, &height, &border, &depth) == 0)
    return std::nullopt;
  int rootX = 0, rootY = 0;
  // The origin inside the border, in root coordinates.
  if (XTranslateCoordinates(display_, window, rootWindow, 0, 0, &rootX, &rootY, &child) == 0)
    return std::nullopt;
  // The rectangle includes the border: an inner origin of (102, 52), a width of 800 and a border
  // of 2 give x 100, y 50 and width 804.
  const auto b = static_cast<std::int32_t>(border);
  return Rect{rootX - b, rootY - b, static_cast<std::int32_t>(width) + 2 * b,
              static_cast<std::int32_t>(height) + 2 * b};
}

ClientPids ClientPids::read(Connection& connection) {
  ClientPids out;
  // Client ids came with version 1.2 of the extension (2013).
  if (!connection.hasExtension("X-Resource")) return out;
  // With a resource mask of 0x1FFFFF, window 0x2400007 belongs to base 0x2400000, the key its
  // client's pid is stored under.
  Display* display = connection.display();
  // Every client's ids share the server's split between the client's part and the resource's.
  out.baseMask_ = ~display->resource_mask;
  XResClientIdSpec all{.client = 0, .mask = XRES_CLIENT_ID_PID_MASK};
  long count = 0;
  XResClientIdValue* values = nullptr;
  if (XResQueryClientIds(display, 1, &all, &count, &values) != Success) return out;
  for (long i = 0; i < count; ++i) {
    const pid_t pid = XResGetClientPid(&values[i]);
    // Clients whose pid the server does not know yield -1 and are left out.
    if (pid > 0) out.byBase_[values[i].spec.client & out.baseMask_] = pid;
  }
  XResClientIdsDestroy(count, values);
  return out;
}

std::optional<std::int32_t> ClientPids::of(XWindow window) const {
  auto found = byBase_.find(window & baseMask_);
  if (found == byBase_.end()) return std::nullopt;
  return found->second;
}

// The eventfd must exist before the thread starts, because `run` reads `wakeFd_`.
EventPump::EventPump(Connection& connection, Handler handler)
    : connection_(connection), handler_(std::move(handler)) {
  wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  thread_ = std::thread([this] { run(); });
}

// The thread is joined before the descriptor closes, so it cannot poll a closed or reused one.
EventPump::~EventPump() {
  stop();
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

// Wakes the poll through the eventfd and waits for the thread; a second call finds nothing to
// join. The handler must not call it, as the thread would then join itself.
void EventPump::stop() {
  if (!thread_.joinable()) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
  thread_.join();
}

void EventPump::run() {
  Display* display = connection_.display();
  for (;;) {
    // Drained before each poll, because events Xlib has already read into its queue no longer make
    // the socket readable.
    while (!connection_.broken() && XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      handler_(event);
    }
    if (connection_.broken() || wakeFd_ < 0) return;
    XFlush(display);
    pollfd fds[2] = {{.fd = connection_.fd(), .events = POLLIN, .revents = 0},
                     {.fd = wakeFd_, .events = POLLIN, .revents = 0}};
    // After EINTR both `revents` are still 0, so the loop simply goes round again.
    if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
    if ((fds[1].revents & POLLIN) != 0) return;
    // A hang-up with data still unread goes round once more, so that the last events are
    // delivered.
    if ((fds[0].revents & (POLLHUP | POLLERR)) != 0 && (fds[0].revents & POLLIN) == 0) return;
  }
}

}  // namespace platform::desktop::x11
