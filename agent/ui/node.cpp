#include "agent/ui/internal/node.hpp"

#include <algorithm>
#include <typeinfo>

namespace ui {

Size Node::measure(ProposedSize p) {
  if ((sizing_ & (kIgnoresWidth | kIgnoresHeight | kInfiniteIsUnspecified)) != 0) {
    if (sizing_ & kIgnoresWidth) p.width.reset();
    if (sizing_ & kIgnoresHeight) p.height.reset();
    if (sizing_ & kInfiniteIsUnspecified) {
      if (p.width == infinity) p.width.reset();
      if (p.height == infinity) p.height.reset();
    }
  }
  unsigned n = std::min<unsigned>(cacheCount_, cache_.size());
  for (unsigned i = 0; i < n; ++i)
    if (cache_[i].proposal == p) return cache_[i].size;
  Size s = sizeThatFits(p);
  cache_[cacheCount_++ % cache_.size()] = {p, s};
  return s;
}

// Kept out of line: inlined, GCC 12 takes the unset lengths of a proposal for unread values.
[[gnu::noinline]] const Size* Node::measured(const ProposedSize& p) const {
  unsigned n = std::min<unsigned>(cacheCount_, cache_.size());
  for (unsigned i = 0; i < n; ++i)
    if (cache_[i].proposal == p) return &cache_[i].size;
  return nullptr;
}

ProposedSize Node::proposalFor(Size s) const {
  unsigned n = std::min<unsigned>(cacheCount_, cache_.size());
  for (unsigned k = 0; k < n; ++k) {
    const auto& e = cache_[(cacheCount_ - 1 - k) % cache_.size()];
    if (e.size == s) return e.proposal;
  }
  return ProposedSize::exactly(s);
}

ViewDimensions Node::dimensions(Size s) {
  // The guides are read for the size kept here, so that what they capture fits in the
  // function's own storage: a frame asks for thousands of them.
  // The first few are kept in the node itself.
  std::size_t k = 0;
  while (k < dimensionCount_ && !(dimensionSize(k) == s)) ++k;
  if (k == dimensionCount_) {
    if (k < fewDimensionSizes_.size())
      fewDimensionSizes_[k] = s;
    else
      moreDimensionSizes_.push_back(s);
    ++dimensionCount_;
  }
  return ViewDimensions(
      s, [this, k](const AlignmentID* g) { return explicitGuide(g, dimensionSize(k)); });
}

const Size& Node::dimensionSize(std::size_t k) const {
  return k < fewDimensionSizes_.size() ? fewDimensionSizes_[k]
                                       : moreDimensionSizes_[k - fewDimensionSizes_.size()];
}

Rect Node::mirrored(const Rect& c) const {
  if (!rightToLeft()) return c;
  return {frame_.x + (frame_.maxX() - c.maxX()), c.y, c.width, c.height};
}

void Node::draw(DrawContext& dc) const {
  if (children_.size() <= 1) {
    for (const auto& c : children_) c->draw(dc);
    return;
  }
  // Siblings paint in order of their z-index, ties in tree order: as they stand when
  // already in that order (most often all at zero), without sorting them in a buffer.
  if (std::is_sorted(children_.begin(), children_.end(),
                     [](const auto& a, const auto& b) { return a->zIndex() < b->zIndex(); })) {
    for (const auto& c : children_) c->draw(dc);
    return;
  }
  std::vector<const Node*> order;
  order.reserve(children_.size());
  for (const auto& c : children_) order.push_back(c.get());
  std::stable_sort(order.begin(), order.end(),
                   [](const Node* a, const Node* b) { return a->zIndex() < b->zIndex(); });
  for (const Node* c : order) c->draw(dc);
}

void Node::accessibility(AXContext& ax) const {
  for (const auto& c : children_) c->accessibility(ax);
}

namespace internal {

std::uint64_t ViewImpl::typeTag() const { return typeid(*this).hash_code(); }

std::unique_ptr<Node> buildChild(const View& view, const BuildScope& scope, std::size_t index) {
  return view.impl().build(
      scope.withId(combine(combine(scope.id(), index), view.impl().typeTag())));
}

std::vector<std::unique_ptr<Node>> buildChildren(const std::vector<View>& views,
                                                 const BuildScope& scope) {
  std::vector<std::unique_ptr<Node>> out;
  out.reserve(views.size());
  for (std::size_t i = 0; i < views.size(); ++i)
    views[i].impl().buildInto(
        scope.withId(combine(combine(scope.id(), i), views[i].impl().typeTag())), out);
  return out;
}

}  // namespace internal
}  // namespace ui
