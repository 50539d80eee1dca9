#include "agent/kit/wide/wide_dock.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/wide/wide_hover.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace DockM = MVWideDockMetrics;

std::optional<int> MVWideDock::selection() const {
  if (!selected || *selected < 0 || static_cast<std::size_t>(*selected) >= items.size()) {
    return std::nullopt;
  }
  return selected;
}

ui::View MVWideDock::body(ui::Context& ctx) const {
  // Counts accepted taps to trigger the haptic; it wraps rather than overflowing.
  static constexpr ui::StateKey<std::uint32_t> kTaps{"taps"};
  auto taps = ctx.state(kTaps, 0);
  const auto chosen = selection();
  std::vector<std::pair<std::size_t, ui::View>> buttons;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int index = static_cast<int>(i);
    const bool on = chosen == index;
    const ui::Color& ink = on ? MVColor::onBrand : MVColor::text3;
    const auto capsule = ui::Capsule();
    ui::View face =
        ui::VStack({.spacing = 3},
                   {ui::Symbol(items[i].systemImage)
                        .font(mvSystemFont(17, ui::FontWeight::bold))
                        .frame(std::nullopt, DockM::symbolHeight),
                    mvLineBox(ui::Text(items[i].title), {.face = faceName(MVFace::nunitoBlack),
                                                         .size = 12.5,
                                                         .relativeTo = ui::TextStyle::caption})
                        .lineLimit(1)
                        .modifier(ui::minimumScaleFactor(0.8))})
            .foregroundStyle(ink)
            .frame(DockM::itemWidth, 52)
            .background(on ? ui::fill(capsule, MVColor::brand).accessibilityIdentifier("pill")
                           : ui::EmptyView())
            .contentShape(capsule);
    ui::View button = ui::Button(face, [on, index, taps, onSelect = onSelect] {
                        if (on) return;
                        taps.set(taps.get() + 1u);
                        if (onSelect) onSelect(index);
                      }).buttonStyle([](const ui::ButtonConfiguration& c) {
                          return c.label;
                        }).accessibilityLabel(items[i].title);
    button = mvWideHover(button, 26, 0, MVWideHoverWash::quiet);
    if (on) button = button.accessibilityAddTraits(ui::AccessibilityTrait::selected);
    buttons.emplace_back(i, button);
  }
  const auto capsule = ui::Capsule();
  return ui::HStack({.spacing = 2}, {ui::ForEachErased(std::move(buttons))})
      .padding(DockM::padding)
      .background(ui::fill(capsule, MVColor::surface))
      .overlay(ui::strokeBorder(capsule, MVColor::line, 1).allowsHitTesting(false))
      .shadow(ui::Color::black().opacity(0.22), 18, 0, 8)
      .animation(MVMotion::slideSpring, chosen)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::impactLight, taps.get()))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(label);
}

ui::View mvWideDockInset(ui::View content, ui::View dock) {
  return ui::VStack({.spacing = 0},
                    {content.frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity}),
                     dock.padding({.top = 12, .bottom = 20}).frame({.maxWidth = ui::infinity})});
}

namespace {

ui::View roundKey(const std::string& symbol, bool enabled, const std::string& label,
                  const std::function<void()>& action) {
  const auto circle = ui::Circle();
  ui::View face = ui::Symbol(symbol)
                      .font(mvSystemFont(16, ui::FontWeight::heavy))
                      .foregroundStyle(MVColor::text)
                      .frame(44, 44)
                      .background(ui::fill(circle, MVColor::sunken))
                      .overlay(ui::strokeBorder(circle, MVColor::line, 1))
                      .contentShape(circle);
  return ui::Button(face, action)
      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
      .disabled(!enabled)
      .opacity(enabled ? 1 : 0.4)
      .accessibilityLabel(label);
}

}  // namespace

ui::View MVWideAmountStepper::body(ui::Context&) const {
  std::vector<ui::View> amount{mvLineBox(ui::Text(value), {.face = faceName(MVFace::nunitoBlack),
                                                           .size = 40,
                                                           .relativeTo = ui::TextStyle::largeTitle})
                                   .foregroundStyle(MVColor::text)
                                   .lineLimit(1)
                                   .modifier(ui::numericTextTransition())};
  if (!unit.empty())
    amount.push_back(mvLineBox(ui::Text(unit), {.face = faceName(MVFace::nunitoExtraBold),
                                                .size = 17,
                                                .relativeTo = ui::TextStyle::headline})
                         .foregroundStyle(MVColor::text3)
                         .lineLimit(1));
  const auto more = [canMore = canMore, onMore = onMore] {
    if (canMore && onMore) onMore();
  };
  const auto less = [canLess = canLess, onLess = onLess] {
    if (canLess && onLess) onLess();
  };
  ui::View block =
      ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 6},
                 std::move(amount))
          .frame({.minWidth = 260})
          .accessibilityElement(ui::AccessibilityChildBehavior::combine)
          .accessibilityAddTraits(ui::AccessibilityTrait::adjustable)
          .accessibilityAction("increment", more)
          .accessibilityAction("decrement", less)
          .accessibilityIdentifier("amount");
  return ui::HStack({.spacing = 20}, {roundKey("minus", canLess, lessLabel, onLess), block,
                                      roundKey("plus", canMore, moreLabel, onMore)})
      .frame({.maxWidth = ui::infinity})
      .animation(MVMotion::snapSpring, value);
}

}  // namespace MarvaneDesign
