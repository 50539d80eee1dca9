/*
 * Lays the panel out as one flat list of rows and puts it in a scroller that fits itself to them.
 * `content` adds the sorts, the languages and the note in that order and leaves out a part that
 * has nothing to show. `body` measures the result, keeps the height in view state and passes it
 * back through `scrollerHeight`, so a change in the rows resizes the panel on a later build. What
 * is selected is read from the caller's values, and clicks go out through the callbacks alone.
 */
#include "agent/screens/wide_threads/wide_sort_panel.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/threads/thread_heads.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;
namespace PanelMetrics = MVWideSortPanelMetrics;

namespace {

constexpr double kPanelSide = 16;
constexpr double kPanelLabelTop = 8;
constexpr double kPanelDividerTopBottom = 8;
constexpr double kPanelNoteBottom = 12;
constexpr double kPanelTopBottom = 8;

ui::View sectionLabel(const std::string& text) {
  return ui::View(MVThreadSectionLabel{text})
      .padding(ui::Edges::horizontal(), kPanelSide)
      .padding(ui::Edges::only(ui::Edge::top), kPanelLabelTop);
}

ui::View panelDivider() {
  return ui::View(MVThreadDivider{})
      .padding(ui::Edges::horizontal(), kPanelSide)
      .padding(ui::Edges::vertical(), kPanelDividerTopBottom);
}

void addSorts(const MVWideSortPanel& panel, std::vector<ui::View>& rows) {
  rows.push_back(sectionLabel(panel.sortLabel));
  // A row is picked when its id equals `sort`, so an id that matches no option leaves them all
  // unpicked. The callback and the id are copied into the action, which then holds no reference to
  // `panel`.
  for (const auto& option : panel.sorts)
    rows.push_back(ui::View(MVThreadRadioRow{.title = option.title,
                                             .line = option.line,
                                             .selected = option.id == panel.sort,
                                             .action =
                                                 [report = panel.onSort, id = option.id] {
                                                   if (report) report(id);
                                                 }})
                       .id(option.id));
  rows.push_back(panelDivider());
}

void addLanguages(const MVWideSortPanel& panel, std::vector<ui::View>& rows) {
  // The heading is there to part the languages from the sorts, so with no sorts above it
  // `languagesLabel` is not shown.
  if (!panel.sorts.empty()) rows.push_back(sectionLabel(panel.languagesLabel));
  for (const auto& option : panel.languages) {
    const bool on = panel.shown.contains(option.id);
    // The getter returns the value taken when the row was built, and the setter only reports. A
    // click on a checked "en" thus calls `onLanguage` with false, and the check goes once the
    // caller passes a `shown` without it.
    ui::Binding<bool> isOn([on] { return on; },
                           [report = panel.onLanguage, id = option.id](bool now) {
                             if (report) report(id, now);
                           });
    rows.push_back(
        ui::View(MVThreadCheckRow{.title = option.title, .line = option.line, .isOn = isOn})
            .id(option.id));
  }
  if (panel.more)
    rows.push_back(ui::View(MVThreadLinkRow{panel.more->title, panel.more->line, panel.onMore}));
}

ui::View content(const MVWideSortPanel& panel) {
  std::vector<ui::View> rows;
  if (!panel.sorts.empty()) addSorts(panel, rows);
  if (!panel.languages.empty() || panel.more) addLanguages(panel, rows);
  if (!panel.note.empty()) {
    rows.push_back(panelDivider());
    rows.push_back(ui::View(MVThreadHint{panel.note, MVThreadIcon::info})
                       .padding(ui::Edges::horizontal(), kPanelSide)
                       .padding(ui::Edges::only(ui::Edge::bottom), kPanelNoteBottom));
  }
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(rows))
      .padding(ui::Edges::vertical(), kPanelTopBottom)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace

double MVWideSortPanel::scrollerHeight(double measured) {
  // Written as a negated comparison so that NaN, which compares false with everything, is caught
  // along with zero and negatives. A height of 0, the state's starting value, gives 520, 300 gives
  // 300 and 900 gives 520.
  if (!(measured > 0) || !std::isfinite(measured)) return PanelMetrics::maxHeight;
  return std::min(PanelMetrics::maxHeight, measured);
}

ui::View MVWideSortPanel::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kPanelHeight{"panelHeight"};
  auto height = ctx.state(kPanelHeight, 0.0);
  ui::View shown = content(*this);
  // The height is read from the content inside the scroll view, where it is not held to the frame;
  // read outside, it would only return the height set here. Drawn still, the content takes its
  // full height with no scroller and no limit.
  if (!ctx.environment().get<mvDrawsStill>())
    shown = ui::ScrollView(shown.modifier(ui::onGeometryChange<double>(
                               [](const ui::GeometryProxy& g) { return g.size.height; },
                               [height](const double& measured) { height.set(measured); })))
                .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible))
                .frame(std::nullopt, scrollerHeight(height.get()));
  return shown.frame(PanelMetrics::width, std::nullopt)
      .background(ui::fill(ui::Rectangle(), MVColor::surface));
}

}  // namespace MarvaneWideThreads
