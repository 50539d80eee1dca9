#pragma once

// Windows on the desktop: a host opens windows and panels showing views, places them on
// a screen at a level, knows the key window, runs keyboard shortcuts and covers every
// screen when asked. Tests use testkit::FakeWindowHost; the desktop has a GTK one in
// agent/ui/backends.
//
//   ui::WindowId w = windows.open(SettingsScreen{...},
//                                 {.title = "Settings", .size = {480, 640}});
//   windows.addShortcut({.key = "w", .command = true}, [&] { windows.close(w); });
//   auto covers = ui::coverScreens(windows, [](const ui::Screen&) { return Cover{}; });

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/display_list.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/sheet.hpp"
#include "agent/ui/view.hpp"
#include "agent/ui/view_host.hpp"

namespace ui {

struct Screen {
  int index = 0;      // 0 is the main screen
  Rect frame;         // in desktop points
  Rect visibleFrame;  // without the desktop's bars
};

// Higher levels stay above lower ones.
enum class WindowLevel { normal, floating, modalPanel, statusBar, screenSaver };
// Panels serve another window: they float, never become the main window, and leave
// the task bar alone.
enum class WindowKind { window, panel };

struct WindowSpec {
  std::string title{};
  Size size{480, 640};
  WindowKind kind = WindowKind::window;
  WindowLevel level = WindowLevel::normal;
  int screen = 0;                 // a screen that does not exist means the main one
  std::optional<Point> origin{};  // in the screen's points; absent: centred on it
  bool fullScreenCover = false;   // the whole screen, no frame, size and origin ignored
  bool becomesKey = true;
};

using WindowId = std::uint64_t;

// Where a window of `spec` goes on `screen`, in desktop points: kept inside the
// screen's visible frame.
Rect placeWindow(const WindowSpec& spec, const Screen& screen);

// The screen numbered `index`, or the main one when there is none.
const Screen& screenFor(const std::vector<Screen>& screens, int index);

// Key combinations that run an action whatever view has focus, once the views of the key
// window have passed the key over.
class ShortcutTable {
 public:
  void add(KeyPress keys, std::function<void()> action);
  bool run(const KeyPress& press) const;

 private:
  std::vector<std::pair<KeyPress, std::function<void()>>> entries_;
};

// What a window shows: its views, their input and their motion. Both hosts keep one per
// window; `frame` is what they draw.
class WindowContent {
 public:
  WindowContent(View root, HostOptions options);
  ViewHost& host() { return host_; }
  InputRouter& input() { return input_; }
  // The sheets the views present, each shown over the window with views of its own.
  PresentedSheets& sheets() { return sheets_; }
  // Brings the views up to date and returns what to show at `now` on the motion clock.
  DisplayList frame(double now);
  // Whether the next frame differs from the last: state changed, a view asked for time
  // or something is still animating.
  bool needsFrame(double now) const;
  // A key for this window: its views first (the sheet on top when one is shown, as it
  // is modal), then the host's shortcuts.
  bool key(const KeyPress& press, const ShortcutTable& shortcuts);
  // Brings the views and their sheets up to date.
  void refresh();

 private:
  ViewHost host_;
  InputRouter input_;
  PresentedSheets sheets_;
};

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  virtual std::vector<Screen> screens() const = 0;
  virtual WindowId open(View root, const WindowSpec& spec) = 0;
  virtual void close(WindowId id) = 0;
  virtual bool isOpen(WindowId id) const = 0;
  virtual Rect frame(WindowId id) const = 0;  // desktop points
  virtual void setFrame(WindowId id, Rect frame) = 0;
  virtual void makeKey(WindowId id) = 0;
  virtual std::optional<WindowId> keyWindow() const = 0;
  // The views of a window (null once it is closed), to change their state or root.
  virtual ViewHost* views(WindowId id) = 0;
  // Keys no view of the key window takes run these.
  virtual void addShortcut(KeyPress keys, std::function<void()> action) = 0;
  // Ends text editing in the key window: no view there keeps the focus. Nothing happens
  // without a key window.
  virtual void endEditing() = 0;
};

// Opens one full-screen cover per screen, at `level`, with the views `content` makes
// for that screen. The main screen's cover becomes key.
std::vector<WindowId> coverScreens(WindowHost& host,
                                   const std::function<View(const Screen&)>& content,
                                   WindowLevel level = WindowLevel::screenSaver);

}  // namespace ui
