// Scroll views: layout, clipping and indicators, the wheel's way into them, and the
// modifiers that watch their geometry and choose their indicators.

#include "agent/ui/scrolling.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "agent/ui/internal/modifier_impl.hpp"
#include "agent/ui/internal/node.hpp"
#include "agent/ui/internal/scroll_viewport.hpp"
#include "agent/ui/internal/scroll_wheel.hpp"
#include "agent/ui/motion.hpp"
#include "agent/ui/scroll_motion.hpp"

namespace ui {

using internal::BuildScope;

namespace {

struct ScrollIndicatorsKey {
  using Value = ScrollIndicatorVisibility;
  static Value defaultValue() { return ScrollIndicatorVisibility::automatic; }
};

struct ScrollClipDisabledKey {
  using Value = bool;
  static Value defaultValue() { return false; }
};

// What a scroll view keeps across builds: how far it is scrolled and when the wheel last
// moved it.
template <class T>
State<T> scrollState(const BuildScope& s, const char* name, T initial) {
  // The box is kept in the graph under the view's identity and this name, so a rebuilt node finds
  // the value the last one left and `initial` counts only the first time. The cast below is
  // unchecked: a name must keep one type T.
  auto& box = s.graph().touch(s.id()).values[name];
  if (!box)
    box = std::make_shared<detail::StateBox<T>>(
        detail::StateBox<T>{std::move(initial), s.graph().invalidator()});
  return State<T>(std::static_pointer_cast<detail::StateBox<T>>(box));
}

// Layout settles the offset to show, places the content by it, and only then looks at scroll
// requests and snapping. What must outlive a rebuild is held in State boxes; the plain fields
// further down are worked out by place and read by drawing, the wheel and the geometry watchers.
class ScrollNode final : public Node {
 public:
  ScrollNode(const BuildScope& s, std::unique_ptr<Node> content, Axis axis)
      : Node(s.id(), s.env()),
        graph_(&s.graph()),
        axis_(axis),
        offset_(scrollState<double>(s, "offset", 0)),
        scrolledAt_(scrollState<std::optional<double>>(s, "scrolledAt", std::nullopt)),
        glide_(scrollState<std::optional<ScrollGlide>>(s, "glide", std::nullopt)),
        served_(scrollState<std::uint64_t>(s, "served", 0)),
        snappedAt_(scrollState<std::optional<double>>(s, "snappedAt", std::nullopt)),
        position_(s.env()->get<internal::ScrollPositionKey>()),
        snap_(s.env()->get<internal::ScrollSnapKey>()),
        margins_(s.env()->get<internal::ScrollContentMarginsKey>()) {
    adopt(std::move(content));
    if (position_) {
      // The subscription is stored under the position's address, so a rebuild with the same
      // position does not subscribe twice. The callback holds the invalidator and not this node,
      // which a rebuild may replace.
      auto& sub = s.graph().touch(s.id()).subscriptions[position_.get()];
      if (!sub) sub = position_->subscribe([inv = s.graph().invalidator()] { inv->invalidate(); });
    }
  }
  // The viewport takes the space offered; the content gets unlimited length along the axis.
  Size sizeThatFits(ProposedSize p) override {
    Size cs = withMargins(content().measure(contentProposal(p)));
    // A side with no proposal falls back to the content's own length with its margins.
    return {p.width.value_or(cs.width), p.height.value_or(cs.height)};
  }
  // The order matters: the content is placed before serveRequest and snapAfterWheel, since both
  // read the frames of targets inside it. Both change only stored state, not offsetShown_, so a
  // move they start is seen at the next layout.
  void place(const Rect& f) override {
    frame_ = f;
    const Size inner = content().measure(contentProposal(ProposedSize::exactly(f.size())));
    contentSize_ = withMargins(inner);
    // Content of 560 in a view of 200 with an end inset of 40 can scroll by 400; content that fits
    // gives 0.
    maxOffset_ = std::max(0.0, contentSize_.along(axis_) + endInset_ - f.size().along(axis_));
    const double now = clockNow();
    // A running glide takes precedence over the stored offset. The clamp keeps the view within its
    // content when that has become shorter since the offset was stored.
    offsetShown_ = std::clamp(glidingOffset(now).value_or(offset_.get()), 0.0, maxOffset_);
    Rect r = axis_ == Axis::vertical
                 ? Rect{f.x + margins_.leading, f.y - offsetShown_ + margins_.top, inner.width,
                        inner.height}
                 : Rect{f.x - offsetShown_ + margins_.leading, f.y + margins_.top, inner.width,
                        inner.height};
    content().place(mirrored(r));
    serveRequest();
    snapAfterWheel(now);
    placeIndicator();
  }
  void draw(DrawContext& dc) const override {
    if (env().get<ScrollClipDisabledKey>()) {
      content().draw(dc);
    } else {
      Path clip;
      clip.addRect(frame_);
      // The group clips the content to the viewport and must be closed by the EndGroup below.
      dc.add(BeginGroup{1, clip, std::nullopt}, this);
      content().draw(dc);
      dc.add(EndGroup{}, this);
    }
    // The indicator is drawn after the group has ended, so it lies over the content and outside
    // its clip.
    if (!indicator_ || indicatorOpacity_ <= 0) return;
    const bool dark = env().colorScheme == ColorScheme::dark;
    RGBA color = dark ? RGBA{1, 1, 1, 0.5} : RGBA{0, 0, 0, 0.45};
    color.alpha *= indicatorOpacity_;
    dc.add(FillItem{roundedRectPath(*indicator_, CornerRadii::all(kIndicatorWidth / 2),
                                    RoundedCornerStyle::circular),
                    color},
           this);
  }
  bool scrollTo(double offset) override {
    // The limit is the one the last layout found.
    offset_.set(std::clamp(offset, 0.0, maxOffset_));
    return true;
  }
  const char* kind() const override { return "scrollView"; }
  // Room past the content's end for a bar laid over the bottom (safe_area.hpp).
  bool setContentEndInset(double length) override {
    if (axis_ != Axis::vertical) return false;
    // Used by the next place, which adds it to the scrollable length.
    endInset_ = length;
    return true;
  }

