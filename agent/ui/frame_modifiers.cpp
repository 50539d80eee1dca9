// Modifiers that change how a view is sized and placed: padding, frames, fixed size,
// priorities, alignment guides, overlays and backgrounds.

#include <algorithm>

#include "agent/ui/internal/finite.hpp"
#include "agent/ui/internal/modifier_impl.hpp"

namespace ui {

using internal::alignedOrigin;
using internal::wrapWith;

namespace {

// An unspecified length stays unspecified, and padding larger than the proposal leaves 0 rather
// than a negative length.
std::optional<double> shrink(std::optional<double> v, double by) {
  if (!v) return v;
  return std::max(0.0, *v - by);
}

// Takes the insets off the proposal and adds them to the child's answer. With 10 on each side and
// 100 proposed, the child is offered 80; if it takes 50, the padded view is 70 wide.
class PaddingNode final : public ModifierNode {
 public:
  PaddingNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, EdgeInsets in)
      : ModifierNode(id, std::move(env), std::move(c)), in_(in) {}
  Size sizeThatFits(ProposedSize p) override {
    Size cs = child().measure(inner(p));
    return {cs.width + h(), cs.height + v()};
  }
  void place(const Rect& f) override {
    frame_ = f;
    Size cs = child().measure(inner(ProposedSize::exactly(f.size())));
    // The child gets the size it measured, not the whole inner area, so a smaller child sits at
    // the top leading corner of that area.
    child().place(mirrored({f.x + in_.leading, f.y + in_.top, cs.width, cs.height}));
  }
  // The child answers in its own coordinates, so the inset before it is added: a guide at 12 under
  // a top inset of 10 is at 22 here.
  std::optional<double> explicitGuide(const AlignmentID* g, Size s) override {
    auto cv =
        child().explicitGuide(g, {std::max(0.0, s.width - h()), std::max(0.0, s.height - v())});
    if (!cv) return cv;
    return *cv + (g->axis == Axis::horizontal ? in_.leading : in_.top);
  }
  const char* kind() const override { return "padding"; }

 private:
  double h() const { return in_.leading + in_.trailing; }
  double v() const { return in_.top + in_.bottom; }
  ProposedSize inner(ProposedSize p) const { return {shrink(p.width, h()), shrink(p.height, v())}; }
  EdgeInsets in_;
};

// Shared placement of a frame's child: sized for the frame, then aligned in it.
class FrameBase : public ModifierNode {
 public:
  FrameBase(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, Alignment a)
      : ModifierNode(id, std::move(env), std::move(c)), alignment_(a) {}
  void place(const Rect& f) override {
    frame_ = f;
    Size cs = child().measure(childProposal(ProposedSize::exactly(f.size())));
    Point o = alignedOrigin(ViewDimensions(f.size(), {}), child(), cs, alignment_);
    child().place(mirrored({f.x + o.x, f.y + o.y, cs.width, cs.height}));
  }
  // Repeats the measuring and aligning of place(), so the guide reported matches where the child
  // will be put. The two must change together.
  std::optional<double> explicitGuide(const AlignmentID* g, Size s) override {
    Size cs = child().measure(childProposal(ProposedSize::exactly(s)));
    auto cv = child().explicitGuide(g, cs);
    if (!cv) return cv;
    Point o = alignedOrigin(ViewDimensions(s, {}), child(), cs, alignment_);
    return *cv + (g->axis == Axis::horizontal ? o.x : o.y);
  }
  const char* kind() const override { return "frame"; }

 protected:
  // Used for sizing, placing and guides alike; the child could be measured one way and placed
  // another if they differed.
  virtual ProposedSize childProposal(ProposedSize p) const = 0;
  Alignment alignment_;
};

class FixedFrameNode final : public FrameBase {
 public:
  FixedFrameNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c,
                 std::optional<double> w, std::optional<double> h, Alignment a)
      : FrameBase(id, std::move(env), std::move(c), a), w_(w), h_(h) {
    // A fixed axis never passes its proposal on, as childProposal puts the fixed length in its
    // place, so the answer cannot depend on it.
    setSizing(static_cast<std::uint8_t>((w ? kIgnoresWidth : 0) | (h ? kIgnoresHeight : 0)));
  }
  Size sizeThatFits(ProposedSize p) override {
    // With both lengths given the child has no say in the size, so it is not measured until it is
    // placed.
    if (w_ && h_) return {*w_, *h_};
    Size cs = child().measure(childProposal(p));
    return {w_.value_or(cs.width), h_.value_or(cs.height)};
  }

