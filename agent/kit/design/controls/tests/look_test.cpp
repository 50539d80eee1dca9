// Pixel probes of rendered controls where a colour or a border matters, drawn with the
// faces of the kit's bundle.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/main_switch.hpp"
#include "agent/kit/design/controls/pill.hpp"
#include "agent/kit/design/controls/sos_chip.hpp"
#include "agent/kit/design/controls/switch.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneDesign {
namespace {

class LookTest : public ::testing::Test {
 protected:
  ui::backends::FontLibrary fonts{{.folder = std::string(MARVANE_KIT_BUNDLE) + "/Fonts",
                                   .desktopFolders = {"/usr/share/fonts"}}};
  ui::backends::PangoTextMeasurer measurer{fonts};

  // The view at the top-left of a 200 × 100 page of white, one pixel per point.
  ui::backends::RenderedImage render(ui::View view, ui::ColorScheme scheme) {
    ui::EnvironmentValues env;
    env.colorScheme = scheme;
    ui::ViewHost host(ui::VStack({view}).frame({.maxWidth = ui::infinity,
                                                .maxHeight = ui::infinity,
                                                .alignment = ui::Alignment::topLeading()}),
                      {.size = {200, 100}, .environment = env, .text = &measurer});
    host.update();
    ui::backends::CairoRenderer renderer(
        fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "kit", "look"));
    return renderer.render(host.displayList(),
                           {.size = {200, 100}, .scale = 1, .background = ui::RGBA{1, 1, 1, 1}});
  }
};

// The face spans y 0…54 and the lip band shows at 54…58.
TEST_F(LookTest, ThePrimaryButtonsFaceAndLipPerAppearance) {
  const ui::View button =
      ui::Button(ui::Text("Go"), [] {}).buttonStyle(MVButtonStyle::primary()).frame(200, 58);
  const auto light = render(button, ui::ColorScheme::light);
  EXPECT_EQ(light.pixel(10, 27).hex(), "#A08CF3");
  EXPECT_EQ(light.pixel(100, 56).hex(), "#5957BC");
  EXPECT_EQ(light.pixel(100, 70).hex(), "#FFFFFF");
  const auto dark = render(button, ui::ColorScheme::dark);
  EXPECT_EQ(dark.pixel(100, 56).hex(), "#5640C2");
}

TEST_F(LookTest, TheOutlinePillsBorderIsInsideAndItsMiddleShowsThePage) {
  const auto image =
      render(MVPill{.text = "Weekdays", .hue = MVPill::Hue::outline}, ui::ColorScheme::light);
  EXPECT_EQ(image.pixel(30, 1).hex(), "#DBD8E6");  // the 2-point border along the top
  EXPECT_EQ(image.pixel(30, 5).hex(), "#FFFFFF");
}

TEST_F(LookTest, TheSwitchTrackIsLeafWhenOn) {
  const auto on = render(switchDrawing(true), ui::ColorScheme::dark);
  EXPECT_EQ(on.pixel(8, 16).hex(), "#7DB82F");
  EXPECT_EQ(on.pixel(40, 16).hex(), "#FFFFFF");  // the thumb at the trailing end
  const auto off = render(switchDrawing(false), ui::ColorScheme::light);
  EXPECT_EQ(off.pixel(45, 16).hex(), "#E8E6F0");
}

// On a 200-point page the positions are 64⅔ points wide: Strict's thumb starts at 132⅓.
TEST_F(LookTest, TheMainSwitchThumbSitsBehindTheChosenLevel) {
  using Mode = MVMainSwitch::Mode;
  const auto level = [](Mode mode) {
    return MVMainSwitch(mode, false, std::nullopt, std::nullopt, [](Mode) {});
  };
  const auto strict = render(level(Mode::strict), ui::ColorScheme::light);
  EXPECT_EQ(strict.pixel(136, 23).hex(), "#251D57");
  EXPECT_NE(strict.pixel(6, 23).hex(), "#D93A42");
  const auto off = render(level(Mode::off), ui::ColorScheme::dark);
  EXPECT_EQ(off.pixel(6, 23).hex(), "#D93A42");
  EXPECT_NE(off.pixel(136, 23).hex(), "#251D57");
}

TEST_F(LookTest, TheSOSChipsEdgeIsOpaqueInLightAndFaintInDark) {
  const auto light = render(MVSOSChip("SOS", [] {}), ui::ColorScheme::light);
  EXPECT_EQ(light.pixel(40, 0).hex(), "#FFA3A6");
  EXPECT_EQ(light.pixel(30, 4).hex(), "#FFE0E0");
  const auto dark = render(MVSOSChip("SOS", [] {}), ui::ColorScheme::dark);
  // #FFA3A6 at 71/255 over the dark tint #3D1F2C.
  EXPECT_EQ(dark.pixel(40, 0).hex(), "#73434E");
}

}  // namespace
}  // namespace MarvaneDesign