  Axis axis() const { return axis_; }
  bool overflows() const { return maxOffset_ > 0; }
  // The turn starts from the offset on show, so a wheel that interrupts a glide carries on from
  // where the eye sees the list. The time recorded here drives both the indicator's fade and the
  // wait before snapping. The method can be const because the state lives in shared boxes.
  void wheel(double delta, double now) const {
    glide_.set(std::nullopt);
    offset_.set(std::clamp(offsetShown_ + delta, 0.0, maxOffset_));
    scrolledAt_.set(now);
  }
  ScrollGeometry geometry() const {
    const Point offset = axis_ == Axis::vertical ? Point{0, offsetShown_} : Point{offsetShown_, 0};
    return {offset, contentSize_, frame_.size(), Rect{offset, frame_.size()}, margins_};
  }

 private:
  Node& content() const { return *children_.front(); }
  // The length along the axis is left open so the content can be as long as it likes; across it,
  // the margins are taken off, and never below zero.
  ProposedSize contentProposal(ProposedSize p) const {
    std::optional<double> across = p.across(axis_);
    if (across) *across = std::max(0.0, *across - marginsAcross());
    return ProposedSize::onAxis(axis_, std::nullopt, across);
  }

  // Scrolling to targets, snapping and content margins.
  double clockNow() const {
    const MotionClock* clock = graph_->services().clock;
    return clock ? clock->now() : 0;
  }
  double marginsAcross() const {
    return axis_ == Axis::vertical ? margins_.leading + margins_.trailing
                                   : margins_.top + margins_.bottom;
  }
  double marginBefore() const { return axis_ == Axis::vertical ? margins_.top : margins_.leading; }
  Size withMargins(Size s) const {
    return {s.width + margins_.leading + margins_.trailing,
            s.height + margins_.top + margins_.bottom};
  }
  // Where a running glide has got to; a finished one leaves its target as the offset.
  std::optional<double> glidingOffset(double now) const {
    const std::optional<ScrollGlide>& g = glide_.get();
    if (!g) return std::nullopt;
    if (g->doneAt(now)) {
      offset_.set(g->to);
      glide_.set(std::nullopt);
      return g->to;
    }
    // Asking for another update about a frame later is what keeps the glide moving; each update
    // asks for the next until the glide is done.
    graph_->requestUpdate(now + 1.0 / 60);
    return g->offsetAt(now);
  }
  // How far `r` (root points) is from the content's start along the axis, and its length.
  std::pair<double, double> alongContent(const Rect& r) const {
    // Adding the offset back undoes the scroll: with the view at y 100 scrolled by 50, a target at
    // y 130 lies 130 - (100 - 50) = 80 into the content.
    if (axis_ == Axis::vertical) return {r.y - (frame_.y - offsetShown_), r.height};
    // Right to left, the content starts at the right edge, so the distance is counted from there.
    if (rightToLeft()) return {frame_.maxX() + offsetShown_ - r.maxX(), r.width};
    return {r.x - (frame_.x - offsetShown_), r.width};
  }
  void moveTo(double target, const std::optional<Animation>& animation) {
    target = std::clamp(target, 0.0, maxOffset_);
    if (animation && animationDuration(*animation) > 0) {
      // The glide leaves from the offset on show, so the first frame does not jump.
      glide_.set(ScrollGlide{offsetShown_, target, *animation, clockNow()});
    } else {
      glide_.set(std::nullopt);
      offset_.set(target);
    }
  }
  // A scroll-to request not served yet, for a target inside: an estimate moves towards it
  // and waits for the target to be built; the exact frame serves it.
  void serveRequest() {
    if (!position_ || !position_->request()) return;
    const ScrollPosition::Request& q = *position_->request();
    // A request stays in the position after it is served; the remembered serial stops later
    // layouts from scrolling to it again.
    if (q.serial == served_.get()) return;
    const auto found = internal::findScrollTarget(content(), q.id);
    if (!found) return;
    const auto [start, length] = alongContent(found->frame);
    double a = axis_ == Axis::vertical ? q.anchor.y : q.anchor.x;
    // Distances run from the right edge here, so the anchor is turned round to match.
    if (axis_ == Axis::horizontal && rightToLeft()) a = 1 - a;
    // Lines up the anchor point of the target with the same point of the viewport. A target at
    // 400, 50 long, in a view of 200 with anchor 0.5 gives 400 + 25 - 100 = 325.
    const double target = start + a * length - a * frame_.size().along(axis_);
    if (const std::optional<ScrollGlide>& g = glide_.get(); g && q.animation) {
      // Gliding towards an estimate: the same glide heads for the better place.
      glide_.set(ScrollGlide{g->from, std::clamp(target, 0.0, maxOffset_), g->curve, g->start});
    } else {
      moveTo(target, q.animation);
    }
    // A jump is served once the exact frame no longer moves it (a lazy container may learn
    // lengths above the target on the way); a glide once it heads for the exact frame.
    const bool there = std::abs(std::clamp(target, 0.0, maxOffset_) - offsetShown_) < 0.5;
    if (found->exact && (q.animation || there)) served_.set(q.serial);
  }
  // Once the wheel has been still for kWheelQuiet seconds, a view-aligned view glides to
  // the nearest target's rest.
  void snapAfterWheel(double now) {
    const std::optional<double> at = scrolledAt_.get();
    // Nothing to do without a wheel time, after a snap for that same time, or while a glide is
    // running.
    if (snap_ != ScrollSnap::viewAligned || !at || snappedAt_.get() == at || glide_.get()) return;
    if (now < *at + kWheelQuiet) {
      // Asks to be woken when the quiet ends. A further turn of the wheel changes scrolledAt_, so
      // the wait starts over.
      graph_->requestUpdate(*at + kWheelQuiet);
      return;
    }
    // Recorded before the search, so this wheel time is finished with even if the view has no
    // targets or already rests at one.
    snappedAt_.set(at);
    std::vector<double> starts;
    for (const Rect& r : internal::scrollTargetFrames(content()))
      starts.push_back(alongContent(r).first);
    const double rest = viewAlignedRest(offsetShown_, starts, marginBefore(), maxOffset_);
    // Half a point or less is left alone and starts no glide.
    if (std::abs(rest - offsetShown_) > 0.5) moveTo(rest, Animation::easeOut(kSnapGlide));
  }
  // Where the indicator goes and how opaque it is now; an automatic one that is showing
  // asks to be drawn again as it fades.
  void placeIndicator() {
    indicator_.reset();
    indicatorOpacity_ = 0;
    const auto visibility = env().get<ScrollIndicatorsKey>();
    if (visibility == ScrollIndicatorVisibility::hidden) return;
    // No frame comes back when the content fits the view, and then nothing is drawn.
    auto at = scrollIndicatorFrame(frame_, axis_, contentSize_.along(axis_), offsetShown_);
    if (!at) return;
    indicator_ = mirrored(*at);
    if (visibility == ScrollIndicatorVisibility::visible) {
      indicatorOpacity_ = 1;
      return;
    }
    const MotionClock* clock = graph_->services().clock;
    const std::optional<double> scrolledAt = scrolledAt_.get();
    // Without a clock or an earlier wheel turn, an automatic indicator stays at opacity 0.
    if (!clock || !scrolledAt) return;
    const double now = clock->now(), since = now - *scrolledAt;
    indicatorOpacity_ = scrollIndicatorOpacity(since);
    // While fully opaque it needs only one wake-up, at the moment the fade begins. During the fade
    // it asks about sixty times a second, with the last request capped at the fade's end, and
    // after that it asks no more.
    if (since < kIndicatorShown)
      graph_->requestUpdate(*scrolledAt + kIndicatorShown);
    else if (indicatorOpacity_ > 0)
      graph_->requestUpdate(
          std::min(now + 1.0 / 60, *scrolledAt + kIndicatorShown + kIndicatorFade));
  }

