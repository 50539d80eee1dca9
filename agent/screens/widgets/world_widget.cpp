/*
 * Builds the world face from a widget model in layers: the mascot at the back, the day count, then
 * the pill at the foot. The takeover is the main switch: it picks the pill's content first, and
 * two of its values also strip the day count here and the tree and garden from the background. The
 * background is a separate call on the same model, so both halves must be given the same one to
 * agree. Nothing is kept between calls.
 */
#include "agent/screens/widgets/world_widget.hpp"

#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/widget_colors.hpp"
#include "agent/screens/widgets/internal/placed_ember.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/screens/widgets/widget_chip.hpp"
#include "agent/screens/widgets/widget_progress.hpp"
#include "agent/screens/widgets/world_scene.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
using MarvaneCore::SkySlot;
using MarvaneCore::WidgetTakeover;

namespace {

// Fixed point sizes, unlike the scene's design units: the mascot's box scales with the face while
// the text and the pill do not. A chip of 30 centred in the pill of 44 leaves 7 above and below.
constexpr double kWorldNumber = 40;
constexpr double kWorldDayWord = 16;
constexpr double kWorldPillHeight = 44;
constexpr double kWorldPillRadius = 18;
constexpr double kWorldPillText = 13;
constexpr double kWorldPillShrink = 0.8;
constexpr double kWorldChipHeight = 30;
constexpr double kWorldChipSize = 14;

// Shared by background() and body(), so that the scenery and the day count disappear together. The
// takeover `lost` is left out on purpose of the test: it changes the pill but keeps the count, the
// tree and the garden.
bool bareWorld(const MarvaneCore::WidgetModel& m) {
  return m.takeover == WidgetTakeover::out || m.takeover == WidgetTakeover::off;
}

ui::Color pillInk(SkySlot sky) { return MVSkyArt::worldInk(sky); }

// The label stays on one line and may shrink from 13 to 13 * 0.8 = 10.4 points before it is cut.
// Its layout priority lets it claim width ahead of its neighbours in the row, so a long
// translation squeezes the progress bar first.
ui::View pillLabel(const std::string& text, ui::Color ink) {
  return ui::Text(text)
      .font(mvSystemFont(kWorldPillText, ui::FontWeight::bold))
      .foregroundStyle(ink)
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(kWorldPillShrink))
      .layoutPriority(1);
}

ui::View worldChip(const std::string& text, MVWidgetChip::Tone tone) {
  return MVWidgetChip{
      .text = text, .tone = tone, .height = kWorldChipHeight, .size = kWorldChipSize};
}

// The order of the tests is the order of precedence: a takeover hides whatever line the model
// carries, a sleep line comes next, and the progress row is what remains. The returned views run
// from the leading to the trailing edge, and pill() adds no spacing, so each row brings its own
// gaps.
std::vector<ui::View> pillContent(const MVWorldWidget& face) {
  const auto& m = face.model;
  const auto& w = face.words;
  const bool night = m.sky == SkySlot::night;
  if (m.takeover == WidgetTakeover::out)
    return {pillLabel(w.openToStart(), pillInk(m.sky)), ui::Spacer(8)};
  if (m.takeover == WidgetTakeover::off)
    return {pillLabel(w.turnEmberOn(), pillInk(m.sky)), ui::Spacer(8),
            worldChip(w.turnOn(), MVWidgetChip::Tone::grape)};
  if (m.takeover == WidgetTakeover::lost)
    return {
        // The alert ink has a dark and a light variant, chosen by night alone; the other labels
        // take their ink from the sky slot.
        pillLabel(w.lostPower(), night ? MVWidgetColor::alertOnDark : MVWidgetColor::alertOnLight),
        ui::Spacer(8), worldChip(w.fix(), MVWidgetChip::Tone::coral)};
  if (const auto* sleep = std::get_if<MarvaneCore::WidgetLine::Sleep>(&m.line))
    return {ui::Symbol("moon.fill")
                .font(mvSystemFont(15))
                .foregroundStyle(MVWidgetColor::moon)
                .padding(ui::Edges::only(ui::Edge::trailing), 8),
            pillLabel(w.sleepUntil(sleep->untilMinute), pillInk(m.sky)), ui::Spacer(8)};
  // There is no spacer in this row: the bar has a fixed height of 8 and an open width, so it takes
  // up the room the label leaves.
  std::vector<ui::View> row{pillLabel(w.line(m.line), pillInk(m.sky)),
                            ui::View(MVWidgetProgress(m.progress))
                                .frame(std::nullopt, 8)
                                .padding(ui::Edges::only(ui::Edge::leading), 10)
                                .accessibilityIdentifier("world.progress")};
  // Without a next stage the row simply ends with the bar.
  if (m.next)
    row.push_back(ui::View(MVStageFlame{.stage = *m.next, .size = 22})
                      .frame(22, 22)
                      .padding(ui::Edges::only(ui::Edge::leading), 8)
                      .accessibilityIdentifier("world.next"));
  return row;
}

