/*
 * Builds views of the editing controls, each filled with fixed content so that it looks the same
 * on every run. Values the controls edit live in shared memory owned by their bindings, as no
 * caller keeps them. Three samples are shown as built; the fourth also has a settle function,
 * which sends a drag to the host through an InputRouter. That drag uses fixed points, so it
 * depends on the paddings and font of the view it goes with.
 */
#include "agent/ui/samples/editing_samples.hpp"

#include <memory>
#include <string>

#include "agent/ui/inline_picker.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/popup_views.hpp"
#include "agent/ui/slider.hpp"
#include "agent/ui/text_editor.hpp"

namespace ui::samples {

namespace {

const Color kEditorCard = Color::dynamic(Color::hex(0xFFFFFF), Color::hex(0x2A2830));
const Color kEditorEdge = Color::dynamic(Color::hex(0xD9D4EA), Color::hex(0x4A4558));
const Color kEditorPrompt = Color::dynamic(Color::hex(0x8E8A9C), Color::hex(0x6E6B78));

// Both closures hold the same string, so it outlives this call and copies of the binding see one
// text. The setter only stores: it tells no one that the text changed.
Binding<std::string> held(std::string text) {
  auto kept = std::make_shared<std::string>(std::move(text));
  return Binding<std::string>([kept] { return *kept; }, [kept](std::string t) { *kept = t; });
}

// The padding comes before the border, so the edge is drawn 8 points outside the editor.
View boxed(View editor) {
  return editor.padding(8).background(strokeBorder(RoundedRectangle(10), kEditorEdge));
}

// One line, three lines, and a text longer than four lines scrolled to its end; an empty
// editor with its prompt in its own colour and face; centred text.
View editors() {
  const std::string longer =
      "A reply that runs on for a while, so that the editor grows to its four lines and "
      "then keeps its height and scrolls inside to show where the caret is, at the end.";
  // The filling frame comes before the background, so the card colour covers the whole sample and
  // not just the stack, which stays in the top leading corner.
  return VStack({.alignment = HorizontalAlignment::leading(), .spacing = 12},
                {boxed(TextEditor(held("Short"), {.maxLines = 4})),
                 boxed(TextEditor(held("One line\nand another that wraps onto a third one"),
                                  {.maxLines = 4})),
                 boxed(TextEditor(held(longer), {.maxLines = 4})),
                 boxed(TextEditor(held(""), {.prompt = "Write a message",
                                             .promptColor = kEditorPrompt,
                                             .promptFont = Font::custom("Nunito-ExtraBold", 17),
                                             .minLines = 2})),
                 boxed(TextEditor(held("Centred words\nline by line"), {}))
                     .multilineTextAlignment(TextAlignment::center)})
      .font(Font::system(15))
      .padding(16)
      .frame({.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading()})
      .background(kEditorCard);
}

View menuRows() {
  // The actions and both callbacks below do nothing, so input cannot change what the items hold.
  // The fixed 220 by 150 plus 16 of padding comes to 252 by 182, within the sample's 280 by 200.
  const std::vector<MenuItem> items{
      {.title = "Open in New Window", .action = {}, .systemImage = "macwindow.badge.plus"},
      {.title = "Share", .action = {}, .systemImage = "square.and.arrow.up"},
      {.title = "Report", .action = {}, .startsGroup = true},
      {.title = "Delete", .action = {}, .destructive = true, .systemImage = "trash"}};
  // At a size of its own, as the host shows a menu at its fitted size.
  return menuList(
             items, 1, [](std::size_t) {}, [](std::optional<std::size_t>) {})
      .frame(220, 150)
      .padding(16)
      .frame({.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading()});
}

View controls() {
  // Shared for the same reason as in held(): the slider reads and writes the number after this
  // function has returned.
  auto level = std::make_shared<double>(30);
  const Binding<double> bound([level] { return *level; }, [level](double v) { *level = v; });
  // "fr" must equal the id of one of the options to name it. The picker's callback drops the new
  // choice, so the id passed here stays "fr".
  return VStack(
             {.alignment = HorizontalAlignment::leading(), .spacing = 16},
             {Slider(bound, {.minimum = 0, .maximum = 100, .label = "Level"}),
              InlinePicker(
                  {{.id = "en", .title = "English", .subtitle = "English", .systemImage = "globe"},
                   {.id = "fr", .title = "Fran\u00e7ais", .subtitle = "French"},
                   {.id = "ja", .title = "\u65e5\u672c\u8a9e", .subtitle = "Japanese"}},
                  "fr", [](const std::string&) {})})
      .padding(16)
      .frame({.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading()})
      .background(kEditorCard);
}

// A drag through the words of an editor: the selection runs from the press, across the
// line's end, to where the pointer was let go.
View dragSelection() {
  // The spacer keeps the editor at the top whatever height is left over, which the fixed points in
  // dragThroughTheWords count on.
  return VStack({boxed(TextEditor(held("Press in the words and drag\nacross two lines"),
                                  {.maxLines = 4})),
                 Spacer()})
      .font(Font::system(15))
      .padding(16)
      .background(kEditorCard);
}

void dragThroughTheWords(ViewHost& host) {
  InputRouter pointer(host);
  // Paddings of 16 and 8 put the editor's top at y = 24, so the press falls 8 points into it, on
  // the first line at size 15, and the release 26 points in, on the second. Change the font or
  // paddings and these points must follow. One router sees the whole gesture, in order and with
  // rising times.
  pointer.pointerDown({70, 32}, 0);
  pointer.pointerMove({110, 50}, 0.1);
  pointer.pointerUp({110, 50}, 0.2);
}

}  // namespace

// Only the last entry needs input after it is built, hence its settle; the others leave that field
// at its default.
std::vector<SampleView> editingSamples() {
  return {{"text-editors", {320, 460}, editors},
          {"menu-rows", {280, 200}, menuRows},
          {"slider-and-picker", {320, 260}, controls},
          {.name = "editor-drag-selection",
           .size = {300, 110},
           .make = dragSelection,
           .settle = dragThroughTheWords}};
}

}  // namespace ui::samples