  internal::Graph* graph_;
  Axis axis_;
  State<double> offset_;
  State<std::optional<double>> scrolledAt_;
  State<std::optional<ScrollGlide>> glide_;
  State<std::uint64_t> served_;             // the last scroll-to request served
  State<std::optional<double>> snappedAt_;  // the wheel time the view last snapped after
  std::shared_ptr<ScrollPosition> position_;
  ScrollSnap snap_;
  EdgeInsets margins_;
  Size contentSize_{};
  double maxOffset_ = 0;
  double offsetShown_ = 0;
  double endInset_ = 0;
  std::optional<Rect> indicator_;
  double indicatorOpacity_ = 0;
};

class ScrollImpl final : public internal::ViewImpl {
 public:
  ScrollImpl(View content, Axis axis) : content_(std::move(content)), axis_(axis) {}
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    return std::make_unique<ScrollNode>(
        s, internal::buildChild(content_, s.inStack(std::nullopt), 0), axis_);
  }

 private:
  View content_;
  Axis axis_;
};

// Depth first, starting with the node itself, so an outer scroll view is found before the ones
// nested in it.
const ScrollNode* firstScrollIn(const Node& n) {
  if (const auto* s = dynamic_cast<const ScrollNode*>(&n)) return s;
  for (const auto& c : n.children())
    if (const ScrollNode* s = firstScrollIn(*c)) return s;
  return nullptr;
}

using GeometryAction = std::function<void(const ScrollGeometry&, const ScrollGeometry&)>;

// Compares the geometry of the first scroll view inside with what it saw last, each time
// it is placed, and queues the action when they differ.
class ScrollGeometryNode final : public ModifierNode {
 public:
  ScrollGeometryNode(const BuildScope& s, std::unique_ptr<Node> c, GeometryAction action)
      : ModifierNode(s.id(), s.env(), std::move(c)),
        graph_(&s.graph()),
        action_(std::move(action)) {
    // What was last seen is kept in the graph, so a rebuild does not lose it and report the same
    // geometry as a change. It starts as a default ScrollGeometry, which the first placement is
    // compared with.
    auto& box = s.graph().touch(s.id()).values["scrollGeometry"];
    if (!box) box = std::make_shared<ScrollGeometry>();
    seen_ = std::static_pointer_cast<ScrollGeometry>(box);
  }
  void place(const Rect& f) override {
    // The child goes first, because the scroll view works out its geometry while it is placed.
    ModifierNode::place(f);
    const ScrollNode* scroll = firstScrollIn(child());
    if (!scroll || !action_) return;
    const ScrollGeometry now = scroll->geometry();
    if (now == *seen_) return;
    const ScrollGeometry before = std::exchange(*seen_, now);
    // The action is queued with its own copies of both geometries, so it runs outside this
    // placement and does not depend on the node.
    graph_->after([action = action_, before, now] { action(before, now); });
  }
  const char* kind() const override { return "scrollGeometry"; }

