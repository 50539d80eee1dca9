#pragma once

// Windows on the desktop through GTK 3 on X11, drawn with Cairo. Each monitor of the
// display is a screen (the primary one first); a window is a GtkWindow whose drawing
// area shows the display list of its views, redrawn on the window's frame clock when its
// views change or animate. The host runs on the interface thread, the one GTK runs on:
// call pump() from its loop (or runFor in tools and tests), or run GTK's main loop.
//
//   ui::backends::GtkWindowHost windows(":0", options, renderer);
//   auto id = windows.open(Card{}, {.title = "Marvane", .size = {480, 640}});
//   while (windows.isOpen(id)) windows.pump(1.0 / 60);
//
// A sheet a window's views present is a modal window of its own, kept above its parent
// and sized to the sheet's content; closing it goes through the presenter's binding. A
// window's scene phase follows its focus and whether it is on screen, and the reader
// settings of every window's environment (text size, reduced motion, increased contrast)
// follow the desktop's.
//
// Context menus open at the pointer, popovers below the view that presents them and
// tooltips below the view the pointer rests on, each a small window of its own over the
// window. Menus and popovers hold the pointer and the keyboard while open: the arrows
// move through a menu, Return chooses, Escape closes, and a click outside closes them.
// Popups are override-redirect windows placed exactly, which the window manager neither
// moves nor frames; those kept above full-screen windows are raised again whenever the
// desktop's stacking changes (the root window's events), and a window that grabs the
// keyboard holds it while it is on screen.
//
// A window's views may show widgets of GTK's own over their drawing (a web view) through
// the window's embedding (gtk_embedding.hpp), which their environment carries.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/desktop_reader_settings.hpp"
#include "agent/ui/pasteboard.hpp"
#include "agent/ui/window_host.hpp"

typedef struct _GdkDisplay GdkDisplay;

namespace ui::backends {

// A window host that cannot reach its display.
class WindowHostError : public std::runtime_error {
 public:
  enum class Kind { display };
  WindowHostError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

class GtkWindowHost final : public WindowHost {
 public:
  // Connects to the X display `display` (empty: $DISPLAY); throws WindowHostError when it
  // cannot. `options` is the template every window's views get; without a clock the host
  // uses its own steady one for motion. The reader settings come from `reader`, or without
  // one from the desktop's own.
  GtkWindowHost(const std::string& display, HostOptions options, CairoRenderer& renderer,
                DesktopReaderSettings* reader = nullptr);
  ~GtkWindowHost() override;
  GtkWindowHost(const GtkWindowHost&) = delete;
  GtkWindowHost& operator=(const GtkWindowHost&) = delete;

  std::vector<Screen> screens() const override;
  WindowId open(View root, const WindowSpec& spec) override;
  void close(WindowId id) override;
  bool isOpen(WindowId id) const override { return windows_.count(id) > 0; }
  Rect frame(WindowId id) const override;
  void setFrame(WindowId id, Rect frame) override;
  void makeKey(WindowId id) override;
  std::optional<WindowId> keyWindow() const override { return key_; }
  ViewHost* views(WindowId id) override;
  void addShortcut(KeyPress keys, std::function<void()> action) override;
  void endEditing() override;
  void orderOut(WindowId id) override;
  void orderFront(WindowId id) override;
  bool isVisible(WindowId id) const override;
  void setAlpha(WindowId id, double alpha) override;
  void onScreensChanged(std::function<void()> handler) override;
  std::vector<SystemWindowId> systemWindowIds() const override;

  // The menus, popovers and tooltips on screen now, oldest first, and where each is on the
  // desktop.
  enum class PopupKind { menu, popover, tooltip };
  struct PopupFrame {
    PopupKind kind;
    Rect frame;
  };
  std::vector<PopupFrame> popupFrames() const;

  // Handles what GTK has waiting (events, frames); waits up to `wait` seconds for
  // something first when nothing was drawn.
  void pump(double wait = 0);
  // Pumps for `seconds` (tests, tools).
  void runFor(double seconds);
  // What a window shows on the display now, read back from the server.
  RenderedImage capture(WindowId id);
  // Runs when the connection to the display is lost (another program cut it, the server went
  // away), just before GTK ends the program.
  void onConnectionLost(std::function<void()> handler);
  // Frames drawn so far, for benchmarks.
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  // The sheets a window shows now, oldest first, and where each is on the desktop.
  std::vector<Rect> sheetFrames(WindowId id) const;
  // Where the input method of a window (of its newest sheet, while it shows one) was last
  // told the caret is, in that window's pixels: its candidates stand there.
  std::optional<Rect> inputCaret(WindowId id) const;

