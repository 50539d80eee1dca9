/*
 * Finds mentions by matching "@" plus a known display name against the text, and builds the typing
 * aids and the list of people to send on top of that. Text is first split into characters with a
 * composed form of each; matching uses the composed forms, while text handed back is cut from the
 * characters as written. spansOf does the matching for spans, toSend and wholeName. While typing,
 * query finds the open "@", answers filters names against it and insert puts the chosen one in;
 * insert relies on the positions query found in the same text.
 */
#include "agent/core/mentions.hpp"

#include <algorithm>
#include <map>

#include "platform/json/json.hpp"
#include "platform/text/characters.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneCore {

namespace json = platform::json;

void to_json(json::Json& out, const MentionRef& value) {
  out = json::Json::object();
  json::write(out, "user_id", value.userId);
  json::write(out, "name", value.name);
}

void from_json(const json::Json& in, MentionRef& value) {
  json::requireObject(in, "mention");
  value.userId = json::read<std::string>(in, "user_id");
  value.name = json::read<std::string>(in, "name");
}

namespace Mentions {
namespace {

using Characters = std::vector<std::string>;

// The characters of a text as written, and each in its composed form so
// that canonically equivalent characters compare equal.
struct Text {
  Characters raw;
  Characters keys;
};

// Fills keys one for one with raw, so an index found in keys can be used to cut raw.
Text charactersOf(std::string_view text) {
  Text out{platform::text::characters(text), {}};
  out.keys.reserve(out.raw.size());
  for (const auto& c : out.raw) out.keys.push_back(platform::text::toNFC(c));
  return out;
}

// Judges a character by its first scalar. spansOf and query use it to tell whether an "@" or a
// name touches a longer word.
bool isNameCharacter(const std::string& c) {
  if (c == "_") return true;
  const char32_t first = platform::text::firstScalar(c);
  const auto category = platform::text::generalCategory(first);
  return platform::text::isAlphabetic(first) || platform::text::isNumeric(first) ||
         category == platform::text::GeneralCategory::nonspacingMark ||
         category == platform::text::GeneralCategory::spacingMark;
}

bool isLineBreak(const std::string& c) {
  const char32_t first = platform::text::firstScalar(c);
  // "\r\n" is a single character here, and its first scalar, 0x0D, falls in the range.
  return (first >= 0x0A && first <= 0x0D) || first == 0x85 || first == 0x2028 || first == 0x2029;
}

bool isWhiteSpace(const std::string& c) {
  return platform::text::isWhiteSpace(platform::text::firstScalar(c));
}

std::string join(const Characters& chars, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < chars.size(); ++i) out += chars[i];
  return out;
}

bool matchesAt(const Characters& text, std::size_t at, const Characters& needle) {
  if (at + needle.size() > text.size()) return false;
  return std::equal(needle.begin(), needle.end(), text.begin() + static_cast<std::ptrdiff_t>(at));
}

// Folds just the text; the caller must have folded the prefix already.
bool beginsWithFolded(std::string_view text, const std::string& foldedPrefix) {
  return platform::text::foldedForSearch(text).starts_with(foldedPrefix);
}

std::vector<Span> spansOf(const Characters& text, const std::vector<MentionRef>& refs) {
  // `text` holds the composed characters.
  if (refs.empty() || std::find(text.begin(), text.end(), "@") == text.end()) return {};
  // Positions of the references by name, names in order of first appearance.
  std::vector<std::pair<Characters, std::vector<std::size_t>>> groups;
  // Maps a composed name to its index in groups, so people who share a display name end up in one
  // group with their positions in list order.
  std::map<std::string, std::size_t> groupOfName;
  for (std::size_t i = 0; i < refs.size(); ++i) {
    if (refs[i].name.empty()) continue;
    const std::string key = platform::text::toNFC(refs[i].name);
    auto [it, added] = groupOfName.emplace(key, groups.size());
    if (added) groups.push_back({charactersOf(refs[i].name).keys, {}});
    groups[it->second].second.push_back(i);
  }
  // Longer names are matched first, so in "@Blue Fox" the name "Blue Fox" claims the text before
  // "Blue" can. The stable sort keeps names of equal length in order of first appearance.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });

  std::vector<Span> accepted;
  for (const auto& [name, positions] : groups) {
    Characters needle{"@"};
    needle.insert(needle.end(), name.begin(), name.end());
    std::size_t taken = 0;
    for (std::size_t at = 0; at + needle.size() <= text.size();) {
      if (!matchesAt(text, at, needle)) {
        ++at;
        continue;
      }
      const Range range{at, at + needle.size()};
      // Moves past the candidate before the checks below, so a rejected match can't be tried again
      // and loop forever.
      at = range.end;
      // Neighbouring name characters rule a match out: "me@Blue" and "@Bluebird" don't mention
      // Blue, while "@Blue!" does.
      if (range.start > 0 && isNameCharacter(text[range.start - 1])) continue;
      if (range.end < text.size() && isNameCharacter(text[range.end])) continue;
      const bool overlaps = std::any_of(accepted.begin(), accepted.end(), [&](const Span& s) {
        return s.range.start < range.end && range.start < s.range.end;
      });
      if (overlaps) continue;
      // The first mention of a shared name goes to the first person with it, the second to the
      // next, and any further ones to the last. With positions [0, 2], three mentions get 0, 2 and
      // 2.
      accepted.push_back(Span{range, positions[std::min(taken, positions.size() - 1)]});
      ++taken;
    }
  }
  // Spans were accepted by name length, so they need sorting to follow the text.
  std::sort(accepted.begin(), accepted.end(),
            [](const Span& a, const Span& b) { return a.range.start < b.range.start; });
  return accepted;
}

}  // namespace