 private:
  internal::Graph* graph_;
  GeometryAction action_;
  std::shared_ptr<ScrollGeometry> seen_;
};

}  // namespace

View ScrollView(View content, Axis axis) {
  return View(std::make_shared<ScrollImpl>(std::move(content), axis));
}

ViewModifier onScrollGeometryChange(GeometryAction action) {
  return ViewModifier([action = std::move(action)](const View& v) {
    return internal::wrap(v, [action](const BuildScope& s, std::unique_ptr<Node> child) {
      return std::make_unique<ScrollGeometryNode>(s, std::move(child), action);
    });
  });
}

ViewModifier scrollClipDisabled(bool disabled) {
  return ViewModifier(
      [disabled](const View& v) { return v.environment<ScrollClipDisabledKey>(disabled); });
}

ViewModifier scrollIndicators(ScrollIndicatorVisibility visibility) {
  return ViewModifier(
      [visibility](const View& v) { return v.environment<ScrollIndicatorsKey>(visibility); });
}

std::optional<Rect> scrollIndicatorFrame(Rect view, Axis axis, double contentLength,
                                         double offset) {
  const double length = view.size().along(axis);
  // Leaving here when the content is no longer than the view also keeps the divisions below from
  // dividing by zero.
  if (contentLength <= length || length <= 0) return std::nullopt;
  const double track = std::max(0.0, length - 2 * kIndicatorInset);
  // The bar takes the share of the track that the view takes of the content, but not less than the
  // minimum, and in a very short view not more than the track.
  const double bar = std::min(track, std::max(kIndicatorMinLength, track * length / contentLength));
  // A view of 200 over 560 scrolled by 180 is 180 / 360, half way, so half of the free track lies
  // before the bar. The clamp holds the bar at the end when an end inset lets the offset go
  // further.
  const double along =
      kIndicatorInset + (track - bar) * std::clamp(offset / (contentLength - length), 0.0, 1.0);
  if (axis == Axis::vertical)
    return Rect{view.maxX() - kIndicatorInset - kIndicatorWidth, view.y + along, kIndicatorWidth,
                bar};
  return Rect{view.x + along, view.maxY() - kIndicatorInset - kIndicatorWidth, bar,
              kIndicatorWidth};
}