 private:
  ProposedSize childProposal(ProposedSize p) const override {
    return {w_ ? w_ : p.width, h_ ? h_ : p.height};
  }
  std::optional<double> w_, h_;
};

// A flexible frame: the child is offered the proposal clamped to the frame's limits (or
// the ideal length when nothing is proposed); the frame then takes the child's size
// moved towards the proposal as far as its limits allow.
class FlexFrameNode final : public FrameBase {
 public:
  FlexFrameNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, FlexFrame f)
      : FrameBase(id, std::move(env), std::move(c), f.alignment), f_(f) {
    // The smallest size wins over a contradicting largest one: limits of 200 and 100 become 200
    // and 200. fit() and offer() rely on this order.
    if (f_.minWidth && f_.maxWidth) f_.maxWidth = std::max(*f_.minWidth, *f_.maxWidth);
    if (f_.minHeight && f_.maxHeight) f_.maxHeight = std::max(*f_.minHeight, *f_.maxHeight);
  }
  Size sizeThatFits(ProposedSize p) override {
    ProposedSize cp = childProposal(p);
    Size cs = child().measure(cp);
    return {fit(cs.width, cp.width, f_.minWidth, f_.maxWidth),
            fit(cs.height, cp.height, f_.minHeight, f_.maxHeight)};
  }

 private:
  // With limits 100 and 300, a proposal of 500 is offered as 300. With no proposal an ideal of 250
  // is offered instead. With neither, the child is offered nothing and the limits wait for fit().
  static std::optional<double> offer(std::optional<double> p, std::optional<double> ideal,
                                     std::optional<double> lo, std::optional<double> hi) {
    std::optional<double> v = p ? p : ideal;
    if (!v) return v;
    if (lo) v = std::max(*v, *lo);
    if (hi) v = std::min(*v, *hi);
    return v;
  }
  // The offer has already been clamped by offer(). A smallest size lets the frame shrink to the
  // offer, and a largest size lets it grow to it. A child of 80 offered 300 stays 80 with only a
  // minimum, but becomes 300 with an infinite maximum. A child of 80 offered 60 with a minimum of
  // 50 gives a frame of 60, which the child overflows.
  static double fit(double child, std::optional<double> offered, std::optional<double> lo,
                    std::optional<double> hi) {
    double r = child;
    if (offered) {
      if (lo) r = std::max(*lo, std::min(r, *offered));
      if (hi) r = std::min(*hi, std::max(r, *offered));
    } else {
      // With nothing offered there is nothing to move towards, so the limits only bound the
      // child's size: an infinite maximum leaves it as it is.
      if (lo) r = std::max(*lo, r);
      if (hi) r = std::min(*hi, r);
    }
    return r;
  }
  ProposedSize childProposal(ProposedSize p) const override {
    return {offer(p.width, f_.idealWidth, f_.minWidth, f_.maxWidth),
            offer(p.height, f_.idealHeight, f_.minHeight, f_.maxHeight)};
  }
  FlexFrame f_;
};

// Withholds the proposal on the chosen axes, so the child picks its own length there, even one
// larger than the room available.
class FixedSizeNode final : public ModifierNode {
 public:
  FixedSizeNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, bool h, bool v)
      : ModifierNode(id, std::move(env), std::move(c)), h_(h), v_(v) {
    setSizing(static_cast<std::uint8_t>((h ? kIgnoresWidth : 0) | (v ? kIgnoresHeight : 0)));
  }
  Size sizeThatFits(ProposedSize p) override { return child().measure(fixed(p)); }
  void place(const Rect& f) override {
    frame_ = f;
    Size cs = child().measure(fixed(ProposedSize::exactly(f.size())));
    // Centred, so a child too large sticks out equally on both sides: 160 wide in a frame of 100,
    // it starts 30 before the frame's edge. Being symmetric, the position needs no mirroring.
    child().place({f.midX() - cs.width / 2, f.midY() - cs.height / 2, cs.width, cs.height});
  }
  const char* kind() const override { return "fixedSize"; }

 private:
  ProposedSize fixed(ProposedSize p) const {
    return {h_ ? std::nullopt : p.width, v_ ? std::nullopt : p.height};
  }
  bool h_, v_;
};

