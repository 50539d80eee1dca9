// Lazy stacks and grids: the lines in sight are built while the container is placed, from
// what it knows of every line's length (lazy_lines.hpp).

#include "agent/ui/lazy_stacks.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "agent/ui/internal/modifier_impl.hpp"
#include "agent/ui/internal/node.hpp"
#include "agent/ui/internal/scroll_viewport.hpp"
#include "agent/ui/lazy_lines.hpp"

namespace ui {

using internal::BuildScope;

namespace {

constexpr std::uint64_t kLazyHeaderTag = 0x68656164;  // apart from the cells' identities

// What a lazy container lays out, apart from its sections.
struct LazyShape {
  Axis axis = Axis::vertical;
  std::vector<GridItem> columns;  // empty: a stack, one cell a line across its whole width
  Alignment alignment = Alignment::center();
  double lineSpacing = 8;
  double columnSpacing = 8;
  bool pinnedHeaders = false;
  double margin = kLazyMargin;
  double estimatedLength = 44;
};

// What a container keeps across builds: the lines' lengths, learnt at one cross length.
struct LazyMemory {
  LazyLines lines{44, 8};
  double cross = -1;
  double widest = 0;  // the widest cell seen, for a proposal that leaves the cross open
};

// A section's place among the lines: its first line, whether that is its header, and how
// many lines its cells fill.
struct LazySectionLines {
  std::size_t first = 0;
  std::size_t header = 0;
  std::size_t cellLines = 0;
  std::size_t end() const { return first + header + cellLines; }
};

double finiteOr(std::optional<double> v, double otherwise) {
  return v && std::isfinite(*v) ? *v : otherwise;
}

class LazyNode final : public Node, public internal::ScrollTargetSource {
 public:
  LazyNode(const BuildScope& s, std::shared_ptr<const LazyShape> shape,
           std::shared_ptr<const std::vector<LazySection>> sections)
      : Node(s.id(), s.env()),
        scope_(s.inStack(shape->columns.empty() ? std::optional<Axis>(shape->axis) : std::nullopt)),
        shape_(std::move(shape)),
        sections_(std::move(sections)) {
    auto& box = s.graph().touch(s.id()).values["lazyLines"];
    if (!box) box = std::make_shared<LazyMemory>();
    memory_ = std::static_pointer_cast<LazyMemory>(box);
  }

  Size sizeThatFits(ProposedSize p) override {
    const double cross = finiteOr(p.across(axis()), memory_->widest);
    prepare(cross);
    return Size::onAxis(axis(), memory_->lines.total(), cross);
  }

  void place(const Rect& f) override {
    frame_ = f;
    children_.clear();
    builtCells_.clear();
    prepare(f.size().across(axis()));
    const auto [visibleStart, visibleEnd] = visibleRange(f);
    const double lo = std::max(0.0, visibleStart - shape_->margin);
    const double hi = visibleEnd + shape_->margin;
    LazyLines& lines = memory_->lines;
    bool learnt = false;
    std::vector<std::size_t> touched;
    for (std::size_t k = lines.size() ? lines.lineAt(lo) : 0;
         k < lines.size() && lines.start(k) < hi; ++k) {
      const std::size_t s = sectionOf(k);
      if (touched.empty() || touched.back() != s) touched.push_back(s);
      const LazySectionLines& at = sectionLines_[s];
      if (at.header && k == at.first) {
        if (!shape_->pinnedHeaders) learnt |= placeHeader(s, lines.start(k));
      } else {
        learnt |= placeCellLine(s, k - at.first - at.header, k);
      }
    }
    // Pinned headers go after the cells, so that they draw over them and take the pointer.
    if (shape_->pinnedHeaders)
      for (std::size_t s : touched)
        if (sectionLines_[s].header) learnt |= placePinnedHeader(s, std::max(visibleStart, 0.0));
    if (learnt) scope_.graph().invalidator()->invalidate();
  }

