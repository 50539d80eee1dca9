#include "agent/ui/layout.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "agent/ui/internal/node.hpp"

namespace ui {

namespace {
constexpr double kDefaultSpacing = 8;
}

// LayoutSubview.

Size LayoutSubview::sizeThatFits(ProposedSize p) const { return node_->measure(p); }
ViewDimensions LayoutSubview::dimensions(ProposedSize p) const {
  return node_->dimensions(node_->measure(p));
}
LayoutSubview::LayoutSubview(Node* node, Rect* placement)
    : node_(node),
      placement_(placement),
      priority_(node->layoutPriority()),
      spacer_(node->isSpacer()) {}

double LayoutSubview::priority() const { return priority_; }
bool LayoutSubview::isSpacer() const { return spacer_; }
const void* LayoutSubview::rawValue(const void* key) const { return node_->layoutValue(key); }

double LayoutSubview::spacingTo(const LayoutSubview& next, Axis) const {
  // Spacers bring their own length; nothing is added beside them.
  return isSpacer() || next.isSpacer() ? 0 : kDefaultSpacing;
}

void LayoutSubview::place(Point at, UnitPoint anchor, ProposedSize proposal) const {
  Size s = node_->measure(proposal);
  *placement_ = {at.x - anchor.x * s.width, at.y - anchor.y * s.height, s.width, s.height};
}

namespace {

class LayoutNode final : public Node {
 public:
  LayoutNode(internal::Identity id, EnvPtr env, std::shared_ptr<const Layout> layout)
      : Node(id, std::move(env)), layout_(std::move(layout)) {}

  void finish() {
    placements_.assign(children_.size(), Rect{});
    subviews_.clear();
    subviews_.reserve(children_.size());
    for (std::size_t i = 0; i < children_.size(); ++i)
      subviews_.emplace_back(children_[i].get(), &placements_[i]);
    // A stack offers its children an infinite length as it was offered one (across its
    // axis) or shares it out as infinite lengths (along it): where every child takes the
    // size it takes for an unspecified length, so does the stack.
    stack_ = dynamic_cast<const StackLayout*>(layout_.get());
    if (stack_ != nullptr) {
      bool width = true, height = true;
      for (const auto& c : children_) {
        width = width && c->infiniteIsUnspecified(Axis::horizontal);
        height = height && c->infiniteIsUnspecified(Axis::vertical);
      }
      setSizing(static_cast<std::uint8_t>((width ? kSameSizeWhenWidthInfinite : 0) |
                                          (height ? kSameSizeWhenHeightInfinite : 0)));
    }
  }
  Size sizeThatFits(ProposedSize p) override {
    const bool openWidth = p.width == infinity && infiniteIsUnspecified(Axis::horizontal);
    const bool openHeight = p.height == infinity && infiniteIsUnspecified(Axis::vertical);
    if (openWidth || openHeight) {
      const ProposedSize open{openWidth ? std::nullopt : p.width,
                              openHeight ? std::nullopt : p.height};
      if (const Size* s = measured(open)) return *s;
    }
    return layout_->sizeThatFits(p, subviews_);
  }
  void place(const Rect& f) override {
    frame_ = f;
    for (auto& r : placements_) r = {f.x, f.y, 0, 0};
    layout_->placeSubviews(f, proposalFor(f.size()), subviews_);
    for (std::size_t i = 0; i < children_.size(); ++i)
      children_[i]->place(mirrored(placements_[i]));
  }
  std::optional<double> explicitGuide(const AlignmentID* g, Size s) override {
    // A stack's guide costs a whole arrangement of its children, and every stack around it
    // asks again at each of its own arrangements: the answers are kept for the sizes asked.
    if (stack_ == nullptr || !stack_->guideReadsChildren(g))
      return layout_->explicitAlignment(g, Rect({0, 0}, s), ProposedSize::exactly(s), subviews_);
    const std::size_t n = std::min<std::size_t>(guideCount_, guides_.size());
    for (std::size_t k = 0; k < n; ++k)
      if (guides_[k].guide == g && guides_[k].size == s) return guides_[k].value;
    const std::optional<double> v =
        stack_->explicitAlignment(g, Rect({0, 0}, s), ProposedSize::exactly(s), subviews_);
    guides_[guideCount_++ % guides_.size()] = {g, s, v};
    return v;
  }
  const char* kind() const override { return "layout"; }

