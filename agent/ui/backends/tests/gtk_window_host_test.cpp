// Windows through GTK on a real X server: a private Xvfb, started and stopped by the test.
// A sample screen is drawn in a window and read back; a cover takes the screen; clicks
// and keys made by the server's test extension reach a window's views and the host's
// shortcuts, and a window closed by its own click or shortcut outlives that event.

#include "agent/ui/backends/gtk_window_host.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/samples/sample_card.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/log/memory_sink.hpp"

// Xlib last: its macros (None, Bool, KeyPress) would clash with the names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef KeyPress

namespace ui::backends {
namespace {

// An X server of our own for the test suite, gone when the suite ends.
class PrivateXServer {
 public:
  PrivateXServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd", fd,          "-screen",
                                  "0",    "640x480x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Forked rather than spawned so that the server dies with the test, even when a
    // failed check aborts it.
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(fds[0]);
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) dup2(null, 2);
      execvp("Xvfb", argv.data());
      _exit(127);
    }
    close(fds[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (pid_ > 0 && std::chrono::steady_clock::now() < end &&
           number.find('\n') == std::string::npos) {
      if (poll(&p, 1, 200) <= 0) continue;
      char buf[16];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') != std::string::npos)
      display_ = ":" + number.substr(0, number.find('\n'));
  }
  ~PrivateXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Input as a person makes it: the server's test extension moves the pointer, presses
// buttons and keys, and the server delivers them to the window under the pointer or with
// the keyboard.
class Person {
 public:
  explicit Person(const std::string& display) : d_(XOpenDisplay(display.c_str())) {}
  ~Person() {
    if (d_) XCloseDisplay(d_);
  }
  bool ready() const { return d_ != nullptr; }
  void click(Point at) {
    XTestFakeMotionEvent(d_, 0, static_cast<int>(at.x), static_cast<int>(at.y), 0);
    XTestFakeButtonEvent(d_, 1, True, 0);
    XTestFakeButtonEvent(d_, 1, False, 0);
    XFlush(d_);
  }
  void chord(KeySym modifier, KeySym key) {
    const unsigned m = XKeysymToKeycode(d_, modifier), k = XKeysymToKeycode(d_, key);
    XTestFakeKeyEvent(d_, m, True, 0);
    XTestFakeKeyEvent(d_, k, True, 0);
    XTestFakeKeyEvent(d_, k, False, 0);
    XTestFakeKeyEvent(d_, m, False, 0);
    XFlush(d_);
  }

 private:
  Display* d_;
};

// The atoms a window manager reads in `property` of the top window titled `title`.
std::set<std::string> windowAtoms(const std::string& display, const std::string& title,
                                  const char* property) {
  std::set<std::string> names;
  Display* d = XOpenDisplay(display.c_str());
  if (d == nullptr) return names;
  ::Window root = DefaultRootWindow(d), parent, *children = nullptr;
  unsigned count = 0;
  XQueryTree(d, root, &root, &parent, &children, &count);
  for (unsigned i = 0; i < count; ++i) {
    char* name = nullptr;
    if (!XFetchName(d, children[i], &name) || name == nullptr) continue;
    const bool match = title == name;
    XFree(name);
    if (!match) continue;
    Atom type;
    int format;
    unsigned long n = 0, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, children[i], XInternAtom(d, property, False), 0, 64, False, XA_ATOM,
                           &type, &format, &n, &after, &data) == Success &&
        data != nullptr) {
      const auto* atoms = reinterpret_cast<const Atom*>(data);
      for (unsigned long a = 0; a < n; ++a) {
        char* atom = XGetAtomName(d, atoms[a]);
        names.insert(atom);
        XFree(atom);
      }
      XFree(data);
    }
  }
  if (children) XFree(children);
  XCloseDisplay(d);
  return names;
}

class GtkWindowHostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // No accessibility bus here; GTK's bridge to it would keep its names until exit and
    // the leak checker would count them.
    setenv("NO_AT_BRIDGE", "1", 1);
    server_ = std::make_unique<PrivateXServer>();
    fonts_ = std::make_unique<FontLibrary>();
  }
  static void TearDownTestSuite() {
    fonts_.reset();
    server_.reset();
  }
  void SetUp() override {
    if (server_->display().empty()) GTEST_SKIP() << "Xvfb did not start";
    measurer_ = std::make_unique<PangoTextMeasurer>(*fonts_);
    renderer_ = std::make_unique<CairoRenderer>(
        *fonts_, platform::Logger(std::make_shared<platform::MemorySink>(), "test", "render"));
    windows_ = std::make_unique<GtkWindowHost>(
        server_->display(), HostOptions{.text = measurer_.get(), .haptics = &haptics_}, *renderer_);
  }
  void TearDown() override {
    windows_.reset();
    renderer_.reset();
    measurer_.reset();
  }
  // Pumps until `done` or ten seconds have gone (a loaded machine can be slow to map a window).
  template <class Done>
  void pumpUntil(Done done) {
    for (int i = 0; i < 200 && !done(); ++i) windows_->pump(0.05);
  }
  // Input sent before the window is on the screen would be lost: waits for its first frame.
  void waitUntilShown() {
    pumpUntil([&] { return windows_->framesDrawn() > 0; });
    windows_->runFor(0.1);
  }

  static std::unique_ptr<PrivateXServer> server_;
  static std::unique_ptr<FontLibrary> fonts_;
  testkit::RecordingHaptics haptics_;
  std::unique_ptr<PangoTextMeasurer> measurer_;
  std::unique_ptr<CairoRenderer> renderer_;
  std::unique_ptr<GtkWindowHost> windows_;
};
std::unique_ptr<PrivateXServer> GtkWindowHostTest::server_;
std::unique_ptr<FontLibrary> GtkWindowHostTest::fonts_;

