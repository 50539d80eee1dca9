#pragma once

// What a message's action card shows, as plain values: the people who reacted, the
// reactions grouped by emoji, the condensed chips of its summary row, the sender line, the
// action rows and the card's metrics; with the rules that order and condense the groups.
//
//   auto order = MVChatReactionGroup::ranked(groups);    // most reactions first, stable
//   auto chips = MVChatReactionChip::chips(groups);      // at most three, with faces
//   auto rows = MVChatReactionGroup::reactorRows(groups);  // each person once
//   auto all = MVChatReactionGroup::total(groups);       // never overflows
//
// Counts come from the server: a negative one counts as none, and totals saturate rather
// than overflow.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MarvaneChat {

struct MVChatReactor {
  std::string id;
  std::string name;
  std::string initials;
  std::optional<int> hue{};
  std::optional<std::string> photo{};
  friend bool operator==(const MVChatReactor&, const MVChatReactor&) = default;
};

struct MVChatReactorRow {
  MVChatReactor person;
  std::string emoji;
  friend bool operator==(const MVChatReactorRow&, const MVChatReactorRow&) = default;
};

struct MVChatReactionGroup {
  std::string emoji;
  std::int64_t count = 0;  // may exceed the people given
  std::vector<MVChatReactor> people{};
  friend bool operator==(const MVChatReactionGroup&, const MVChatReactionGroup&) = default;

  // By count, largest first; equal counts keep their order.
  static std::vector<MVChatReactionGroup> ranked(const std::vector<MVChatReactionGroup>& groups);
  // Every known person once, with the emoji of the highest-ranked group that holds them.
  static std::vector<MVChatReactorRow> reactorRows(const std::vector<MVChatReactionGroup>& groups);
  // The sum of the counts, negatives as 0, saturating at the largest count.
  static std::int64_t total(const std::vector<MVChatReactionGroup>& groups);
};

struct MVChatReactionChip {
  std::string emoji;
  std::vector<MVChatReactor> faces;  // at most three
  std::int64_t overflow = 0;         // reactions without a face, never negative
  friend bool operator==(const MVChatReactionChip&, const MVChatReactionChip&) = default;

  // The summary row's chips: the three highest-ranked groups, each with the faces there is
  // room for and the rest as a count.
  static std::vector<MVChatReactionChip> chips(const std::vector<MVChatReactionGroup>& groups);
};

// A message's reactions, made once and shared by the card, its summary and its page of who
// reacted: what they show (each person once, the total, the chips) is worked out when the
// value is made, so building a frame copies a pointer however many people reacted.
//
//   const MVChatReactions reactions = groups;   // once, when the message's reactions arrive
//   reactions.rows().size();                    // each person once, as reactorRows gives them
class MVChatReactions {
 public:
  MVChatReactions();  // no groups
  // A list of groups is its reactions, so a card's reactions can be written as one.
  MVChatReactions(std::vector<MVChatReactionGroup> groups);  // NOLINT(google-explicit-constructor)

  const std::vector<MVChatReactionGroup>& groups() const;
  const std::vector<MVChatReactorRow>& rows() const;
  const std::vector<MVChatReactionChip>& chips() const;
  std::int64_t total() const;

  friend bool operator==(const MVChatReactions& a, const MVChatReactions& b) {
    return a.data_ == b.data_ || a.groups() == b.groups();
  }

 private:
  struct Data;
  std::shared_ptr<const Data> data_;
};

// The emoji of the card's grid, shared rather than copied by each build of the card.
class MVChatEmojiList {
 public:
  MVChatEmojiList();
  MVChatEmojiList(std::vector<std::string> emoji);  // NOLINT(google-explicit-constructor)
  MVChatEmojiList(std::initializer_list<std::string> emoji);

  std::size_t size() const { return all_->size(); }
  const std::string& operator[](std::size_t i) const { return (*all_)[i]; }

  friend bool operator==(const MVChatEmojiList& a, const MVChatEmojiList& b) {
    return a.all_ == b.all_ || *a.all_ == *b.all_;
  }

 private:
  std::shared_ptr<const std::vector<std::string>> all_;
};

struct MVChatCardHeader {
  std::string name;
  std::string initials;
  std::optional<int> hue{};
  std::optional<std::string> photo{};
  bool admin = false;  // the team's avatar and the admin tag
  std::optional<std::string> deviceGlyph{};
  std::optional<std::string> deviceLabel{};  // none: no device badge
  bool reactionsOnly = false;                // a lock badge in place of the device badge
  std::string adminLabel{};
  std::string reactionsOnlyLabel{};
  friend bool operator==(const MVChatCardHeader&, const MVChatCardHeader&) = default;
};

struct MVChatActionRow {
  struct Trailing {
    std::string label;
    std::string accessibilityLabel;
    std::function<void()> action;
  };
  std::string id;
  std::string systemImage;
  std::string label;
  bool danger = false;
  bool dimmed = false;  // faded, still tappable
  std::optional<Trailing> trailing{};
  std::function<void()> action{};
};

// The card's own fixed words, looked up by the caller (ChatWords::cardWords): the grid's
// toggle both ways, the way back from who reacted, the summary of none, and the counts.
struct MVChatCardWords {
  std::string moreReactions;
  std::string fewerReactions;
  std::string backToActions;
  std::string noReactions;
  std::function<std::string(std::int64_t)> reactionCount{};    // "3 reactions"
  std::function<std::string(std::int64_t)> reactionSummary{};  // "3 reactions. Show who reacted"
};

namespace MVChatActionMetrics {
inline constexpr double cardWidth = 268;
inline constexpr double cornerRadius = 16;
inline constexpr double rowHeight = 46;
inline constexpr double listPadding = 4;     // above and below the rows
inline constexpr double reactionBlock = 47;  // hairline and summary row
inline constexpr double quickBlock = 51;     // quick row and hairline
inline constexpr double headerBlock = 45;    // header row and hairline
inline constexpr double pageTravel = 0.32;   // of the card's width
inline constexpr double caretWidth = 18;
inline constexpr double caretHeight = 9;
}  // namespace MVChatActionMetrics

}  // namespace MarvaneChat
