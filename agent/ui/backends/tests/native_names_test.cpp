// The names of the interface's languages, each in its own script, set with the interface's
// font library: every character finds a face (Debian's Noto faces stand in for the scripts
// the kit's own faces lack), where a character no face has is drawn as a box.

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>

#include "agent/ui/backends/font_library.hpp"

namespace ui::backends {
namespace {

// Characters of `text` set with no face that has them (Pango draws each as a box), in the
// system face at 20 points.
int boxes(const FontLibrary& fonts, const std::string& text) {
  PangoContext* context = fonts.newContext();
  PangoLayout* layout = pango_layout_new(context);
  auto description = fonts.describe(Font::system(20));
  pango_layout_set_font_description(layout, description.get());
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  const int unknown = pango_layout_get_unknown_glyphs_count(layout);
  g_object_unref(layout);
  g_object_unref(context);
  return unknown;
}

TEST(NativeLanguageNames, EveryScriptFindsAFace) {
  const FontLibrary fonts;
  // A character no face has: the check can see a box.
  ASSERT_GT(boxes(fonts, "\U000E01F0x\U0010FFFD"), 0);
  const char* names[] = {
      "English",
      "Espa\u00f1ol",
      "Fran\u00e7ais",
      "Deutsch",
      "Italiano",
      "Portugu\u00eas",
      "Nederlands",
      "Svenska",
      "Norsk",
      "Dansk",
      "Suomi",
      "Polski",
      "\u010ce\u0161tina",
      "Magyar",
      "Rom\u00e2n\u0103",
      "T\u00fcrk\u00e7e",
      "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac",
      "\u0420\u0443\u0441\u0441\u043a\u0438\u0439",
      "\u0423\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430",
      "\u0627\u0644\u0639\u0631\u0628\u064a\u0629",
      "\u05e2\u05d1\u05e8\u05d9\u05ea",
      "\u0641\u0627\u0631\u0633\u06cc",
      "\u0627\u0631\u062f\u0648",
      "\u0939\u093f\u0928\u094d\u0926\u0940",
      "\u09ac\u09be\u0982\u09b2\u09be",
      "\u0ba4\u0bae\u0bbf\u0bb4\u0bcd",
      "\u0e44\u0e17\u0e22",
      "Ti\u1ebfng Vi\u1ec7t",
      "Bahasa Indonesia",
      "\u65e5\u672c\u8a9e",
      "\ud55c\uad6d\uc5b4",
      "\u7b80\u4f53\u4e2d\u6587",
      "\u7e41\u9ad4\u4e2d\u6587",
  };
  for (const char* name : names) EXPECT_EQ(boxes(fonts, name), 0) << name;

  // With only the desktop's DejaVu face beside the kit's faces, Hindi is boxes.
  const FontLibrary without({.desktopFolders = {"/usr/share/fonts/truetype/dejavu"}});
  EXPECT_GT(boxes(without, "\u0939\u093f\u0928\u094d\u0926\u0940"), 0);
}

}  // namespace
}  // namespace ui::backends