  // Cells are scroll targets by their ids: exact where built, else where the lines' lengths
  // known so far put them.
  std::optional<Found> scrollTargetFrame(std::uint64_t id) const override {
    for (const auto& [built, frame] : builtCells_)
      if (built == id) return Found{frame, true};
    const std::size_t perLine = columns_.size();
    for (std::size_t s = 0; s < sections_->size() && s < sectionLines_.size(); ++s) {
      const LazyCells& cells = (*sections_)[s].cells;
      for (std::size_t i = 0; i < cells.count; ++i) {
        if ((cells.id ? cells.id(i) : i) != id) continue;
        const std::size_t line = sectionLines_[s].first + sectionLines_[s].header + i / perLine;
        const std::size_t column = i % perLine;
        double across = columnsOrigin();
        for (std::size_t c = 0; c < column; ++c) across += columns_[c] + shape_->columnSpacing;
        const Size size = Size::onAxis(axis(), memory_->lines.length(line), columns_[column]);
        return Found{box(memory_->lines.start(line), across, size), false};
      }
    }
    return std::nullopt;
  }
  void builtTargetFrames(std::vector<Rect>& out) const override {
    for (const auto& cell : builtCells_) out.push_back(cell.second);
  }

  const char* kind() const override {
    if (!shape_->columns.empty()) return "lazyVGrid";
    return axis() == Axis::vertical ? "lazyVStack" : "lazyHStack";
  }

 private:
  Axis axis() const { return shape_->axis; }

  // The lines' lengths and the sections' lines for a cross length.
  void prepare(double cross) {
    if (cross != memory_->cross) {
      memory_->lines = LazyLines(shape_->estimatedLength, shape_->lineSpacing);
      memory_->cross = cross;
    }
    columns_ = shape_->columns.empty()
                   ? std::vector<double>{cross}
                   : gridColumnWidths(shape_->columns, cross, shape_->columnSpacing);
    const std::size_t perLine = std::max<std::size_t>(1, columns_.size());
    sectionLines_.clear();
    std::size_t next = 0;
    for (const LazySection& section : *sections_) {
      LazySectionLines at{next, section.header ? 1u : 0u,
                          (section.cells.count + perLine - 1) / perLine};
      next = at.end();
      sectionLines_.push_back(at);
    }
    memory_->lines.resize(next);
  }

  std::size_t sectionOf(std::size_t line) const {
    auto it =
        std::upper_bound(sectionLines_.begin(), sectionLines_.end(), line,
                         [](std::size_t k, const LazySectionLines& at) { return k < at.first; });
    return static_cast<std::size_t>(it - sectionLines_.begin()) - 1;
  }

  // The part of this container in sight along its axis, from its own start (its layout
  // start: the trailing edge of a horizontal one laid out right to left).
  std::pair<double, double> visibleRange(const Rect& f) const {
    const Rect view = internal::scrollViewport(*this).value_or(f);
    if (axis() == Axis::vertical) return {view.minY() - f.minY(), view.maxY() - f.minY()};
    if (rightToLeft()) return {f.maxX() - view.maxX(), f.maxX() - view.minX()};
    return {view.minX() - f.minX(), view.maxX() - f.minX()};
  }

  // A rectangle at `along` from the container's start and `across` from its side.
  Rect box(double along, double across, Size size) const {
    return mirrored(axis() == Axis::vertical
                        ? Rect{frame_.x + across, frame_.y + along, size.width, size.height}
                        : Rect{frame_.x + along, frame_.y + across, size.width, size.height});
  }

  // Places `node`, of `size`, aligned in the slot of `slot` at (`along`, `across`), and
  // takes it as a child.
  // A stack's cell fills its line along the axis, so only the guide across is asked (asking
  // a stack of views for a guide measures its children again); a grid's cell is aligned both
  // ways in its row and column.
  void placeInSlot(std::unique_ptr<Node> node, Size size, Size slot, double along, double across) {
    const ViewDimensions outer(slot, {});
    const ViewDimensions inner = node->dimensions(size);
    const Alignment& a = shape_->alignment;
    const bool vertical = axis() == Axis::vertical;
    const double dAcross = vertical ? outer[a.horizontal] - inner[a.horizontal]
                                    : outer[a.vertical] - inner[a.vertical];
    double dAlong = 0;
    if (!shape_->columns.empty() || size.along(axis()) != slot.along(axis()))
      dAlong = vertical ? outer[a.vertical] - inner[a.vertical]
                        : outer[a.horizontal] - inner[a.horizontal];
    node->place(box(along + dAlong, across + dAcross, size));
    adopt(std::move(node));
  }

