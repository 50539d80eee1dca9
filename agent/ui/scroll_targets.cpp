// Scroll targets: the position that asks for one, the marker that names one, the search
// that finds one within a scroll view's content, and where a view-aligned view rests.

#include <algorithm>
#include <cmath>
#include <limits>

#include "agent/ui/internal/modifier_impl.hpp"
#include "agent/ui/internal/node.hpp"
#include "agent/ui/internal/scroll_viewport.hpp"
#include "agent/ui/scrolling.hpp"

namespace ui {

namespace internal {
namespace {

// Carries an id beside the wrapped child, so the searches below can recognise the marker by its
// type and read its frame.
class ScrollTargetNode final : public ModifierNode {
 public:
  ScrollTargetNode(Identity id, EnvPtr env, std::unique_ptr<Node> child, std::uint64_t target)
      : ModifierNode(id, std::move(env), std::move(child)), target_(target) {}
  const char* kind() const override { return "scrollTarget"; }
  std::uint64_t target() const { return target_; }

 private:
  std::uint64_t target_;
};

}  // namespace

// Searches depth first and stops at the first match, so of two markers with the same id the
// earlier in tree order wins. A marker's own frame counts as exact; a source is asked before its
// children, and its answer is passed on with whatever exactness it states.
std::optional<ScrollTargetSource::Found> findScrollTarget(const Node& content, std::uint64_t id) {
  if (const auto* t = dynamic_cast<const ScrollTargetNode*>(&content); t && t->target() == id)
    return ScrollTargetSource::Found{t->frame(), true};
  if (const auto* source = dynamic_cast<const ScrollTargetSource*>(&content))
    if (auto found = source->scrollTargetFrame(id)) return found;
  for (const auto& c : content.children())
    if (auto found = findScrollTarget(*c, id)) return found;
  return std::nullopt;
}

namespace {
// Goes on below a marker once it is found, so nested markers add a frame each, parent before
// child.
void collectScrollTargets(const Node& n, std::vector<Rect>& out) {
  if (dynamic_cast<const ScrollTargetNode*>(&n)) out.push_back(n.frame());
  if (const auto* source = dynamic_cast<const ScrollTargetSource*>(&n))
    source->builtTargetFrames(out);
  for (const auto& c : n.children()) collectScrollTargets(*c, out);
}
}  // namespace

std::vector<Rect> scrollTargetFrames(const Node& content) {
  std::vector<Rect> out;
  collectScrollTargets(content, out);
  return out;
}

}  // namespace internal

void ScrollPosition::scrollTo(std::uint64_t id, UnitPoint anchor,
                              std::optional<Animation> animation) {
  // The serial grows with each call, so asking for the same id again is still a new request. It is
  // stored before the notification, so listeners find it in place.
  request_ = Request{id, anchor, animation, ++serial_};
  notifyChanged();
}

ViewModifier scrollPosition(std::shared_ptr<ScrollPosition> position) {
  return ViewModifier([position = std::move(position)](const View& v) {
    return v.environment<internal::ScrollPositionKey>(position);
  });
}

ViewModifier scrollTarget(std::uint64_t id) {
  return internal::wrappingWith<internal::ScrollTargetNode>(id);
}

ViewModifier scrollSnap(ScrollSnap snap) {
  return ViewModifier(
      [snap](const View& v) { return v.environment<internal::ScrollSnapKey>(snap); });
}

ViewModifier scrollContentMargins(EdgeInsets margins) {
  return ViewModifier([margins](const View& v) {
    return v.environment<internal::ScrollContentMarginsKey>(margins);
  });
}

double viewAlignedRest(double offset, const std::vector<double>& starts, double margin,
                       double maxOffset) {
  if (starts.empty()) return offset;
  double best = offset, distance = std::numeric_limits<double>::infinity();
  for (double start : starts) {
    // A rest is where the view can really stop. With offset 130, starts 0, 100 and 200, margin 20
    // and maxOffset 150, the rests are 0, 80 and 150, and 150 is nearest.
    const double rest = std::clamp(start - margin, 0.0, std::max(0.0, maxOffset));
    // The strict comparison keeps the earlier start when two are equally near.
    if (std::abs(rest - offset) < distance) {
      distance = std::abs(rest - offset);
      best = rest;
    }
  }
  return best;
}

}  // namespace ui
