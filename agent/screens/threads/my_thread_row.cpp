/*
 * Builds the row for one of a person's own threads or replies, with a delete button at its
 * trailing edge. The two factories move the caller's words into a row whose kind holds either a
 * thread or a reply, and body picks the matching content from that kind. The content becomes a
 * button only when there is an onOpen, and the delete button stands beside it rather than inside
 * it, so the two presses stay apart.
 */
#include "agent/screens/threads/my_thread_row.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/flow.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_byline.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_type.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

// Has to stay at least as large as kDeleteReach, or the bin's reach would leave the row; 14 less 8
// leaves 6 points clear.
constexpr double kMyRowPadding = 14;
constexpr double kDeleteBox = 36;  // the 44-point face, less the 8 it reaches into the padding
constexpr double kDeleteReach = 8;

ui::View threadContent(const MVMyThreadRow& row, const MVMyThreadRow::Thread& t) {
  std::vector<std::string> details;
  // Without a community the details stay empty and the byline has the alias and phrase alone.
  if (t.community) details.push_back(*t.community);
  std::vector<ui::View> rows{
      ui::View(
          MVThreadByline{.alias = row.alias, .phrase = row.phrase, .details = std::move(details)}),
      threadType(ui::Text(t.title), MVThreadType::rowTitle)
          .foregroundStyle(MVColor::text)
          .multilineTextAlignment(ui::TextAlignment::leading)
          .fixedSize({.horizontal = false, .vertical = true})
          .padding(ui::Edges::only(ui::Edge::top), 5)};
  // The flow is added only when it has something to hold, so a thread without pills or counts gets
  // no stray 8-point gap under its title.
  if (!t.pills.empty() || t.counts) {
    std::vector<ui::View> items;
    for (const auto& pill : t.pills)
      items.push_back(ui::View(MVThreadPill{pill, MVThreadPill::Look::state}).id(pill));
    // The counts come last in the flow. Their own 4 points add to the flow's gap of 6, so they
    // stand 10 from a pill before them on the same line.
    if (t.counts)
      items.push_back(threadType(ui::Text(*t.counts), MVThreadType::meta)
                          .foregroundStyle(MVColor::text3)
                          .padding(ui::Edges::only(ui::Edge::leading), 4));
    rows.push_back(ui::LayoutView(MVThreadFlow(6, 6), std::move(items))
                       .padding(ui::Edges::only(ui::Edge::top), 8));
  }
  // Spacing is zero because the parts bring their own top padding: 5 above the title, 8 above the
  // pills.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(rows));
}

// The reply's words are cut after two lines, whereas a thread's title may grow as tall as it
// needs. A removed reply is drawn in the paler ink with its pill in place of the byline, so its
// thread's title is not shown.
ui::View replyContent(const MVMyThreadRow& row, const MVMyThreadRow::Reply& r) {
  std::vector<ui::View> rows{threadType(ui::Text(r.text), MVThreadType::excerpt)
                                 .foregroundStyle(r.removed ? MVColor::text3 : MVColor::text)
                                 .lineLimit(2)
                                 .multilineTextAlignment(ui::TextAlignment::leading)};
  if (r.removed) {
    rows.push_back(ui::View(MVThreadPill{*r.removed, MVThreadPill::Look::state})
                       .padding(ui::Edges::only(ui::Edge::top), 8));
  } else {
    std::vector<std::string> details;
    if (r.threadTitle) details.push_back(*r.threadTitle);
    rows.push_back(
        ui::View(
            MVThreadByline{.alias = row.alias, .details = std::move(details), .truncates = true})
            .padding(ui::Edges::only(ui::Edge::top), 6));
  }
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(rows));
}

// The bin's 44-point face overhangs its 36-point box by 8 at the top and the trailing edge,
// into the row's padding; its reach takes presses there (a right-to-left layout puts the
// trailing edge at the left).
ui::View deleteButton(const MVMyThreadRow& row, ui::LayoutDirection direction) {
  const bool leftward = direction == ui::LayoutDirection::rightToLeft;
  // Captures the direction by value, as the shape may be asked for its path after this function
  // has returned.
  const auto reach = ui::PathShape("my-thread-delete", [leftward](const ui::Rect& r) {
    ui::Path path;
    // For a box at 0, 0 of 36 by 36 the rectangle is 44 by 44 from y -8, with x running from 0 to
    // 44, or from -8 to 36 when leftward.
    path.addRect({leftward ? r.x - kDeleteReach : r.x, r.y - kDeleteReach, r.width + kDeleteReach,
                  r.height + kDeleteReach});
    return path;
  });
  // Half the overhang moves the glyph from the box's centre to the face's: from 18, 18 to 22, 14
  // in a left-to-right row. The offset comes before the frame, so the box keeps its place in the
  // layout.
  const double shift = kDeleteReach / 2;
  return ui::Button(ui::View(MVThreadGlyph{MVThreadIcon::trash, 20, 1.8, MVColor::text3})
                        .offset(leftward ? -shift : shift, -shift)
                        .frame(kDeleteBox, kDeleteBox)
                        .contentShape(reach),
                    row.onDelete)
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityLabel(row.deleteLabel);
}

}  // namespace

// The row is filled by position, so the order here must follow the order of the fields'
// declaration; the same holds for reply below.
MVMyThreadRow MVMyThreadRow::thread(ThreadWords w) {
  return {
      Thread{std::move(w.title), std::move(w.community), std::move(w.pills), std::move(w.counts)},
      std::move(w.alias),
      std::move(w.phrase),
      std::move(w.deleteLabel),
      std::move(w.onDelete),
      std::move(w.onOpen)};
}

MVMyThreadRow MVMyThreadRow::reply(ReplyWords w) {
  return {Reply{std::move(w.text), std::move(w.threadTitle), std::move(w.removed)},
          std::move(w.alias),
          std::nullopt,
          std::move(w.deleteLabel),
          std::move(w.onDelete),
          std::move(w.onOpen)};
}

ui::View MVMyThreadRow::body(ui::Context& ctx) const {
  // Combined into one element, so assistive technologies read the byline, title and pills
  // together. The content shape lets the gaps between the words take presses too.
  const ui::View content =
      (std::holds_alternative<Thread>(kind) ? threadContent(*this, std::get<Thread>(kind))
                                            : replyContent(*this, std::get<Reply>(kind)))
          .contentShape(ui::Rectangle())
          .accessibilityElement(ui::AccessibilityChildBehavior::combine);
  // Taking the full width pushes the bin to the trailing edge even when the words are short.
  const ui::View main =
      (onOpen ? ui::Button(content, onOpen).buttonStyle(MVRowButtonStyle{.ticks = true}) : content)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 0},
                    {main, deleteButton(*this, ctx.environment().layoutDirection)})
      .padding(kMyRowPadding)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneThreads
