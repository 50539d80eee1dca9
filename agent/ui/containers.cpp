// Containers with layouts of their own: geometry readers, the view that picks the first
// child that fits, and grids (scroll views are in scrolling.cpp).

#include <algorithm>

#include "agent/ui/internal/node.hpp"

namespace ui {

using internal::BuildScope;

namespace {

// Builds its content during layout, once its size is known.
class GeometryNode final : public Node {
 public:
  GeometryNode(const BuildScope& s, std::function<View(const GeometryProxy&)> content)
      : Node(s.id(), s.env()), scope_(s.inStack(std::nullopt)), content_(std::move(content)) {}
  Size sizeThatFits(ProposedSize p) override { return p.replacingUnspecified(); }
  void place(const Rect& f) override {
    frame_ = f;
    children_.clear();
    adopt(internal::buildChild(content_(GeometryProxy{f.size(), f, this}), scope_, 0));
    Node& c = *children_.front();
    Size cs = c.measure(ProposedSize::exactly(f.size()));
    c.place(mirrored({f.x, f.y, cs.width, cs.height}));
  }
  const char* kind() const override { return "geometryReader"; }

 private:
  BuildScope scope_;
  std::function<View(const GeometryProxy&)> content_;
};

class GeometryImpl final : public internal::ViewImpl {
 public:
  explicit GeometryImpl(std::function<View(const GeometryProxy&)> f) : f_(std::move(f)) {}
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    return std::make_unique<GeometryNode>(s, f_);
  }

 private:
  std::function<View(const GeometryProxy&)> f_;
};

class FitsNode final : public Node {
 public:
  FitsNode(internal::Identity id, EnvPtr env, FitAxes axes)
      : Node(id, std::move(env)), axes_(axes) {}
  Size sizeThatFits(ProposedSize p) override {
    if (children_.empty()) return {};
    return children_[choose(p)]->measure(p);
  }
  void place(const Rect& f) override {
    frame_ = f;
    if (children_.empty()) return;
    chosen_ = choose(ProposedSize::exactly(f.size()));
    Node& c = *children_[chosen_];
    Size cs = c.measure(ProposedSize::exactly(f.size()));
    c.place({f.midX() - cs.width / 2, f.midY() - cs.height / 2, cs.width, cs.height});
  }
  void draw(DrawContext& dc) const override {
    if (!children_.empty()) children_[chosen_]->draw(dc);
  }
  void accessibility(AXContext& ax) const override {
    if (!children_.empty()) children_[chosen_]->accessibility(ax);
  }
  const char* kind() const override { return "viewThatFits"; }

 private:
  std::size_t choose(ProposedSize p) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
      ProposedSize ideal{axes_.horizontal ? std::nullopt : p.width,
                         axes_.vertical ? std::nullopt : p.height};
      Size s = children_[i]->measure(ideal);
      bool fitsW = !axes_.horizontal || !p.width || s.width <= *p.width + 1e-9;
      bool fitsH = !axes_.vertical || !p.height || s.height <= *p.height + 1e-9;
      if (fitsW && fitsH) return i;
    }
    return children_.size() - 1;
  }
  FitAxes axes_;
  std::size_t chosen_ = 0;
};

class FitsImpl final : public internal::ViewImpl {
 public:
  FitsImpl(std::vector<View> children, FitAxes axes)
      : children_(std::move(children)), axes_(axes) {}
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    auto n = std::make_unique<FitsNode>(s.id(), s.env(), axes_);
    for (auto& c : internal::buildChildren(children_, s.inStack(std::nullopt)))
      n->adopt(std::move(c));
    return n;
  }

 private:
  std::vector<View> children_;
  FitAxes axes_;
};

class GridNode final : public Node {
 public:
  GridNode(internal::Identity id, EnvPtr env, GridOptions o, std::vector<std::size_t> rowLengths)
      : Node(id, std::move(env)), o_(o), rows_(std::move(rowLengths)) {}
  Size sizeThatFits(ProposedSize) override {
    measureCells();
    return total_;
  }
  void place(const Rect& f) override {
    frame_ = f;
    measureCells();
    std::size_t k = 0;
    double y = f.y;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
      double x = f.x;
      for (std::size_t c = 0; c < rows_[r]; ++c, ++k) {
        Node& n = *children_[k];
        Size cell{cols_[c], heights_[r]};
        Size cs = n.measure(ProposedSize::exactly(cell));
        ViewDimensions outer(cell, {});
        ViewDimensions inner = n.dimensions(cs);
        double ox = outer[o_.alignment.horizontal] - inner[o_.alignment.horizontal];
        double oy = outer[o_.alignment.vertical] - inner[o_.alignment.vertical];
        n.place(mirrored({x + ox, y + oy, cs.width, cs.height}));
        x += cols_[c] + hs();
      }
      y += heights_[r] + vs();
    }
  }
  const char* kind() const override { return "grid"; }

 private:
  double hs() const { return o_.horizontalSpacing.value_or(8); }
  double vs() const { return o_.verticalSpacing.value_or(8); }
  // Columns as wide as their widest cell, rows as tall as their tallest, at ideal size.
  void measureCells() {
    cols_.clear();
    heights_.assign(rows_.size(), 0);
    std::size_t k = 0;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
      for (std::size_t c = 0; c < rows_[r]; ++c, ++k) {
        Size s = children_[k]->measure(ProposedSize::unspecified());
        if (cols_.size() <= c) cols_.push_back(0);
        cols_[c] = std::max(cols_[c], s.width);
        heights_[r] = std::max(heights_[r], s.height);
      }
    }
    total_ = {0, 0};
    for (double w : cols_) total_.width += w;
    for (double h : heights_) total_.height += h;
    if (!cols_.empty()) total_.width += hs() * static_cast<double>(cols_.size() - 1);
    if (!heights_.empty()) total_.height += vs() * static_cast<double>(heights_.size() - 1);
  }
  GridOptions o_;
  std::vector<std::size_t> rows_;
  std::vector<double> cols_, heights_;
  Size total_;
};

class GridImpl final : public internal::ViewImpl {
 public:
  GridImpl(GridOptions o, std::vector<std::vector<View>> rows) : o_(o), rows_(std::move(rows)) {}
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    std::vector<std::unique_ptr<Node>> cells;
    std::vector<std::size_t> lengths;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
      auto row = internal::buildChildren(rows_[r], s.child(r).inStack(std::nullopt));
      lengths.push_back(row.size());
      for (auto& c : row) cells.push_back(std::move(c));
    }
    auto n = std::make_unique<GridNode>(s.id(), s.env(), o_, std::move(lengths));
    for (auto& c : cells) n->adopt(std::move(c));
    return n;
  }

 private:
  GridOptions o_;
  std::vector<std::vector<View>> rows_;
};

}  // namespace

View GeometryReader(std::function<View(const GeometryProxy&)> content) {
  return View(std::make_shared<GeometryImpl>(std::move(content)));
}
View ViewThatFits(std::vector<View> children, FitAxes axes) {
  return View(std::make_shared<FitsImpl>(std::move(children), axes));
}
View Grid(GridOptions options, std::vector<std::vector<View>> rows) {
  return View(std::make_shared<GridImpl>(options, std::move(rows)));
}

}  // namespace ui
