/*
 * Shows thread posts in their different states, as a column of English samples or a single Arabic
 * one. The body reads one helpful flag from the context and passes it to the English posts, where
 * the first post draws its mark and count from it and toggles it. The other posts have fixed words
 * and empty actions. What a post leaves out matters as much as what it has, since each sample
 * stands for a different state.
 */
#include "agent/screens/community/threads_board_posts.hpp"

#include <string>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/community/internal/board_page.hpp"
#include "agent/screens/community/threads_board_samples.hpp"
#include "agent/screens/threads/thread_post.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;
using MarvaneThreads::MVThreadPost;

namespace {

// One flag is enough because a single post on the board can be marked. A second post using
// postActions with this state would be marked together with the first.
constexpr ui::StateKey<bool> kPostsBoardHelpful{"posts-board-helpful"};
const char* const kPostsPublic = "Public on marvane.app";

// Five posts: an ordinary one, a locked one, one being checked, a removed one and one made of a
// long word. The locked post offers no reply action, and the posts being checked or removed offer
// no actions at all.
std::vector<ui::View> englishPosts(const ui::State<bool>& helpful) {
  const auto none = [] {};
  // Shared by the first two posts, so their public pills cannot drift apart.
  const MVThreadPill::Item open{kPostsPublic, MVThreadIcon::globe};
  // The last post uses the same long word as title and as text, to show how both cope with a word
  // that has no place to break. It passes nullopt for the helpful count, so it has no number,
  // unlike the locked post with its "1.2k".
  return {
      ui::View(MVThreadPost{
          .alias = "Quiet Cedar",
          .author = "Author",
          .time = "2h",
          .title = "Nights are the hardest. What do you do at 1 am?",
          .text =
              "Day 9. Mornings are fine, I'm busy. But in bed with my phone the urge comes every "
              "single night, and by the time I notice I have already been scrolling for one "
              "hour. What helps you put it aside?",
          .pills = {open},
          .actions = MVThreadsBoardPosts::postActions(helpful)}),
      ui::View(MVThreadPost{
          .alias = "Kind Lantern",
          .author = "Author",
          .time = "1d",
          .title = "How do I tell my girlfriend what I'm working on?",
          .text =
              "I want to be honest with her because it matters to me. I just don't know where to "
              "start, or how much to say the first time out.",
          .pills = {open, {"Locked", MVThreadIcon::lock}},
          .actions = {MVThreadAction::helpful("Helpful", "1.2k", false, none),
                      MVThreadAction::share("Share", none),
                      MVThreadAction::report("Report", none)}}),
      ui::View(MVThreadPost{
          .alias = "Steady Pine",
          .author = "Author",
          .time = "Just now",
          .title = "Exams next week and the urges are louder",
          .pills = {{"Being checked \xC2\xB7 only you can see it", MVThreadIcon::clock}}}),
      ui::View(MVThreadPost{
          .alias = "Silver Birch", .time = "3d", .title = "", .removed = "Removed by a moderator"}),
      ui::View(MVThreadPost{
          .alias = "Gentle Fern",
          .author = "Author",
          .time = "1h",
          .title = MVThreadsBoard::longWord(),
          .text = MVThreadsBoard::longWord(),
          .actions = {MVThreadAction::helpful("Helpful", std::nullopt, false, none),
                      MVThreadAction::reply("Reply", none), MVThreadAction::share("Share", none),
                      MVThreadAction::report("Report", none)}})};
}

// The same kind of post as the first English one, with a pill and four actions. It takes no state:
// its helpful action is fixed as marked with a ready count, so a tap does not change it.
ui::View arabicPost() {
  const auto none = [] {};
  return ui::View(MVThreadPost{
      .alias = "\xD9\x86\xD8\xB3\xD9\x8A\xD9\x85 \xD9\x87\xD8\xA7\xD8\xAF\xD8\xA6",
      .author = "\xD8\xA7\xD9\x84\xD9\x83\xD8\xA7\xD8\xAA\xD8\xA8",
      .time = "\xD9\xA2 \xD8\xB3",
      .title = "\xD8\xA7\xD9\x84\xD9\x84\xD9\x8A\xD8\xA7\xD9\x84\xD9\x8A \xD9\x87\xD9\x8A "
               "\xD8\xA7\xD9\x84\xD8\xA3\xD8\xB5\xD8\xB9\xD8\xA8. \xD9\x85\xD8\xA7\xD8\xB0\xD8\xA7 "
               "\xD8\xAA\xD9\x81\xD8\xB9\xD9\x84 \xD9\x81\xD9\x8A \xD8\xA7\xD9\x84\xD9\x88\xD8\xA7"
               "\xD8\xAD\xD8\xAF\xD8\xA9 \xD9\x84\xD9\x8A\xD9\x84\xD8\xA7\xD9\x8B\xD8\x9F",
      .text = "\xD8\xA7\xD9\x84\xD9\x8A\xD9\x88\xD9\x85 \xD8\xA7\xD9\x84\xD8\xAA\xD8\xA7\xD8\xB3"
              "\xD8\xB9. \xD8\xA7\xD9\x84\xD8\xB5\xD8\xA8\xD8\xA7\xD8\xAD \xD8\xB3\xD9\x87\xD9\x84"
              "\xD8\x8C \xD9\x84\xD9\x83\xD9\x86 \xD9\x81\xD9\x8A \xD8\xA7\xD9\x84\xD8\xB3\xD8\xB1"
              "\xD9\x8A\xD8\xB1 \xD9\x85\xD8\xB9 \xD8\xA7\xD9\x84\xD9\x87\xD8\xA7\xD8\xAA\xD9\x81 "
              "\xD8\xAA\xD8\xA3\xD8\xAA\xD9\x8A \xD8\xA7\xD9\x84\xD8\xB1\xD8\xBA\xD8\xA8\xD8\xA9 "
              "\xD9\x83\xD9\x84 \xD9\x84\xD9\x8A\xD9\x84\xD8\xA9.",
      .pills = {{"\xD8\xB9\xD8\xA7\xD9\x85 \xD8\xB9\xD9\x84\xD9\x89 marvane.app",
                 MVThreadIcon::globe}},
      .actions = {MVThreadAction::helpful("\xD9\x85\xD9\x81\xD9\x8A\xD8\xAF", "\xD9\xA4\xD9\xA8",
                                          true, none),
                  MVThreadAction::reply("\xD8\xB1\xD8\xAF", none),
                  MVThreadAction::share("\xD9\x85\xD8\xB4\xD8\xA7\xD8\xB1\xD9\x83\xD8\xA9", none),
                  MVThreadAction::report("\xD8\xA5\xD8\xA8\xD9\x84\xD8\xA7\xD8\xBA", none)}});
}

}  // namespace

