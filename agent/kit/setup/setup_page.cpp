/*
 * Lays out one full-window set-up page as a single column, from the notice at the top to the
 * buttons and status at the foot. body() settles the scale, taken from the environment or from the
 * measured window, and hands it to column(). That method multiplies its margins and gaps by the
 * scale, passes it on to the picture through the environment, and gives bottomBlock() just the
 * roomy flag derived from it. Whether the page is roomy also decides how it uses spare height, so
 * the spacer and frames in column() and the alignment in body() have to change together.
 */
#include "agent/kit/setup/setup_page.hpp"

#include <algorithm>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/emphasis_text.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/setup/internal/setup_text.hpp"
#include "agent/kit/wide/wide_callout.hpp"
#include "agent/kit/wide/wide_dots.hpp"
#include "agent/kit/wide/wide_link_style.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneDesign {

using setup_internal::kWraps;
using setup_internal::styledText;

namespace {

ui::View linkButton(const MVWideAction& action) {
  return ui::Button(ui::Text(action.title), action.run).buttonStyle(MVWideLinkStyle{});
}

}  // namespace

double MVWideSetupPage::pageScale(ui::Size window) {
  if (window.width <= 0 || window.height <= 0) return 1;
  // The tighter direction decides: 1520 × 800 gives min(1.25, 2) = 1.25, while 760 × 1200 gives
  // min(1.875, 1) = 1. Windows under 760 × 640 stay at 1 rather than shrinking the page; body()'s
  // scroll view takes up the missing height.
  return std::clamp(std::min(window.height / 640, window.width / 760), 1.0, 1.35);
}

// The width stops growing before the page scale does: at 1.35 the column is 800 × 1.15 = 920 wide,
// while its margins and gaps still grow.
double MVWideSetupPage::columnWidth(double scale) { return 800 * std::min(scale, 1.15); }

ui::View MVWideSetupPage::bottomBlock(bool roomy) const {
  const MVTextStyle small = roomy ? MVTextStyle::body : MVTextStyle::caption;
  std::vector<ui::View> parts;
  // Held as a value of its own because the animation at the end is keyed on it: a hint that comes,
  // goes or changes starts it, a new status text alone does not.
  const std::optional<std::string> hint = status ? status->hint : std::nullopt;
  if (hint) {
    std::vector<ui::View> line{styledText(*hint, small, MVColor::text2)};
    // The hint's action is shown only beside a hint; set without one it is ignored.
    if (status->hintAction) line.push_back(linkButton(*status->hintAction));
    parts.push_back(
        ui::HStack({.spacing = 8}, std::move(line)).transition(ui::Transition::opacity()));
  }
  std::vector<ui::View> buttons;
  if (primary)
    buttons.push_back(
        ui::Button(ui::Text(primary->title), primary->run)
            .buttonStyle(mv(MVButtonVariant::primary,
                            roomy ? MVButtonStyle::Size::large : MVButtonStyle::Size::medium,
                            false))
            .modifier(ui::keyboardShortcut({.key = "Return"})));
  if (secondary) {
    ui::View link = linkButton(*secondary);
    if (secondary->isCancel) link = link.modifier(ui::keyboardShortcut({.key = "Escape"}));
    buttons.push_back(link);
  }
  // The empty view lets both layouts below place the status without asking whether there is one.
  ui::View statusView = ui::EmptyView();
  if (status) {
    std::vector<ui::View> line;
    if (status->busy) line.push_back(MVWideDots{.size = 5});
    line.push_back(styledText(status->text, small, MVColor::text2));
    statusView = ui::HStack({.spacing = 8}, std::move(line))
                     .accessibilityElement(ui::AccessibilityChildBehavior::combine);
  }
  // Both layouts need the buttons, so the wide one takes a copy here and the narrow one moves the
  // original; `buttons` must not be used after that.
  std::vector<ui::View> wide = buttons;
  wide.push_back(statusView);
  wide.push_back(ui::Spacer(0));
  // Tried in order and judged by width alone: everything in one row, or, where that is too wide,
  // the status on a line of its own beneath the buttons.
  parts.push_back(
      ui::ViewThatFits({ui::HStack({.spacing = 12}, std::move(wide)),
                        ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                                   {ui::HStack({.spacing = 12}, std::move(buttons)), statusView})},
                       {.horizontal = true, .vertical = false}));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    std::move(parts))
      .animation(MVMotion::quickSpring, hint);
}

