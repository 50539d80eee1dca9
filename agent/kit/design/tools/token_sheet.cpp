// Renders a sheet of the kit's tokens (colours, text styles, button colours, chapter
// hues, learn tones, platform marks) and a sheet of its base controls to PNGs in each
// appearance, with the faces of the kit's bundle:
//
//   kit-token-sheet OUT-PREFIX [LANGUAGE]
//       // OUT-PREFIX-light.png and -dark.png; -controls-… and -pages-… likewise

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/art/platform_mark.hpp"
#include "agent/kit/design/content/learn_tone.hpp"
#include "agent/kit/design/samples/control_sheet.hpp"
#include "agent/kit/design/tokens/button_colors.hpp"
#include "agent/kit/design/tokens/chapter_hue.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/measures.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/stderr_sink.hpp"

namespace {

using namespace MarvaneDesign;

ui::View caption(const std::string& text) {
  return ui::Text(text).font(mvFont(MVFace::nunitoBold, 8)).foregroundStyle(MVColor::text3);
}

// The fixed 60-point column is wider than the 52-point chip, so the chips keep the same spacing
// whatever the length of their names. The stroked edge keeps a colour visible when it matches the
// page behind it, as the page token's own swatch does.
ui::View swatch(const std::string& name, const ui::Color& color) {
  return ui::VStack({.spacing = 2},
                    {ui::fill(ui::RoundedRectangle(6), color)
                         .frame(52, 26)
                         .overlay(ui::strokeBorder(ui::RoundedRectangle(6), MVColor::line)),
                     caption(name)})
      .frame(60.0, std::nullopt);
}

// Cuts the items into rows of perRow, in reading order, and stacks the rows from the leading edge.
// perRow must be above 0, since the loop advances by it. An empty list gives an empty stack.
ui::View rows(std::vector<ui::View> items, std::size_t perRow) {
  std::vector<ui::View> out;
  for (std::size_t i = 0; i < items.size(); i += perRow) {
    // The end is held to the item count because the last row may be short: with 43 items and 11 a
    // row, the fourth row starts at 33 and ends at 43, not 44.
    std::vector<ui::View> row(items.begin() + i,
                              items.begin() + std::min(i + perRow, items.size()));
    out.push_back(ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 6}, row));
  }
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8}, out);
}

ui::View colorSection() {
  // Written out by hand because a colour constant carries no name at run time. A token added to
  // MVColor shows on the sheet once it gets a line here, and the order here is the order drawn.
  const std::vector<std::pair<std::string, ui::Color>> tokens = {
      {"page", MVColor::page},
      {"surface", MVColor::surface},
      {"sunk", MVColor::sunk},
      {"line", MVColor::line},
      {"lineSoft", MVColor::lineSoft},
      {"text", MVColor::text},
      {"text2", MVColor::text2},
      {"text3", MVColor::text3},
      {"disabled", MVColor::disabled},
      {"choiceEdge", MVColor::choiceEdge},
      {"brand", MVColor::brand},
      {"brandLip", MVColor::brandLip},
      {"brandInk", MVColor::brandInk},
      {"brandTint", MVColor::brandTint},
      {"brandWash", MVColor::brandWash},
      {"onBrand", MVColor::onBrand},
      {"leaf", MVColor::leaf},
      {"leafInk", MVColor::leafInk},
      {"leafTint", MVColor::leafTint},
      {"sun", MVColor::sun},
      {"sunLip", MVColor::sunLip},
      {"sunInk", MVColor::sunInk},
      {"sunTint", MVColor::sunTint},
      {"coral", MVColor::coral},
      {"coralInk", MVColor::coralInk},
      {"coralTint", MVColor::coralTint},
      {"sky", MVColor::sky},
      {"skyInk", MVColor::skyInk},
      {"skyTint", MVColor::skyTint},
      {"night950", MVColor::night950},
      {"night900", MVColor::night900},
      {"night800", MVColor::night800},
      {"night700", MVColor::night700},
      {"night300", MVColor::night300},
      {"moon", MVColor::moon},
      {"slipSeed", MVColor::slipSeed},
      {"scrim", MVColor::scrim},
      {"wash1", MVColor::wash1},
      {"wash2", MVColor::wash2},
      {"momentWash", MVColor::momentWash},
      {"momentEyebrow", MVColor::momentEyebrow},
      {"hillFront", MVColor::hillFront},
      {"hillBack", MVColor::hillBack},
  };
  std::vector<ui::View> items;
  for (const auto& [name, color] : tokens) items.push_back(swatch(name, color));
  return rows(std::move(items), 11);
}