TEST_F(GtkWindowHostTest, ASampleScreenIsDrawnInAWindowAsTheRendererDrawsIt) {
  const auto screens = windows_->screens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0].frame, (Rect{0, 0, 640, 480}));
  EXPECT_EQ(screens[0].visibleFrame, (Rect{0, 0, 640, 480}));

  const WindowId id = windows_->open(samples::SampleCard{}, {.title = "card", .size = {332, 400}});
  EXPECT_EQ(windows_->frame(id), (Rect{154, 40, 332, 400}));  // centred on the main screen
  EXPECT_EQ(windows_->keyWindow(), id);
  for (int i = 0; i < 100 && windows_->framesDrawn() == 0; ++i) windows_->pump(0.05);
  ASSERT_GT(windows_->framesDrawn(), 0u);
  windows_->runFor(0.1);

  const RenderedImage shown = windows_->capture(id);
  ASSERT_EQ(shown.width(), 332);
  const RenderedImage expected =
      renderer_->render(windows_->views(id)->displayList(),
                        {.size = {332, 400}, .scale = 1, .background = RGBA{1, 1, 1, 1}});
  int differing = 0, dark = 0;
  for (int y = 0; y < 400; y += 2)
    for (int x = 0; x < 332; x += 2) {
      const RGBA a = shown.pixel(x, y), b = expected.pixel(x, y);
      if (std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > 0.05)
        ++differing;
      if (a.red + a.green + a.blue < 1.2) ++dark;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(dark, 50);  // the card's text and switch are there, not a blank window
  EXPECT_EQ(shown.pixel(1, 1).hex(), "#FFFFFF");
}

TEST_F(GtkWindowHostTest, ACoverTakesTheScreenWhole) {
  const auto ids =
      coverScreens(*windows_, [](const Screen&) { return View(Color::hex(0xCC2200)); });
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(windows_->frame(ids[0]), (Rect{0, 0, 640, 480}));
  windows_->runFor(0.3);
  const RenderedImage shown = windows_->capture(ids[0]);
  EXPECT_EQ(shown.width(), 640);
  EXPECT_EQ(shown.pixel(320, 240).hex(), "#CC2200");
  EXPECT_EQ(shown.pixel(639, 479).hex(), "#CC2200");
  EXPECT_EQ(windows_->keyWindow(), ids[0]);
}

