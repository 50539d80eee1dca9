/*
 * Ranks reaction groups and derives from them the reactor list, the summary chips and the total.
 * The static functions work on plain group lists, and both the chips and the reactor list start
 * from the same ranking, so they agree on which emoji comes first. MVChatReactions runs them once
 * and shares the results behind a pointer to const data, so copies of it read the same lists.
 */
#include "agent/screens/chat/chat_card_data.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>
#include <unordered_set>
#include <utility>

namespace MarvaneChat {

namespace {

std::int64_t cardCount(std::int64_t count) { return std::max<std::int64_t>(count, 0); }

}  // namespace

// Sorts a copy by the raw counts, so a negative count ranks below zero although it is later shown
// as none.
std::vector<MVChatReactionGroup> MVChatReactionGroup::ranked(
    const std::vector<MVChatReactionGroup>& groups) {
  std::vector<MVChatReactionGroup> out = groups;
  std::stable_sort(
      out.begin(), out.end(),
      [](const MVChatReactionGroup& a, const MVChatReactionGroup& b) { return a.count > b.count; });
  return out;
}

std::vector<MVChatReactorRow> MVChatReactionGroup::reactorRows(
    const std::vector<MVChatReactionGroup>& groups) {
  std::vector<MVChatReactorRow> out;
  std::unordered_set<std::string> listed;
  for (const auto& group : ranked(groups)) {
    for (const auto& person : group.people) {
      // insert() reports false for an id already listed, so the first group in rank order wins:
      // someone in groups of 5 and 3 is listed with the emoji of the 5.
      if (listed.insert(person.id).second) out.push_back({person, group.emoji});
    }
  }
  return out;
}

std::int64_t MVChatReactionGroup::total(const std::vector<MVChatReactionGroup>& groups) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  std::int64_t sum = 0;
  for (const auto& group : groups) {
    const std::int64_t count = cardCount(group.count);
    // Compared before adding, because signed overflow is undefined; `sum` is never negative, so
    // the subtraction cannot overflow either.
    sum = count > most - sum ? most : sum + count;
  }
  return sum;
}

std::vector<MVChatReactionChip> MVChatReactionChip::chips(
    const std::vector<MVChatReactionGroup>& groups) {
  const std::vector<MVChatReactionGroup> order = MVChatReactionGroup::ranked(groups);
  // One or two chips have room for three places each, three chips for two. With three groups, a
  // count of 5 shows one face and an overflow of 4; with two groups, a count of 3 shows three
  // faces and no overflow.
  const std::int64_t limit = order.size() < 3 ? 3 : 2;
  std::vector<MVChatReactionChip> out;
  for (std::size_t i = 0; i < std::min<std::size_t>(3, order.size()); ++i) {
    const auto& group = order[i];
    const std::int64_t count = cardCount(group.count);
    // One place stays free for the count of those without a face.
    const auto slots = static_cast<std::size_t>(count > limit ? limit - 1 : limit);
    // Fewer people may be known than there are places; the missing ones go into the overflow, so a
    // count of 3 with one known person gives one face and 2.
    const std::size_t shown = std::min(slots, group.people.size());
    out.push_back(
        {group.emoji,
         {group.people.begin(), group.people.begin() + static_cast<std::ptrdiff_t>(shown)},
         std::max<std::int64_t>(0, count - static_cast<std::int64_t>(shown))});
  }
  return out;
}

MVChatEmojiList::MVChatEmojiList() : MVChatEmojiList(std::vector<std::string>{}) {}

// The other constructors end here, and a list is made even when empty, so size() and indexing have
// one to read.
MVChatEmojiList::MVChatEmojiList(std::vector<std::string> emoji)
    : all_(std::make_shared<const std::vector<std::string>>(std::move(emoji))) {}

MVChatEmojiList::MVChatEmojiList(std::initializer_list<std::string> emoji)
    : MVChatEmojiList(std::vector<std::string>(emoji)) {}

struct MVChatReactions::Data {
  std::vector<MVChatReactionGroup> groups;
  std::vector<MVChatReactorRow> rows;
  std::vector<MVChatReactionChip> chips;
  std::int64_t total = 0;
};

MVChatReactions::MVChatReactions() : MVChatReactions(std::vector<MVChatReactionGroup>{}) {}

MVChatReactions::MVChatReactions(std::vector<MVChatReactionGroup> groups) {
  auto data = std::make_shared<Data>();
  // The derived values must be read before `groups` is moved from below.
  data->rows = MVChatReactionGroup::reactorRows(groups);
  data->chips = MVChatReactionChip::chips(groups);
  data->total = MVChatReactionGroup::total(groups);
  data->groups = std::move(groups);
  data_ = std::move(data);
}

const std::vector<MVChatReactionGroup>& MVChatReactions::groups() const { return data_->groups; }
const std::vector<MVChatReactorRow>& MVChatReactions::rows() const { return data_->rows; }
const std::vector<MVChatReactionChip>& MVChatReactions::chips() const { return data_->chips; }
std::int64_t MVChatReactions::total() const { return data_->total; }

}  // namespace MarvaneChat
