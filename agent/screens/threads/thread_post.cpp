/*
 * Builds the opening post as one leading-aligned column from the caller's values. body appends the
 * parts from top to bottom, and the presence of the removed notice picks the branch: the notice
 * alone, or the title and then the text. The column has no spacing of its own, so the gaps set
 * here are padding on the parts, and a part that is left out takes its gap with it.
 */
#include "agent/screens/threads/thread_post.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_byline.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/internal/thread_post_parts.hpp"
#include "agent/screens/threads/thread_action_row.hpp"
#include "agent/ui/accessibility.hpp"
#include "agent/ui/text_editor.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kPostTitleTop = 10;
constexpr double kPostTitleBottom = 6;
constexpr double kPostRemovedTop = 10;
constexpr double kPostBlockTop = 12;

ui::View postByline(const MVThreadPost& post) {
  return MVThreadByline{.alias = post.alias,
                        .author = post.author,
                        .details = internal::timeDetails(post.time),
                        .mark = MVAliasMark::Size::post,
                        .style = MVThreadByline::Style::post};
}

// Fixing only the vertical size leaves the width flexible, so a long title wraps to its full
// height instead of being cut short; postText does the same.
ui::View postTitle(const MVThreadPost& post) {
  return threadType(ui::Text(post.title), MVThreadType::postTitle)
      .foregroundStyle(MVColor::text)
      .fixedSize({.horizontal = false, .vertical = true})
      .accessibilityAddTraits(ui::AccessibilityTrait::header)
      .padding({.top = kPostTitleTop, .bottom = kPostTitleBottom});
}

ui::View postText(const std::string& text) {
  return threadType(ui::SelectableText(text), MVThreadType::postBody)
      .foregroundStyle(MVColor::text)
      .fixedSize({.horizontal = false, .vertical = true});
}

// The padding goes on the whole stack, so the gap falls above the first divider and not between a
// divider and the buttons.
ui::View postActions(const MVThreadPost& post) {
  return ui::VStack(
             {.spacing = 0},
             {MVThreadDivider{}, MVThreadActionRow{post.actions, MVThreadActionButton::Look::post},
              MVThreadDivider{}})
      .padding(ui::Edges::only(ui::Edge::top), kPostBlockTop);
}

}  // namespace

ui::View MVThreadPost::body(ui::Context&) const {
  std::vector<ui::View> parts{postByline(*this)};
  // Presence decides, not content: an empty notice still replaces the title and text and, further
  // down, holds back the actions.
  if (removed) {
    parts.push_back(
        ui::View(MVThreadPill{{*removed, MVThreadIcon::removed}, MVThreadPill::Look::removed})
            .padding(ui::Edges::only(ui::Edge::top), kPostRemovedTop));
  } else {
    parts.push_back(postTitle(*this));
    // An empty string counts as no text, so no blank selectable element is added.
    if (text && !text->empty()) parts.push_back(postText(*text));
  }
  if (!pills.empty())
    parts.push_back(
        internal::threadPillFlow(pills).padding(ui::Edges::only(ui::Edge::top), kPostBlockTop));
  if (!removed && !actions.empty()) parts.push_back(postActions(*this));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(parts))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace MarvaneThreads
