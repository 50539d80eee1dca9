/*
 * Builds one card from a list of spoken lines, with a divider between neighbouring rows and an
 * optional row for adding another. Each line becomes a button that reports its zero-based index to
 * onEdit, and the add row calls onAdd. Once said is set, the rows show a check and their presses
 * do nothing. The card changes nothing itself, so an edit or a new line appears when the caller
 * builds it again with new lines.
 */
#include "agent/screens/settings/morning_lines.hpp"

#include <utility>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/settings_colors.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/screens/settings/internal/morning_marks.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

// The first frame stretches the line across the card and the second fixes its thickness at 2
// points.
ui::View morningDivider() {
  return ui::fill(ui::RoundedRectangle(1), MVColor::dawnLine)
      .frame({.maxWidth = ui::infinity})
      .frame(std::nullopt, 2);
}

}  // namespace

ui::View MVMorningLines::body(ui::Context& ctx) const {
  const MVFace face = displayFace(ctx.environment().get<appLanguage>());
  // A single line gets no number and larger type, 25 instead of 20.
  const bool numbered = lines.size() >= 2;
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) rows.push_back(morningDivider());
    // Callbacks take this zero-based index, while the number drawn is one higher: the first row
    // shows 1 and calls edit(0).
    const int index = static_cast<int>(i);
    std::vector<ui::View> parts;
    if (numbered)
      parts.push_back(internal::roundMark(ui::Text(std::to_string(index + 1))
                                              .font(mvFont(face, 14, ui::TextStyle::headline))
                                              .foregroundStyle(MVColor::text2),
                                          28, MVColor::sunk)
                          .accessibilityHidden());
    // The quotation marks are only drawn; the accessibility label below uses the bare line.
    parts.push_back(ui::Text("\u201C" + lines[i] + "\u201D")
                        .font(mvFont(face, numbered ? 20 : 25, ui::TextStyle::title2))
                        .foregroundStyle(MVColor::text)
                        .multilineTextAlignment(ui::TextAlignment::leading)
                        .fixedSize({.horizontal = false, .vertical = true})
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}));
    parts.push_back((said ? internal::checkMark(13, 26)
                          : ui::Symbol("pencil")
                                .font(mvSystemFont(20, ui::FontWeight::semibold))
                                .foregroundStyle(MVColor::text2))
                        .accessibilityHidden());
    // The press handler copies said, the callback and the index, because it runs after this loop
    // and its variables are gone. The hint is empty once said, as the row no longer opens, and
    // also when there is no editLabel, since calling an empty std::function throws.
    rows.push_back(
        ui::Button(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                              std::move(parts))
                       .padding(ui::Edges::vertical(), 14)
                       .contentShape(ui::Rectangle()),
                   [said = said, edit = onEdit, index] {
                     // Both checks are needed: the button itself stays enabled after the morning
                     // is said, and onEdit may be unset.
                     if (!said && edit) edit(index);
                   })
            .buttonStyle(sheets::plainPress)
            .accessibilityLabel(lines[i])
            .accessibilityHint(said || !editLabel ? "" : editLabel(index)));
  }
  // The add row depends on addLabel alone and not on said, so a caller who wants no more lines
  // must leave the label out.
  if (addLabel) {
    // With no lines the add row is the first in the card and needs no divider above it.
    if (!lines.empty()) rows.push_back(morningDivider());
    rows.push_back(
        ui::Button(
            ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 14},
                       {internal::roundMark(ui::Symbol("plus")
                                                .font(mvSystemFont(17, ui::FontWeight::heavy))
                                                .foregroundStyle(MVColor::ink),
                                            36, MVColor::brandTint),
                        ui::Text(*addLabel)
                            .font(mvFont(face, 19, ui::TextStyle::headline))
                            .foregroundStyle(MVColor::ink),
                        ui::Spacer()})
                .padding(ui::Edges::vertical(), 12)
                .contentShape(ui::Rectangle()),
            [add = onAdd] {
              if (add) add();
            })
            .buttonStyle(sheets::plainPress));
  }
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 0}, std::move(rows))
      .padding({.top = 8, .leading = 20, .bottom = 8, .trailing = 20})
      .background(ui::fill(ui::RoundedRectangle(24), MVColor::surface));
}

}  // namespace MarvaneSettings
