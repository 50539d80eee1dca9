/*
 * Draws the set-up sidebar as one column whose steps sit at the top and whose later block and
 * footnote sit at the bottom. body() reads the scale from the environment once and passes it to
 * the row and block helpers, which multiply their sizes by it, while text styles switch between
 * two sets at a threshold. A row's colours and weight follow from its step's mark, and the disc in
 * the row gets the same mark to choose its own.
 */
#include "agent/kit/setup/step_list.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/setup/internal/setup_text.hpp"

namespace MarvaneDesign {

using setup_internal::kWraps;
using setup_internal::styledText;

namespace {

ui::View stepRow(const MVWideStepItem& item, double s) {
  const MVWideStepMark m = item.mark;
  const bool active = isActiveMark(m);
  // denied is tested before `active` because isActiveMark() is true for it too; the other way
  // round its row would take the colours of a current one. later and skipped end up with the quiet
  // text2.
  const ui::Color ink = m == MVWideStepMark::denied ? MVColor::coralInk
                        : active                    ? MVColor::ink
                        : m == MVWideStepMark::done ? MVColor::text
                                                    : MVColor::text2;
  const ui::Color fill = m == MVWideStepMark::denied ? MVColor::coralTint
                         : active                    ? MVColor::brandTint
                                                     : ui::Color::clear();
  ui::View v =
      ui::HStack({.spacing = 10 * s},
                 {ui::View(MVWideStepDisc{item.number, m, 24 * s}),
                  ui::Text(item.title)
                      .font(mvFont(active ? MVFace::nunitoBlack : MVFace::nunitoBold, 15 * s,
                                   ui::TextStyle::body))
                      .foregroundStyle(ink)
                      .fixedSize(kWraps)
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
          .padding(10 * s)
          .background(ui::fill(ui::RoundedRectangle(12 * s), fill))
          .animation(MVMotion::quickSpring, m)
          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(item.spoken);
  // The trait is the same for current, working and denied. As the row ignores its children for
  // accessibility, what sets these apart is heard only if the caller puts it into `spoken`.
  v = v.accessibilityAddTraits(active ? ui::AccessibilityTrait::selected
                                      : ui::AccessibilityTrait::none);
  return v;
}

// Builds the heading and one line per item under a hairline. The whole block is read as one
// element, unlike the steps, which stay separate elements inside a container.
ui::View laterBlock(const MVWideStepList::Later& later, double s, bool roomy) {
  std::vector<ui::View> lines{styledText(later.title, MVTextStyle::overline, MVColor::text3)
                                  .accessibilityAddTraits(ui::AccessibilityTrait::header)
                                  .padding(ui::Edges::only(ui::Edge::bottom), 2 * s)};
  // Items are identified by title, so titles must differ within the block; steps have an id of
  // their own and may share a title.
  lines.push_back(ui::ForEach(
      later.items, [](const MVWideStepList::Later::Item& i) { return i.title; },
      [s, roomy](const MVWideStepList::Later::Item& i) {
        // The glyph's fixed column, 16 × s wide, keeps the titles in line whatever the width of
        // each symbol.
        return ui::HStack({.spacing = 8 * s},
                          {ui::Symbol(i.glyph)
                               .font(mvSystemFont(12 * s, ui::FontWeight::bold))
                               .foregroundStyle(MVColor::text3)
                               .frame(16 * s, std::nullopt)
                               .accessibilityHidden(),
                           styledText(i.title, roomy ? MVTextStyle::body : MVTextStyle::caption,
                                      MVColor::text2)})
            .frame({.minHeight = 24 * s});
      }));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 4 * s},
                    std::move(lines))
      .padding({.top = 12 * s, .leading = 10 * s, .bottom = 10 * s, .trailing = 10 * s})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .overlay(ui::View(MVColor::line).frame(std::nullopt, 1), ui::Alignment::top())
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace

// Scale 1.1 gives 319; from 1.2 on the width stays at 348 although fonts and margins in body() go
// on growing. Below 1 they shrink while the width holds at 290.
double MVWideStepList::width(double scale) {
  return scale <= 1 ? baseWidth : baseWidth * std::min(scale, 1.2);
}

ui::View MVWideStepList::body(ui::Context& ctx) const {
  const double s = ctx.environment().get<mvWideScale>();
  // The same threshold as MVWideSetupPage::isRoomy(), written out again: change both together, or
  // sidebar and page switch their text styles at different scales.
  const bool roomy = s >= 1.12;
  const MVTextStyle small = roomy ? MVTextStyle::body : MVTextStyle::caption;
  std::vector<ui::View> parts{
      styledText(title, roomy ? MVTextStyle::headline : MVTextStyle::title, MVColor::text)
          .accessibilityAddTraits(ui::AccessibilityTrait::header)
          .padding(ui::Edges::only(ui::Edge::bottom), 10 * s),
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6 * s},
                 {ui::ForEach(
                     steps, [](const MVWideStepItem& i) { return i.id; },
                     [s](const MVWideStepItem& i) { return stepRow(i, s); })})
          .accessibilityElement(ui::AccessibilityChildBehavior::contain)};
  if (note)
    parts.push_back(
        styledText(*note, small, MVColor::text2)
            .padding({.top = 6 * s, .leading = 10 * s, .bottom = 0, .trailing = 10 * s}));
  // Takes the spare height that the maxHeight frame below provides; without that frame the
  // footnote would follow close on the steps.
  parts.push_back(ui::Spacer(16));
  if (later) parts.push_back(laterBlock(*later, s, roomy));
  parts.push_back(styledText(footnote, small, MVColor::text3));
  // The order of the modifiers matters. The width is fixed after the padding, so width() includes
  // the side margins, and the height is stretched before the background and the trailing hairline,
  // so both run the full height and not just that of the content.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6 * s},
                    std::move(parts))
      .padding({.top = 24 * s, .leading = 18 * s, .bottom = 16 * s, .trailing = 18 * s})
      .frame(width(s), std::nullopt, ui::Alignment::leading())
      .frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(MVColor::page)
      .overlay(ui::View(MVColor::line).frame(1, std::nullopt), ui::Alignment::trailing());
}

}  // namespace MarvaneDesign