 private:
  struct Window;
  struct Sheet;
  struct Popup;
  friend struct WindowEvents;   // GTK's handlers, which reach the host through a Window
  friend struct SheetEvents;    // and a sheet's, through its Sheet
  friend struct PopupEvents;    // and a popup's, through its Popup
  friend struct DesktopEvents;  // the root window's, through the host
  friend struct InputEvents;    // keys let go, cursors, drops, window events
  void draw(Window& w, void* cairo);
  // Opens, resizes and closes the windows of `w`'s sheets to match what its views present.
  void syncSheets(Window& w);
  void closeSheet(Sheet& s);
  void drawSheet(Sheet& s, void* cairo);
  void setScenePhase(Window& w, ScenePhase phase);
  // Puts the reader settings in the template of new windows and in every open one.
  void applyReader();
  void dropClosedLater();
  // Opens, moves and closes the menus, popovers and tooltips of `w` to match its views.
  void syncPresentations(Window& w);
  void openPopup(std::unique_ptr<Popup> popup, Rect frame);
  // Hides a popup that its own event closes; it goes at the next pump.
  void dismissPopup(Popup& p);
  void destroyPopup(Popup& p);
  void closePopupsOf(WindowId id);
  // Runs the menu items chosen since the last pump, once their menus are gone.
  void runChosen();
  void drawPopup(Popup& p, void* cairo);
  // Sets up how `w` stands among the desktop's windows before it is first shown, and what
  // it holds while shown.
  void prepareStanding(Window& w);
  void listenForInputMethod(Window& w);
  void listenForInputMethod(Sheet& s);
  void grabKeyboard(Window& w);
  void releaseKeyboard(Window& w);
  // A window movable by its background: a primary press where no view takes it picks the
  // window up (popups move with the pointer here, other windows through the window
  // manager), pointer moves carry it and the release puts it down. Each says whether it
  // took the event from the views.
  bool pickUp(Window& w, Point inWindow, Point onDesktop);
  bool carry(Window& w, Point onDesktop);
  bool putDown(Window& w);
  // Raises the windows kept above full-screen ones, lower levels first.
  void raiseAboveFullScreen();
  // Windows that hold their place (WindowSpec::holdsPlace): puts `w` back as the host left
  // it, shown, in place and on top, making its display window afresh when another program
  // destroyed it; and the look over all of them that runs while one is open.
  void restorePlace(Window& w);
  void rebuildDestroyed(Window& w);
  void restorePlaceLater(WindowId id);
  void lookAtPlaces();
  void watchPlaces();
  void watchDesktop();
  void stopWatchingDesktop();

  GdkDisplay* display_;
  std::unique_ptr<MotionClock> ownClock_;
  std::unique_ptr<Pasteboard> ownPasteboard_;         // the display's, unless the options give one
  std::unique_ptr<DesktopReaderSettings> ownReader_;  // the desktop's, unless one is given
  DesktopReaderSettings* reader_;
  HostOptions options_;
  CairoRenderer& renderer_;
  std::map<WindowId, std::unique_ptr<Window>> windows_;
  // Windows closed by their own views (a shortcut, a button) live until the event that
  // closed them is done with them: they are dropped when GTK is next idle.
  std::vector<std::unique_ptr<Window>> closed_;
  unsigned dropSource_ = 0;
  unsigned inactiveCheck_ = 0;       // whether the application still has focus, when GTK is idle
  unsigned placeLook_ = 0;           // the look over windows that hold their place
  std::vector<WindowId> toRestore_;  // windows another program unmapped or destroyed
  unsigned restoreSource_ = 0;
  std::optional<WindowId> key_;
  ShortcutTable shortcuts_;
  std::vector<std::unique_ptr<Popup>> popups_;  // oldest first
  std::vector<MenuItem> chosen_;
  std::function<void()> screensChanged_;
  std::function<void()> connectionLost_;
  unsigned long monitorsChangedHandler_ = 0;
  WindowId next_ = 1;
  std::uint64_t framesDrawn_ = 0;
};

}  // namespace ui::backends
