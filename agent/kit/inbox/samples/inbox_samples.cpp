/*
 * Builds two fixed pictures of the inbox views and hands them out as a list. Each entry pairs a
 * name and a size with the function that builds the view, not with a finished view.
 */
#include "agent/kit/inbox/samples/inbox_samples.hpp"

#include "agent/kit/design/controls/sample_page.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/inbox/language_picker.hpp"
#include "agent/kit/inbox/undo_face.hpp"

namespace MarvaneDesign::look {

namespace {

ui::View undoStrips() {
  // A fixed share of the line starts no countdown, so the picture does not depend on when it is
  // taken.
  return onSamplePage(ui::VStack(
      {.spacing = 16}, {MVInboxUndoFace{.text = "Reminder deleted", .undo = "Undo", .still = 0.6},
                        MVInboxUndoFace{.text = "Three notes from this week were moved to the bin",
                                        .undo = "Undo",
                                        .still = 0.25}}));
}

ui::View languagePicker() {
  static const std::vector<MVLanguagePicker::Language> languages{
      {"de", "Deutsch", "German"},
      {"fr", "Fran\u00e7ais", "French"},
      {"ja", "\u65e5\u672c\u8a9e", "Japanese"},
      {"pt-BR", "Portugu\u00eas (Brasil)", "Portuguese (Brazil)"},
      {"en", "English", std::nullopt},
  };
  // The choice is given by tag while the phone's language is given by its own name, so "fr" marks
  // the French row.
  return ui::View(MVLanguagePicker{.languages = languages, .phone = "English", .current = "fr"})
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(MVColor::page);
}

}  // namespace

std::vector<ui::samples::SampleView> inboxSamples() {
  return {{"kit-inbox-undo-strip", {380, 220}, undoStrips},
          {"kit-language-picker", {390, 760}, languagePicker}};
}

}  // namespace MarvaneDesign::look
