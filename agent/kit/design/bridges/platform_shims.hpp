#pragma once

// Requests the kit's screens may make of a view that this desktop answers with its
// nearest equivalent or not at all: on-screen keyboard kinds, automatic capitalisation,
// navigation-bar looks, a magic-tap action, hiding a tab bar; spoken page changes. The
// wrappers that take newer looks of the system where it has them are in
// older_systems.hpp.
//
//   mvKeyboard(field, MVKeyboard::email)              // the view as it is
//   MVAnnounce::pageChanged(announcer, "Step 2 of 4")  // spoken at high priority
//   mvDrawOnTransition(ui::Symbol("checkmark"))        // fades in and out
//
// A shim that does nothing here still takes its arguments, so screens state what they
// want once for every platform.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "agent/kit/design/bridges/older_systems.hpp"
#include "agent/ui/recorders.hpp"
#include "agent/ui/view.hpp"
#include "agent/ui/window_host.hpp"

namespace MarvaneDesign {

// What a text field states about its text.
enum class MVKeyboard { email, number, ascii };
enum class MVCapitalization { never, sentences, characters };
enum class MVTextContent { emailAddress, oneTimeCode };

// Whether a bar is shown.
enum class MVVisibility { automatic, visible, hidden };

// A one-time code gives the text fields inside `view` the one-time-code content type, so
// the desktop may offer a code it received; an email address leaves the view as it is.
ui::View mvTextContent(ui::View view, MVTextContent content);

// Ends text editing in the key window of `windows`: no view there keeps the focus.
// Nothing happens without a key window.
void mvEndEditing(ui::WindowHost& windows);

// None of these change the view on this desktop: it has no on-screen keyboard, no
// automatic capitalisation, no navigation or tab bars and no magic tap.
ui::View mvKeyboard(ui::View view, MVKeyboard keyboard);
ui::View mvCapitalization(ui::View view, MVCapitalization capitalization);
ui::View mvNavigationBarScheme(ui::View view, std::optional<ui::ColorScheme> scheme);
ui::View mvNavigationBarBackground(ui::View view, MVVisibility visibility);
// The action is never called.
ui::View mvMagicTap(ui::View view, std::function<void()> action);
ui::View mvHidesTabBar(ui::View view);

namespace MVAnnounce {
// Speaks `text` for screen-reader users at the high priority, as a page turns.
void pageChanged(ui::Announcer& announcer, const std::string& text);
}  // namespace MVAnnounce

namespace MVTimeChange {
// The name under which the desktop reports that the calendar day changed.
inline constexpr std::string_view notification = "NSCalendarDayChangedNotification";
}  // namespace MVTimeChange

}  // namespace MarvaneDesign
