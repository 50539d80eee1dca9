#pragma once

// Built views: the tree that is laid out, drawn and read by assistive technologies.
// A node is made for one build and dropped at the next; what must outlive a build
// lives in the Graph under the node's identity.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/accessibility.hpp"
#include "agent/ui/display_list.hpp"
#include "agent/ui/drops.hpp"
#include "agent/ui/environment.hpp"
#include "agent/ui/event_monitor.hpp"
#include "agent/ui/internal/graph.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/marked_text.hpp"
#include "agent/ui/pointer_input.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/view.hpp"

namespace ui {

using EnvPtr = std::shared_ptr<const EnvironmentValues>;

struct DrawContext {
  DisplayList& out;
  Transform transform;
  void add(decltype(DisplayItem::content) content, const Node* source) const {
    out.push_back({std::move(content), transform, source});
  }
};

// What a view does with input, as its modifiers set it; a view's router reads the nearest
// of each kind around the view under the pointer.
struct InputHandlers {
  std::function<void(bool)> hover{};
  std::function<void()> tap{};
  std::optional<DragGesture> drag{};
  std::optional<LongPressGesture> longPress{};
  bool focusable = false;
  std::function<void(bool)> focusChange{};      // told as focus comes to the view and goes
  std::optional<Binding<bool>> focusBinding{};  // focused(_:): focus on or inside the view
  std::function<bool(const KeyPress&)> keyPress{};
  std::function<void(const MarkedText&)> mark{};  // what an input method composes
  std::optional<KeyPress> shortcut{};
  std::string help{};
  std::vector<MenuItem> menu{};
  // Pointer input beyond presses (pointer_input.hpp), monitors and window events
  // (event_monitor.hpp) and drops (drops.hpp).
  KeyPhases keyPhases{};  // the phases keyPress hears
  std::function<void(const HoverPhase&)> continuousHover{};
  std::function<void(Point)> tapAt{};
  std::function<bool(Point)> secondaryClick{};
  std::function<void(Point)> middleClick{};
  PointerSpace space = PointerSpace::local;  // where the four above hear the pointer
  std::string spaceName{};  // or in the named coordinate space around them, when not empty
  std::optional<PointerStyle> pointerStyle{};
  std::optional<MagnifyGesture> magnify{};
  std::optional<bool> scrollDisabled{};
  std::function<bool(const MonitoredEvent&)> monitor{};
  std::function<void(WindowEvent)> windowEvent{};
  std::optional<DropDestination> drop{};
  bool menuOnPress = false;  // the menu opens on a press of the control, below it
};

struct AXContext {
  std::vector<AccessibilityElement>& out;
};

class Node {
 public:
  Node(internal::Identity id, EnvPtr env) : id_(id), env_(std::move(env)) {}
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Layout: the size this view takes for a proposal (cached within a frame), then its
  // frame in root coordinates.
  Size measure(ProposedSize p);
  virtual Size sizeThatFits(ProposedSize p) = 0;
  virtual void place(const Rect& frame) { frame_ = frame; }
  // An alignment guide this view sets itself, for a given size of it.
  virtual std::optional<double> explicitGuide(const AlignmentID*, Size) { return std::nullopt; }
  ViewDimensions dimensions(Size s);
  // The proposal under which this view last measured `s`, so that placing it asks again
  // what its parent asked when sizing it; exactly `s` when none did.
  ProposedSize proposalFor(Size s) const;

  // Traits a parent layout reads; they pass through modifiers.
  virtual double layoutPriority() const { return 0; }
  virtual const void* layoutValue(const void*) const { return nullptr; }
  virtual bool isSpacer() const { return false; }
  virtual double zIndex() const { return 0; }

  virtual void draw(DrawContext& dc) const;
  virtual void accessibility(AXContext& ax) const;

  // Input and lookups for hosts and tests.
  virtual const char* kind() const = 0;
  virtual std::string_view text() const { return {}; }
  virtual std::string_view testId() const { return {}; }
  virtual bool blocksHitTesting() const { return false; }
  // Whether a pointer at `p` (host points) is on this view.
  virtual bool hitContains(Point p) const { return frame().contains(p); }
  // How this view comes and goes, when it says (a transition modifier does).
  virtual const Transition* transition() const { return nullptr; }
  virtual const InputHandlers* input() const { return nullptr; }
  virtual std::optional<Presentation> presentation() const { return std::nullopt; }
  // The action a tap on this view runs, when it is a control that is enabled.
  virtual std::function<void()> tapAction() const { return {}; }
  virtual void setPressed(bool) {}
  // Scroll views move their content to `offset` points along their axis.
  virtual bool scrollTo(double) { return false; }
  // A vertical scroll view keeps `length` points of room past its content's end (a bar laid
  // over its bottom edge); whether this view is one.
  virtual bool setContentEndInset(double) { return false; }
  // Where a view that edits text shows its caret (host points), for the input method's
  // window of candidates to stand by; none while it shows no caret.
  virtual std::optional<Rect> caretRect() const { return std::nullopt; }

  // Geometry reads (coordinate_spaces.hpp): the name of the coordinate space this view
  // opens, and how far it moves what it draws (an offset), which frames in a space follow.
  virtual std::string_view coordinateSpaceName() const { return {}; }
  virtual Point drawnShift() const { return {}; }
  // Hit reach: whether a view inside this one takes pointers outside its own frame (a
  // content shape larger than it), so hit testing looks inside past the frame; and
  // whether this view cuts that reach off where it clips.
  bool hasReach() const { return reach_; }
  void markReach() {
    for (Node* n = this; n && !n->reach_; n = n->parent_) n->reach_ = true;
  }
  virtual bool cutsReach() const { return false; }

