/*
 * Lays the lessons out as a column of rows and draws the road behind them. Each stone publishes
 * its bounds, and the relative position of its centre within them, under its lesson's id. Once
 * layout has settled those, the background turns them into points in its own space and hands them
 * to MVPathRoad. Ids must differ between items, because both the rows' identity and the published
 * centres are keyed by them.
 */
#include "agent/screens/learn/course_path.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/wide_commands.hpp"
#include "agent/screens/learn/list_press.hpp"
#include "agent/screens/learn/path_road.hpp"
#include "agent/ui/preferences.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {

// The next stone's middle sits this far below the top of its row.
constexpr double kNextStoneDrop = 52;
constexpr double kPathTextGap = 2;

using State = MVLessonStone::State;

// The next stone fills its slot and the others are smaller: on a phone 58 against 48.
double stoneSide(const MVCoursePath::Metrics& m, State state) {
  return state == State::next ? m.slot : m.stone;
}

ui::View stoneCell(const MVPathItem& item, std::size_t index, const MVCoursePath::Metrics& m) {
  const double s = stoneSide(m, item.state);
  const double d = MVLessonStone::depth(s);
  // The stone counts as s + d high, with its depth at the bottom, so the centre the road runs
  // through lies above the middle of the bounds. For s = 48 and a depth of, say, 8, y is 24 / 56,
  // about 0.43.
  const MVPathCenter center{.bounds = {}, .point = {0.5, (s * 0.5) / (s + d)}};
  const std::string id = item.id;
  // The anchor is attached before the padding, so the bounds are those of the stone and not of its
  // lane. The padding adds half the spare slot to the wave's offset, which centres a smaller stone
  // where a full one would sit: (58 - 48) / 2 = 5 on a phone. The lane is as wide as the swing
  // plus a slot, 106 there, so the texts start at the same x in each row.
  return ui::View(MVLessonStone{.state = item.state, .number = item.number, .side = s})
      .modifier(ui::anchorPreference<MVPathCenters>([id, center](ui::RectAnchor bounds) {
        MVPathCenter c = center;
        c.bounds = bounds;
        return MVPathCenters::Value{{id, c}};
      }))
      .accessibilityIdentifier("path-stone")
      .padding(ui::Edges::only(ui::Edge::leading),
               MVPathWave::offset(index, m.amplitude) + (m.slot - s) * 0.5)
      .frame(m.amplitude + m.slot, std::nullopt, ui::Alignment::leading());
}

std::function<void()> opening(const std::function<void(const std::string&)>& open,
                              const std::string& id) {
  // An absent callback gives an empty action, not one that would throw when called. Otherwise the
  // callback and the id are copied, so the action does not depend on the item staying alive.
  if (!open) return {};
  return [open, id] { open(id); };
}

ui::View nextRow(const MVCoursePath& path, const MVPathItem& item, std::size_t index,
                 const MVCoursePath::Metrics& m) {
  const double d = MVLessonStone::depth(m.slot);
  ui::View stone = ui::Button(stoneCell(item, index, m), opening(path.onOpen, item.id))
                       .buttonStyle(MVListPress{})
                       .accessibilityLabel(item.description);
  stone = mvOpenInNewWindow(stone, opening(path.openInWindow, item.id));
  // With top alignment the padding alone sets the stone's height in the row. For a slot of 58 and
  // a depth of, say, 8 it is 52 - 33 = 19; a stone taller than 104 in all gets 0, not a negative
  // padding.
  return ui::HStack(
      {.alignment = ui::VerticalAlignment::top(), .spacing = m.textSpacing},
      {stone.padding(ui::Edges::only(ui::Edge::top),
                     std::max(0.0, kNextStoneDrop - (m.slot + d) * 0.5)),
       (path.next ? path.next(item) : ui::EmptyView())
           .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})});
}