// Belongs to the class, not to the unnamed namespace, so the header's declaration lets
// englishPosts call it before this definition.
std::vector<MVThreadAction> MVThreadsBoardPosts::postActions(const ui::State<bool>& helpful) {
  const auto none = [] {};
  const bool on = helpful.get();
  // The count includes the reader's own mark: "47" without it and "48" with it. The callback reads
  // the state again at the time of the tap and does not use the value read above, which is only a
  // snapshot from when the view was built. It holds its own state handle, because the reference
  // passed in may be gone by then.
  return {MVThreadAction::helpful("Helpful", on ? "48" : "47", on,
                                  [helpful] { helpful.set(!helpful.get()); }),
          MVThreadAction::reply("Reply", none), MVThreadAction::share("Share", none),
          MVThreadAction::report("Report", none)};
}

ui::View MVThreadsBoardPosts::body(ui::Context& ctx) const {
  // Starts as true, so the first English post opens as marked with "48", and the first tap takes
  // it to "47".
  const ui::State<bool> helpful = ctx.state(kPostsBoardHelpful, true);
  // Only the chosen side is built. The state is read from the context in either case, though the
  // Arabic post makes no use of it.
  std::vector<ui::View> posts = rtl ? std::vector<ui::View>{arabicPost()} : englishPosts(helpful);
  // The stack leaves 28 between posts, so no dividers are needed. The page helper adds the inset
  // of 16 and the surface colour.
  return internal::insetBoardPage(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 28},
                 std::move(posts)),
      16, MVColor::surface);
}

}  // namespace MarvaneCommunity
