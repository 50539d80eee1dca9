/*
 * Lays out the section box and the section guide. The guide first finds the marked item and an
 * identity for each row, then builds a button for each item as a rail row or a chip and hands the
 * pairs to a ForEach, which tells rows apart by those identities. A click passes the item's id to
 * pick. The guide never changes current itself, so the mark moves when the caller supplies a new
 * value.
 */
#include "agent/kit/wide/wide_section.hpp"

#include <set>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/wide_hover.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneDesign {

namespace GuideM = MVWideSectionGuideMetrics;

ui::View MVWideSection::body(ui::Context&) const {
  std::vector<ui::View> column;
  // The title joins the same column as the content, so the 10-point spacing also separates it from
  // the first view; without a title no gap is left at the top.
  if (title)
    column.push_back(mvTextStyle(ui::Text(*title), MVTextStyle::title)
                         .foregroundStyle(MVColor::text)
                         .accessibilityAddTraits(ui::AccessibilityTrait::header));
  for (const auto& v : content) column.push_back(v);
  // Fill and border share one shape so that their corners match. The border lies above the content
  // and takes no hits, otherwise it could keep clicks from controls beneath it.
  const auto card = ui::RoundedRectangle(20);
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                    std::move(column))
      .padding(padding)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::fill(card, MVColor::surface))
      .overlay(ui::strokeBorder(card, MVColor::line, 1).allowsHitTesting(false));
}

std::optional<std::size_t> MVWideSectionGuide::currentIndex(
    const std::vector<Item>& items, const std::optional<std::string>& current) {
  if (!current) return std::nullopt;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].id == *current) return i;
  return std::nullopt;
}

// Gives one identity for each item, in item order, which lets body index the result by item. The
// first use of an id hashes the id, so that row keeps its identity when the items are reordered; a
// repeat hashes its position and changes identity when it moves. Ids "a", "b", "a" give the hashes
// of "a", "b" and "#position 2".
std::vector<std::size_t> MVWideSectionGuide::rowIds(const std::vector<Item>& items) {
  std::vector<std::size_t> ids;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < items.size(); ++i)
    ids.push_back(seen.insert(items[i].id).second
                      ? std::hash<std::string>{}(items[i].id)
                      : std::hash<std::string>{}("#position " + std::to_string(i)));
  return ids;
}

namespace {

ui::Font guideFace(bool current, ui::TextStyle relativeTo = ui::TextStyle::subheadline) {
  return mvFont(current ? MVFace::nunitoBlack : MVFace::nunitoExtraBold, 13.5, relativeTo);
}

// The style hands the label back untouched, so what the caller draws is the button's whole look.
ui::View plain(ui::View label, std::function<void()> action) {
  return ui::Button(std::move(label), std::move(action))
      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; });
}

ui::View selectedIf(ui::View v, bool on) {
  return on ? v.accessibilityAddTraits(ui::AccessibilityTrait::selected) : v;
}

}  // namespace

ui::View MVWideSectionGuide::body(ui::Context&) const {
  const auto marked = currentIndex(items, current);
  const auto ids = rowIds(items);
  // Each action holds its own copies of pick and the id, because it runs after this body has
  // returned. With an empty pick a click does nothing.
  const auto run = [pick = pick](const std::string& id) {
    return [pick, id] {
      if (pick) pick(id);
    };
  };
  std::vector<std::pair<std::size_t, ui::View>> entries;
  ui::View guide;
  if (style == Style::rail) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      // An empty optional never equals an index, so when no item is marked every row is drawn as
      // not current.
      const bool on = marked == i;
      // A row that is not current keeps its marker as a clear capsule, so titles stay aligned and
      // do not shift when the mark moves. The spacer stretches the row, and the rectangular
      // content shape makes that empty part clickable too.
      ui::View label = ui::HStack({.spacing = GuideM::rowInset},
                                  {ui::fill(ui::Capsule(), on ? MVColor::brand : ui::Color::clear())
                                       .frame(3, 14)
                                       .accessibilityIdentifier("marker"),
                                   ui::Text(items[i].title)
                                       .font(guideFace(on))
                                       .foregroundStyle(on ? MVColor::ink : MVColor::text3)
                                       .lineLimit(1),
                                   ui::Spacer(0)})
                           .padding(ui::Edges::horizontal(), GuideM::rowInset)
                           .frame(std::nullopt, GuideM::rowHeight)
                           .contentShape(ui::Rectangle());
      entries.emplace_back(ids[i], selectedIf(mvWideHover(plain(label, run(items[i].id)), 8, 0,
                                                          MVWideHoverWash::quiet),
                                              on));
    }
    std::vector<ui::View> rail{mvTextStyle(ui::Text(title), MVTextStyle::overline)
                                   .foregroundStyle(MVColor::text3)
                                   .padding(ui::Edges::horizontal(), GuideM::rowInset)
                                   .padding(ui::Edges::only(ui::Edge::bottom), 6)
                                   .accessibilityAddTraits(ui::AccessibilityTrait::header),
                               ui::ForEachErased(std::move(entries))};
    // Fixing only the vertical size lets the note wrap to as many lines as it needs within the
    // rail. The 12-point padding lies inside the sunken ground; the last one lies outside it and
    // separates the note from the rows.
    if (note)
      rail.push_back(ui::Text(*note)
                         .font(mvFont(MVFace::nunitoExtraBold, 12.5, ui::TextStyle::footnote))
                         .foregroundStyle(MVColor::text3)
                         .fixedSize({.horizontal = false, .vertical = true})
                         .padding(12)
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                         .background(ui::fill(ui::RoundedRectangle(14), MVColor::sunken))
                         .padding(ui::Edges::only(ui::Edge::top), 16)
                         .accessibilityIdentifier("note"));
    // Equal minimum and maximum widths pin the rail at 184 points, whatever the length of its
    // titles.
    guide =
        ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2}, std::move(rail))
            .frame({.minWidth = GuideM::railWidth,
                    .maxWidth = GuideM::railWidth,
                    .alignment = ui::Alignment::leading()});
  } else {
    for (std::size_t i = 0; i < items.size(); ++i) {
      const bool on = marked == i;
      const auto capsule = ui::Capsule();
      ui::View chip = ui::Text(items[i].title)
                          .font(guideFace(on))
                          .foregroundStyle(on ? MVColor::ink : MVColor::text2)
                          .lineLimit(1)
                          .padding(ui::Edges::horizontal(), 12)
                          .frame(std::nullopt, GuideM::rowHeight)
                          .background(ui::fill(capsule, on ? MVColor::brandTint : MVColor::sunken))
                          .contentShape(capsule);
      entries.emplace_back(ids[i], selectedIf(plain(chip, run(items[i].id)), on));
    }
    // The strip scrolls sideways when the chips need more width than there is, so their titles
    // need not be squeezed.
    guide = ui::ScrollView(ui::HStack({.spacing = 8}, {ui::ForEachErased(std::move(entries))}),
                           ui::Axis::horizontal)
                .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::hidden));
  }
  // The animation is keyed to current, so a move of the mark springs. Containing the children
  // keeps each row reachable on its own under the guide's title.
  return guide.animation(MVMotion::snapSpring, current)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(title);
}

}  // namespace MarvaneDesign
