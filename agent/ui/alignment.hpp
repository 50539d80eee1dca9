#pragma once

#include <functional>
#include <optional>

#include "agent/ui/geometry.hpp"

namespace ui {

// An alignment guide: a named line across a view, with a default position computed from
// the view's size. Views may give explicit values (texts give baselines; the
// alignmentGuide modifier overrides any guide). Define a custom guide as a constant:
//
//   inline constexpr ui::AlignmentID kBadgeMiddle{"badgeMiddle", ui::Axis::vertical,
//       [](ui::Size s) { return s.height / 2; }};
//   inline constexpr ui::VerticalAlignment badgeMiddle{&kBadgeMiddle};
struct AlignmentID {
  const char* name;
  Axis axis;  // horizontal: an x position; vertical: a y position
  double (*defaultValue)(Size);
};

namespace guides {
inline constexpr AlignmentID leading{"leading", Axis::horizontal, [](Size) { return 0.0; }};
inline constexpr AlignmentID hcenter{"center", Axis::horizontal,
                                     [](Size s) { return s.width / 2; }};
inline constexpr AlignmentID trailing{"trailing", Axis::horizontal, [](Size s) { return s.width; }};
inline constexpr AlignmentID top{"top", Axis::vertical, [](Size) { return 0.0; }};
inline constexpr AlignmentID vcenter{"center", Axis::vertical, [](Size s) { return s.height / 2; }};
inline constexpr AlignmentID bottom{"bottom", Axis::vertical, [](Size s) { return s.height; }};
// A view without text has its baselines at its bottom edge.
inline constexpr AlignmentID firstTextBaseline{"firstTextBaseline", Axis::vertical,
                                               [](Size s) { return s.height; }};
inline constexpr AlignmentID lastTextBaseline{"lastTextBaseline", Axis::vertical,
                                              [](Size s) { return s.height; }};
}  // namespace guides

struct HorizontalAlignment {
  const AlignmentID* id = &guides::hcenter;
  friend bool operator==(const HorizontalAlignment&, const HorizontalAlignment&) = default;
  static constexpr HorizontalAlignment leading() { return {&guides::leading}; }
  static constexpr HorizontalAlignment center() { return {&guides::hcenter}; }
  static constexpr HorizontalAlignment trailing() { return {&guides::trailing}; }
};

struct VerticalAlignment {
  const AlignmentID* id = &guides::vcenter;
  friend bool operator==(const VerticalAlignment&, const VerticalAlignment&) = default;
  static constexpr VerticalAlignment top() { return {&guides::top}; }
  static constexpr VerticalAlignment center() { return {&guides::vcenter}; }
  static constexpr VerticalAlignment bottom() { return {&guides::bottom}; }
  static constexpr VerticalAlignment firstTextBaseline() { return {&guides::firstTextBaseline}; }
  static constexpr VerticalAlignment lastTextBaseline() { return {&guides::lastTextBaseline}; }
};

struct Alignment {
  HorizontalAlignment horizontal;
  VerticalAlignment vertical;
  friend bool operator==(const Alignment&, const Alignment&) = default;
  static constexpr Alignment center() { return {}; }
  static constexpr Alignment topLeading() {
    return {HorizontalAlignment::leading(), VerticalAlignment::top()};
  }
  static constexpr Alignment top() {
    return {HorizontalAlignment::center(), VerticalAlignment::top()};
  }
  static constexpr Alignment topTrailing() {
    return {HorizontalAlignment::trailing(), VerticalAlignment::top()};
  }
  static constexpr Alignment leading() {
    return {HorizontalAlignment::leading(), VerticalAlignment::center()};
  }
  static constexpr Alignment trailing() {
    return {HorizontalAlignment::trailing(), VerticalAlignment::center()};
  }
  static constexpr Alignment bottomLeading() {
    return {HorizontalAlignment::leading(), VerticalAlignment::bottom()};
  }
  static constexpr Alignment bottom() {
    return {HorizontalAlignment::center(), VerticalAlignment::bottom()};
  }
  static constexpr Alignment bottomTrailing() {
    return {HorizontalAlignment::trailing(), VerticalAlignment::bottom()};
  }
};

// A view's size with its alignment guides, as a parent or an alignmentGuide function
// sees it.
class ViewDimensions {
 public:
  using Explicit = std::function<std::optional<double>(const AlignmentID*)>;
  ViewDimensions(Size size, Explicit explicitGuide)
      : size_(size), explicit_(std::move(explicitGuide)) {}

  double width() const { return size_.width; }
  double height() const { return size_.height; }
  Size size() const { return size_; }
  double operator[](const AlignmentID* g) const {
    if (explicit_) {
      if (auto v = explicit_(g)) return *v;
    }
    return g->defaultValue(size_);
  }
  double operator[](HorizontalAlignment a) const { return (*this)[a.id]; }
  double operator[](VerticalAlignment a) const { return (*this)[a.id]; }
  std::optional<double> explicitValue(const AlignmentID* g) const {
    return explicit_ ? explicit_(g) : std::nullopt;
  }

 private:
  Size size_;
  Explicit explicit_;
};

}  // namespace ui
