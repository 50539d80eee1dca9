#pragma once

// Turns a view into frames: builds it, lays it out at a size, and gives the display
// list and the accessibility tree of the result. A window host shows these on screen;
// the test harness reads them.
//
//   ui::ViewHost host(MyScreen{}, {.size = {480, 640}, .text = &measurer});
//   host.update();                       // build, lay out, draw
//   renderer.draw(host.displayList());
//   ...
//   if (host.needsUpdate()) host.update();  // after state or a model changed
//
// A host lives on the interface thread; state changes from elsewhere must be posted there.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "agent/ui/accessibility.hpp"
#include "agent/ui/animator.hpp"
#include "agent/ui/display_list.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/recorders.hpp"
#include "agent/ui/text_measurer.hpp"
#include "agent/ui/toolbar.hpp"
#include "agent/ui/view.hpp"

namespace ui {

class Node;
class Workspace;
namespace internal {
class Graph;
}

struct HostOptions {
  Size size{480, 640};
  EnvironmentValues environment{};
  const TextMeasurer* text = nullptr;  // required
  HapticPlayer* haptics = nullptr;
  SoundPlayer* sounds = nullptr;
  Announcer* announcer = nullptr;
  const MotionClock* clock = nullptr;
  // Backs the environment's openURL action when the environment gives none.
  Workspace* workspace = nullptr;
};

class ViewHost {
 public:
  ViewHost(View root, HostOptions options);
  ~ViewHost();
  ViewHost(const ViewHost&) = delete;
  ViewHost& operator=(const ViewHost&) = delete;

  void setRoot(View root);
  void setSize(Size size);
  void setEnvironment(EnvironmentValues env);
  const EnvironmentValues& environment() const { return options_.environment; }
  Size size() const { return options_.size; }

  bool needsUpdate() const;
  // Rebuilds while state keeps changing (callbacks may write state), at most a few
  // passes, then lays out, draws and reads the accessibility tree.
  void update();

  const Node& root() const { return *root_; }
  // The last update's list; each update makes a new one, so a reference lasts until the next.
  const DisplayList& displayList() const { return *displayList_; }
  const AccessibilityElement& accessibilityTree() const { return axRoot_; }
  // Animations requested by the last update, for the motion back end.
  std::vector<Animation> animations() const;
  // Runs `body` (which changes state) so that the next update animates its changes;
  // `completion` runs once that animation has logically ended.
  void withAnimation(std::optional<Animation> animation, const std::function<void()>& body,
                     std::function<void()> completion = {});
  // What to show at `now` on the motion clock: the last update's display list, with the
  // drawings that are still animating part of the way there.
  DisplayList presentedList(double now) const { return animator_.frame(now); }
  bool isAnimating(double now) const { return animator_.isAnimating(now); }
  // When views asked to be built again (timelines, keyframes) or to run work later
  // (sleeping tasks, animation completions), if they did; needsUpdate turns true once the
  // clock passes it.
  std::optional<double> nextUpdateTime() const;
  std::size_t liveIdentities() const;
  std::size_t nodeCount() const;  // views in the last built tree, modifiers included
  // How many updates have run: a reader of the output can tell whether it changed.
  std::uint64_t updates() const { return updates_; }

  // Input, as the window's input back end delivers it to a view under the pointer.
  // A tap runs the action of the control at the target (the target, the first control
  // inside it, or the nearest around it) unless hit testing is off above that control.
  bool tap(const Node& target);
  // The frontmost view under a point (in the host's points), or null; views under
  // allowsHitTesting(false), fully transparent views (opacity 0) and hidden views are
  // passed over.
  const Node* hitTest(Point p) const;
  // The front-most accessibility element at a point (in the host's points), as assistive
  // technologies ask while the pointer explores the window; elements of views that
  // pointers pass over are passed over too, and containers are looked into, never hit.
  const AccessibilityElement* accessibilityElementAt(Point p) const;
  void setPressed(const Node& target, bool pressed);
  // Popovers and sheets the views present now, in tree order, for the window host to show.
  std::vector<Presentation> presentations() const;
  // The views' ideal size: ideal width, and the height at that width.
  Size fittedSize();
  // The size the views take for `proposal`, as a parent would ask them: a host kept only
  // for measuring (a feed's sizer) measures rows off the shown tree with it.
  Size sizeThatFits(ProposedSize proposal);
  // What the views put in the window's toolbar, and the subtitle under its title.
  std::vector<ToolbarItem> toolbarItems() const;
  std::optional<std::string> navigationSubtitle() const;
  // Scrolls the scroll view around `target` to `offset` points from its start.
  bool scroll(const Node& target, double offset);

 private:
  Node* control(const Node& target, bool (*isControl)(const Node&)) const;

  View rootView_;
  HostOptions options_;
  std::shared_ptr<Invalidator> invalidator_;
  std::unique_ptr<internal::Graph> graph_;
  std::unique_ptr<Node> root_;
  // A new list each update, shared with the animator, which holds the last one it took.
  std::shared_ptr<const DisplayList> displayList_ = std::make_shared<const DisplayList>();
  Animator animator_;
  AccessibilityElement axRoot_;
  bool structureDirty_ = true;
  std::uint64_t updates_ = 0;
};

}  // namespace ui
