/*
 * Builds one row of the course list from one of two sets of measures. body picks the set from the
 * environment's mvLayout, lets the helpers build the number, texts, beads and chevron from it,
 * then lines these up and adds the rule, the tap area and the accessibility label. The bead strip
 * changes place with the layout: under the title on a phone, in a place of its own before the
 * chevron on a wide page.
 */
#include "agent/screens/learn/course_list_row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/learn/internal/learn_text.hpp"
#include "agent/screens/learn/lesson_beads_row.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {

struct CourseRowMetrics {
  double spacing, vertical, horizontal, numberSize, numberWidth, art, textSpacing, bead;
};
// Filled by position, in the order the fields are declared: on a phone the parts are 14 apart, the
// number is 22 in a column 30 wide, the art is 48 and the beads are 9.
constexpr CourseRowMetrics kCourseRowPhone{14, 14, 0, 22, 30, 48, 7, 9};
constexpr CourseRowMetrics kCourseRowWide{22, 18, 4, 34, 52, 60, 3, 10};
constexpr double kCourseChevronSize = 14;

ui::View courseNumber(const MVCourseListRow& row, const CourseRowMetrics& m,
                      const ui::EnvironmentValues& env) {
  // The fixed column width keeps what follows at the same offset whatever the number's own width.
  return ui::Text(row.number)
      .font(internal::displayFont(env, m.numberSize, ui::TextStyle::headline))
      .foregroundStyle(row.started ? MVColor::ink : MVColor::textFaint)
      .frame(m.numberWidth, std::nullopt, ui::Alignment::leading());
}

ui::View beadStrip(const MVCourseListRow& row, const CourseRowMetrics& m) {
  return MVLessonBeads{.beads = row.beads, .side = m.bead, .description = row.beadsDescription};
}

ui::View courseTexts(const MVCourseListRow& row, const CourseRowMetrics& m, MVLayout layout) {
  const bool wide = layout == MVLayout::wide;
  std::vector<ui::View> texts{
      mvTextStyle(ui::Text(row.title), wide ? MVTextStyle::subtitle : MVTextStyle::label)
          .foregroundStyle(MVColor::text)
          .fixedSize({.horizontal = false, .vertical = true})};
  if (wide && row.line && !row.line->empty())
    texts.push_back(mvTextStyle(ui::Text(*row.line), MVTextStyle::body)
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(2));
  // body adds the strip when the layout is wide, this line when it is not. The two tests must stay
  // opposites, or the beads would show twice or not at all.
  if (!wide) texts.push_back(beadStrip(row, m));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = m.textSpacing},
                    std::move(texts))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View chevron() {
  return ui::Symbol("chevron.forward")
      .font(mvSystemFont(kCourseChevronSize, ui::FontWeight::bold))
      .foregroundStyle(MVColor::text3);
}

}  // namespace

ui::View MVCourseListRow::body(ui::Context& ctx) const {
  const MVLayout layout = ctx.environment().get<mvLayout>();
  const CourseRowMetrics& m = layout == MVLayout::wide ? kCourseRowWide : kCourseRowPhone;
  // Calling an empty std::function throws, so a row without `art` gets an empty view instead.
  std::vector<ui::View> parts{courseNumber(*this, m, ctx.environment()),
                              art ? art(m.art) : ui::EmptyView(), courseTexts(*this, m, layout)};
  if (layout == MVLayout::wide) parts.push_back(beadStrip(*this, m));
  parts.push_back(chevron());
  // The paddings come before the overlay and the content shape, so the hairline spans the padded
  // row and taps on the padding count as taps on the row.
  return ui::HStack({.spacing = m.spacing}, std::move(parts))
      .padding(ui::Edges::vertical(), m.vertical)
      .padding(ui::Edges::horizontal(), m.horizontal)
      .multilineTextAlignment(ui::TextAlignment::leading)
      .overlay(ui::View(MVColor::hairline)
                   .frame(std::nullopt, 1)
                   .accessibilityIdentifier("course-row-rule")
                   .accessibilityHidden(),
               ui::Alignment::top())
      .contentShape(ui::Rectangle())
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(description);
}

}  // namespace MarvaneLearn
