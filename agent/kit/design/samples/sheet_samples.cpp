/*
 * Builds two sample pages from fixed text: one with a bottom sheet held open over it, and one
 * wrapped in the toolbar and subtitle bridges. Both lay out their text through the same page
 * helper. The buttons have empty actions and the sheet's binding is constant, so the pages show a
 * state rather than respond to input.
 */
#include "agent/kit/design/samples/sheet_samples.hpp"

#include "agent/kit/design/bridges/older_systems.hpp"
#include "agent/kit/design/bridges/platform_bridges.hpp"
#include "agent/kit/design/controls/bottom_sheet.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneDesign::look {

namespace {

// The order of the modifiers matters: the padding sits inside the frame that takes all the room
// offered, and the background comes last so that it covers that whole frame and not just the text.
ui::View pageOf(std::vector<ui::View> lines) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                    std::move(lines))
      .padding(20)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::View(MVColor::page));
}

// The spacer pushes the tick to the trailing edge, and a row that is not chosen gets an empty view
// in its place. The inset of 24 matches the sheet's heading, so the titles line up.
ui::View choice(const std::string& title, bool chosen) {
  return ui::HStack(
             {mvText(ui::Text(title), MVTextStyle::bodyLarge).foregroundStyle(MVColor::text),
              ui::Spacer(),
              chosen ? ui::Symbol("checkmark").foregroundStyle(MVColor::ink) : ui::EmptyView()})
      .padding(ui::Edges::horizontal(), 24)
      .padding(ui::Edges::vertical(), 10);
}

}  // namespace

ui::View bottomSheetPage() {
  ui::View page = pageOf(
      {mvText(ui::Text("Threads"), MVTextStyle::title).foregroundStyle(MVColor::text),
       mvText(ui::Text("Sorted by newest"), MVTextStyle::body).foregroundStyle(MVColor::text3)});
  ui::View sort =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 {mvText(ui::Text("Sort by"), MVTextStyle::subtitle)
                      .foregroundStyle(MVColor::text)
                      .padding(ui::Edges::horizontal(), 24)
                      .padding(ui::Edges::only(ui::Edge::bottom), 8),
                  choice("Newest", true), choice("Most helpful", false), choice("Oldest", false)});
  return mvBottomSheet(page, ui::Binding<bool>::constant(true), {}, MVColor::surface, sort);
}

ui::View toolbarPage() {
  const auto key = [](const char* symbol) {
    return ui::Button(ui::Symbol(symbol).foregroundStyle(MVColor::text2).padding(6), [] {});
  };
  std::vector<ui::ToolbarItem> items{
      {.placement = mvLeading, .content = key("chevron.left")},
      {.placement = mvTrailing,
       .content = mvProminentButtonStyle(ui::Button("Add rule", [] {})).tint(MVColor::brandLip)},
      {.placement = mvFarEnd, .content = key("square.and.arrow.up")},
  };
  ui::View page =
      pageOf({mvText(ui::Text("Rules"), MVTextStyle::title).foregroundStyle(MVColor::text),
              mvText(ui::Text("Three rules keep the evenings calm."), MVTextStyle::body)
                  .foregroundStyle(MVColor::text3)});
  // This background goes outside the toolbar and subtitle, while pageOf has already painted the
  // page colour behind the text.
  return mvNavigationSubtitle(mvToolbar(page, true, std::move(items)), "3 rules")
      .background(ui::View(MVColor::surface));
}

}  // namespace MarvaneDesign::look
