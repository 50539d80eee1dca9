/*
 * Lists the kit's sample pages by name, each with a size and a function that builds its view. The
 * code field, text field and platform mark pages are made here, while the others come from the
 * sample headers included above. A view is built only when its function is called, so making the
 * list stays cheap.
 */
#include "agent/kit/design/samples/design_samples.hpp"

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/art/platform_mark.hpp"
#include "agent/kit/design/controls/code_field.hpp"
#include "agent/kit/design/samples/choice_samples.hpp"
#include "agent/kit/design/samples/control_sheet.hpp"
#include "agent/kit/design/samples/flame_samples.hpp"
#include "agent/kit/design/samples/people_samples.hpp"
#include "agent/kit/design/samples/sheet_samples.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/text_field.hpp"

namespace MarvaneDesign::look {

namespace {

using MarvaneDesign::MVCodeField;

// A code field showing `code` on the kit's page colour; focused ones take focus as they
// appear, so their active box shows.
ui::View codeField(std::string code, bool focused, bool failed) {
  // The binding is constant, so typing cannot change the sample. With six places, "123" leaves
  // three boxes empty and "12345" leaves one.
  return ui::View(MVCodeField{.code = ui::Binding<std::string>::constant(std::move(code)),
                              .length = 6,
                              .characters = MVCodeField::Characters::digits,
                              .failed = failed,
                              .takesFocus = focused})
      .padding(20)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(MarvaneDesign::MVColor::page);
}

// The layer's text fields as the kit's forms hold them: bordered with a placeholder,
// bordered with text, and plain.
ui::View textFields() {
  // The text is moved into a constant binding that owns it, so it outlives the call that made the
  // field.
  auto field = [](std::string text, ui::TextFieldStyle style) {
    return ui::TextField("Email address", ui::Binding<std::string>::constant(std::move(text)))
        .modifier(ui::textFieldStyle(style));
  };
  // An empty text is what brings out the placeholder, so the first field must stay empty; the
  // other two show the same control with text in it.
  return ui::VStack({.spacing = 12}, {field("", ui::TextFieldStyle::automatic),
                                      field("someone@example.com", ui::TextFieldStyle::automatic),
                                      field("plain text, no border", ui::TextFieldStyle::plain)})
      .foregroundStyle(MarvaneDesign::MVColor::text)
      .padding(20)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(MarvaneDesign::MVColor::page);
}

// The eight platform marks, their cuts erased (the page shows through) and then painted in
// the surface colour.
ui::View platformMarks() {
  // Builds one row for a given cut, so both rows hold the same marks in the same order and differ
  // only in how the cuts are drawn.
  const auto row = [](std::optional<ui::Color> cut) {
    std::vector<ui::View> marks;
    for (const char* key :
         {"android", "ios", "mac", "windows", "chrome", "edge", "firefox", "opera"})
      marks.push_back(ui::View(MarvaneDesign::MVPlatformMark{.key = key, .size = 40, .cut = cut}));
    return ui::HStack({.spacing = 12}, std::move(marks));
  };
  // Eight marks of 40 with seven gaps of 12 make 404 points, and the padding brings that to 444.
  // This fits the 480 the sample is given below; a ninth mark would need 496.
  return ui::VStack({.spacing = 16}, {row(std::nullopt), row(MarvaneDesign::MVColor::surface)})
      .foregroundStyle(MarvaneDesign::MVColor::text)
      .padding(20)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(MarvaneDesign::MVColor::page);
}

}  // namespace

std::vector<ui::samples::SampleView> designSamples() {
  // The code field entries are wrapped in lambdas because codeField takes arguments, while the
  // other functions take none and go in as they are. The three wrapped entries show the field
  // empty, half typed with focus, and failed with focus.
  return {
      {"code-field", {380, 96}, [] { return codeField("", false, false); }},
      {"code-field-typing", {380, 96}, [] { return codeField("123", true, false); }},
      {"code-field-failed", {380, 96}, [] { return codeField("12345", true, true); }},
      {"text-fields", {320, 150}, textFields},
      {"kit-controls", {640, 1060}, controlSheet},
      {"kit-bottom-sheet", {640, 480}, bottomSheetPage},
      {"kit-toolbar", {560, 240}, toolbarPage},
      {"platform-marks", {480, 150}, platformMarks},
      {"kit-person-faces", {420, 220}, personFaces},
      {"kit-callouts", {420, 420}, callouts},
      {"kit-select-chips", {360, 330}, selectChipsInAFlow},
      {"kit-segments", {360, 240}, segments},
      {"kit-tiles-and-rings", {380, 220}, tilesAndRings},
      {"kit-stage-flames", {460, 190}, stageFlames},
  };
}

}  // namespace MarvaneDesign::look
