#pragma once

// The invite code's rules: which text stands for which code, how far the boxes shrink to fit,
// where the caret stands, and what the hidden entry field does with each change of its text.
//
//   const auto change = InviteCodeRules::entered(text, code);
//   if (change.paste) onPaste(*change.paste); else if (change.code) onType(*change.code);
//
// Characters are user-perceived characters throughout.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace MarvaneChallengeCards {

// The first six ASCII letters and digits of `text`, upper-cased; any other character (a letter
// outside ASCII, a space, a dash, a line break) is dropped.
std::string normaliseInviteCode(std::string_view text);

namespace InviteCodeRules {

inline constexpr std::size_t codeLength = 6;
inline constexpr std::size_t pasteLength = 9;  // an entry this long is a pasted message
inline constexpr std::size_t pasteBytes = 64 * 1024;

enum class Look { ticket, input, problem };

// How much the boxes shrink in `room` points: 1 before the first measurement, never above 1.
double fitFactor(double room, Look look);
// The box that shows the caret: the one after the code while typing in focus, none when full.
std::optional<std::size_t> caretIndex(std::string_view code, bool typingInFocus);

// What a change of the hidden field's text to `text` does, with `code` the caller's code.
struct Change {
  std::optional<std::string> paste;  // hand to onPaste: a long entry, bounded, unfiltered
  std::optional<std::string> text;   // the field's text becomes this
  std::optional<std::string> code;   // the new code, for the caller and onType
};
Change entered(std::string_view text, std::string_view code);

}  // namespace InviteCodeRules

}  // namespace MarvaneChallengeCards
