#pragma once

// A window host in memory: windows are records with their spec, frame, level and views;
// tests send input to them and read what they show.
//
//   testkit::FakeWindowHost windows(f.options({0, 0}), {{0, {0, 0, 1440, 900}, {0, 25, 1440,
//   875}}}); auto id = windows.open(Card{}, {.size = {300, 200}}); windows.click(id, {150, 100},
//   0); EXPECT_EQ(windows.keyWindow(), id);

#include <map>
#include <memory>

#include "agent/ui/window_host.hpp"

namespace ui::testkit {

class FakeWindowHost final : public WindowHost {
 public:
  struct Window {
    WindowSpec spec;
    Rect frame;
    std::unique_ptr<WindowContent> content;
    bool visible = true;
    double alpha = 1;
  };

  // `options` is the template every window's views get (its size is replaced).
  FakeWindowHost(HostOptions options, std::vector<Screen> screens);

  std::vector<Screen> screens() const override { return screens_; }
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
  // Each open window's own id, from kFirstSystemId up.
  std::vector<SystemWindowId> systemWindowIds() const override;
  static constexpr SystemWindowId kFirstSystemId = 0x400000;

  // The desktop's screens become `screens`; the screens-changed handler runs.
  void setScreens(std::vector<Screen> screens);
  // The user (or the window manager) moved or resized a window: its frame becomes `frame`
  // and its spec's onFrameChange runs.
  void moveByUser(WindowId id, Rect frame);

  const Window& window(WindowId id) const { return windows_.at(id); }
  // Windows on screen front to back: higher levels first, then the most recently raised.
  std::vector<WindowId> stackingOrder() const;
  // What a window shows at `now`.
  DisplayList frameOf(WindowId id, double now);
  // A primary click at `p` in the window's points: raises it, makes it key (unless it
  // does not activate), presses and releases there.
  void click(WindowId id, Point p, double now);
  // A primary press at `from` in the window's points, moved to `to` and released there: the
  // window moves along when it is movable by its background and no view takes the press,
  // otherwise the views get the press, the moves and the release.
  void drag(WindowId id, Point from, Point to, double now);
  // A key to the window holding the keyboard grab (the newest on screen), else to the key
  // window; false when nothing took it.
  bool key(const KeyPress& press);

 private:
  HostOptions options_;
  std::vector<Screen> screens_;
  std::map<WindowId, Window> windows_;
  std::vector<std::unique_ptr<WindowContent>> closed_;  // until the call closing them returns
  std::vector<WindowId> raised_;                        // oldest first
  std::optional<WindowId> key_;
  ShortcutTable shortcuts_;
  std::function<void()> screensChanged_;
  WindowId next_ = 1;
};

}  // namespace ui::testkit
