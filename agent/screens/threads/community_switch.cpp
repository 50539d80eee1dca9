#include "agent/screens/threads/community_switch.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/kit/threads/reach_shape.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kSwitchGap = 2;
constexpr double kRestSide = 26;
constexpr double kFoldedSide = 22;

// The track, the pill, then the sides in a row: the pill is placed on the sides' frames at the
// position, between two sides while a swipe is under way. The layer mirrors the placements
// in a right-to-left layout, so the pill lies on the sides wherever they stand.
class CommunitySwitchLayout final : public ui::Layout {
 public:
  explicit CommunitySwitchLayout(double position) : position_(position) {}

  ui::Size sizeThatFits(ui::ProposedSize, const ui::LayoutSubviews& subviews) const override {
    ui::Size size{kSwitchGap, 0};
    for (std::size_t i = 2; i < subviews.size(); ++i) {
      const ui::Size side = subviews[i].sizeThatFits(ui::ProposedSize::unspecified());
      size.width += side.width + kSwitchGap;
      size.height = std::max(size.height, side.height);
    }
    size.height += 2 * kSwitchGap;
    return size;
  }

  void placeSubviews(ui::Rect bounds, ui::ProposedSize,
                     const ui::LayoutSubviews& subviews) const override {
    if (subviews.size() < 2) return;
    subviews[0].place({bounds.x, bounds.y}, ui::UnitPoint::topLeading(),
                      ui::ProposedSize{bounds.width, bounds.height});
    std::vector<ui::Rect> sides;
    double x = bounds.x + kSwitchGap;
    for (std::size_t i = 2; i < subviews.size(); ++i) {
      const ui::Size side = subviews[i].sizeThatFits(ui::ProposedSize::unspecified());
      const ui::Rect at{x, bounds.y + kSwitchGap, side.width, side.height};
      subviews[i].place({at.x, at.y}, ui::UnitPoint::topLeading(),
                        ui::ProposedSize{at.width, at.height});
      sides.push_back(at);
      x += side.width + kSwitchGap;
    }
    const std::optional<ui::Rect> pill = MVCommunitySwitch::pillFrame(sides, position_);
    const ui::Rect shown = pill.value_or(ui::Rect{bounds.x, bounds.y, 0, 0});
    subviews[1].place({shown.x, shown.y}, ui::UnitPoint::topLeading(),
                      ui::ProposedSize{shown.width, shown.height});
  }

 private:
  double position_;
};

ui::View pillFace(ui::ColorScheme scheme) {
  return ui::fill(ui::Capsule(), MVSheetColor::bannerFace)
      .shadow(scheme == ui::ColorScheme::dark ? ui::Color::clear() : MVColor::text.opacity(0.12), 1,
              0, 1);
}

}  // namespace

MVCommunitySwitch::Reach MVCommunitySwitch::sideReach(double sideHeight, bool folded) {
  if (!folded) {
    const double each = std::max(0.0, (44 - sideHeight) / 2);
    return {each, each};
  }
  const double h = std::max(sideHeight + 14, 36.0);
  const double top = (h - sideHeight - 4) / 2 + 2;
  return {top, h - top - sideHeight + 8};
}

std::optional<double> MVCommunitySwitch::livePosition(std::optional<double> value,
                                                      std::size_t sides, bool reduceMotion) {
  if (reduceMotion || !value || !std::isfinite(*value)) return std::nullopt;
  const double last = sides < 2 ? 0 : static_cast<double>(sides - 1);
  return std::clamp(*value, 0.0, last);
}

int MVCommunitySwitch::shownSide(std::optional<double> live, int selected) {
  // live is finite and within the sides here, so the conversion is exact and in range.
  return live ? static_cast<int>(std::round(*live)) : selected;
}

std::optional<ui::Rect> MVCommunitySwitch::pillFrame(const std::vector<ui::Rect>& sides,
                                                     double position) {
  if (sides.empty() || !std::isfinite(position)) return std::nullopt;
  const double last = static_cast<double>(sides.size() - 1);
  const double p = std::clamp(position, 0.0, last);
  const auto i = static_cast<std::size_t>(std::floor(p));
  const ui::Rect a = sides[i];
  if (i + 1 >= sides.size()) return a;
  const ui::Rect b = sides[i + 1];
  const double t = p - static_cast<double>(i);
  const auto mix = [t](double from, double to) { return from + (to - from) * t; };
  return ui::Rect{mix(a.x, b.x), mix(a.y, b.y), mix(a.width, b.width), mix(a.height, b.height)};
}

ui::View MVCommunitySwitch::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  if (progress) ctx.observe(*progress);
  const double scale = std::isfinite(env.textScale) && env.textScale > 0 ? env.textScale : 1;
  const double sideHeight = (folded ? kFoldedSide : kRestSide) * scale;
  const Reach reach = sideReach(sideHeight, folded);
  const std::optional<double> live =
      livePosition(progress ? progress->value() : std::nullopt, options.size(), env.reduceMotion);
  const int shown = shownSide(live, selected);
  const ui::Font font = mvFont(MVChatType::faceName(MVChatType::Weight::semibold), folded ? 13 : 14,
                               folded ? ui::TextStyle::footnote : ui::TextStyle::subheadline);

  std::vector<ui::View> children{ui::fill(ui::Capsule(), MVColor::sunk), pillFace(env.colorScheme)};
  for (std::size_t i = 0; i < options.size(); ++i) {
    const int index = static_cast<int>(i);
    const int committed = selected;
    const auto onSelect = this->onSelect;
    auto side = ui::Button(ui::Text(options[i])
                               .font(font)
                               .lineLimit(1)
                               .modifier(ui::minimumScaleFactor(0.7))
                               .foregroundStyle(index == shown ? MVColor::text : MVColor::text3)
                               .animation(MVMotion::snapSpring, shown)
                               .padding(ui::Edges::horizontal(), folded ? 12 : 14)
                               .frame(std::nullopt, sideHeight)
                               .contentShape(MVReachShape{
                                   .top = reach.top, .bottom = reach.bottom, .horizontal = 1}
                                                 .shape()),
                           [onSelect, index, committed] {
                             if (onSelect && index != committed) onSelect(index);
                           })
                    .accessibilityLabel(options[i]);
    // The trait is always applied (none when not chosen): a modifier that comes and goes would
    // change the view's structure, and the state of what is inside (a bounce, a mark's
    // animation) would start afresh.
    side = side.accessibilityAddTraits(index == selected ? ui::AccessibilityTrait::selected
                                                         : ui::AccessibilityTrait::none);
    children.push_back(side);
  }
  const double position = live.value_or(static_cast<double>(selected));
  return ui::LayoutView(CommunitySwitchLayout(position), std::move(children))
      .animation(env.reduceMotion ? MVMotion::snapSpring : MVMotion::quickSpring, selected)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(label);
}

}  // namespace MarvaneThreads