  BuildScope sectionScope(std::size_t s) const {
    return scope_.withId(internal::combine(scope_.id(), s));
  }

  // Builds, measures and places the cells of one line; whether its length was news.
  bool placeCellLine(std::size_t s, std::size_t row, std::size_t line) {
    const LazyCells& cells = (*sections_)[s].cells;
    const std::size_t perLine = columns_.size();
    const std::size_t first = row * perLine;
    const std::size_t last = std::min(cells.count, first + perLine);
    std::vector<std::pair<std::unique_ptr<Node>, Size>> built;
    double length = 0;
    std::vector<std::uint64_t> ids;
    for (std::size_t i = first; i < last; ++i) {
      const std::uint64_t id = cells.id ? cells.id(i) : i;
      ids.push_back(id);
      auto node = internal::buildChild(cells.cell(i), sectionScope(s), id);
      const double width = columns_[i - first];
      const Size size = node->measure(ProposedSize::onAxis(axis(), std::nullopt, width));
      length = std::max(length, size.along(axis()));
      memory_->widest = std::max(memory_->widest, size.across(axis()));
      built.emplace_back(std::move(node), size);
    }
    const bool learnt = memory_->lines.learn(line, length);
    const double along = memory_->lines.start(line);
    double across = columnsOrigin();
    for (std::size_t c = 0; c < built.size(); ++c) {
      auto& [node, size] = built[c];
      const Size slot = Size::onAxis(axis(), length, columns_[c]);
      builtCells_.emplace_back(ids[c], box(along, across, slot));
      placeInSlot(std::move(node), size, slot, along, across);
      across += columns_[c] + shape_->columnSpacing;
    }
    return learnt;
  }

  // Columns narrower than the container together sit in its middle.
  double columnsOrigin() const {
    if (shape_->columns.empty()) return 0;
    double used = 0;
    for (double w : columns_) used += w;
    used += shape_->columnSpacing * static_cast<double>(columns_.size() - 1);
    return std::max(0.0, (memory_->cross - used) / 2);
  }

  std::unique_ptr<Node> buildHeader(std::size_t s, double& length) {
    auto node = internal::buildChild(
        *(*sections_)[s].header,
        scope_.withId(internal::combine(internal::combine(scope_.id(), s), kLazyHeaderTag)), 0);
    const Size size = node->measure(ProposedSize::onAxis(axis(), std::nullopt, memory_->cross));
    length = size.along(axis());
    return node;
  }

  bool placeHeader(std::size_t s, double along) {
    double length = 0;
    auto node = buildHeader(s, length);
    const bool learnt = memory_->lines.learn(sectionLines_[s].first, length);
    placeHeaderNode(std::move(node), length, along);
    return learnt;
  }

  // A pinned header rests at the visible start while its section runs past it, and is
  // pushed out by the section's end.
  bool placePinnedHeader(std::size_t s, double visibleStart) {
    double length = 0;
    auto node = buildHeader(s, length);
    const LazySectionLines& at = sectionLines_[s];
    LazyLines& lines = memory_->lines;
    const bool learnt = lines.learn(at.first, length);
    const double natural = lines.start(at.first);
    const double sectionEnd = lines.start(at.end()) - shape_->lineSpacing;
    const double along = std::max(natural, std::min(visibleStart, sectionEnd - length));
    placeHeaderNode(std::move(node), length, along);
    return learnt;
  }

  void placeHeaderNode(std::unique_ptr<Node> node, double length, double along) {
    const Size size = node->measure(ProposedSize::onAxis(axis(), std::nullopt, memory_->cross));
    placeInSlot(std::move(node), size, Size::onAxis(axis(), length, memory_->cross), along, 0);
  }

  BuildScope scope_;
  std::shared_ptr<const LazyShape> shape_;
  std::shared_ptr<const std::vector<LazySection>> sections_;
  std::shared_ptr<LazyMemory> memory_;
  std::vector<double> columns_;
  std::vector<LazySectionLines> sectionLines_;
  std::vector<std::pair<std::uint64_t, Rect>> builtCells_;  // by id, their slots
};

class LazyImpl final : public internal::ViewImpl {
 public:
  LazyImpl(LazyShape shape, std::vector<LazySection> sections)
      : shape_(std::make_shared<const LazyShape>(std::move(shape))),
        sections_(std::make_shared<const std::vector<LazySection>>(std::move(sections))) {}
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    return std::make_unique<LazyNode>(s, shape_, sections_);
  }

