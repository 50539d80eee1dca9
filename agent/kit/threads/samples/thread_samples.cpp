#include "agent/kit/threads/samples/thread_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_type.hpp"

namespace MarvaneDesign::look {

namespace {

// Every icon at 24 points with its word under it, eight to a row.
ui::View iconSheet() {
  std::vector<ui::View> rows;
  std::vector<ui::View> row;
  for (MVThreadIcon icon : platform::allCases<MVThreadIcon>()) {
    row.push_back(
        ui::VStack({.spacing = 6}, {ui::View(MVThreadGlyph{icon, 24, 1.8, MVColor::text}),
                                    threadType(ui::Text(std::string(platform::rawValue(icon))),
                                               MVThreadType::caption)
                                        .foregroundStyle(MVColor::text3)
                                        .lineLimit(1)})
            .frame(96, std::nullopt));
    if (row.size() == 8) rows.push_back(ui::HStack({.spacing = 0}, std::exchange(row, {})));
  }
  if (!row.empty()) rows.push_back(ui::HStack({.spacing = 0}, std::move(row)));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
                    std::move(rows))
      .padding(16)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

ui::View rightToLeft(ui::View view) {
  return view.environment(&ui::EnvironmentValues::layoutDirection,
                          ui::LayoutDirection::rightToLeft);
}

}  // namespace

std::vector<ui::samples::SampleView> threadSamples() {
  return {
      {"thread-icons", {800, 420}, iconSheet},
      {"thread-icons-rtl", {800, 420}, [] { return rightToLeft(iconSheet()); }},
  };
}

}  // namespace MarvaneDesign::look