// Equal minimum and maximum heights hold the pill at 44 whatever its content. The trailing inset
// is smaller than the leading one, 8 against 14, close to the 7 a chip has above and below it.
ui::View pill(const MVWorldWidget& face) {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 0}, pillContent(face))
      .padding({.top = 0, .leading = 14, .bottom = 0, .trailing = 8})
      .frame(
          {.maxWidth = ui::infinity, .minHeight = kWorldPillHeight, .maxHeight = kWorldPillHeight})
      .background(
          ui::fill(ui::RoundedRectangle(kWorldPillRadius), MVSkyArt::chipFill(face.model.sky)))
      .accessibilityIdentifier("world.pill");
}

// The number and its word are two texts because their fonts differ, so the word comes from
// dayWord, which leaves the count out: 1 gives "1" and "day", 0 gives "0" and "days". Aligning on
// the baseline keeps 40 and 16 point text on one line.
ui::View worldDayCount(const MVWorldWidget& face, const std::string& language) {
  const auto& m = face.model;
  return ui::HStack({.alignment = ui::VerticalAlignment::lastTextBaseline(), .spacing = 5},
                    {ui::Text(std::to_string(m.day))
                         .font(internal::fixedDisplayFont(language, kWorldNumber))
                         .foregroundStyle(MVSkyArt::ink(m.sky)),
                     ui::Text(face.words.dayWord(m.day))
                         .font(mvSystemFont(kWorldDayWord, ui::FontWeight::medium))
                         .foregroundStyle(MVSkyArt::ink(m.sky))})
      .padding({.top = 14, .leading = 18, .bottom = 0, .trailing = 0});
}

}  // namespace

ui::View MVWorldWidget::background() const {
  // The unset fields keep their defaults, no grown stage and an empty garden, which leaves out the
  // tree and the flames.
  if (bareWorld(model)) return MVWorldScene{.sky = model.sky};
  return MVWorldScene{.sky = model.sky, .grown = model.stage, .garden = model.garden};
}

// The children are ignored for accessibility and the whole face speaks one label, so a new text in
// a layer is heard only if words.spoken covers it. The language is read here and captured by
// value, because the reader's closure is not given the context.
ui::View MVWorldWidget::body(ui::Context& ctx) const {
  const MVWorldWidget face = *this;
  const std::string language = ctx.environment().get<appLanguage>();
  return ui::GeometryReader([face, language](const ui::GeometryProxy& g) {
           std::vector<ui::View> layers{
               internal::placedEmber(face.model.ember, MVWorldGeometry::ember(g.size))};
           if (!bareWorld(face.model)) layers.push_back(worldDayCount(face, language));
           // The spacer pushes the pill down inside a frame of the full size. With the padding of
           // 10, a face 382 high has its pill between 328 and 372.
           layers.push_back(ui::VStack({.alignment = ui::HorizontalAlignment::center()},
                                       {ui::Spacer(0), pill(face)})
                                .padding(10)
                                .frame(g.size.width, g.size.height));
           return ui::ZStack(ui::Alignment::topLeading(), std::move(layers));
         })
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(words.spoken(model));
}

}  // namespace MarvaneWidgets
