/*
 * Lays out titled rows as one leading-aligned column on a night page, where each row gives two
 * views in turn: its caption, then its content.
 */
#include "agent/screens/urge/samples/urge_sample_sheets.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/urge/night_page.hpp"

namespace MarvaneUrge::sample_sheets {

ui::View nightSheet(std::vector<Row> rows) {
  using namespace MarvaneDesign;
  std::vector<ui::View> column;
  for (Row& row : rows) {
    column.push_back(ui::Text(row.title)
                         .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::caption))
                         .foregroundStyle(MVColor::night300));
    // The rows came in by value, so the content can be moved out of this copy; row.content must
    // not be read after this line.
    column.push_back(std::move(row.content));
  }
  return MVNightPage{
      .content = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                            std::move(column))
                     .padding(16)
                     .frame({.maxWidth = ui::infinity,
                             .maxHeight = ui::infinity,
                             .alignment = ui::Alignment::topLeading()})};
}

}  // namespace MarvaneUrge::sample_sheets