 private:
  std::shared_ptr<const Layout> layout_;
  const StackLayout* stack_ = nullptr;  // the layout, when it is one of the stacks
  std::vector<Rect> placements_;
  LayoutSubviews subviews_;
  struct KeptGuide {
    const AlignmentID* guide = nullptr;
    Size size;
    std::optional<double> value;
  };
  std::array<KeptGuide, 4> guides_{};
  unsigned guideCount_ = 0;
};

class LayoutImpl final : public internal::ViewImpl {
 public:
  LayoutImpl(std::shared_ptr<const Layout> layout, std::vector<View> children)
      : layout_(std::move(layout)), children_(std::move(children)) {}
  std::unique_ptr<Node> build(const internal::BuildScope& s) const override {
    auto node = std::make_unique<LayoutNode>(s.id(), s.env(), layout_);
    node->adoptAll(internal::buildChildren(children_, s.inStack(layout_->stackAxis())));
    node->finish();
    return node;
  }

 private:
  std::shared_ptr<const Layout> layout_;
  std::vector<View> children_;
};

class SpacerNode final : public Node {
 public:
  SpacerNode(internal::Identity id, EnvPtr env, double minLength, std::optional<Axis> axis)
      : Node(id, std::move(env)), minLength_(minLength), axis_(axis) {
    // Along a stack's axis a spacer takes only the length offered along it.
    if (axis_) setSizing(*axis_ == Axis::horizontal ? kIgnoresHeight : kIgnoresWidth);
  }
  Size sizeThatFits(ProposedSize p) override {
    auto grow = [&](std::optional<double> v) {
      return std::max(minLength_, v.value_or(minLength_));
    };
    if (!axis_) return {grow(p.width), grow(p.height)};
    return Size::onAxis(*axis_, grow(p.along(*axis_)), 0);
  }
  bool isSpacer() const override { return true; }
  const char* kind() const override { return "spacer"; }

 private:
  double minLength_;
  std::optional<Axis> axis_;
};

class SpacerImpl final : public internal::ViewImpl {
 public:
  explicit SpacerImpl(std::optional<double> minLength) : minLength_(minLength) {}
  std::unique_ptr<Node> build(const internal::BuildScope& s) const override {
    return std::make_unique<SpacerNode>(s.id(), s.env(), minLength_.value_or(kDefaultSpacing),
                                        s.stackAxis());
  }

