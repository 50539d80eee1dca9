/*
 * Pure functions that turn raw text into a code and decide how the entry field reacts to it.
 * entered first separates long pastes from typing, then compares the filtered text with both the
 * field's text and the caller's code, reporting only what differs.
 */
#include "agent/screens/challenge_cards/invite_code_rules.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/text/unicode.hpp"

namespace MarvaneChallengeCards {

namespace {

// A character of more than one byte is refused whole, so an "e" followed by a combining accent is
// dropped rather than counted as a plain E.
bool isInviteSymbol(std::string_view character) {
  if (character.size() != 1) return false;
  const char c = character[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

char upperInviteSymbol(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The longest run of whole characters from the start that fits in `bytes`.
std::string boundedPaste(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  const std::vector<std::size_t> offsets = platform::text::characterOffsets(text);
  // Finds the last character start that is not past the limit. With starts 0, 1 and 4 and a limit
  // of 3 the cut is 1, so the character that would be split is left out.
  const auto end = std::upper_bound(offsets.begin(), offsets.end(), bytes);
  const std::size_t cut = end == offsets.begin() ? 0 : *(end - 1);
  return std::string(text.substr(0, cut));
}

}  // namespace

std::string normaliseInviteCode(std::string_view text) {
  std::string code;
  for (const std::string& character : platform::text::characters(text)) {
    if (!isInviteSymbol(character)) continue;
    code.push_back(upperInviteSymbol(character[0]));
    if (code.size() == InviteCodeRules::codeLength) break;
  }
  return code;
}

namespace InviteCodeRules {

double fitFactor(double room, Look look) {
  const double natural = look == Look::ticket ? 286 : 330;
  // Written as a negated comparison so that NaN also gives 1, as zero and negative widths do. An
  // input row in 165 points gets 165 / 330 = 0.5.
  if (!(room > 0) || !std::isfinite(room)) return 1;
  return std::min(1.0, room / natural);
}

std::optional<std::size_t> caretIndex(std::string_view code, bool typingInFocus) {
  if (!typingInFocus) return std::nullopt;
  const std::size_t count = platform::text::characterCount(code);
  if (count >= codeLength) return std::nullopt;
  return count;
}

Change entered(std::string_view text, std::string_view code) {
  Change change;
  // Equal text means nothing to do; this also stops the field's own corrections from being handled
  // as new entries.
  if (text == code) return change;
  if (platform::text::characterCount(text) >= pasteLength) {
    change.paste = boundedPaste(text, pasteBytes);
    change.text = std::string(code);
    return change;
  }
  std::string normal = normaliseInviteCode(text);
  // The two tests are independent: "k7" against the code "K7" corrects only the text, while "K78"
  // changes only the code.
  if (normal != text) change.text = normal;
  if (normal != code) change.code = std::move(normal);
  return change;
}

}  // namespace InviteCodeRules

}  // namespace MarvaneChallengeCards