// Changes only what a parent reads when it shares out room; it does not override sizing or
// placing.
class PriorityNode final : public ModifierNode {
 public:
  PriorityNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, double prio)
      : ModifierNode(id, std::move(env), std::move(c)), prio_(prio) {}
  double layoutPriority() const override { return prio_; }
  const char* kind() const override { return "layoutPriority"; }

 private:
  double prio_;
};

// Like PriorityNode, it only answers a question from the parent and leaves the layout as it was.
class ZIndexNode final : public ModifierNode {
 public:
  ZIndexNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, double z)
      : ModifierNode(id, std::move(env), std::move(c)), z_(z) {}
  double zIndex() const override { return z_; }
  const char* kind() const override { return "zIndex"; }

 private:
  double z_;
};

// Keys are compared by address, and the outermost wrapper with a matching key wins; other keys are
// passed inward. The raw pointer handed out stays valid while this node lives, because the node
// shares ownership of the value.
class LayoutValueNode final : public ModifierNode {
 public:
  LayoutValueNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, const void* key,
                  std::shared_ptr<const void> value)
      : ModifierNode(id, std::move(env), std::move(c)), key_(key), value_(std::move(value)) {}
  const void* layoutValue(const void* key) const override {
    return key == key_ ? value_.get() : child().layoutValue(key);
  }
  const char* kind() const override { return "layoutValue"; }

 private:
  const void* key_;
  std::shared_ptr<const void> value_;
};

class GuideNode final : public ModifierNode {
 public:
  GuideNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, const AlignmentID* g,
            std::function<double(const ViewDimensions&)> f)
      : ModifierNode(id, std::move(env), std::move(c)), g_(g), f_(std::move(f)) {}
  std::optional<double> explicitGuide(const AlignmentID* g, Size s) override {
    // The function is given the child's dimensions, not this node's, so it can start from the
    // child's own value for the same guide without calling itself. Guides other than g_ pass
    // through untouched.
    if (g == g_) return f_(child().dimensions(s));
    return child().explicitGuide(g, s);
  }
  const char* kind() const override { return "alignmentGuide"; }

 private:
  const AlignmentID* g_;
  std::function<double(const ViewDimensions&)> f_;
};

// The content sets the size; the other view is offered exactly that size and aligned on it.
class OverlayNode final : public Node {
 public:
  OverlayNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> primary,
              std::unique_ptr<Node> other, Alignment a, bool behind)
      : Node(id, std::move(env)), alignment_(a), behind_(behind) {
    // The order is fixed whatever behind_ says: primary() and other() go by index, and only
    // drawing and accessibility swap them.
    adopt(std::move(primary));
    adopt(std::move(other));
  }
  Node& primary() const { return *children_[0]; }
  Node& other() const { return *children_[1]; }
  Size sizeThatFits(ProposedSize p) override { return primary().measure(p); }
  void place(const Rect& f) override {
    frame_ = f;
    primary().place(f);
    Size os = other().measure(ProposedSize::exactly(f.size()));
    // Aligned against the content's own dimensions, so guides set inside the content move the
    // other view. That view keeps the size it measured and may reach beyond the frame.
    Point o = alignedOrigin(primary().dimensions(f.size()), other(), os, alignment_);
    other().place(mirrored({f.x + o.x, f.y + o.y, os.width, os.height}));
  }
  std::optional<double> explicitGuide(const AlignmentID* g, Size s) override {
    return primary().explicitGuide(g, s);
  }
  // Like the guides above, priority, layout values and z-index come from the content alone, so
  // adding an overlay or background does not change how a parent treats it.
  double layoutPriority() const override { return primary().layoutPriority(); }
  const void* layoutValue(const void* key) const override { return primary().layoutValue(key); }
  double zIndex() const override { return primary().zIndex(); }
  // What is drawn later lies on top, so a background goes first and an overlay last. Accessibility
  // visits them in the same order.
  void draw(DrawContext& dc) const override {
    (behind_ ? other() : primary()).draw(dc);
    (behind_ ? primary() : other()).draw(dc);
  }
  void accessibility(AXContext& ax) const override {
    (behind_ ? other() : primary()).accessibility(ax);
    (behind_ ? primary() : other()).accessibility(ax);
  }
  const char* kind() const override { return behind_ ? "background" : "overlay"; }

 private:
  Alignment alignment_;
  bool behind_;
};

