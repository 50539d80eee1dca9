#include "agent/kit/threads/thread_heads.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/sheets/sheet_scaffolding.hpp"
#include "agent/kit/threads/thread_bar.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"

namespace MarvaneDesign {

namespace {

namespace M = MVThreadMetrics;

// The width still follows what the parent offers, but the height is the ideal one, so long words
// wrap onto more lines instead of being cut where room is short.
ui::View keptHeight(ui::View view) {
  return view.fixedSize({.horizontal = false, .vertical = true});
}

// Both heads and the notice take their title from here, so all three carry the header trait that
// assistive technologies navigate by.
ui::View headTitle(const std::string& title, MVThreadType role) {
  return threadType(ui::Text(title), role)
      .foregroundStyle(MVColor::text)
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

ui::View headLine(const std::string& line) {
  return threadType(ui::Text(line), MVThreadType::line).foregroundStyle(MVColor::text3);
}

// The title and, when one is given (even empty), the line under it, in a column that keeps
// its height and fills the width.
ui::View headWords(const std::string& title, const std::optional<std::string>& line,
                   MVThreadType role, double spacing) {
  std::vector<ui::View> words{headTitle(title, role)};
  if (line) words.push_back(headLine(*line));
  // The endless maximum width is also what pushes the sheet head's close button to the trailing
  // edge.
  return keptHeight(
             ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = spacing},
                        std::move(words)))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View skeletonLead(MVThreadListSkeleton::Lead lead, const ui::Color& bone) {
  switch (lead) {
    case MVThreadListSkeleton::Lead::tile:
      return ui::fill(ui::RoundedRectangle(M::skeletonTileRadius), bone)
          .frame(M::skeletonTile, M::skeletonTile);
    case MVThreadListSkeleton::Lead::mark:
      return ui::fill(ui::Circle(), bone).frame(M::skeletonMark, M::skeletonMark);
    case MVThreadListSkeleton::Lead::none:
      break;
  }
  // Reached for `none`. skeletonRow tests for that case first, so no empty view ends up in a row.
  return ui::EmptyView();
}

ui::View skeletonRow(int index, MVThreadListSkeleton::Lead lead, const ui::Color& bone) {
  std::vector<ui::View> parts;
  // Without a lead the bars are the row's only part and start right at its side padding.
  if (lead != MVThreadListSkeleton::Lead::none) parts.push_back(skeletonLead(lead, bone));
  parts.push_back(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = M::skeletonBars},
      {ui::View(MVThreadBar{.share = MVThreadListSkeleton::titleShare(index),
                            .height = M::skeletonTitleBar}),
       ui::View(MVThreadBar{.share = M::skeletonLineShare, .height = M::skeletonLineBar})}));
  // The loading effect wraps the shapes alone; the side padding and the minimum height are added
  // outside it.
  return mvSkeletonLoading(ui::HStack({.spacing = M::rowSpacing}, std::move(parts)))
      .padding(ui::Edges::horizontal(), M::rowSide)
      .frame({.minHeight = M::skeletonRowHeight});
}

}  // namespace

ui::View MVThreadSheetHead::body(ui::Context&) const {
  // Top alignment keeps the close button beside the title's first line when the words wrap.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = M::sheetHeadSpacing},
                    {headWords(title, line, MVThreadType::sheetTitle, M::sheetHeadWords),
                     ui::View(MVSoftCloseButton{closeLabel, onClose})})
      .padding(ui::Edges::only(ui::Edge::bottom), M::sheetHeadSpacing);
}

ui::View MVThreadPageHead::body(ui::Context&) const {
  return headWords(title, line, MVThreadType::heroTitle, M::pageHeadWords);
}

ui::View MVThreadHint::body(ui::Context&) const {
  std::vector<ui::View> parts;
  // The row below aligns its parts by first baseline, so the glyph is given one worked out from
  // the size of the hint's own type. If the text's role changes, this size has to change with it.
  if (glyph)
    parts.push_back(threadGlyphOnBaseline(
        ui::View(MVThreadGlyph{*glyph, M::hintGlyph, M::glyphStroke, MVColor::text3}),
        threadTypeSpec(MVThreadType::meta).size));
  // `centered` acts twice: here on the lines of a wrapped text among themselves, and in the frame
  // below on glyph and text as a group.
  parts.push_back(keptHeight(threadType(ui::Text(text), MVThreadType::meta)
                                 .foregroundStyle(MVColor::text3)
                                 .multilineTextAlignment(centered ? ui::TextAlignment::center
                                                                  : ui::TextAlignment::leading)));
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = M::hintSpacing},
             std::move(parts))
      .frame({.maxWidth = ui::infinity,
              .alignment = centered ? ui::Alignment::center() : ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(text);
}

ui::View MVThreadNotice::body(ui::Context&) const {
  // The stack's spacing is 0 and the gaps are paddings on the parts, so a missing button takes its
  // gap away with it. The art is hidden from assistive technologies, which leaves the title as the
  // first thing read.
  std::vector<ui::View> parts{
      ember.frame(M::noticeArtWidth, M::noticeArtHeight).accessibilityHidden(),
      headTitle(title, MVThreadType::sheetTitle)
          .padding(ui::Edges::only(ui::Edge::top), M::noticeTitleTop)
          .padding(ui::Edges::only(ui::Edge::bottom), M::noticeTitleBottom)};
  if (line) parts.push_back(headLine(*line));
  if (button)
    parts.push_back(ui::Button(*button, onButton)
                        .buttonStyle(MVButtonStyle{MVButtonVariant::secondary,
                                                   MVButtonStyle::Size::medium, false})
                        .padding(ui::Edges::only(ui::Edge::top), M::noticeButtonTop));
  return keptHeight(ui::VStack({.spacing = 0}, std::move(parts))
                        .multilineTextAlignment(ui::TextAlignment::center))
      .frame({.maxWidth = ui::infinity})
      .padding(ui::Edges::horizontal(), M::noticeSide);
}

// Zero and negative counts give one row. std::clamp needs a lower bound no greater than the upper
// one, so skeletonMostRows must stay at 1 or more.
int MVThreadListSkeleton::shownRows(int rows) { return std::clamp(rows, 1, M::skeletonMostRows); }

double MVThreadListSkeleton::titleShare(int index) {
  static constexpr std::array<double, 4> shares{0.5, 0.38, 0.62, 0.44};
  // Indexes from outside may be negative: the cycle runs on from 0 either way.
  const int turn = ((index % 4) + 4) % 4;
  // Index 5 gives turn 1 and 0.38; index -1 leaves remainder -1, which becomes 3 and gives 0.44.
  // Unshifted, -1 would turn into a huge size_t and at() would throw.
  return shares.at(static_cast<std::size_t>(turn));
}

ui::View MVThreadListSkeleton::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  const ui::Color& bone = skeletonFill(env.get<mvLayout>());
  const int count = shownRows(rows);
  std::vector<ui::View> items;
  for (int i = 0; i < count; ++i) {
    items.push_back(skeletonRow(i, lead, bone));
    // Dividers go between rows only: 5 rows make 9 items, and a single row has none.
    if (i < count - 1) items.push_back(ui::View(MVThreadDivider{}));
  }
  // The placeholders hold nothing worth reading, so the children are ignored and one label speaks
  // for the whole list.
  return mvWideOnlyAppearsAfter(
             ui::View(MVThreadList{MVThreadList::Face::surface,
                                   ui::VStack({.spacing = 0}, std::move(items))}))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(kitWord(env.get<mvWords>(), "Loading"));
}

}  // namespace MarvaneDesign
