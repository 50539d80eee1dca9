/*
 * Shows community rows with working join controls, or a fixed pair of Urdu rows when `rtl` is set.
 * A static table holds the communities, and a lambda in the body picks rows from it by id, one
 * call for each section. Which rows read as joined comes from a set of ids kept in state: each row
 * looks itself up there, and its join handler toggles its id in the same set. Both branches fill
 * one column, which goes to the shared inset page.
 */
#include "agent/screens/community/threads_board_communities.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_heads.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/screens/community/community_row.hpp"
#include "agent/screens/community/internal/board_page.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

// Holds ids and not names, so the entries must match the `id` fields of the table below.
constexpr ui::StateKey<std::set<std::string>> kCommunitiesBoardJoined{"communities-board-joined"};

// The character pointers refer to string literals, which live as long as the program. An empty
// `intro` or `members` means the row has no such text, and the two flags at the end default to off
// so that most entries can leave them out.
struct BoardCommunity {
  const char* id;
  MVThreadIcon icon;
  const char* name;
  std::optional<std::string> intro;
  std::optional<std::string> members;
  bool busy = false;
  bool compact = false;
};

// The table is built on the first call and shared after that, so returning a reference is fine and
// later builds cost nothing. The trailing flags go by position: the single `true` on "stress" sets
// `busy`, while `false, true` on "wins" and "ask" sets `compact`. Inserting a field before them
// would shift these values.
const std::vector<BoardCommunity>& boardCommunities() {
  static const std::vector<BoardCommunity> all{
      {"urges", MVThreadIcon::waves, "Urges", "Riding out the moment it hits", "2.3k members"},
      {"first30", MVThreadIcon::calendar, "First 30 days", "The early days, together",
       "1.4k members"},
      {"sleep", MVThreadIcon::moon, "Sleep", "Nights, phones and rest", "640 members"},
      {"slip", MVThreadIcon::sprout, "After a slip", "Picking up from where you are",
       "1.1k members"},
      {"habits", MVThreadIcon::routine, "Habits and routines", "Small things that add up",
       std::nullopt},
      {"stress", MVThreadIcon::wind, "Stress and anxiety",
       "For the days when your head is loud and every small thing feels like much", "87 members",
       true},
      {"loneliness", MVThreadIcon::heartBubble,
       "Loneliness and the long evenings when nobody is around", "For when no one's around",
       "410 members"},
      {"wins", MVThreadIcon::trophy, "Wins", std::nullopt, "3.2k members", false, true},
      {"ask", MVThreadIcon::question, "Ask anything", std::nullopt, std::nullopt, false, true}};
  return all;
}

// `above` is the gap before a section: 0 for the first label, which starts the column, and 18 for
// the later ones.
ui::View sectionLabel(const std::string& text, double above) {
  return ui::View(MVThreadSectionLabel{text}).padding(ui::EdgeInsets{above, 4, 8, 4});
}