ui::View textSection() {
  // The names pair with kAllTextStyles by position alone. Both lists must keep the same order, and
  // a style added there needs its name added here at the same index.
  const char* names[] = {"hero",      "display", "headline", "title",   "subtitle",
                         "bodyLarge", "body",    "label",    "caption", "overline"};
  std::vector<ui::View> lines;
  for (std::size_t i = 0; i < kAllTextStyles.size(); ++i) {
    // The first style shows a short sample instead of its name. The others add accented letters
    // and digits to the name, so a face that lacks those glyphs shows up on the sheet.
    const auto size = i == 0 ? "Day 12" : std::string(names[i]) + " Ünïcödé 0123";
    lines.push_back(mvText(ui::Text(size), kAllTextStyles[i]).foregroundStyle(MVColor::text));
  }
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2}, lines);
}

// Draws each variant by hand from its colours rather than through a live button: a face over a lip
// of the same shape and size, shifted down by MVDepth::lip so that just its lower edge shows.
ui::View buttonSection() {
  std::vector<ui::View> items;
  for (auto v : kAllButtonVariants) {
    const auto c = colors(v);
    const auto shape = ui::RoundedRectangle(MVRadius::button);
    ui::View face = ui::Text("Go")
                        .font(mvFont(MVFace::nunitoBlack, 13))
                        .foregroundStyle(c.label)
                        .frame(60, 30)
                        .background(ui::fill(shape, c.face));
    // A border is optional and is read only when the variant has one. It goes over the face, so
    // the fill can't cover it.
    if (c.border) face = face.overlay(ui::strokeBorder(shape, *c.border, MVDepth::border));
    // A variant without a lip gets an empty view in its place, so the stack below takes the same
    // two children either way. The lip comes first there because later children are drawn on top.
    ui::View lip =
        c.lip ? ui::fill(shape, *c.lip).frame(60, 30).offset(0, MVDepth::lip) : ui::EmptyView();
    items.push_back(ui::ZStack({lip, face}).padding(ui::Edges::only(ui::Edge::bottom), 4));
  }
  return rows(std::move(items), 7);
}

// Stacks three strips: the chapter hues, the learn tones and the platform marks. A hue's column
// puts its four colours to use: ink on the face tile, text on the word below, and tint as the bar
// at the foot.
ui::View hueSection() {
  std::vector<ui::View> items;
  for (auto hue : kAllChapterHues) {
    items.push_back(ui::VStack(
        {.spacing = 2},
        {ui::Text(std::to_string(rawValue(hue)))
             .font(mvFont(MVFace::fredokaSemiBold, 16))
             .foregroundStyle(ink(hue))
             .frame(40, 32)
             .background(ui::fill(ui::RoundedRectangle(MVRadius::tile), face(hue))),
         ui::Text("chapter").font(mvFont(MVFace::nunitoBlack, 9)).foregroundStyle(text(hue)),
         ui::fill(ui::RoundedRectangle(4), tint(hue)).frame(40, 10)}));
  }
  std::vector<ui::View> tones;
  // The tones come from the enum's own list of cases, so a new one appears here by itself. The
  // platform marks below are listed by key and have to be extended by hand.
  for (auto tone : platform::allCases<MVLearnTone>())
    tones.push_back(
        ui::View(MVCourseTile{.iconKey = "star", .tone = tone, .size = 40, .radius = 12}));
  std::vector<ui::View> marks;
  for (const char* key : {"android", "ios", "mac", "windows", "chrome", "edge", "firefox", "opera"})
    marks.push_back(ui::View(MVPlatformMark{.key = key, .size = 28, .cut = MVColor::surface})
                        .foregroundStyle(MVColor::text));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                    {ui::HStack({.spacing = 8}, items), ui::HStack({.spacing = 8}, tones),
                     ui::HStack({.spacing = 10}, marks)});
}

