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
  // The same for the same monitor while the display runs, whatever comes, goes or moves
  // (unlike `index`, which follows the order of the screens).
  std::uint32_t id = 0;
};

// Higher levels stay above lower ones.
enum class WindowLevel { normal, floating, modalPanel, statusBar, screenSaver };
// Panels serve another window: they float, never become the main window, and leave
// the task bar alone. Popups stand exactly where they are put, outside the window
// manager's placement and frames, on every workspace: covers and panels beside another
// application's window.
enum class WindowKind { window, panel, popup };

struct WindowSpec {
  std::string title{};
  Size size{480, 640};
  WindowKind kind = WindowKind::window;
  WindowLevel level = WindowLevel::normal;
  int screen = 0;                 // a screen that does not exist means the main one
  std::optional<Point> origin{};  // in the screen's points; absent: centred on it
  bool fullScreenCover = false;   // the whole screen, no frame, size and origin ignored
  bool becomesKey = true;
  // Kept above every other window, full-screen ones included: raised again whenever the
  // desktop's stacking changes.
  bool aboveFullScreen = false;
  // Shown on every workspace (popups always are).
  bool allWorkspaces = false;
  // Takes the whole keyboard while it is on screen, whichever window has the focus, and
  // gives it back when it goes (a cover that blocks what it covers).
  bool grabsKeyboard = false;
  // False: clicks on it never take the keyboard from the window in front (floating
  // panels beside another application).
  bool activates = true;
  // A press on its background (no view there takes presses) moves the window with the
  // pointer (window_drag.hpp); the move is told to onFrameChange.
  bool movableByBackground = false;
  // Runs when the window manager or the user moved or resized it, with its new frame.
  std::function<void(Rect)> onFrameChange{};
  // Stands where the host put it whatever other programs on the desktop ask: their requests
  // to close it are refused, and an unmap, a destroy, a move or a lowering it did not ask
  // for is undone, at once on the event and by a look twice a second (covers that block
  // what they cover).
  bool holdsPlace = false;
};

using WindowId = std::uint64_t;
// The display server's id of a window (an X window).
using SystemWindowId = std::uint32_t;

// Where a window of `spec` goes on `screen`, in desktop points: kept inside the
// screen's visible frame. Popups go exactly to their origin (in the screen's points, any
// part of the screen), or centred on the whole screen without one.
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

  // Takes a window off the screen without closing it (its views keep their state), and
  // puts it back in front of its level without taking the keyboard.
  virtual void orderOut(WindowId id) = 0;
  virtual void orderFront(WindowId id) = 0;
  // Open and not ordered out.
  virtual bool isVisible(WindowId id) const = 0;
  // From 0 (invisible) to 1 (opaque), for fades.
  virtual void setAlpha(WindowId id, double alpha) = 0;
  // Runs after screens came or went, moved, or changed their visible frames.
  virtual void onScreensChanged(std::function<void()> handler) = 0;
  // The display server's ids of every window the host shows (windows, sheets, menus,
  // popovers, tooltips), for screen pictures that must leave them out.
  virtual std::vector<SystemWindowId> systemWindowIds() const = 0;
};

// How covers stand: full-screen windows the window manager keeps, or blocking popups
// over each screen's whole frame, above full-screen windows, on every workspace, the main
// screen's holding the keyboard until it goes.
enum class CoverKind { fullScreenWindow, blocking };

// Opens one full-screen cover per screen, at `level`, with the views `content` makes
// for that screen. The main screen's cover becomes key.
std::vector<WindowId> coverScreens(WindowHost& host,
                                   const std::function<View(const Screen&)>& content,
                                   WindowLevel level = WindowLevel::screenSaver,
                                   CoverKind kind = CoverKind::fullScreenWindow);

}  // namespace ui