View layered(const View& content, View other, Alignment a, bool behind) {
  return internal::wrap(
      content, [other, a, behind](const internal::BuildScope& s, std::unique_ptr<Node> child) {
        // Built with no stack axis passed on, since this view is layered on the content and not
        // laid out along the enclosing stack. Overlay and background both use key 1.
        auto o = internal::buildChild(other, s.inStack(std::nullopt), 1);
        return std::make_unique<OverlayNode>(s.id(), s.env(), std::move(child), std::move(o), a,
                                             behind);
      });
}

}  // namespace

View View::padding(double length) const { return padding(EdgeInsets::all(length)); }
View View::padding(EdgeInsets in) const {
  // Insets that are no finite number pad nothing; negative ones draw the content outward.
  const auto finite = [](double v) { return internal::finiteOr(v, 0); };
  return wrapWith<PaddingNode>(*this, EdgeInsets{finite(in.top), finite(in.leading),
                                                 finite(in.bottom), finite(in.trailing)});
}
View View::padding(Edges e, double l) const {
  // Edges not named get 0: top and leading with a length of 8 give insets of 8, 8, 0 and 0 in the
  // order below.
  auto on = [&](Edge x) { return (e.bits & static_cast<unsigned>(x)) ? l : 0.0; };
  return padding(
      EdgeInsets{on(Edge::top), on(Edge::leading), on(Edge::bottom), on(Edge::trailing)});
}
// A size that is no finite number, or negative, is 0: the view takes no room and draws
// nothing there. Only a largest size may be infinite.
View View::frame(std::optional<double> w, std::optional<double> h, Alignment a) const {
  return wrapWith<FixedFrameNode>(*this, internal::length(w), internal::length(h), a);
}
View View::frame(const FlexFrame& f) const {
  using internal::extent;
  using internal::length;
  return wrapWith<FlexFrameNode>(
      *this,
      FlexFrame{length(f.minWidth), length(f.idealWidth), extent(f.maxWidth), length(f.minHeight),
                length(f.idealHeight), extent(f.maxHeight), f.alignment});
}
View View::fixedSize(FixedAxes axes) const {
  return wrapWith<FixedSizeNode>(*this, axes.horizontal, axes.vertical);
}
View View::layoutPriority(double p) const { return wrapWith<PriorityNode>(*this, p); }
View View::zIndex(double z) const { return wrapWith<ZIndexNode>(*this, z); }
View View::layoutValueErased(const void* key, std::shared_ptr<const void> v) const {
  // The node shares ownership of the value, so the pointer it returns does not depend on the
  // caller keeping it.
  return wrapWith<LayoutValueNode>(*this, key, v);
}
View View::alignmentGuide(HorizontalAlignment g,
                          std::function<double(const ViewDimensions&)> f) const {
  // Horizontal and vertical guides share one node type, because the id itself carries the axis
  // that padding and frames check when they shift a guide.
  return wrapWith<GuideNode>(*this, g.id, f);
}
View View::alignmentGuide(VerticalAlignment g,
                          std::function<double(const ViewDimensions&)> f) const {
  return wrapWith<GuideNode>(*this, g.id, f);
}
View View::overlay(View content, Alignment a) const {
  return layered(*this, std::move(content), a, false);
}
View View::background(View content, Alignment a) const {
  return layered(*this, std::move(content), a, true);
}

}  // namespace ui
