#pragma once

// Modal sheets. A view presents one with .modifier(ui::sheet(isPresented, onDismiss, content))
// (presentation.hpp); its host reports it (ViewHost::presentations) and whoever shows the
// window keeps the sheet's own views in PresentedSheets: the window host in a window of its
// own over the presenter's, tests through the harness (agent/ui/testing).
//
//   ui::PresentedSheets sheets(options);
//   sheets.sync(windowViews);                 // what the window's views present now
//   sheets.update();
//   ui::PresentedSheets::Sheet& sheet = *sheets.top();
//   sheet.input().pointerDown({20, 30}, t);   // the sheet's own views (a Scene)
//   sheet.key({.key = "Escape"});             // the exit command
//   renderer.draw(sheet.frame(t));
//
// However a sheet closes (the caller's flag, the exit command, the host closing its
// window) it goes through the presenter's binding, and onDismiss runs once afterwards.
// A sheet's views find the window showing them in the environment (SheetWindowKey), so
// content that sizes its own window can; otherwise a sheet is as large as its content's
// ideal size.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "agent/ui/color.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/view.hpp"
#include "agent/ui/view_host.hpp"

namespace ui {

class Scene;

// The window a sheet is attached to: which it is and the area its content may take.
struct SheetParent {
  std::uint64_t window = 0;
  Rect contentLayoutRect;
  friend bool operator==(const SheetParent&, const SheetParent&) = default;
};

// The window showing a sheet, as the sheet's views see it. Everything runs on the
// interface thread.
class SheetWindow {
 public:
  using Subscription = std::shared_ptr<std::function<void()>>;
  virtual ~SheetWindow() = default;
  // The window the sheet is attached to; none while it is not attached (or gone).
  virtual std::optional<SheetParent> parent() const = 0;
  virtual Size contentSize() const = 0;
  // Sizes the sheet's window to show `size` of content, at once and without animation.
  virtual void setContentSize(Size size) = 0;
  // Calls `f` after the parent window of the sheet changed size, until the subscription
  // is dropped.
  [[nodiscard]] virtual Subscription observeParentResize(std::function<void()> f) = 0;
  // Runs `f` on the interface thread `delay` seconds from now (0: on its next turn).
  virtual void post(double delay, std::function<void()> f) = 0;
};

struct SheetWindowKey {
  using Value = std::shared_ptr<SheetWindow>;
  static Value defaultValue() { return nullptr; }
};

// The sheets one presenter shows, each with views of its own.
class PresentedSheets {
 public:
  class Sheet {
   public:
    Sheet(PresentedSheets& owner, const Presentation& p);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    std::uint64_t id() const { return id_; }
    // The sheet's views, with their input and the sheets they present in turn.
    Scene& views();
    InputRouter& input();
    ViewHost& host();
    // Whether the next frame differs from the last, and what to show at `now`.
    bool needsFrame(double now) const;
    DisplayList frame(double now);
    // The content size of the sheet's window.
    Size size() const { return size_; }
    PresentationSizing sizing() const;
    std::optional<Color> background() const;
    // A key for the sheet: its focused view and the views around it, then its
    // exit-command handlers, then (keys of sheets it presents) its own top sheet.
    bool key(const KeyPress& press);
    // The host closes the sheet (its window's close button): through the binding.
    void dismiss() const { isPresented_.set(false); }

   private:
    friend class PresentedSheets;
    class Window;
    void present(const Presentation& p);
    void resize(Size size, bool byViews);
    void fit();

    PresentedSheets& owner_;
    std::uint64_t id_;
    Binding<bool> isPresented_;
    Size size_{};
    bool sizedByViews_ = false;
    std::shared_ptr<Window> window_;
    std::unique_ptr<Scene> views_;
  };

  // `options` is the template of every sheet's views (text, clock, recorders).
  explicit PresentedSheets(HostOptions options);
  ~PresentedSheets();
  PresentedSheets(const PresentedSheets&) = delete;
  PresentedSheets& operator=(const PresentedSheets&) = delete;

  // Brings the sheets in line with what `presenter` presents now: new sheets get views,
  // gone ones are dropped, the others get their content again. The presenter's size is
  // the area its sheets may take.
  void sync(const ViewHost& presenter);
  // Runs the sheets' posted work that is due and brings their views up to date; true
  // when something was updated.
  bool update();
  // Whether a sheet's views changed or posted work is due.
  bool needsUpdate() const;

  std::size_t count() const { return sheets_.size(); }
  Sheet& at(std::size_t i) { return *sheets_.at(i); }
  Sheet* find(std::uint64_t id);
  // The sheet shown last, which takes the window's keys; null without sheets.
  Sheet* top() { return sheets_.empty() ? nullptr : sheets_.back().get(); }
  // When posted work is due next, on the motion clock.
  std::optional<double> nextDue() const;
  // Told whenever a sheet's content size changes (a window host resizes its window).
  void onResize(std::function<void(std::uint64_t, Size)> f) { onResize_ = std::move(f); }

 private:
  struct Posted {
    double due;
    std::function<void()> work;
  };
  double now() const;

  HostOptions options_;
  Rect area_{};
  std::optional<std::uint64_t> seen_;  // the presenter's update last synced
  std::vector<std::unique_ptr<Sheet>> sheets_;
  std::vector<Posted> posted_;
  std::vector<std::weak_ptr<std::function<void()>>> resizeObservers_;
  std::function<void(std::uint64_t, Size)> onResize_;
};

// A view tree with the input that reaches it and the sheets it presents, kept up to date
// together: what a presented sheet shows, and what the test harness reads and works.
//
//   ui::Scene scene(Picker{}, options);   // built and laid out at options.size
//   scene.input().key({.key = "Tab"});
//   scene.update();                       // the views, focus, then the sheets they present
//   scene.host().displayList();
class Scene {
 public:
  Scene(View root, HostOptions options);

  ViewHost& host() { return host_; }
  const ViewHost& host() const { return host_; }
  InputRouter& input() { return input_; }
  PresentedSheets& sheets() { return sheets_; }
  const PresentedSheets& sheets() const { return sheets_; }
  // Brings the views up to date, then focus in line with them, then the sheets they
  // present (which may change the views' state again): a few rounds at most.
  void update();
  // Whether the views or their sheets changed, or a sheet's posted work is due.
  bool needsUpdate() const;

 private:
  ViewHost host_;
  PresentedSheets sheets_;
  InputRouter input_{host_};
};

// A window with its sheets as one picture, for pictures of a window and hosts that draw
// sheets inside it: the window dimmed, then each sheet, centred across the window's top,
// on its background with a soft shadow.
DisplayList composeSheets(DisplayList window, Size size, PresentedSheets& sheets,
                          ColorScheme scheme, double now);

}  // namespace ui
