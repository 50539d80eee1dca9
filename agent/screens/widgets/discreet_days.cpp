/*
 * Turns a widget model into two texts and a dot, then draws them under a leaf. `shown` makes the
 * choice without touching a view, and `body` lays out whatever it returns, with a spacer pushing
 * the texts to the bottom of the space the widget gets.
 */
#include "agent/screens/widgets/discreet_days.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/widget_colors.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/screens/widgets/widget_glyph.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
using MarvaneCore::WidgetTakeover;

namespace {

constexpr double kDiscreetLeaf = 28;
constexpr double kDiscreetNumber = 56;
constexpr double kDiscreetShrink = 0.36;
constexpr double kDiscreetNumberBox = 62;
constexpr double kDiscreetDot = 8;
constexpr double kDiscreetLineGap = 6;
constexpr double kDiscreetLineTop = 2;
constexpr double kDiscreetLineSize = 13;
constexpr double kDiscreetInset = 18;

// The slot holds words as well as numbers, so long text shrinks on its one line, from 56 down to
// about 20 (56 times 0.36). The fixed box, 62 high and aligned to the bottom, keeps the line
// beneath in place when that happens.
ui::View largeText(const std::string& text, const std::string& language) {
  return ui::Text(text)
      .font(internal::fixedDisplayFont(language, kDiscreetNumber))
      .foregroundStyle(MVColor::text)
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(kDiscreetShrink))
      .frame(std::nullopt, kDiscreetNumberBox, ui::Alignment::bottom());
}

ui::View lineRow(const MVDiscreetDays::Shown& shown) {
  std::vector<ui::View> row;
  // Without the dot the line starts at the leading edge, with no gap held for it.
  if (shown.dot)
    row.push_back(ui::fill(ui::Circle(), MVWidgetColor::warning).frame(kDiscreetDot, kDiscreetDot));
  row.push_back(ui::Text(shown.line)
                    .font(mvSystemFont(kDiscreetLineSize, ui::FontWeight::bold))
                    .foregroundStyle(MVColor::text2)
                    .lineLimit(1));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kDiscreetLineGap},
                    std::move(row))
      .padding(ui::Edges::only(ui::Edge::top), kDiscreetLineTop);
}

}  // namespace

// Day 12 with no takeover gives "12" over its day word; with `lost` it gives "12" again, but over
// the fix line and with the dot. The other two takeovers put words where the number was.
MVDiscreetDays::Shown MVDiscreetDays::shown(const MarvaneCore::WidgetModel& model,
                                            const MVWidgetWords& words) {
  const std::string count = std::to_string(model.day);
  if (!model.takeover) return {count, words.dayWord(model.day), false};
  switch (*model.takeover) {
    case WidgetTakeover::out:
      return {words.openToStart(), "", false};
    case WidgetTakeover::off:
      return {words.off(), words.tapToTurnOn(), false};
    // Leaves the switch for the return below it, which keeps the count.
    case WidgetTakeover::lost:
      break;
  }
  return {count, words.tapToFix(), true};
}

ui::View MVDiscreetDays::body(ui::Context& ctx) const {
  const Shown s = shown(model, words);
  const auto& language = ctx.environment().get<appLanguage>();
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
             {ui::View(MVWidgetGlyph{.kind = MVWidgetGlyph::Kind::leaf, .color = MVColor::leafInk})
                  .frame(kDiscreetLeaf, kDiscreetLeaf),
              ui::Spacer(), largeText(s.large, language), lineRow(s)})
      .padding(kDiscreetInset)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()});
}

}  // namespace MarvaneWidgets
