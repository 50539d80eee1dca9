/*
 * Stacks the parts of an opening post from top to bottom and leaves out those without content. The
 * body goes through the fields in reading order; placeAndMarks handles the one part whose layout
 * depends on the width, and selectable handles the title and the text. The view has no state, so
 * what it shows follows from its fields alone.
 */
#include "agent/screens/wide_threads/wide_thread_post.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_byline.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/internal/thread_post_parts.hpp"
#include "agent/screens/wide_threads/wide_thread_actions.hpp"
#include "agent/screens/wide_threads/wide_thread_place_link.hpp"
#include "agent/ui/accessibility.hpp"
#include "agent/ui/text_editor.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kWidePostPlaceSpacing = 12;
constexpr double kWidePostPillSpacing = 6;
constexpr double kWidePostStackSpacing = 8;

// Each pill keeps its natural width, so the line has a true width that can be tested for fit:
// pills of 40, 50 and 60 need 150 plus two gaps of 6, so 162. Without fixedSize they could be
// squeezed instead of making the line give way to the stacked form.
ui::View pillLine(const std::vector<MVThreadPill::Item>& marks) {
  std::vector<ui::View> pills;
  for (std::size_t i = 0; i < marks.size(); ++i)
    pills.push_back(ui::View(MVThreadPill{marks[i]}).fixedSize().id(i));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kWidePostPillSpacing},
                    std::move(pills));
}

// The place and the marks on one line, the marks at its trailing end; else the place above the
// marks, which wrap.
ui::View placeAndMarks(const MVWideThreadPost& post) {
  // Both layouts are built in full, since ViewThatFits has to be given finished candidates to
  // choose from. That is why the place link is made twice.
  std::vector<ui::View> across;
  std::vector<ui::View> stacked;
  if (post.place) {
    across.push_back(ui::View(MVWideThreadPlaceLink{*post.place}));
    stacked.push_back(ui::View(MVWideThreadPlaceLink{*post.place}));
  }
  // The spacer is added with or without a place, so marks on their own still sit at the trailing
  // end.
  across.push_back(ui::Spacer(0));
  across.push_back(pillLine(post.marks));
  stacked.push_back(MarvaneThreads::internal::threadPillFlow(post.marks));
  // Candidates are tried in order, so the single line comes first and the stack is the fallback.
  // Only the width is tested; a lack of height does not change the choice.
  return ui::ViewThatFits({ui::HStack({.alignment = ui::VerticalAlignment::center(),
                                       .spacing = kWidePostPlaceSpacing},
                                      std::move(across)),
                           ui::VStack({.alignment = ui::HorizontalAlignment::leading(),
                                       .spacing = kWidePostStackSpacing},
                                      std::move(stacked))},
                          {.horizontal = true, .vertical = false})
      .frame({.minHeight = MVWideThreadMetrics::placeRowHeight})
      .padding(ui::Edges::only(ui::Edge::bottom), MVWideThreadMetrics::placeGap);
}

// Fixed in height but not in width: long words wrap at the column's edge and take all the lines
// they need instead of being cut.
ui::View selectable(const std::string& text, MVThreadType role) {
  return threadType(ui::SelectableText(text), role)
      .foregroundStyle(MVColor::text)
      .fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace

ui::View MVWideThreadPost::body(ui::Context&) const {
  std::vector<ui::View> parts;
  if (place || !marks.empty()) parts.push_back(placeAndMarks(*this));
  parts.push_back(selectable(title, MVThreadType::postTitle)
                      .accessibilityAddTraits(ui::AccessibilityTrait::header));
  parts.push_back(ui::View(MVThreadByline{.alias = alias,
                                          .details = details,
                                          .mark = MVAliasMark::Size::post,
                                          .style = MVThreadByline::Style::post})
                      .padding(ui::Edges::only(ui::Edge::top), MVWideThreadMetrics::bylineGap));
  if (text && !text->empty())
    parts.push_back(selectable(*text, MVThreadType::postBody)
                        .padding(ui::Edges::only(ui::Edge::top), MVWideThreadMetrics::textGap));
  if (!actions.empty())
    parts.push_back(ui::View(MVWideThreadActions{actions})
                        .padding(ui::Edges::only(ui::Edge::top), MVWideThreadMetrics::actionsGap));
  // The stack's spacing is 0 because each optional part brings its own gap as padding. A part left
  // out therefore takes its gap with it.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(parts))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace MarvaneWideThreads