double scrollIndicatorOpacity(double since) {
  if (since < kIndicatorShown) return 1;
  // The fade is linear: half way through it the opacity is 0.5.
  if (since < kIndicatorShown + kIndicatorFade)
    return 1 - (since - kIndicatorShown) / kIndicatorFade;
  return 0;
}

Point predictedDragEnd(Point location, Point velocity) {
  const double speed = std::hypot(velocity.x, velocity.y);
  // v · (|v| / 2a): the unit direction times the distance |v|² / 2a.
  const double k = speed / (2 * kDragDeceleration);
  return {location.x + velocity.x * k, location.y + velocity.y * k};
}

namespace internal {

// Takes the larger of the two movements as the axis, vertical on a tie, then climbs from the node
// hit towards the root until something accepts the turn. The result tells whether anything did.
bool scrollWheel(const Node& hit, double dx, double dy, double now) {
  const Axis axis = std::abs(dy) >= std::abs(dx) ? Axis::vertical : Axis::horizontal;
  const double delta = axis == Axis::vertical ? dy : dx;
  for (const Node* n = &hit; n; n = n->parent()) {
    // At each node a WheelTarget is asked before the scroll view test, and it gets both movements,
    // not only the larger.
    if (const auto* t = dynamic_cast<const WheelTarget*>(n); t && t->takeWheel(dx, dy, now))
      return true;
    if (const auto* s = dynamic_cast<const ScrollNode*>(n);
        delta != 0 && s && s->axis() == axis && s->overflows()) {
      s->wheel(delta, now);
      return true;
    }
  }
  return false;
}

// Intersects the frames of the scroll views above the node, not counting the node itself; with
// none above, the result is empty.
std::optional<Rect> scrollViewport(const Node& n) {
  std::optional<Rect> out;
  for (const Node* p = n.parent(); p; p = p->parent()) {
    if (!dynamic_cast<const ScrollNode*>(p)) continue;
    const Rect& f = p->frame();
    if (!out) {
      out = f;
      continue;
    }
    // Frames from y 0 to 300 and from 200 to 500 leave y 200 with height 100. Frames that do not
    // meet give a zero size instead of a negative one.
    const double l = std::max(out->minX(), f.minX()), t = std::max(out->minY(), f.minY());
    out = Rect{l, t, std::max(0.0, std::min(out->maxX(), f.maxX()) - l),
               std::max(0.0, std::min(out->maxY(), f.maxY()) - t)};
  }
  return out;
}

}  // namespace internal

}  // namespace ui