 private:
  std::shared_ptr<const LazyShape> shape_;
  std::shared_ptr<const std::vector<LazySection>> sections_;
};

View lazyStack(Axis axis, const LazyStackOptions& o, std::vector<LazySection> sections) {
  return View(std::make_shared<LazyImpl>(LazyShape{.axis = axis,
                                                   .columns = {},
                                                   .alignment = o.alignment,
                                                   .lineSpacing = o.spacing,
                                                   .columnSpacing = 0,
                                                   .pinnedHeaders = o.pinnedHeaders,
                                                   .margin = o.margin,
                                                   .estimatedLength = o.estimatedLength},
                                         std::move(sections)));
}

// Shares `width` among the flexible items (and adaptive ones, by their minimum) that
// `pending` lists, each kept within its bounds.
void shareAmongFlexible(const std::vector<GridItem>& items, std::vector<std::size_t> pending,
                        double width, std::vector<double>& out) {
  while (!pending.empty()) {
    const double share = std::max(0.0, width) / static_cast<double>(pending.size());
    std::vector<std::size_t> open;
    for (std::size_t k : pending) {
      const double top = items[k].kind == GridItem::Kind::adaptive ? infinity : items[k].maximum;
      if (share < items[k].minimum || share > top) {
        out[k] = std::clamp(share, items[k].minimum, std::max(items[k].minimum, top));
        width -= out[k];
      } else {
        open.push_back(k);
      }
    }
    if (open.size() == pending.size()) {
      for (std::size_t k : open) out[k] = share;
      return;
    }
    pending = std::move(open);
  }
}

}  // namespace

std::vector<double> gridColumnWidths(const std::vector<GridItem>& items, double width,
                                     double spacing) {
  if (items.empty()) return {};
  if (!std::isfinite(width)) width = 0;
  if (!std::isfinite(spacing)) spacing = 0;
  std::vector<double> share(items.size(), 0);
  std::vector<std::size_t> pending;
  double left = width - spacing * static_cast<double>(items.size() - 1);
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (items[k].kind == GridItem::Kind::fixed) {
      share[k] = std::max(0.0, items[k].minimum);
      left -= share[k];
    } else {
      pending.push_back(k);
    }
  }
  shareAmongFlexible(items, std::move(pending), left, share);
  std::vector<double> out;
  for (std::size_t k = 0; k < items.size(); ++k) {
    const GridItem& item = items[k];
    if (item.kind != GridItem::Kind::adaptive) {
      out.push_back(share[k]);
      continue;
    }
    const double least = std::max(item.minimum, 1.0);
    const double fits = std::floor((share[k] + spacing) / (least + spacing));
    const std::size_t n = fits >= 1 ? static_cast<std::size_t>(std::min(fits, 1e6)) : 1;
    const double each = (share[k] - spacing * static_cast<double>(n - 1)) / static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i)
      out.push_back(std::clamp(each, item.minimum, std::max(item.minimum, item.maximum)));
  }
  return out;
}

View LazyVStack(LazyStackOptions options, std::vector<LazySection> sections) {
  return lazyStack(Axis::vertical, options, std::move(sections));
}

View LazyHStack(LazyStackOptions options, std::vector<LazySection> sections) {
  return lazyStack(Axis::horizontal, options, std::move(sections));
}

View LazyVGrid(LazyGridOptions o, std::vector<LazySection> sections) {
  if (o.columns.empty()) o.columns.push_back(GridItem::flexible());
  return View(std::make_shared<LazyImpl>(LazyShape{.axis = Axis::vertical,
                                                   .columns = std::move(o.columns),
                                                   .alignment = o.alignment,
                                                   .lineSpacing = o.lineSpacing,
                                                   .columnSpacing = o.spacing,
                                                   .pinnedHeaders = o.pinnedHeaders,
                                                   .margin = o.margin,
                                                   .estimatedLength = o.estimatedLength},
                                         std::move(sections)));
}

}  // namespace ui
