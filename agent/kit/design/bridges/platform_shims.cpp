/*
 * Answers each request with a single interface-layer call or by handing the view straight back.
 * One-time codes, ending editing and page announcements have an effect; the other shims ignore
 * what they are given.
 */
#include "agent/kit/design/bridges/platform_shims.hpp"

#include "agent/kit/design/bridges/platform_pages.hpp"
#include "agent/ui/text_field.hpp"

namespace MarvaneDesign {

ui::View mvTextContent(ui::View view, MVTextContent content) {
  if (content == MVTextContent::oneTimeCode)
    return view.modifier(ui::textContentType(ui::TextContentType::oneTimeCode));
  return view;
}

void mvEndEditing(ui::WindowHost& windows) { windows.endEditing(); }

ui::View mvKeyboard(ui::View view, MVKeyboard) { return view; }
ui::View mvCapitalization(ui::View view, MVCapitalization) { return view; }
ui::View mvNavigationBarScheme(ui::View view, std::optional<ui::ColorScheme>) { return view; }
ui::View mvNavigationBarBackground(ui::View view, MVVisibility) { return view; }
ui::View mvMagicTap(ui::View view, std::function<void()>) { return view; }
ui::View mvHidesTabBar(ui::View view) { return view; }

void MVAnnounce::pageChanged(ui::Announcer& announcer, const std::string& text) {
  // Ties the constant to the enum value passed below: changing it from 90 stops the build here
  // instead of letting the two drift apart.
  static_assert(pageChangedPriority == 90, "the desktop's high priority");
  announcer.announce(text, ui::AnnouncementPriority::high);
}

}  // namespace MarvaneDesign