// These rows do not use the table or the joined set. The first is written as joined, the second
// leaves `joined` and `members` at their defaults, and both join handlers are empty.
ui::View urduRows() {
  return internal::dividedList(
      {ui::View(MVCommunityRow{
           .icon = MVThreadIcon::waves,
           .name = "\xD8\xAE\xD9\x88\xD8\xA7\xDB\x81\xD8\xB4\xDB\x8C\xDA\xBA",
           .intro = "\xD9\x84\xD9\x85\xD8\xAD\xDB\x92 \xDA\xA9\xD9\x88 \xDA\xAF\xD8\xB2\xD8\xB1"
                    "\xD9\x86\xDB\x92 \xD8\xAF\xDB\x8C\xDA\xBA",
           .members = "\xDB\xB2.\xDB\xB3 \xDB\x81\xD8\xB2\xD8\xA7\xD8\xB1 \xD9\x85\xD9\x85\xD8\xA8"
                      "\xD8\xB1\xD8\xA7\xD9\x86",
           .joined = true,
           .join = "\xD8\xB4\xD8\xA7\xD9\x85\xD9\x84 \xDB\x81\xD9\x88\xDA\xBA",
           .joinedLabel = "\xD8\xB4\xD8\xA7\xD9\x85\xD9\x84",
           .onJoin = [] {}}),
       ui::View(MVCommunityRow{
           .icon = MVThreadIcon::moon,
           .name = "\xD9\x86\xDB\x8C\xD9\x86\xD8\xAF",
           .intro = "\xD8\xB1\xD8\xA7\xD8\xAA\xDB\x8C\xDA\xBA\xD8\x8C \xD9\x81\xD9\x88\xD9\x86 "
                    "\xD8\xA7\xD9\x88\xD8\xB1 \xD8\xA2\xD8\xB1\xD8\xA7\xD9\x85",
           .join = "\xD8\xB4\xD8\xA7\xD9\x85\xD9\x84 \xDB\x81\xD9\x88\xDA\xBA",
           .joinedLabel = "\xD8\xB4\xD8\xA7\xD9\x85\xD9\x84",
           .onJoin = [] {}})});
}

}  // namespace

// The space belongs to the prefix, so the name follows directly: true with "Urges" gives "Joined
// Urges", false gives "Join Urges".
std::string MVThreadsBoardCommunities::joinReading(bool joined, const std::string& name) {
  return (joined ? "Joined " : "Join ") + name;
}

ui::View MVThreadsBoardCommunities::body(ui::Context& ctx) const {
  std::vector<ui::View> column;
  // The joined state is requested only in the other branch, so the Urdu rows neither read nor
  // change it.
  if (rtl) {
    column.push_back(urduRows());
  } else {
    const ui::State<std::set<std::string>> joined =
        ctx.state(kCommunitiesBoardJoined, std::set<std::string>{"urges", "first30", "sleep"});
    // The ids choose which rows appear but not their order, which is that of the table. An id that
    // the table lacks is skipped without an error.
    const auto rows = [&](std::vector<std::string> ids) {
      std::vector<ui::View> out;
      for (const BoardCommunity& c : boardCommunities()) {
        // `std::find` compares each `std::string` with the C string by content, so the match does
        // not depend on where the literals are stored.
        if (std::find(ids.begin(), ids.end(), c.id) == ids.end()) continue;
        // Worked out once so that the control's look and its accessibility text agree within one
        // build.
        const bool in = joined.get().contains(c.id);
        // The handler copies the state handle and the id, as it runs long after this loop.
        // Toggling changes the row's control but not its section, because the sections are fixed
        // id lists and not derived from the set.
        out.push_back(ui::View(MVCommunityRow{
            .icon = c.icon,
            .name = c.name,
            .intro = c.intro,
            .members = c.members,
            .joined = in,
            .join = "Join",
            .joinedLabel = "Joined",
            .joinAccessibility = joinReading(in, c.name),
            .busy = c.busy,
            .compact = c.compact,
            .onJoin = [joined, id = std::string(c.id)] { internal::toggleIn(joined, id); }}));
      }
      return internal::dividedList(std::move(out));
    };
    // The space before the 3 is needed to end the hex escape: 3 is a hex digit and would otherwise
    // be read as part of it.
    column = {sectionLabel("Joined \xC2\xB7 3", 0),
              rows({"urges", "first30", "sleep"}),
              sectionLabel("More communities", 18),
              rows({"slip", "habits", "stress", "loneliness"}),
              sectionLabel("First visit", 18),
              rows({"wins", "ask"}),
              ui::View(MVThreadListSkeleton{.rows = 2, .lead = MVThreadListSkeleton::Lead::tile})
                  .padding(ui::Edges::only(ui::Edge::top), 18)};
  }
  return internal::insetBoardPage(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 std::move(column)),
      12);
}

}  // namespace MarvaneCommunity
