/*
 * Builds the desktop page header and the quiet capsule button style. A label is made before its
 * button's style is applied, so the two meet through the environment: the style's body sets a
 * QuietLook around the label, and QuietLabel reads it when it is built to choose fonts, colours
 * and whether to show its title. The header stands apart from this exchange and lays out its title
 * block, accessory and trailing view in one row.
 */
#include "agent/kit/wide/wide_page_header.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneDesign {

namespace HeaderM = MVWidePageHeaderMetrics;

namespace {

// How a quiet button asks its title-and-symbol labels to look: symbol alone, and on.
struct QuietLook {
  bool icon = false;
  bool on = false;
};
// The environment key for the look. Its empty default means that no quiet style surrounds the
// label, which differs from a QuietLook with both flags off.
struct mvQuietLook {
  using Value = std::optional<QuietLook>;
  static Value defaultValue() { return std::nullopt; }
};

struct QuietLabel {
  std::string title;
  std::string systemImage;

  ui::View body(ui::Context& ctx) const {
    const auto look = ctx.environment().get<mvQuietLook>();
    // Outside a quiet button the label sets no font or colour, so those come from whatever
    // surrounds it.
    if (!look) {
      std::vector<ui::View> parts;
      if (!systemImage.empty()) parts.push_back(ui::Symbol(systemImage));
      if (!title.empty()) parts.push_back(ui::Text(title));
      return ui::HStack({.spacing = 7}, std::move(parts));
    }
    std::vector<ui::View> parts;
    // An empty symbol name or title adds no part, so the stack's 7-point spacing leaves no gap for
    // it.
    if (!systemImage.empty())
      parts.push_back(ui::Symbol(systemImage)
                          .font(mvSystemFont(look->icon ? 16 : 14, ui::FontWeight::semibold))
                          .foregroundStyle(look->on ? MVColor::ink : MVColor::text2));
    if (!look->icon && !title.empty())
      parts.push_back(ui::Text(title)
                          .font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::subheadline))
                          .foregroundStyle(MVColor::text)
                          .lineLimit(1));
    ui::View v = ui::HStack({.spacing = 7}, std::move(parts));
    // A symbol alone still names the button.
    if (look->icon && !title.empty()) v = v.accessibilityLabel(title);
    return v;
  }
};

// A view of its own because hover state and the enabled flag are reached through a context, which
// the style's call operator does not receive.
struct QuietBody {
  ui::View label;
  bool pressed = false;
  bool icon = false;
  bool on = false;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kHovering{"hovering"};
    auto hovering = ctx.state(kHovering, false);
    const bool enabled = ctx.environment().isEnabled;
    // A disabled button still records hover but does not light up, so it lights at once if it is
    // enabled with the pointer over it.
    const bool lit = hovering.get() && enabled;
    const auto capsule = ui::Capsule();
    // Must wrap the label itself, since this is the only way it learns the button's flags.
    ui::View v = label.environment<mvQuietLook>(QuietLook{icon, on});
    if (!icon) v = v.padding({.leading = 12, .trailing = 14});
    // For a symbol alone, width and height are both 34, which turns the capsule into a circle and
    // leaves no need for side padding. Otherwise the width is the label's plus 12 + 14 points.
    // Disabled is tested before pressed, so a disabled button stays at half opacity.
    v = v.frame(icon ? std::optional<double>(HeaderM::quietHeight) : std::nullopt,
                HeaderM::quietHeight)
            .background(ui::fill(capsule, on ? MVColor::brandTint : MVColor::surface))
            .overlay(
                ui::strokeBorder(capsule, lit ? MVColor::brand.opacity(0.4) : MVColor::hairline, 1)
                    .animation(MVMotion::snapSpring, lit))
            .contentShape(capsule)
            .opacity(!enabled  ? 0.5
                     : pressed ? 0.72
                               : 1);
    return v.onHover([hovering](bool inside) { hovering.set(inside); });
  }
};

}  // namespace

ui::View MVWideQuietLabel(std::string title, std::string systemImage) {
  return ui::View(QuietLabel{std::move(title), std::move(systemImage)});
}

ui::View MVWideQuietButtonStyle::operator()(const ui::ButtonConfiguration& configuration) const {
  return ui::View(QuietBody{configuration.label, configuration.isPressed, icon, on});
}

ui::View MVWidePageHeader::body(ui::Context& ctx) const {
  std::vector<ui::View> block{
      ui::Text(title)
          .font(mvFont(MVFonts::display(ctx.environment().get<appLanguage>()), HeaderM::titleSize,
                       ui::TextStyle::largeTitle))
          .foregroundStyle(MVColor::text)
          .lineLimit(1)
          .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  // The test is for a set value, so a set but empty string still adds a text under the title.
  if (line)
    block.push_back(ui::Text(*line)
                        .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1));
  // Title block and accessory form one group with their own 20-point gap. The outer row's 24-point
  // spacing and its spacer then act between this group and the trailing view.
  ui::View group =
      ui::HStack({.spacing = HeaderM::accessoryGap},
                 {ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                             std::move(block)),
                  accessory});
  return ui::HStack({.spacing = 24}, {group, ui::Spacer(), trailing})
      .frame({.minHeight = HeaderM::minHeight});
}

}  // namespace MarvaneDesign