  const Rect& frame() const { return frame_; }
  const EnvironmentValues& env() const { return *env_; }
  const EnvPtr& envPtr() const { return env_; }
  internal::Identity id() const { return id_; }
  const Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  void adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    if (child->reach_) markReach();
    children_.push_back(std::move(child));
  }
  void adoptAll(std::vector<std::unique_ptr<Node>> children) {
    for (auto& c : children) {
      c->parent_ = this;
      if (c->reach_) markReach();
    }
    if (children_.empty())
      children_ = std::move(children);
    else
      for (auto& c : children) children_.push_back(std::move(c));
  }
  bool rightToLeft() const { return env_->layoutDirection == LayoutDirection::rightToLeft; }
  // A child's rectangle laid out left to right, mirrored inside this view's frame when the
  // layout runs right to left.
  Rect mirrored(const Rect& child) const;

 protected:
  Rect frame_;
  std::vector<std::unique_ptr<Node>> children_;

  // What a view's size does not depend on, so that proposals differing only there are
  // measured once: a width or a height it ignores, or an infinite length that it treats
  // as an unspecified one.
  enum Sizing : std::uint8_t {
    kSizingGeneral = 0,
    kIgnoresWidth = 1,
    kIgnoresHeight = 2,
    kInfiniteIsUnspecified = 4,
    // The size is the same for an infinite length as for an unspecified one along that
    // axis, but the view is placed differently: the proposals are kept apart.
    kSameSizeWhenWidthInfinite = 8,
    kSameSizeWhenHeightInfinite = 16,
  };
  void setSizing(std::uint8_t sizing) { sizing_ = sizing; }
  // The size measured for `p` earlier in this pass, if it is still kept.
  const Size* measured(const ProposedSize& p) const;

 public:
  // Whether an infinite length along `a` gives this view the size an unspecified one does.
  bool infiniteIsUnspecified(Axis a) const {
    const bool h = a == Axis::horizontal;
    return (sizing_ & (kInfiniteIsUnspecified | (h ? kIgnoresWidth : kIgnoresHeight) |
                       (h ? kSameSizeWhenWidthInfinite : kSameSizeWhenHeightInfinite))) != 0;
  }

 protected:
 private:
  internal::Identity id_;
  EnvPtr env_;
  Node* parent_ = nullptr;
  bool reach_ = false;
  struct CacheEntry {
    ProposedSize proposal;
    Size size;
  };
  std::array<CacheEntry, 4> cache_{};
  unsigned cacheCount_ = 0;
  std::uint8_t sizing_ = kSizingGeneral;
  // The sizes dimensions() was asked for, in order; guides refer to them by place.
  const Size& dimensionSize(std::size_t k) const;
  std::array<Size, 4> fewDimensionSizes_{};
  std::vector<Size> moreDimensionSizes_;
  std::size_t dimensionCount_ = 0;
};

// A node that wraps one child and, unless it says otherwise, takes the child's size and
// frame and passes the child's traits up.
class ModifierNode : public Node {
 public:
  ModifierNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> child)
      : Node(id, std::move(env)) {
    adopt(std::move(child));
  }
  Node& child() const { return *children_.front(); }
  Size sizeThatFits(ProposedSize p) override { return child().measure(p); }
  void place(const Rect& frame) override {
    frame_ = frame;
    child().place(frame);
  }
  std::optional<double> explicitGuide(const AlignmentID* g, Size s) override {
    return child().explicitGuide(g, s);
  }
  double layoutPriority() const override { return child().layoutPriority(); }
  const void* layoutValue(const void* key) const override { return child().layoutValue(key); }
  bool isSpacer() const override { return child().isSpacer(); }
  double zIndex() const override { return child().zIndex(); }
};

namespace internal {

// Where a view is being built: its identity, environment and the services it may use.
class BuildScope {
 public:
  BuildScope(Graph& graph, Identity id, EnvPtr env)
      : graph_(graph), id_(id), env_(std::move(env)) {}
  Graph& graph() const { return graph_; }
  Identity id() const { return id_; }
  const EnvPtr& env() const { return env_; }
  std::optional<Axis> stackAxis() const { return stackAxis_; }

  // The scope of the child at `index` of this view.
  BuildScope child(std::size_t index) const { return withId(combine(id_, index)); }
  BuildScope withId(Identity id) const {
    BuildScope s(graph_, id, env_);
    s.stackAxis_ = stackAxis_;
    return s;
  }
  BuildScope withEnv(EnvPtr env) const {
    BuildScope s = *this;
    s.env_ = std::move(env);
    return s;
  }
  BuildScope inStack(std::optional<Axis> axis) const {
    BuildScope s = *this;
    s.stackAxis_ = axis;
    return s;
  }

 private:
  Graph& graph_;
  Identity id_;
  EnvPtr env_;
  std::optional<Axis> stackAxis_;
};

class ViewImpl {
 public:
  virtual ~ViewImpl() = default;
  virtual std::unique_ptr<Node> build(const BuildScope& scope) const = 0;
  // The children a container lays out: most views give one, groups and ForEach several.
  virtual void buildInto(const BuildScope& scope, std::vector<std::unique_ptr<Node>>& out) const {
    out.push_back(build(scope));
  }
  // Views of different kinds at one position have different identities.
  virtual std::uint64_t typeTag() const;
};

// Builds `view` as the child at `index` of the view being built in `scope`.
std::unique_ptr<Node> buildChild(const View& view, const BuildScope& scope, std::size_t index);
// Builds a list of children, expanding groups and ForEach.
std::vector<std::unique_ptr<Node>> buildChildren(const std::vector<View>& views,
                                                 const BuildScope& scope);

}  // namespace internal
}  // namespace ui
