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
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/samples/sample_card.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/text_field.hpp"
#include "platform/log/testing/memory_sink.hpp"

// Xlib last: its macros (None, Bool, KeyPress) would clash with the names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef KeyPress

namespace ui::backends {
namespace {

using xtest::Person;
using xtest::PrivateXServer;

using xtest::windowAtoms;

class GtkWindowHostTest : public xtest::GtkHostTest {};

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
                                         .modifier(ui::sensoryFeedback(HapticFeedback::success, 0)),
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

  // The click asked for the keyboard; keys typed before the focus arrives go elsewhere, which a
  // loaded machine shows.
  const auto phase = [&] { return windows_->views(id)->environment().scenePhase; };
  pumpUntil([&] { return phase() == ScenePhase::active; });
  ASSERT_EQ(phase(), ScenePhase::active);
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

// Typed characters reach a focused text field with their shift applied; the host's
// pasteboard is the display's clipboard, and Ctrl+V pastes from it.
TEST_F(GtkWindowHostTest, TypedTextAndPastesReachAFocusedTextField) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::string text;
  const Binding<std::string> bound([&] { return text; }, [&](std::string t) { text = t; });
  const WindowId id = windows_->open(VStack({TextField("Name", bound), Spacer()}).padding(10),
                                     {.title = "typing", .size = {200, 100}});
  waitUntilShown();
  const Rect at = windows_->frame(id);
  person.click({at.x + 100, at.y + 20});
  windows_->runFor(0.1);
  person.key(XK_a);
  person.chord(XK_Shift_L, XK_b);
  person.key(XK_1);
  person.key(XK_Return);  // types nothing
  person.key(XK_c);
  person.key(XK_BackSpace);
  pumpUntil([&] { return text == "aB1"; });
  EXPECT_EQ(text, "aB1");

  Pasteboard* board = windows_->views(id)->environment().get<PasteboardKey>();
  ASSERT_NE(board, nullptr);
  board->writeString("42 \u00e9");
  EXPECT_EQ(board->readString(), "42 \u00e9");
  person.chord(XK_Control_L, XK_v);
  pumpUntil([&] { return text == "aB142 \u00e9"; });
  EXPECT_EQ(text, "aB142 \u00e9");

  board->clear();
  EXPECT_EQ(board->readString(), std::nullopt);
  board->writeString("");
  EXPECT_EQ(board->readString(), "");
  windows_->close(id);
  windows_->runFor(0.1);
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
