#pragma once

// Mentions of people in chat text: "@" followed by a display name, as in
// "thanks @Blue Fox!". The text stays plain; the people travel beside it as
// MentionRef values, and every reader finds the mentions again by name.
//
//   auto spans = Mentions::spans("hi @Blue Fox", refs);       // where to draw links
//   auto query = Mentions::query(draft, caret);               // what is being typed
//   if (query) auto [text, caret] = Mentions::insert("Blue Fox", *query, draft);
//
// Every position and length counts user-perceived characters (grapheme
// clusters), never bytes; characters compare by canonical equivalence.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_fwd.hpp"

namespace MarvaneCore {

struct MentionRef {
  std::string userId;
  std::string name;
  bool operator==(const MentionRef&) const = default;
};

void to_json(platform::json::Json& out, const MentionRef& value);
void from_json(const platform::json::Json& in, MentionRef& value);

namespace Mentions {

inline constexpr std::size_t perMessage = 3;

// Character positions [start, end).
struct Range {
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const Range&) const = default;
};

struct Span {
  Range range;        // from the "@" to the end of the name
  std::size_t index;  // position of the reference in the given list
  bool operator==(const Span&) const = default;
};

struct Query {
  Range range;       // from the "@" to the caret
  std::string text;  // what was typed after the "@"
  bool operator==(const Query&) const = default;
};

struct Inserted {
  std::string text;
  std::size_t caret = 0;
  bool operator==(const Inserted&) const = default;
};

// The mentions of the references found in the text, by start.
std::vector<Span> spans(std::string_view text, const std::vector<MentionRef>& refs);
// The "@" query being typed at the caret, if any.
std::optional<Query> query(std::string_view text, std::size_t caret);
// Whether a display name answers a query, ignoring case and diacritics.
bool answers(std::string_view queryText, std::string_view name);
// The text with the query replaced by "@name ", and the caret after it.
Inserted insert(std::string_view name, const Query& query, std::string_view text);
// When an edit deleted part of a mention, the old text without the whole
// mention; nothing otherwise.
std::optional<std::string> wholeName(std::string_view old, std::string_view edited,
                                     const std::vector<std::string>& names);
// The references to send with a message: those still mentioned, each user
// once, at most three, in order of first mention.
std::vector<MentionRef> toSend(const std::vector<MentionRef>& refs, std::string_view text);

}  // namespace Mentions

}  // namespace MarvaneCore
