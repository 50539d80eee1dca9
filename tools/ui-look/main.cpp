// Renders a registered sample view to a PNG, at a size, in light or dark appearance, at
// a text size, with the real faces:
//
//   ui-look --view sample-card --out card.png [--size 332x400] [--appearance dark]
//           [--text-size 1.2] [--scale 2]
//   ui-look --list

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/backends/symbols.hpp"
#include "agent/ui/samples/compositing_samples.hpp"
#include "agent/ui/samples/image_samples.hpp"
#include "agent/ui/samples/sample_card.hpp"
#include "agent/ui/samples/text_samples.hpp"
#include "agent/ui/sheet.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/stderr_sink.hpp"
#include "tools/ui-look/ember_samples.hpp"
#include "tools/ui-look/guides_samples.hpp"
#include "tools/ui-look/kit_samples.hpp"

namespace {

struct Arguments {
  std::string view;
  std::string out;
  std::optional<ui::Size> size;
  ui::ColorScheme scheme = ui::ColorScheme::light;
  double textScale = 1;
  double scale = 2;
  bool list = false;
};

int usage() {
  std::cerr << "usage: ui-look --view NAME --out FILE.png [--size WxH] [--appearance light|dark]\n"
               "               [--text-size FACTOR] [--scale PIXELS-PER-POINT]\n"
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
      a.list = true;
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
  if (!a.list && (a.view.empty() || a.out.empty())) return std::nullopt;
  return a;
}

// Every symbol we draw, six to a row: each at 28 points, then at 13 in regular and bold
// weight, over its name, in cells of one size so that the sheet's height follows from the
// count.
constexpr double kSymbolCell = 60, kSymbolRowGap = 8;
ui::View symbolSheet() {
  const auto names = ui::backends::symbolNames();
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < names.size(); i += 6) {
    std::vector<ui::View> row;
    for (std::size_t j = i; j < std::min(i + 6, names.size()); ++j) {
      const std::string name(names[j]);
      const auto symbol = [&name](double size, ui::FontWeight weight = ui::FontWeight::regular) {
        return ui::Symbol(name).font(ui::Font::system(size, weight));
      };
      row.push_back(ui::VStack({.spacing = 4},
                               {ui::HStack({.spacing = 6}, {symbol(28), symbol(13),
                                                            symbol(13, ui::FontWeight::bold)}),
                                ui::Text(name).font(ui::Font::system(7))})
                        .frame(80.0, kSymbolCell, ui::Alignment::top()));
    }
    rows.push_back(ui::HStack({.spacing = 8}, std::move(row)));
  }
  return ui::VStack({.spacing = kSymbolRowGap}, std::move(rows)).padding(12);
}

ui::Size symbolSheetSize() {
  const double rows = std::ceil(static_cast<double>(ui::backends::symbolNames().size()) / 6);
  return {540, 24 + rows * kSymbolCell + (rows - 1) * kSymbolRowGap};
}

int run(const Arguments& a) {
  auto samples = ui::samples::sampleViews();
  for (auto& s : ui_look::kitSamples()) samples.push_back(std::move(s));
  for (auto& s : ui_look::emberSamples()) samples.push_back(std::move(s));
  for (auto& s : ui_look::guidesSamples()) samples.push_back(std::move(s));
  for (auto& s : ui::samples::compositingSamples()) samples.push_back(std::move(s));
  for (auto& s : ui::samples::textSamples()) samples.push_back(std::move(s));
  for (auto& s : ui::samples::imageSamples()) samples.push_back(std::move(s));
  samples.push_back({"symbols", symbolSheetSize(), symbolSheet});
  if (a.list) {
    for (const auto& s : samples) std::cout << s.name << "\n";
    return 0;
  }
  const ui::samples::SampleView* sample = nullptr;
  for (const auto& s : samples)
    if (s.name == a.view) sample = &s;
  if (sample == nullptr) {
    std::cerr << "ui-look: no sample view named " << a.view << " (see --list)\n";
    return 1;
  }
  const ui::Size size = a.size.value_or(sample->size);
  ui::backends::FontLibrary fonts;
  ui::backends::PangoTextMeasurer measurer(fonts);
  ui::EnvironmentValues env;
  env.colorScheme = a.scheme;
  env.textScale = a.textScale;
  env.displayScale = a.scale;
  const ui::HostOptions options{.size = size, .environment = env, .text = &measurer};
  ui::ViewHost host(sample->make(), options);
  host.update();
  if (sample->settle) {
    sample->settle(host);
    host.update();
  }
  // A sample of a change is shown part way through the animation it starts.
  if (sample->change) {
    sample->change();
    host.update();
  }
  // Sheets the view presents are drawn over it, as a window shows them.
  ui::PresentedSheets sheets(options);
  sheets.sync(host);
  sheets.update();

  platform::Logger log(std::make_shared<platform::StderrSink>(), "ui-look", "render");
  ui::backends::CairoRenderer renderer(fonts, log);
  const ui::RGBA background = a.scheme == ui::ColorScheme::dark ? ui::RGBA{0.11, 0.11, 0.12, 1}
                                                                : ui::RGBA{0.93, 0.93, 0.95, 1};
  renderer
      .render(
          ui::composeSheets(sample->change ? host.presentedList(sample->at) : host.displayList(),
                            size, sheets, a.scheme, 0),
          {.size = size, .scale = a.scale, .background = background})
      .writePng(a.out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = parse(argc, argv);
  if (!args) return usage();
  try {
    return run(*args);
  } catch (const std::exception& e) {
    std::cerr << "ui-look: " << e.what() << "\n";
    return 1;
  }
}