// Levels, panels and covers are what the window manager is told in the window's hints.
TEST_F(GtkWindowHostTest, LevelsAndKindsAreToldToTheWindowManager) {
  const struct {
    const char* title;
    WindowKind kind;
    WindowLevel level;
    bool cover;
    std::set<std::string> state;
    const char* type;
  } cases[] = {
      {"plain", WindowKind::window, WindowLevel::normal, false, {}, "_NET_WM_WINDOW_TYPE_NORMAL"},
      {"floating",
       WindowKind::window,
       WindowLevel::floating,
       false,
       {"_NET_WM_STATE_ABOVE"},
       "_NET_WM_WINDOW_TYPE_NORMAL"},
      {"panel",
       WindowKind::panel,
       WindowLevel::normal,
       false,
       {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR"},
       "_NET_WM_WINDOW_TYPE_UTILITY"},
      {"cover",
       WindowKind::window,
       WindowLevel::screenSaver,
       true,
       {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_FULLSCREEN"},
       "_NET_WM_WINDOW_TYPE_NORMAL"},
  };
  for (const auto& c : cases)
    windows_->open(Color::hex(0x336699), {.title = c.title,
                                          .size = {100, 100},
                                          .kind = c.kind,
                                          .level = c.level,
                                          .fullScreenCover = c.cover,
                                          .becomesKey = false});
  EXPECT_EQ(windows_->keyWindow(), std::nullopt);
  windows_->runFor(0.3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(windowAtoms(server_->display(), c.title, "_NET_WM_STATE"), c.state);
    EXPECT_EQ(windowAtoms(server_->display(), c.title, "_NET_WM_WINDOW_TYPE"),
              std::set<std::string>{c.type});
  }
}

TEST_F(GtkWindowHostTest, ClicksReachButtonsAndKeysReachShortcuts) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  int taps = 0;
  const WindowId id = windows_->open(Button(Text("Go").frame(200, 200), [&] { ++taps; })
                                         .sensoryFeedback(HapticFeedback::success, 0),
                                     {.title = "input", .size = {200, 200}});
  bool closed = false;
  windows_->addShortcut({.key = "w", .command = true}, [&] {
    closed = true;
    windows_->close(id);
  });
  waitUntilShown();

  const Rect at = windows_->frame(id);
  person.click({at.x + 100, at.y + 100});
  pumpUntil([&] { return taps > 0; });
  EXPECT_EQ(taps, 1);

  person.chord(XK_Control_L, XK_w);
  pumpUntil([&] { return closed; });
  EXPECT_TRUE(closed);
  EXPECT_FALSE(windows_->isOpen(id));
  EXPECT_EQ(windows_->views(id), nullptr);
  windows_->runFor(0.1);
}

TEST_F(GtkWindowHostTest, AWindowClosedByItsOwnButtonOutlivesTheClick) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  WindowId id = 0;
  int taps = 0;
  id = windows_->open(Button(Text("Close").frame(200, 200),
                             [&] {
                               ++taps;
                               windows_->close(id);
                             }),
                      {.title = "closing", .size = {200, 200}});
  waitUntilShown();
  const Rect at = windows_->frame(id);
  person.click({at.x + 100, at.y + 100});
  pumpUntil([&] { return !windows_->isOpen(id); });
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(windows_->isOpen(id));
  windows_->runFor(0.1);  // the closed window is dropped once GTK is idle
}

TEST(GtkWindowHost, AMissingDisplayIsAClearError) {
  HostOptions options;
  FontLibrary fonts;
  CairoRenderer renderer(fonts,
                         platform::Logger(std::make_shared<platform::MemorySink>(), "t", "r"));
  EXPECT_THROW(GtkWindowHost(":987", options, renderer), WindowHostError);
}

}  // namespace
}  // namespace ui::backends