 private:
  std::optional<double> minLength_;
};

}  // namespace

View LayoutView(std::shared_ptr<const Layout> layout, std::vector<View> children) {
  return View(std::make_shared<LayoutImpl>(std::move(layout), std::move(children)));
}

View Spacer(std::optional<double> minLength) {
  return View(std::make_shared<SpacerImpl>(minLength));
}

namespace {
View stack(Axis axis, const AlignmentID* alignment, std::optional<double> spacing,
           std::vector<View> children) {
  StackLayout l;
  l.axis = axis;
  l.alignment = alignment;
  l.spacing = spacing;
  return LayoutView(l, std::move(children));
}
}  // namespace

View HStack(HStackOptions o, std::vector<View> children) {
  return stack(Axis::horizontal, o.alignment.id, o.spacing, std::move(children));
}

View VStack(VStackOptions o, std::vector<View> children) {
  return stack(Axis::vertical, o.alignment.id, o.spacing, std::move(children));
}

View ZStack(Alignment alignment, std::vector<View> children) {
  ZStackLayout l;
  l.alignment = alignment;
  return LayoutView(l, std::move(children));
}

// Stacks: space along the axis goes first to the children of highest layout priority;
// within one priority the least flexible child is offered its share first, so flexible
// children take what the rigid ones leave, and spacers take what is left after all the
// others. Lower priorities keep their minimum.

StackLayout::Arrangement StackLayout::arrange(ProposedSize p, const LayoutSubviews& subs) const {
  const std::size_t n = subs.size();
  Arrangement a(n);
  const std::span<Arrangement::Child> c = a.children();
  double totalGap = 0;
  for (std::size_t i = 1; i < n; ++i) {
    c[i].along =
        spacing ? *spacing : subs[i - 1].spacingTo(subs[i], axis);  // the gap before i, for now
    totalGap += c[i].along;
  }
  const std::optional<double> across = p.across(axis);

  if (!p.along(axis)) {
    for (std::size_t i = 0; i < n; ++i) {
      c[i].proposal = ProposedSize::onAxis(axis, std::nullopt, across);
      c[i].size = subs[i].sizeThatFits(c[i].proposal);
    }
  } else {
    struct Probe {
      std::size_t index;
      double min, flex, priority;
      bool spacer;
    };
    // A stack's few children are probed on the stack's own frame, not the heap's; each of the
    // first n is written before it is read, so none is cleared first.
    constexpr std::size_t kOnStack = 16;
    std::array<Probe, kOnStack> probes;
    std::array<double, kOnStack> ideals;
    std::vector<Probe> moreProbes;
    std::vector<double> moreIdeals;
    if (n > kOnStack) {
      moreProbes.resize(n);
      moreIdeals.resize(n);
    }
    const std::span<Probe> order(n > kOnStack ? moreProbes.data() : probes.data(), n);
    const std::span<double> ideal(n > kOnStack ? moreIdeals.data() : ideals.data(), n);
    double idealTotal = totalGap;
    for (std::size_t i = 0; i < n; ++i) {
      double lo = subs[i].sizeThatFits(ProposedSize::onAxis(axis, 0.0, across)).along(axis);
      double hi = subs[i].sizeThatFits(ProposedSize::onAxis(axis, infinity, across)).along(axis);
      order[i] = {i, lo, hi - lo, subs[i].priority(), subs[i].isSpacer()};
      ideal[i] = subs[i].sizeThatFits(ProposedSize::onAxis(axis, std::nullopt, across)).along(axis);
      idealTotal += ideal[i];
    }
    // Offered back its own ideal length (a parent that measured the stack unconstrained
    // and now places it at that size), every child keeps its ideal length, as it had when
    // the stack was measured.
    const bool roomy = std::abs(*p.along(axis) - idealTotal) < 1e-6;
    const auto before = [](const Probe& x, const Probe& y) {
      if (x.priority != y.priority) return x.priority > y.priority;
      if (x.spacer != y.spacer) return y.spacer;
      return x.flex < y.flex;
    };
    // A stack's few children are put in order in place (stably, as std::stable_sort would,
    // which takes a buffer from the heap on every call).
    if (n <= 32) {
      for (std::size_t i = 1; i < n; ++i)
        for (std::size_t k = i; k > 0 && before(order[k], order[k - 1]); --k)
          std::swap(order[k], order[k - 1]);
    } else {
      std::stable_sort(order.begin(), order.end(), before);
    }
    double remaining = *p.along(axis) - totalGap;
    double lowerMin = 0;
    for (const auto& o : order) lowerMin += o.min;
    for (std::size_t g = 0; g < n;) {
      std::size_t end = g;
      while (end < n && order[end].priority == order[g].priority) lowerMin -= order[end++].min;
      double groupSpace = remaining - lowerMin;
      // Spacers come last in their group and keep only their minimum while the others
      // are sized, so a text beside a spacer gets its ideal width when it fits.
      double spacerMin = 0;
      std::size_t others = 0;
      for (std::size_t k = g; k < end; ++k) {
        if (order[k].spacer)
          spacerMin += order[k].min;
        else
          ++others;
      }
      // A spacer's equal share leaves the spacers after it at least their minimum.
      double spacersAfter = spacerMin;
      for (std::size_t k = g; k < end; ++k) {
        std::size_t i = order[k].index;
        const bool spacer = order[k].spacer;
        if (spacer) spacersAfter -= order[k].min;
        double share =
            spacer ? std::min(groupSpace / static_cast<double>(end - k), groupSpace - spacersAfter)
                   : (groupSpace - spacerMin) / static_cast<double>(others--);
        if (roomy && !spacer) share = std::max(share, ideal[i]);
        c[i].proposal = ProposedSize::onAxis(axis, std::max(0.0, share), across);
        c[i].size = subs[i].sizeThatFits(c[i].proposal);
        groupSpace -= c[i].size.along(axis);
        remaining -= c[i].size.along(axis);
      }
      g = end;
    }
  }

  // Along the axis: one after another. Across it: each child's guide on a common line.
  double pos = 0;
  double line = 0;
  for (std::size_t i = 0; i < n; ++i) {
    pos += c[i].along;
    c[i].along = pos;
    pos += c[i].size.along(axis);
    // The child's guide, for now: the one it sets for its size, else the default.
    const std::optional<double> guide = subs[i].node_->explicitGuide(alignment, c[i].size);
    a.anyExplicit = a.anyExplicit || guide.has_value();
    c[i].across = guide ? *guide : alignment->defaultValue(c[i].size);
    line = std::max(line, c[i].across);
  }
  double extent = 0;
  for (std::size_t i = 0; i < n; ++i) {
    c[i].across = line - c[i].across;
    extent = std::max(extent, c[i].across + c[i].size.across(axis));
  }
  a.total = Size::onAxis(axis, pos, extent);
  a.line = line;
  return a;
}

Size StackLayout::sizeThatFits(ProposedSize p, const LayoutSubviews& subs) const {
  return arrange(p, subs).total;
}

void StackLayout::placeSubviews(Rect b, ProposedSize p, const LayoutSubviews& subs) const {
  // Children are offered the stack's own breadth when its parent left it open, so rows
  // that widen reach the widest child's edge.
  if (!p.across(axis)) p = ProposedSize::onAxis(axis, p.along(axis), b.size().across(axis));
  Arrangement a = arrange(p, subs);
  for (std::size_t i = 0; i < subs.size(); ++i) {
    const Arrangement::Child& c = a.children()[i];
    Point at = axis == Axis::horizontal ? Point{b.x + c.along, b.y + c.across}
                                        : Point{b.x + c.across, b.y + c.along};
    subs[i].place(at, UnitPoint::topLeading(), c.proposal);
  }
}

bool StackLayout::guideReadsChildren(const AlignmentID* g) const {
  return g == alignment || g == &guides::firstTextBaseline || g == &guides::lastTextBaseline;
}

std::optional<double> StackLayout::explicitAlignment(const AlignmentID* g, Rect, ProposedSize p,
                                                     const LayoutSubviews& subs) const {
  if (subs.empty() || !guideReadsChildren(g)) return std::nullopt;
  Arrangement a = arrange(p, subs);
  if (g == alignment) {
    // The common line is the stack's own guide only where a child set one: otherwise
    // the stack keeps the default, so padding around it does not move it.
    return a.anyExplicit ? std::optional<double>(a.line) : std::nullopt;
  }
  // Baselines come from the first (or last) child that has one.
  auto valueOf = [&](std::size_t i) -> std::optional<double> {
    const Arrangement::Child& c = a.children()[i];
    auto v = subs[i].dimensions(c.proposal).explicitValue(g);
    if (!v) return std::nullopt;
    double offset = axis == Axis::vertical ? c.along : c.across;
    return *v + offset;
  };
  if (g == &guides::firstTextBaseline) {
    for (std::size_t i = 0; i < subs.size(); ++i)
      if (auto v = valueOf(i)) return v;
  } else {
    for (std::size_t i = subs.size(); i-- > 0;)
      if (auto v = valueOf(i)) return v;
  }
  return std::nullopt;
}

Size ZStackLayout::sizeThatFits(ProposedSize p, const LayoutSubviews& subs) const {
  double lx = 0, ly = 0;
  std::vector<std::pair<double, double>> g;
  std::vector<Size> sizes;
  for (const auto& s : subs) {
    Size sz = s.sizeThatFits(p);
    ViewDimensions d = s.dimensions(p);
    sizes.push_back(sz);
    g.emplace_back(d[alignment.horizontal], d[alignment.vertical]);
    lx = std::max(lx, g.back().first);
    ly = std::max(ly, g.back().second);
  }
  Size total;
  for (std::size_t i = 0; i < subs.size(); ++i) {
    total.width = std::max(total.width, lx - g[i].first + sizes[i].width);
    total.height = std::max(total.height, ly - g[i].second + sizes[i].height);
  }
  return total;
}

void ZStackLayout::placeSubviews(Rect b, ProposedSize p, const LayoutSubviews& subs) const {
  // The common guide lines sit where the stack's own guides are.
  ViewDimensions self(b.size(), {});
  double lx = self[alignment.horizontal], ly = self[alignment.vertical];
  for (const auto& s : subs) {
    ViewDimensions d = s.dimensions(p);
    s.place({b.x + lx - d[alignment.horizontal], b.y + ly - d[alignment.vertical]},
            UnitPoint::topLeading(), p);
  }
}

}  // namespace ui