std::vector<Span> spans(std::string_view text, const std::vector<MentionRef>& refs) {
  // A cheap way out for text without "@", before the costly split into characters.
  if (text.find('@') == std::string_view::npos) return {};
  return spansOf(charactersOf(text).keys, refs);
}

// Walks back from the caret to the nearest "@", which may lie at most 41 characters back, leaving
// room for 40 typed after it. In "hi @Bl" with the caret at 6, the "@" at 3 gives range [3, 6) and
// text "Bl".
std::optional<Query> query(std::string_view text, std::size_t caret) {
  constexpr std::size_t kLookBack = 41;
  const Text all = charactersOf(text);
  const Characters& chars = all.keys;
  if (caret == 0 || caret > chars.size()) return std::nullopt;
  for (std::size_t back = 1; back <= kLookBack && back <= caret; ++back) {
    const std::size_t i = caret - back;
    const std::string& c = chars[i];
    if (isLineBreak(c)) return std::nullopt;
    if (c != "@") continue;
    if (i > 0 && isNameCharacter(chars[i - 1])) return std::nullopt;
    // A space right after the "@" ends the query, but later ones don't, since display names may
    // contain spaces.
    if (i + 1 < caret && isWhiteSpace(chars[i + 1])) return std::nullopt;
    return Query{Range{i, caret}, join(all.raw, i + 1, caret)};
  }
  return std::nullopt;
}

// Tries the start of the whole name first, then the start of each word, so both "blue f" and "fo"
// answer for "Blue Fox". An empty or blank query matches every name.
bool answers(std::string_view queryText, std::string_view name) {
  const std::string trimmed = platform::text::trimmedSpacesAndTabs(queryText);
  if (trimmed.empty()) return true;
  const std::string folded = platform::text::foldedForSearch(trimmed);
  if (beginsWithFolded(name, folded)) return true;
  std::string word;
  for (const auto& c : platform::text::characters(name)) {
    if (isWhiteSpace(c)) {
      if (!word.empty() && beginsWithFolded(word, folded)) return true;
      word.clear();
    } else {
      word += c;
    }
  }
  // The last word has no white space after it, so the loop hasn't tested it yet.
  return !word.empty() && beginsWithFolded(word, folded);
}

Inserted insert(std::string_view name, const Query& query, std::string_view text) {
  const std::string token = "@" + std::string(name) + " ";
  const Characters chars = platform::text::characters(text);
  // Positions are clamped to the text, and start is limited first because std::clamp needs its
  // lower bound to be no greater than its upper one.
  const std::size_t start = std::min(query.range.start, chars.size());
  std::size_t end = std::clamp(query.range.end, start, chars.size());
  // The token brings its own space, so one already there is replaced rather than doubled. For
  // range [3, 6) in "hi @Bl there" the result is "hi @Blue Fox there" with the caret at 13.
  if (end < chars.size() && chars[end] == " ") ++end;
  return Inserted{join(chars, 0, start) + token + join(chars, end, chars.size()),
                  start + platform::text::characterCount(token)};
}

std::optional<std::string> wholeName(std::string_view old, std::string_view edited,
                                     const std::vector<std::string>& names) {
  const Text oldText = charactersOf(old);
  const Characters& before = oldText.keys;
  const Characters after = charactersOf(edited).keys;
  if (after.size() >= before.size() || names.empty() ||
      std::find(before.begin(), before.end(), "@") == before.end()) {
    return std::nullopt;
  }
  std::size_t p = 0;
  while (p < after.size() && before[p] == after[p]) ++p;
  std::size_t s = 0;
  while (p + s < after.size() && before[before.size() - 1 - s] == after[after.size() - 1 - s]) ++s;
  // The shared start and end must cover the whole edited text, which holds when one continuous run
  // was deleted. Replacements and separate deletions fail here.
  if (p + s != after.size()) return std::nullopt;

  std::size_t start = p;
  std::size_t end = before.size() - s;
  std::vector<MentionRef> refs;
  // The name doubles as the user id because only the ranges of the spans are used below.
  for (const auto& name : names) refs.push_back(MentionRef{name, name});
  const auto found = spansOf(before, refs);
  if (found.empty()) return std::nullopt;
  bool widened = false;
  for (const Span& span : found) {
    const auto [a, b] = span.range;
    if (b <= start || a >= end) continue;
    // A mention deleted in full needs no help; just one that was partly deleted widens the cut.
    // Going from "hi @Blue Fox ok" to "hi @Blue Fo ok" deletes [11, 12), which grows to [3, 12).
    if (a >= start && b <= end) continue;
    start = std::min(start, a);
    if (b >= end) end = b;
    widened = true;
  }
  if (!widened) return std::nullopt;
  return join(oldText.raw, 0, start) + join(oldText.raw, end, before.size());
}

std::vector<MentionRef> toSend(const std::vector<MentionRef>& refs, std::string_view text) {
  std::vector<MentionRef> out;
  for (const Span& span : spans(text, refs)) {
    if (out.size() == perMessage) break;
    const MentionRef& ref = refs[span.index];
    // Compares user ids rather than names, so a second mention of the same person doesn't use up
    // one of the places.
    const bool taken = std::any_of(out.begin(), out.end(),
                                   [&](const MentionRef& r) { return r.userId == ref.userId; });
    if (!taken) out.push_back(ref);
  }
  return out;
}

}  // namespace Mentions

}  // namespace MarvaneCore
