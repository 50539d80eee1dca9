// Renders a registered sample view to a PNG, at a size, in light or dark appearance, at a text
// size, with the real faces; or shows it in a window on $DISPLAY until the window is closed (or
// the program is ended). Every room's samples are registered by its CMake function, so a new
// room's samples show here without an edit:
//
//   ui-look --view sample-card --out card.png [--size 332x400] [--appearance dark]
//           [--text-size 1.2] [--scale 2]
//   ui-look --window --view kit-controls [--size WxH] [--appearance dark] [--text-size 1.2]
//   ui-look --list
//
// The faces are those of a kit bundle beside the program (MarvaneKit_MarvaneDesign.bundle, as
// in a sealed application's resources), else the ones fetched for the build.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/kit/design/tokens/kit_bundle.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/backends/gtk_window_host.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/samples/sample_registry.hpp"
#include "agent/ui/view_host.hpp"
#include "agent/ui/workspace.hpp"
#include "platform/codesign/own_identity.hpp"
#include "platform/log/stderr_sink.hpp"
#include "platform/tools/tool_runner.hpp"
#include "tools/ui-look/sample_drawing.hpp"

namespace {

enum class Mode { picture, window, list };

struct Arguments {
  Mode mode = Mode::picture;
  std::string view;
  std::string out;
  std::optional<ui::Size> size;
  ui::ColorScheme scheme = ui::ColorScheme::light;
  double textScale = 1;
  double scale = 2;
};

int usage() {
  std::cerr << "usage: ui-look --view NAME --out FILE.png [--size WxH] [--appearance light|dark]\n"
               "               [--text-size FACTOR] [--scale PIXELS-PER-POINT]\n"
               "       ui-look --window --view NAME [--size WxH] [--appearance light|dark]\n"
               "               [--text-size FACTOR]\n"
               "       ui-look --list\n";
  return 2;
}

std::optional<ui::Size> parseSize(const std::string& s) {
  const auto x = s.find('x');
  if (x == std::string::npos) return std::nullopt;
  const double w = std::atof(s.substr(0, x).c_str()), h = std::atof(s.substr(x + 1).c_str());
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return std::nullopt;
  return ui::Size{w, h};
}

std::optional<Arguments> parse(int argc, char** argv) {
  Arguments a;
  std::map<std::string, std::string> values;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--list") {
      a.mode = Mode::list;
    } else if (flag == "--window") {
      a.mode = Mode::window;
    } else if (flag.starts_with("--") && i + 1 < argc) {
      values[flag] = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  a.view = values["--view"];
  a.out = values["--out"];
  if (values.contains("--size") && !(a.size = parseSize(values["--size"]))) return std::nullopt;
  const std::string appearance = values.contains("--appearance") ? values["--appearance"] : "light";
  if (appearance != "light" && appearance != "dark") return std::nullopt;
  a.scheme = appearance == "dark" ? ui::ColorScheme::dark : ui::ColorScheme::light;
  if (values.contains("--text-size")) a.textScale = std::atof(values["--text-size"].c_str());
  if (values.contains("--scale")) a.scale = std::atof(values["--scale"].c_str());
  if (a.textScale < 0.5 || a.textScale > 4 || a.scale < 0.5 || a.scale > 8) return std::nullopt;
  if (a.mode != Mode::list && a.view.empty()) return std::nullopt;
  if (a.mode == Mode::picture && a.out.empty()) return std::nullopt;
  return a;
}

// The faces of a kit bundle beside the program, else the build's fetched ones.
ui::backends::FontLibraryOptions faces() {
  if (const auto executable = platform::codesign::ownExecutablePath()) {
    const auto found = MarvaneDesign::findKitBundle(MarvaneDesign::kitBundleLocations(*executable));
    if (const auto* kit = std::get_if<MarvaneDesign::KitBundle>(&found))
      return {.folder = kit->fontsFolder().string()};
  }
  return {};
}

int showInWindow(const ui::samples::SampleView& sample, const ui::HostOptions& options,
                 ui::backends::CairoRenderer& renderer) {
  platform::tools::SpawnToolRunner tools;
  ui::XdgWorkspace workspace(tools);
  ui::HostOptions windowOptions = options;
  windowOptions.workspace = &workspace;
  ui::backends::GtkWindowHost windows("", windowOptions, renderer);
  const ui::WindowId id = windows.open(sample.make(), {.title = sample.name, .size = options.size});
  if (sample.settle) {
    if (ui::ViewHost* views = windows.views(id)) sample.settle(*views);
  }
  while (windows.isOpen(id)) windows.pump(1.0 / 60);
  return EXIT_SUCCESS;
}

int run(const Arguments& a) {
  const auto samples = ui::samples::registeredSamples();
  if (a.mode == Mode::list) {
    for (const auto& s : samples) std::cout << s.name << "\n";
    return EXIT_SUCCESS;
  }
  const ui::samples::SampleView* sample = nullptr;
  for (const auto& s : samples)
    if (s.name == a.view) sample = &s;
  if (sample == nullptr) {
    std::cerr << "ui-look: no sample view named " << a.view << " (see --list)\n";
    return EXIT_FAILURE;
  }
  const ui::Size size = a.size.value_or(sample->size);
  ui::backends::FontLibrary fonts(faces());
  ui::backends::PangoTextMeasurer measurer(fonts);
  ui::EnvironmentValues env;
  env.colorScheme = a.scheme;
  env.textScale = a.textScale;
  env.displayScale = a.scale;
  const ui::HostOptions options{.size = size, .environment = env, .text = &measurer};
  platform::Logger log(std::make_shared<platform::StderrSink>(), "ui-look", "render");
  ui::backends::CairoRenderer renderer(fonts, log);
  if (a.mode == Mode::window) return showInWindow(*sample, options, renderer);

  const ui::RGBA background = a.scheme == ui::ColorScheme::dark ? ui::RGBA{0.11, 0.11, 0.12, 1}
                                                                : ui::RGBA{0.93, 0.93, 0.95, 1};
  renderer
      .render(ui_look::drawSample(*sample, options),
              {.size = size, .scale = a.scale, .background = background})
      .writePng(a.out);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = parse(argc, argv);
  if (!args) return usage();
  try {
    return run(*args);
  } catch (const std::exception& e) {
    std::cerr << "ui-look: " << e.what() << "\n";
    return EXIT_FAILURE;
  }
}