// The frame grows to the whole image before the background is applied, so the page colour reaches
// the edges and not just the area behind the sections. The top-leading alignment keeps the content
// in the corner when there is room to spare.
ui::View sheet() {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
                    {colorSection(), textSection(), buttonSection(), hueSection()})
      .padding(16)
      .frame(ui::FlexFrame{.maxWidth = ui::infinity,
                           .maxHeight = ui::infinity,
                           .alignment = ui::Alignment::topLeading()})
      .background(ui::View(MVColor::page));
}

// Takes one view through the full path: fonts, text measurer, environment, host, display list,
// PNG. The colour scheme and language go in through the environment, so the same view code serves
// each appearance and language.
void render(const std::string& path, ui::View view, ui::Size size, ui::ColorScheme scheme,
            const std::string& language) {
  // MARVANE_KIT_BUNDLE comes from the build as a string and must name the folder that holds Fonts.
  // Measuring and drawing share this one library, so the text is laid out with the same faces it
  // is painted with. It is declared first so that it outlives the measurer and renderer that use
  // it.
  ui::backends::FontLibrary fonts({.folder = std::string(MARVANE_KIT_BUNDLE) + "/Fonts",
                                   .desktopFolders = {"/usr/share/fonts"}});
  ui::backends::PangoTextMeasurer measurer(fonts);
  ui::EnvironmentValues env;
  env.colorScheme = scheme;
  // The host is given the measurer's address, so the measurer has to stay alive as long as the
  // host does.
  ui::ViewHost host(std::move(view).environment<appLanguage>(language),
                    {.size = size, .environment = env, .text = &measurer});
  // The update has to come before the display list is read below.
  host.update();
  platform::Logger log(std::make_shared<platform::StderrSink>(), "kit-token-sheet", "render");
  ui::backends::CairoRenderer renderer(fonts, log);
  renderer
      .render(host.displayList(), {.size = size, .scale = 2, .background = ui::RGBA{1, 1, 1, 1}})
      .writePng(path);
}

}  // namespace

// Returns 2 for a wrong number of arguments, 1 when a render throws and 0 when all six images are
// written. The first failure ends the run, and images finished before it stay on disk.
int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: kit-token-sheet OUT-PREFIX [LANGUAGE]\n";
    return 2;
  }
  const std::string prefix = argv[1], language = argc == 3 ? argv[2] : "en";
  try {
    // The name becomes the file suffix for its scheme: with the prefix out/kit, the light pass
    // writes out/kit-light.png, out/kit-controls-light.png and out/kit-pages-light.png. Image
    // sizes are fixed per sheet, so a sheet that grows needs a larger size here.
    for (auto [scheme, name] :
         {std::pair{ui::ColorScheme::light, "light"}, std::pair{ui::ColorScheme::dark, "dark"}}) {
      render(prefix + "-" + name + ".png", sheet(), {740, 1020}, scheme, language);
      render(prefix + "-controls-" + name + ".png", look::controlSheet(), {640, 1060}, scheme,
             language);
      render(prefix + "-pages-" + name + ".png", look::pageSheet(), {420, 1000}, scheme, language);
    }
  } catch (const std::exception& e) {
    std::cerr << "kit-token-sheet: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
