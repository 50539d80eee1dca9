/*
 * Builds the menu-bar panel's view tree from plain data and keeps no state between builds. The two
 * tone functions turn a tone into colour tokens, and entryIds gives the table rows keys that
 * survive a rebuild. body draws on these and on two small builders for buttons and rows, then
 * stacks the results from top to bottom: mascot and heading, fix button, table, actions, footnote.
 * The environment is read for one thing, the app language, which picks the face of the title.
 */
#include "agent/kit/wide/wide_menu_bar_panel.hpp"

#include <functional>
#include <set>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

const ui::Color& toneDot(MVWideTone tone) {
  switch (tone) {
    case MVWideTone::good:
      return MVColor::leaf;
    case MVWideTone::problem:
      return MVColor::coral;
    case MVWideTone::quiet:
      // Leaves the switch for the return below it, which also covers a value outside the enum, so
      // every path returns a token.
      break;
  }
  return MVColor::line;
}

const ui::Color& toneText(MVWideTone tone) {
  switch (tone) {
    case MVWideTone::good:
      return MVColor::leafInk;
    case MVWideTone::problem:
      return MVColor::coralInk;
    case MVWideTone::quiet:
      break;
  }
  return MVColor::text2;
}

// The result has one key per row, in row order, and body relies on that when it indexes it with
// the row's own index. Labels "A", "B", "A" give the hashes of "A", "B" and "#position 2".
std::vector<std::size_t> MVWideMenuBarPanel::entryIds(const std::vector<MVWideMenuBarRow>& rows) {
  std::vector<std::size_t> ids;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // insert reports in second whether the id was new, so one call both checks for an earlier row
    // and records this one.
    if (seen.insert(rows[i].id).second) {
      ids.push_back(std::hash<std::string>{}(rows[i].id));
    } else {
      // A repeated label: keyed by where it stands, apart from every label's key.
      ids.push_back(std::hash<std::string>{}("#position " + std::to_string(i)));
    }
  }
  return ids;
}

namespace {

ui::View panelButton(const MVWideAction& action, MVButtonVariant variant) {
  return ui::Button(ui::Text(action.title), action.run)
      .buttonStyle(mv(variant, MVButtonStyle::Size::small, true));
}

ui::View tableRow(const MVWideMenuBarRow& row) {
  const ui::Font face = mvFont(MVFace::nunitoBold, 14, ui::TextStyle::body);
  // Label and value share a first baseline, so a value that wraps onto more lines still starts
  // level with its label. Combining the children makes the pair one accessibility element.
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 0},
                    {ui::Text(row.label).font(face).foregroundStyle(MVColor::text), ui::Spacer(12),
                     ui::Text(row.value)
                         .font(face)
                         .foregroundStyle(toneText(row.tone))
                         .multilineTextAlignment(ui::TextAlignment::trailing)})
      .padding(ui::Edges::vertical(), 8)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace

ui::View MVWideMenuBarPanel::body(ui::Context& ctx) const {
  ui::View heading = ui::Text(title)
                         .font(mvFont(MVFonts::display(ctx.environment().get<appLanguage>()), 30,
                                      ui::TextStyle::title))
                         .foregroundStyle(MVColor::text)
                         .lineLimit(1)
                         .modifier(ui::minimumScaleFactor(0.7));
  // The dot is hidden from accessibility because it repeats in colour what the status text says.
  // The text is fixed vertically but not horizontally, so a long status wraps and takes the height
  // it needs.
  ui::View statusLine = ui::HStack(
      {.spacing = 6}, {ui::fill(ui::Circle(), toneDot(tone)).frame(8, 8).accessibilityHidden(),
                       ui::Text(status)
                           .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::body))
                           .foregroundStyle(toneText(tone))
                           .fixedSize({.horizontal = false, .vertical = true})});
  // The order of insertion from here on is the order on screen.
  std::vector<ui::View> children{
      ui::HStack({.spacing = 14},
                 {ember.frame(64, 66).accessibilityHidden(),
                  ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
                             {heading, statusLine})})
          .accessibilityElement(ui::AccessibilityChildBehavior::combine)};
  if (fix) children.push_back(panelButton(*fix, MVButtonVariant::primary));
  // Without rows both the table and the hold view are left out, so hold appears only under a
  // table.
  if (!rows.empty()) {
    const auto ids = entryIds(rows);
    // Each view is stored with its key, so an entry is identified by its label and not by its
    // index when rows are added or removed above it.
    std::vector<std::pair<std::size_t, ui::View>> entries;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      ui::View entry = tableRow(rows[i]);
      // The divider is part of the entry below it, under that entry's key. Three rows therefore
      // get two dividers, with none above the first or below the last.
      if (i > 0)
        entry = ui::VStack({.spacing = 0},
                           {ui::fill(ui::Rectangle(), MVColor::hairline)
                                .frame({.maxWidth = ui::infinity, .minHeight = 1, .maxHeight = 1})
                                .accessibilityIdentifier("divider"),
                            entry});
      entries.emplace_back(ids[i], entry);
    }
    children.push_back(ui::VStack({.spacing = 0}, {ui::ForEachErased(std::move(entries))})
                           .padding(ui::Edges::horizontal(), 12)
                           .padding(ui::Edges::vertical(), 4)
                           .background(ui::fill(ui::RoundedRectangle(12), MVColor::page)));
    children.push_back(hold);
  }
  // The open action is not optional, so this row has at least one button, and it stands last,
  // after the secondary one.
  std::vector<ui::View> actions;
  if (secondary) actions.push_back(panelButton(*secondary, MVButtonVariant::secondary));
  actions.push_back(panelButton(open, MVButtonVariant::secondary)
                        .modifier(ui::keyboardShortcut(ui::defaultActionKey())));
  children.push_back(ui::HStack({.spacing = 8}, std::move(actions)));
  // The enclosing stack aligns to the leading edge, so the text is widened to the full width for
  // its centring to show.
  if (footnote)
    children.push_back(mvTextStyle(ui::Text(*footnote), MVTextStyle::caption)
                           .foregroundStyle(MVColor::text3)
                           .multilineTextAlignment(ui::TextAlignment::center)
                           .fixedSize({.horizontal = false, .vertical = true})
                           .frame({.maxWidth = ui::infinity}));
  // The padding is applied before the frame, so the 340 points include it and the children get 340
  // - 2 * 16 = 308. The height is left unset and follows the content.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
                    std::move(children))
      .padding(16)
      .frame(width, std::nullopt)
      .background(ui::View(MVColor::surface));
}

}  // namespace MarvaneDesign