ui::View MVWideSetupPage::column(double s) const {
  const bool roomy = isRoomy(s);
  std::vector<ui::View> parts;
  if (notice)
    parts.push_back(MVWideCallout{.text = *notice, .hue = MVWideHue::sun, .systemImage = "person"});

  std::vector<ui::View> texts{
      styledText(heading, roomy ? MVTextStyle::display : MVTextStyle::headline, MVColor::text)
          .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  if (!text.empty())
    texts.push_back(
        ui::View(MVEmphasisText{text, roomy ? MVTextStyle::bodyLarge : MVTextStyle::body,
                                MVColor::text2})
            .fixedSize(kWraps));
  // The texts take the width left beside the ember, whose box grows with the page: at s = 1.25 it
  // is 115 × 120.
  parts.push_back(
      ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 18 * s},
                 {ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10 * s},
                             std::move(texts))
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  ember.frame(92 * s, 96 * s).accessibilityHidden()}));

  // The scale has to be set here because body() may have computed it from the window, in which
  // case the surrounding environment does not carry it.
  parts.push_back(picture.environment<mvWideScale>(s)
                      .frame({.maxWidth = ui::infinity})
                      .padding(ui::Edges::vertical(), roomy ? 8 * s : 0));
  // Each note is identified by its own text, so the notes of one page must differ from one
  // another.
  parts.push_back(ui::ForEach(
      notes, [](const std::string& note) { return note; },
      [roomy](const std::string& note) {
        return styledText(note, roomy ? MVTextStyle::body : MVTextStyle::caption, MVColor::text3);
      }));
  // A roomy column keeps its natural height, so it gets a fixed gap here; otherwise the spacer
  // grows and pushes the foot to the bottom.
  parts.push_back(roomy ? ui::View(ui::Color::clear()).frame(std::nullopt, 12 * s)
                        : ui::Spacer(16));
  parts.push_back(bottomBlock(roomy));

  ui::View v =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 18 * s},
                 std::move(parts))
          .padding({.top = 40 * s, .leading = 40 * s, .bottom = 28 * s, .trailing = 40 * s});
  // Only the second frame stretches to the height offered. Without it the spacer above would have
  // nothing to fill, and with it a roomy page could not be centred.
  v = roomy ? v.frame({.maxWidth = columnWidth(s), .alignment = ui::Alignment::topLeading()})
            : v.frame({.maxWidth = columnWidth(s),
                       .maxHeight = ui::infinity,
                       .alignment = ui::Alignment::topLeading()});
  return v.frame({.maxWidth = ui::infinity});
}

ui::View MVWideSetupPage::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  if (env.get<mvDrawsStill>()) return column(env.get<mvWideScale>());
  // The closure holds a copy of the page, so it does not depend on this object still existing when
  // layout calls it.
  const MVWideSetupPage page = *this;
  return ui::GeometryReader([page](const ui::GeometryProxy& p) {
    const double s = pageScale(p.size);
    // The minimum height makes a short page fill the window, while a longer one scrolls. A 900 ×
    // 700 window gives s = 700 / 640 ≈ 1.09, below 1.12, so its page is aligned to the top.
    return ui::ScrollView(page.column(s).frame({.minHeight = p.size.height,
                                                .alignment = isRoomy(s) ? ui::Alignment::center()
                                                                        : ui::Alignment::top()}))
        .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible));
  });
}

}  // namespace MarvaneDesign
