#include "agent/screens/threads/community_switch.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/kit/threads/large_content.hpp"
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

// Whether the layout's second child is the one pill it places on the sides, or the sides
// start there (with reduce motion each side carries a pill of its own).
enum class SwitchPillChild : bool { none, placed };

// The sides' widths in a switch `width` wide; none: their own.
std::vector<double> switchSideWidths(std::optional<double> width,
                                     const ui::LayoutSubviews& subviews, std::size_t first) {
  std::vector<double> ideal;
  for (std::size_t i = first; i < subviews.size(); ++i)
    ideal.push_back(subviews[i].sizeThatFits(ui::ProposedSize::unspecified()).width);
  std::optional<double> room;
  if (width) room = *width - kSwitchGap * static_cast<double>(ideal.size() + 1);
  return MVCommunitySwitch::sideWidths(ideal, room);
}

// A side given `width`: a side whose words are cut still takes all of it, so the room it was
// given is not lost to its shorter words.
ui::Size switchSideSize(const ui::LayoutSubview& side, double width) {
  const ui::Size size = side.sizeThatFits({width, std::nullopt});
  return {std::max(size.width, width), size.height};
}

// The track, the pill, then the sides in a row: the pill is placed on the sides' frames at the
// position, between two sides while a swipe is under way. The layer mirrors the placements
// in a right-to-left layout, so the pill lies on the sides wherever they stand.
class CommunitySwitchLayout final : public ui::Layout {
 public:
  CommunitySwitchLayout(double position, SwitchPillChild pill)
      : position_(position), firstSide_(pill == SwitchPillChild::placed ? 2 : 1) {}

  ui::Size sizeThatFits(ui::ProposedSize proposal,
                        const ui::LayoutSubviews& subviews) const override {
    const std::vector<double> widths = switchSideWidths(proposal.width, subviews, firstSide_);
    ui::Size size{kSwitchGap, 0};
    for (std::size_t i = firstSide_; i < subviews.size(); ++i) {
      const ui::Size side = switchSideSize(subviews[i], widths[i - firstSide_]);
      size.width += side.width + kSwitchGap;
      size.height = std::max(size.height, side.height);
    }
    size.height += 2 * kSwitchGap;
    return size;
  }

  void placeSubviews(ui::Rect bounds, ui::ProposedSize,
                     const ui::LayoutSubviews& subviews) const override {
    if (subviews.size() < firstSide_) return;
    subviews[0].place({bounds.x, bounds.y}, ui::UnitPoint::topLeading(),
                      ui::ProposedSize{bounds.width, bounds.height});
    const std::vector<double> widths = switchSideWidths(bounds.width, subviews, firstSide_);
    std::vector<ui::Rect> sides;
    double x = bounds.x + kSwitchGap;
    for (std::size_t i = firstSide_; i < subviews.size(); ++i) {
      const ui::Size side = switchSideSize(subviews[i], widths[i - firstSide_]);
      const ui::Rect at{x, bounds.y + kSwitchGap, side.width, side.height};
      subviews[i].place({at.x, at.y}, ui::UnitPoint::topLeading(),
                        ui::ProposedSize{at.width, at.height});
      sides.push_back(at);
      x += side.width + kSwitchGap;
    }
    if (firstSide_ < 2) return;
    const std::optional<ui::Rect> pill = MVCommunitySwitch::pillFrame(sides, position_);
    const ui::Rect shown = pill.value_or(ui::Rect{bounds.x, bounds.y, 0, 0});
    subviews[1].place({shown.x, shown.y}, ui::UnitPoint::topLeading(),
                      ui::ProposedSize{shown.width, shown.height});
  }

 private:
  double position_;
  std::size_t firstSide_;
};

ui::View pillFace(ui::ColorScheme scheme) {
  return ui::fill(ui::Capsule(), MVSheetColor::bannerFace)
      .shadow(scheme == ui::ColorScheme::dark ? ui::Color::clear() : MVColor::text.opacity(0.12), 1,
              0, 1);
}

// With reduce motion each side carries a pill of its own, the chosen side's shown: a new
// choice fades one out and the other in where they stand, rather than moving one across.
ui::View sidePill(bool chosen, ui::ColorScheme scheme) {
  return ui::ZStack(
      {chosen ? pillFace(scheme).transition(ui::Transition::opacity()) : ui::EmptyView()});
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

std::vector<double> MVCommunitySwitch::sideWidths(const std::vector<double>& ideal,
                                                  std::optional<double> room) {
  std::vector<double> widths;
  double total = 0;
  for (const double w : ideal) {
    widths.push_back(std::isfinite(w) ? std::max(0.0, w) : 0.0);
    total += widths.back();
  }
  if (!room || !std::isfinite(*room) || total <= *room) return widths;
  std::vector<std::size_t> narrowFirst(widths.size());
  for (std::size_t i = 0; i < narrowFirst.size(); ++i) narrowFirst[i] = i;
  std::stable_sort(narrowFirst.begin(), narrowFirst.end(),
                   [&widths](std::size_t a, std::size_t b) { return widths[a] < widths[b]; });
  double left = std::max(0.0, *room);
  std::size_t sharing = widths.size();
  for (const std::size_t i : narrowFirst) {
    widths[i] = std::min(widths[i], left / static_cast<double>(sharing));
    left -= widths[i];
    --sharing;
  }
  return widths;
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

  const bool pillPerSide = env.reduceMotion;
  std::vector<ui::View> children{ui::fill(ui::Capsule(), MVColor::sunk)};
  if (!pillPerSide) children.push_back(pillFace(env.colorScheme));
  for (std::size_t i = 0; i < options.size(); ++i) {
    const int index = static_cast<int>(i);
    const int committed = selected;
    const auto onSelect = this->onSelect;
    auto side =
        ui::Button(
            ui::Text(options[i])
                .font(font)
                .lineLimit(1)
                .modifier(ui::minimumScaleFactor(0.7))
                .foregroundStyle(index == shown ? MVColor::text : MVColor::text3)
                .animation(MVMotion::snapSpring, shown)
                .padding(ui::Edges::horizontal(), folded ? 12 : 14)
                .frame(std::nullopt, sideHeight)
                .background(pillPerSide ? sidePill(index == selected, env.colorScheme) : ui::View())
                .contentShape(
                    MVReachShape{.top = reach.top, .bottom = reach.bottom, .horizontal = 1}
                        .shape()),
            [onSelect, index, committed] {
              if (onSelect && index != committed) onSelect(index);
            })
            .accessibilityLabel(options[i])
            .modifier(mvLargeContent({.title = options[i]}));
    // The trait is always applied (none when not chosen): a modifier that comes and goes would
    // change the view's structure, and the state of what is inside (a bounce, a mark's
    // animation) would start afresh.
    side = side.accessibilityAddTraits(index == selected ? ui::AccessibilityTrait::selected
                                                         : ui::AccessibilityTrait::none);
    children.push_back(side);
  }
  const double position = live.value_or(static_cast<double>(selected));
  return ui::LayoutView(CommunitySwitchLayout(position, pillPerSide ? SwitchPillChild::none
                                                                    : SwitchPillChild::placed),
                        std::move(children))
      .animation(env.reduceMotion ? MVMotion::snapSpring : MVMotion::quickSpring, selected)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(label);
}

}  // namespace MarvaneThreads
