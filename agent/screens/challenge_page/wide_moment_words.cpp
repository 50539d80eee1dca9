/*
 * Collects the title, each line and the caller's foot into one column, aligned to the leading edge
 * beside the stage and centred on compact pages, the same test MVWideMomentLayout uses to stack.
 */
#include "agent/screens/challenge_page/wide_moment_words.hpp"

#include <cstddef>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_page/wide_metrics.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWideMomentWords::body(ui::Context& ctx) const {
  const bool side = ctx.environment().get<mvPageWidth>() != MVPageWidth::compact;
  // Lets a text wrap to the width given but keeps its full height, so a tight layout cannot cut
  // it.
  auto tall = [](ui::View v) { return v.fixedSize({.horizontal = false, .vertical = true}); };
  std::vector<ui::View> parts{
      tall(ui::Text(title)
               .font(mvDisplay(ctx.environment().get<appLanguage>(), 40, ui::TextStyle::largeTitle))
               .foregroundStyle(MVColor::text))
          .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  // The index serves as the id, so two lines with the same words remain distinct.
  for (std::size_t i = 0; i < lines.size(); ++i)
    parts.push_back(tall(ui::Text(lines[i])
                             .font(mvWeighted(MVWeight::extraBold, MVWideMetrics::lineSize,
                                              ui::TextStyle::title3))
                             .foregroundStyle(MVColor::text2))
                        .id(i));
  // The 16 here adds to the column's spacing of 18, leaving 34 above the foot, the value of
  // MVWideMetrics::footGap.
  parts.push_back(foot.padding(ui::Edges::only(ui::Edge::top), 16));
  return ui::VStack({.alignment = side ? ui::HorizontalAlignment::leading()
                                       : ui::HorizontalAlignment::center(),
                     .spacing = 18},
                    std::move(parts))
      .multilineTextAlignment(side ? ui::TextAlignment::leading : ui::TextAlignment::center);
}

}  // namespace MarvaneChallengePage
