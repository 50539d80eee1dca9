/*
 * Stacks a picture, a heading, an explanation and an action view in one centred column that spans
 * the offered width. The picture is hidden from accessibility, so the title and the line carry the
 * message.
 */
#include "agent/screens/challenge_page/wide_problem.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_page/wide_metrics.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWideProblem::body(ui::Context&) const {
  // Lets a text wrap to its full height within the width it is offered, instead of being shortened
  // when space is tight.
  auto tall = [](ui::View v) { return v.fixedSize({.horizontal = false, .vertical = true}); };
  // The stack's own spacing is 0 because the gaps differ: 14 above the title, 6 above the line and
  // 18 above the action, given as top padding on the lower view of each pair.
  return ui::VStack({.spacing = 0},
                    {art.frame(108, 119).accessibilityHidden(),
                     tall(mvLineBoxFaced(ui::Text(title),
                                         {.size = 24, .relativeTo = ui::TextStyle::title2})
                              .foregroundStyle(MVColor::text)
                              .multilineTextAlignment(ui::TextAlignment::center))
                         .padding(ui::Edges::only(ui::Edge::top), 14)
                         .accessibilityAddTraits(ui::AccessibilityTrait::header),
                     tall(mvLineBox(ui::Text(line), MVLineBox::weighted(MVWeight::extraBold, 15,
                                                                        1.45, ui::TextStyle::body))
                              .foregroundStyle(MVColor::text2)
                              .multilineTextAlignment(ui::TextAlignment::center))
                         .frame({.maxWidth = MVWideMetrics::problemLineWidest})
                         .padding(ui::Edges::only(ui::Edge::top), 6),
                     action.padding(ui::Edges::only(ui::Edge::top), 18)})
      .frame({.maxWidth = ui::infinity})
      .padding(ui::Edges::vertical(), 40);
}

}  // namespace MarvaneChallengePage