ui::View lessonTexts(const MVPathItem& item) {
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = kPathTextGap},
             {mvTextStyle(ui::Text(item.title), MVTextStyle::subtitle)
                  .foregroundStyle(item.state == State::read ? MVColor::text : MVColor::text2)
                  .multilineTextAlignment(ui::TextAlignment::leading)
                  .fixedSize({.horizontal = false, .vertical = true}),
              mvTextStyle(ui::Text(item.meta), MVTextStyle::caption)
                  .foregroundStyle(MVColor::text3)})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View lessonRow(const MVCoursePath& path, const MVPathItem& item, std::size_t index,
                   const MVCoursePath::Metrics& m) {
  // The content shape makes the gaps in the row, such as the empty part of the stone's lane, open
  // the lesson too.
  ui::View label =
      ui::HStack({.spacing = m.textSpacing}, {stoneCell(item, index, m), lessonTexts(item)})
          .contentShape(ui::Rectangle());
  ui::View row = ui::Button(label, opening(path.onOpen, item.id))
                     .buttonStyle(MVListPress{})
                     .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                     .accessibilityLabel(item.description)
                     .accessibilityAddTraits(ui::AccessibilityTrait::button);
  return mvOpenInNewWindow(row, opening(path.openInWindow, item.id));
}

ui::View road(const std::vector<MVPathItem>& items, double width,
              const MVPathCenters::Value& centers) {
  std::vector<MVLessonStone::State> states;
  states.reserve(items.size());
  for (const auto& item : items) states.push_back(item.state);
  // Which stretches are solid depends on the states alone, so it is worked out once here and not
  // each time the geometry is read.
  return ui::GeometryReader([items, width, centers,
                             solid = MVPathRoad::solidFor(states)](const ui::GeometryProxy& g) {
           std::vector<std::optional<ui::Point>> points;
           points.reserve(items.size());
           for (const auto& item : items) {
             const auto found = centers.find(item.id);
             if (found == centers.end()) {
               // A lesson with no published centre still takes a place, which keeps `points` in
               // step with `items` and `solid`.
               points.emplace_back();
               continue;
             }
             // Resolves the stone's anchor in this reader's space. A rectangle at x 10, 48 wide,
             // with point.x 0.5 gives x = 34.
             const ui::Rect r = g[found->second.bounds];
             points.push_back(ui::Point{r.x + r.width * found->second.point.x,
                                        r.y + r.height * found->second.point.y});
           }
           return ui::View(MVPathRoad{.points = std::move(points), .solid = solid, .width = width});
         })
      .accessibilityHidden();
}

}  // namespace

MVCoursePath::Metrics MVCoursePath::metrics(const ui::EnvironmentValues& env) {
  // Filled by position in the order of Metrics. Beyond the phone layout the page width changes the
  // swing alone.
  if (env.get<mvLayout>() == MVLayout::phone) return {48, 58, 48, 20, 16, 4};
  const double amplitude = env.get<mvPageWidth>() == MVPageWidth::wide ? 104 : 84;
  return {amplitude, 70, 60, 28, 24, 5};
}

ui::View MVCoursePath::body(ui::Context& ctx) const {
  const Metrics m = metrics(ctx.environment());
  std::vector<std::pair<std::size_t, ui::View>> rows;
  rows.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MVPathItem& item = items[i];
    // Keying a row by its id's hash, not its index, lets it keep its identity when lessons are
    // inserted or moved.
    rows.emplace_back(std::hash<std::string>{}(item.id), item.state == State::next
                                                             ? nextRow(*this, item, i, m)
                                                             : lessonRow(*this, item, i, m));
  }
  // The frame comes before the background, so the road is given the full width. The closure holds
  // its own copy of the items because it runs when the centres are known, apart from this call.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = m.rowSpacing},
                    {ui::ForEachErased(std::move(rows))})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .modifier(ui::backgroundPreferenceValue<MVPathCenters>(
          [items = items, width = m.roadWidth](const MVPathCenters::Value& centers) {
            return road(items, width, centers);
          }));
}

}  // namespace MarvaneLearn
