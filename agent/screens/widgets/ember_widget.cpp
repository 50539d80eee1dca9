/*
 * Draws the mascot widget from its model, as a landscape scene or as the plain day count. For the
 * scene, body passes the face to emberScene, which reads the offered size and layers the mascot at
 * the back, the title block at the top left and a band or chip at the foot. Title block and foot
 * branch on the same takeover separately, so a new takeover value has to be handled in both.
 * background() tests the same look as body, which keeps card and face in step.
 */
#include "agent/screens/widgets/ember_widget.hpp"

#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/widgets/discreet_days.hpp"
#include "agent/screens/widgets/internal/placed_ember.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/screens/widgets/scene_card.hpp"
#include "agent/screens/widgets/widget_band.hpp"
#include "agent/screens/widgets/widget_chip.hpp"
#include "agent/screens/widgets/widget_sub.hpp"
#include "agent/screens/widgets/widget_title.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
using MarvaneCore::WidgetTakeover;

namespace {

constexpr double kFaceLeading = 15;
constexpr double kFaceTop = 12;
constexpr double kFaceTitleSize = 19;
constexpr double kFaceTitleWidth = 112;
constexpr double kFaceSubWidth = 104;
constexpr double kFaceSubSize = 12;
constexpr double kFaceNumber = 44;
constexpr double kFaceNumberBox = 46;
// The count may shrink to half its size, from 44 to 22 points, so that a long number can stay on
// its one line.
constexpr double kFaceNumberShrink = 0.5;
constexpr double kFaceDayWord = 13;
constexpr double kFaceChipHeight = 34;
constexpr double kFaceChipSize = 15;
constexpr double kFaceChipInset = 10;
constexpr double kFaceBandInset = 8;
constexpr double kFaceBandHeight = 28;
constexpr double kFaceBandText = 12;

ui::View emberTitle(const std::string& text, ui::Color color) {
  return MVWidgetTitle{
      .text = text, .size = kFaceTitleSize, .color = color, .maxWidth = kFaceTitleWidth};
}

// The number rests on the bottom of its 46-point box, so a count that has shrunk still sits just
// above the day word.
ui::View emberDayCount(const MVEmberWidget& face, const std::string& language) {
  const auto sky = face.model.sky;
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    {ui::Text(std::to_string(face.model.day))
                         .font(internal::fixedDisplayFont(language, kFaceNumber))
                         .foregroundStyle(MVSkyArt::ink(sky))
                         .lineLimit(1)
                         .modifier(ui::minimumScaleFactor(kFaceNumberShrink))
                         .frame(std::nullopt, kFaceNumberBox, ui::Alignment::bottom()),
                     ui::Text(face.words.dayWord(face.model.day))
                         .font(mvSystemFont(kFaceDayWord, ui::FontWeight::bold))
                         .foregroundStyle(MVSkyArt::soft(sky))});
}

// takeover is read only once it is known to be set. The lost case has no test of its own: it is
// the final else, so a takeover value added later would show the lost-power title until it gets a
// branch here.
ui::View emberTitleBlock(const MVEmberWidget& face, const std::string& language) {
  const auto sky = face.model.sky;
  std::vector<ui::View> rows;
  if (!face.model.takeover) {
    rows.push_back(emberDayCount(face, language));
  } else if (*face.model.takeover == WidgetTakeover::out) {
    rows.push_back(emberTitle(face.words.openToStart(), MVSkyArt::ink(sky)));
  } else if (*face.model.takeover == WidgetTakeover::off) {
    rows.push_back(emberTitle(face.words.emberOff(), MVSkyArt::ink(sky)));
  } else {
    rows.push_back(emberTitle(face.words.lostPower(), MVSkyArt::alert(sky)));
    // The large count is not drawn in this case, so the day is carried by this line instead.
    rows.push_back(MVWidgetSub{.text = face.words.stillCounting(face.model.day),
                               .color = MVSkyArt::soft(sky),
                               .maxWidth = kFaceSubWidth,
                               .size = kFaceSubSize,
                               .lines = 2});
  }
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(rows))
      .padding(ui::Edges::only(ui::Edge::leading), kFaceLeading)
      .padding(ui::Edges::only(ui::Edge::top), kFaceTop);
}

ui::View emberChip(const std::string& text, MVWidgetChip::Tone tone) {
  return ui::View(MVWidgetChip{
                      .text = text, .tone = tone, .height = kFaceChipHeight, .size = kFaceChipSize})
      .padding(kFaceChipInset);
}

// On a face 170 high, the band (28 high, 8 around it) spans 134 to 162, and a chip (34 high, 10
// around it) spans 126 to 160.
ui::View emberBottom(const MVEmberWidget& face) {
  const auto& m = face.model;
  if (!m.takeover) {
    // While the line is a Sleep one, the band is given no next, even if the model has one.
    const bool sleeping = std::holds_alternative<MarvaneCore::WidgetLine::Sleep>(m.line);
    return ui::View(MVWidgetBand{.line = face.words.line(m.line),
                                 .sky = m.sky,
                                 .next = sleeping ? std::nullopt : m.next,
                                 .height = kFaceBandHeight,
                                 .textSize = kFaceBandText})
        .padding(kFaceBandInset);
  }
  switch (*m.takeover) {
    case WidgetTakeover::out:
      return ui::EmptyView();
    case WidgetTakeover::off:
      return emberChip(face.words.turnOn(), MVWidgetChip::Tone::grape);
    // Leaves the switch for the return below it, which also gives a result for a value outside the
    // enum.
    case WidgetTakeover::lost:
      break;
  }
  return emberChip(face.words.fix(), MVWidgetChip::Tone::coral);
}

ui::View emberScene(const MVEmberWidget& face, const std::string& language) {
  // The closure holds its own copies of face and language, since the reader may call it after the
  // caller's references are gone.
  return ui::GeometryReader([face, language](const ui::GeometryProxy& g) {
    return ui::ZStack(ui::Alignment::topLeading(),
                      {internal::placedEmber(face.model.ember, MVEmberWidget::emberBox(g.size)),
                       emberTitleBlock(face, language),
                       ui::VStack({.alignment = ui::HorizontalAlignment::center()},
                                  {ui::Spacer(0), emberBottom(face)})
                           .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})});
  });
}

}  // namespace

// The card in background() is handed the same MVSceneSpec::ember, so the mascot and the landscape
// it stands in are measured from one spec.
ui::Rect MVEmberWidget::emberBox(ui::Size size) { return MVSceneSpec::ember(size).emberBox(size); }

ui::View MVEmberWidget::background() const {
  if (look == MarvaneCore::WidgetLook::discreet) return ui::View(MVColor::surface);
  return MVSceneCard{.sky = model.sky, .grown = model.stage, .spec = MVSceneSpec::ember};
}

ui::View MVEmberWidget::body(ui::Context& ctx) const {
  const bool discreet = look == MarvaneCore::WidgetLook::discreet;
  const auto& language = ctx.environment().get<appLanguage>();
  ui::View face = discreet ? ui::View(MVDiscreetDays{.model = model, .words = words})
                           : emberScene(*this, language);
  // The children are hidden from assistive technology and this label speaks for them, so whatever
  // the face newly shows must also reach spoken or shortSpoken.
  return face.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(discreet ? words.shortSpoken(model) : words.spoken(model));
}

}  // namespace MarvaneWidgets
