/*
 * Chooses the face for the widget kind, fills it from the preview's own model, look and words, and
 * hands it to a frame of the matching family. The timer skips the frame and sets its size and
 * colours itself.
 */
#include "agent/screens/widgets/widget_preview.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/widget_colors.hpp"
#include "agent/screens/widgets/ember_widget.hpp"
#include "agent/screens/widgets/sos_widget.hpp"
#include "agent/screens/widgets/timer_widget.hpp"
#include "agent/screens/widgets/today_widget.hpp"
#include "agent/screens/widgets/widget_frame.hpp"
#include "agent/screens/widgets/world_widget.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
using MarvaneCore::WidgetKind;
using MarvaneCore::WidgetLook;
using Family = MVWidgetFrame::Size;

ui::View MVWidgetPreview::body(ui::Context&) const {
  switch (kind) {
    // The face is kept in a local because it is used twice, as the content and as the source of
    // its background. The braces give each case a `face` of its own and keep the switch from
    // jumping over its initialization.
    case WidgetKind::ember: {
      const MVEmberWidget face{.model = model, .look = look, .words = words};
      return MVWidgetFrame{.family = Family::small, .face = face, .background = face.background()};
    }
    case WidgetKind::today: {
      const MVTodayWidget face{.model = model, .words = words, .locale = locale};
      return MVWidgetFrame{.family = Family::medium, .face = face, .background = face.background()};
    }
    case WidgetKind::world: {
      const MVWorldWidget face{.model = model, .words = words};
      return MVWidgetFrame{.family = Family::large, .face = face, .background = face.background()};
    }
    case WidgetKind::sos: {
      // The background is chosen here from the look, which is also passed to the face, so the two
      // must be read from the same value.
      const bool discreet = look == WidgetLook::discreet;
      return MVWidgetFrame{
          .family = Family::small,
          .face = MVSOSWidget{.look = look, .words = words},
          .background = ui::View(discreet ? MVColor::surface : MVWidgetColor::sosScene)};
    }
    case WidgetKind::timer:
      break;
  }
  // The size, white ink and dark scheme repeat what the frame uses for its rectangular family; a
  // change there has to be made here too.
  return ui::View(MVTimerWidget{.model = model, .look = look, .words = words, .locale = locale})
      .foregroundStyle(ui::Color::white())
      .frame(172, 76)
      .environment(&ui::EnvironmentValues::colorScheme, ui::ColorScheme::dark);
}

}  // namespace MarvaneWidgets
