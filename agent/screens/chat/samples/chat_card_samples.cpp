/*
 * Lists named sample views of the chat's cards, menus, sheets and headers, filled with fixed
 * example data. Each entry holds a size, a function that builds the view when called and, for
 * some, a settle step that works on the host afterwards. Most entries go through onPage, which
 * adds a margin and the page colour; those that fill their whole canvas are written out directly.
 * The sample builders keep no shared state, so every call starts from the same data.
 */
#include "agent/screens/chat/samples/chat_card_samples.hpp"

#include <memory>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/section_head.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat/chat_action_card.hpp"
#include "agent/screens/chat/chat_action_overlay.hpp"
#include "agent/screens/chat/chat_avatar.hpp"
#include "agent/screens/chat/chat_composed_words.hpp"
#include "agent/screens/chat/chat_dialog.hpp"
#include "agent/screens/chat/chat_dialog_text.hpp"
#include "agent/screens/chat/chat_header.hpp"
#include "agent/screens/chat/chat_icon_button.hpp"
#include "agent/screens/chat/chat_jump.hpp"
#include "agent/screens/chat/chat_mention_jump.hpp"
#include "agent/screens/chat/chat_menu.hpp"
#include "agent/screens/chat/chat_person_menu.hpp"
#include "agent/screens/chat/chat_pinned.hpp"
#include "agent/screens/chat/chat_pinned_card.hpp"
#include "agent/screens/chat/chat_pinned_sheet.hpp"
#include "agent/screens/chat/chat_radio_list.hpp"
#include "agent/screens/chat/chat_rules_intro.hpp"
#include "agent/screens/chat/chat_rules_overlay.hpp"
#include "agent/screens/chat/chat_skeleton.hpp"
#include "agent/screens/chat/chat_team_avatar.hpp"
#include "agent/screens/chat/chat_thumb_view.hpp"
#include "agent/screens/chat/chat_toast.hpp"
#include "agent/screens/chat/chat_words.hpp"
#include "agent/screens/chat/marvane_mark_tile.hpp"
#include "agent/screens/chat/mention_button.hpp"
#include "agent/screens/chat/mention_suggestions.hpp"
#include "agent/screens/chat/room_hero.hpp"
#include "agent/screens/chat/room_tile.hpp"
#include "agent/ui/view_host.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVChatColor::page;

// The card's words in English: the string table's keys.
MVChatCardWords sampleCardWords() { return ChatWords::cardWords(MarvaneCore::StringTable{}); }

// The counts are given, not derived from the people listed: 12 comes with three names and 4 with
// two. Ada is in two groups under the same id, as one person can be behind several reactions.
std::vector<MVChatReactionGroup> sampleGroups() {
  return {{"👍", 12, {{"ada", "Ada Lovelace", "AL", 1}, {"bo", "Bo", "B", 3}, {"cy", "Cy", "C", 5}}},
          {"❤️", 4, {{"dee", "Dee", "D", 0}, {"ada", "Ada Lovelace", "AL", 1}}},
          {"😂", 1, {{"eli", "Eli", "E", 6}}}};
}

// The full card, with every section filled; other samples copy it and switch parts on or off. It
// offers six quick reactions and 36 in the picker.
MVChatActionCard sampleCard() {
  std::vector<std::string> picker;
  for (const char* e :
       {"😀", "😃",    "😄",    "😁",    "😆",    "😅",    "🤣", "😂",    "🙂", "🙃", "😉", "😊",
        "😇", "🥰", "😍",    "🤩", "😘",    "😗",    "😚",    "😙",    "😋",    "😛",    "😜", "🤪",
        "😝", "🤑", "🤗", "🤭", "🤫", "🤔", "🤐", "🤨", "😐",    "😑",    "😶", "😏"})
    picker.push_back(e);
  // The words come from sampleCardWords, which the emoji grid sample also uses to find the toggle
  // by its label. The two must keep the same source.
  return {.quick = {"👍", "❤️", "😂", "😮", "😢", "🙏"},
          .picker = picker,
          .rows = {{.id = "reply", .systemImage = "arrow.uturn.backward", .label = "Reply"},
                   {.id = "copy", .systemImage = "square.on.square", .label = "Copy text"},
                   {.id = "delete",
                    .systemImage = "trash",
                    .label = "Delete",
                    .danger = true,
                    .trailing = MVChatActionRow::Trailing{"Report", "Report message", {}}}},
          .reactions = sampleGroups(),
          .header = MVChatCardHeader{.name = "Ada Lovelace",
                                     .initials = "AL",
                                     .hue = 1,
                                     .deviceLabel = "From the desktop"},
          .words = sampleCardWords()};
}

// Wraps a view in the common page. The builder is moved into the stored function, so the sample
// owns it and can be made more than once.
ui::samples::SampleView onPage(std::string name, ui::Size size, std::function<ui::View()> make) {
  return {.name = std::move(name), .size = size, .make = [make = std::move(make)] {
            // The padding comes first, so the content keeps 12 points clear: a canvas 380 wide
            // leaves it 356. The frame then grows to the canvas and only after that is the
            // background added, which makes the colour reach the edges.
            return make()
                .padding(12)
                .frame({.maxWidth = ui::infinity,
                        .maxHeight = ui::infinity,
                        .alignment = ui::Alignment::topLeading()})
                .background(ui::View(page));
          }};
}

// Runs the action of the first element read as `label`.
bool openByLabel(const ui::AccessibilityElement& element, const std::string& label) {
  // An element with the right label but no action does not end the search; its children are still
  // looked at.
  if (element.label == label && element.activate) {
    // Returning straight after the action keeps it to a single press, which matters for a toggle,
    // and leaves the tree alone once the press may have changed what it describes.
    element.activate();
    return true;
  }
  // Goes depth first, so an element comes before its children and an earlier branch before a later
  // one. A success is passed straight up and stops the rest of the walk.
  for (const auto& child : element.children) {
    if (openByLabel(child, label)) return true;
  }
  // Reached when nothing below this element matched, a leaf included.
  return false;
}

// Draws a stand-alone bubble shape and the overlay that belongs to it, both placed from the same
// rectangle.
ui::View sampleOverlay() {
  // Covers 24 to 244 across and 120 to 184 down. The shape below and the overlay both use it, so
  // moving the bubble here keeps the two lined up.
  const ui::Rect bubble{24, 120, 220, 64};
  // Top leading alignment lets the padding of the bubble shape act as its position: 120 from the
  // top and 24 from the leading edge.
  return ui::ZStack(ui::Alignment::topLeading(),
                    {ui::fill(ui::RoundedRectangle(18), MarvaneDesign::MVChatColor::incomingBubble)
                         .frame(bubble.width, bubble.height)
                         .padding(ui::EdgeInsets{bubble.y, bubble.x, 0, 0}),
                     ui::View(MVChatActionOverlay{.bubble = bubble,
                                                  .topChrome = 40,
                                                  .card = sampleCard(),
                                                  .closeLabel = "Close message actions"})});
}

}  // namespace

// A room's header at rest with its picture, or connecting with a thread glyph.
enum class SampleHeader : bool { resting, connecting };

// One builder for both states, so that the two headers differ only in the line, the working flag
// and the glyph.
ui::View sampleHeader(SampleHeader kind) {
  const bool working = kind == SampleHeader::connecting;
  std::vector<MVChatReactor> faces;
  // The hue comes from the first letter's code modulo 8: "Ada" starts with 65 and gets 1, "Bo" 2,
  // "Cy" 3 and "Dee" 4. The names begin with plain ASCII letters, so the result stays within 0 to
  // 7.
  for (const char* who : {"Ada", "Bo", "Cy", "Dee"})
    faces.push_back(
        {.id = who, .name = who, .initials = std::string(1, who[0]), .hue = who[0] % 8});
  // The two callbacks are set but do nothing, which gives the header its actions without needing a
  // screen behind it.
  MVChatHeader header{
      .title = "Sober October",
      .line = working ? "Connecting…" : "1,204 members",
      .working = working,
      .faces = faces,
      .rowHeight = 56,
      .words = {.back = "Back", .opensPage = "Opens the room’s page"},
      .onBack = [] {},
      .onTitle = [] {},
      .trailing = ui::View(MVChatIconButton{.systemImage = "bell", .label = "Mute"})};
  // Set afterwards because only the connecting header has a glyph; the resting one keeps the
  // field's default.
  if (working) header.glyph = MarvaneDesign::MVThreadIcon::people;
  return ui::View(header);
}

// The introduction's sample pages, a welcome and three rules, with a plain circle for the mascot.
MVChatRulesIntro sampleIntro(int startPage) {
  using Tint = MVChatRulesPage::Tint;
  // Built up in place: the chained calls change this object and their result is dropped. Only the
  // middle piece carries a link, and underlineLinks gets the finished text.
  ui::AttributedText agreement;
  agreement.append("By posting you accept our ")
      .append("community terms", {.link = "https://marvane.example/terms"})
      .append(".");
  // Four pages, so startPage 1 picks the first rule and 3 the last entry. The ember function
  // ignores its argument and gives the same circle for every page.
  return {
      .pages = {{.title = "Welcome to the community",
                 .line = "A room to share what helps.",
                 .tint = Tint::brand},
                {.eyebrow = "RULE 1",
                 .title = "Be kind",
                 .line = "Everyone here is working on something hard.",
                 .tint = Tint::coral},
                {.eyebrow = "RULE 2",
                 .title = "Keep it private",
                 .line = "What is shared here stays here.",
                 .tint = Tint::sky},
                {.eyebrow = "RULE 3",
                 .title = "No links to harm",
                 .line = "Nothing that pulls anyone back.",
                 .tint = Tint::sun}},
      .footnote = "Breaking a rule can end your access to the chat.",
      .agreement = MVChatRulesIntro::underlineLinks(agreement),
      .next = "Next",
      .done = "I agree",
      .skip = "Skip",
      .startPage = startPage,
      .still = true,
      .ember =
          [](int) { return ui::fill(ui::Circle(), MarvaneDesign::MVColor::brand).frame(160, 160); },
      .onDone = [] {}};
}

// Two cards chosen to differ: a team post with a voice thumb, reactions and replies, and a
// member's plain text with those fields left at their defaults.
ui::View samplePinnedSheet() {
  // Shared by both cards, so their buttons read the same.
  const MVChatPinnedCard::Labels labels{"Reply", "Copy", "Share"};
  // In the first card, mine names the same emoji as the reaction flagged true. They are separate
  // fields, so a change to one needs the other changed too.
  std::vector<ui::View> cards{
      ui::View(MVChatPinnedCard{
          .name = "Marvane team",
          .team = true,
          .thumb = MVChatThumb::Voice{},
          .time = "Mon 9:41",
          .text = "Welcome! Read the rules at https://marvane.example/rules before you post.",
          .reactions = {{"🙏", 9, false}, {"❤️", 4, true}},
          .mine = "❤️",
          .replies = 12,
          .quick = {"👍", "❤️", "🙏"},
          .labels = labels,
          .teamLabel = "Marvane team"}),
      ui::View(MVChatPinnedCard{.name = "Ada Lovelace",
                                .initials = "AL",
                                .hue = 1,
                                .time = "Sun 18:02",
                                .text = "Saturday's meeting moves to 11.",
                                .quick = {"👍", "❤️", "🙏"},
                                .labels = labels})};
  // The count is passed apart from the cards and has to match their number by hand. The empty text
  // is given although there are cards to show.
  return ui::View(MVChatPinnedSheet{.title = "Pinned messages",
                                    .count = 2,
                                    .empty = "Nothing pinned yet",
                                    .cards = ui::VStack({.spacing = 10}, std::move(cards))});
}

// Shows the people and the titled message, two of the three kinds of suggestion content, above a
// person's menu and the jump to mentions.
ui::View sampleSuggestions() {
  // Four people, one below the limit of five, so none is dropped, and Ada as the first gets the
  // highlight.
  std::vector<MVMentionSuggestions::Person> people;
  // Hue and initial both come from the first letter, giving hues 1 to 4. Only the name starting
  // with B has a streak, so rows with and without it stand side by side.
  for (const char* who : {"Ada Lovelace", "Bo Lindqvist", "Cy Okafor", "Dee Marsh"})
    people.push_back({.id = who,
                      .name = who,
                      .line = "Member since March",
                      .initials = std::string(1, who[0]),
                      .hue = who[0] % 8,
                      .streak = who[0] == 'B'});
  // No onPick is given, which the rows allow: a press would play the tap and report nobody.
  return ui::VStack(
      {.spacing = 12},
      {ui::View(MVMentionSuggestions{
           .content = MVMentionSuggestions::People{"Members", "2 online", people}}),
       ui::View(MVMentionSuggestions{
           .content =
               MVMentionSuggestions::Info{"Mention someone",
                                          "Type @ and a name to tell them about a message."}}),
       ui::HStack(
           {.spacing = 16},
           {ui::View(MVChatPersonMenu{
                .name = "Ada Lovelace",
                .initials = "AL",
                .hue = 1,
                .chip =
                    MarvaneDesign::MVRelationChip{
                        .text = "Friend",
                        .systemImage = "person.2",
                        .tone = MarvaneDesign::MVRelationChip::Tone::leaf},
                .items =
                    {{"person.crop.circle", "View profile", MVChatMenu::Item::Tone::standard, {}},
                     {"flag", "Report", MVChatMenu::Item::Tone::danger, {}}}}),
            ui::View(MVChatMentionJump{.count = 2, .label = "Jump to mentions"})})});
}

// A dialog whose content is a sentence over a list of choices, with one quiet action and one in
// the danger ink.
ui::View sampleDialog() {
  using Ink = MVChatDialog::Action::Ink;
  // The selection is a constant binding, so "abuse" stays chosen whatever is pressed. It has to
  // equal the id of one of the options to mark it.
  return ui::View(MVChatDialog{
      .title = "Report this message?",
      .actions = {{.label = "Cancel", .ink = Ink::secondary},
                  {.label = "Report", .ink = Ink::danger}},
      .content = ui::VStack(
          {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
          {ui::View(MVChatDialogText{.text = "The team reads every report within a day."}),
           ui::View(MVChatRadioList{
               .options =
                   {{"spam", "Spam"}, {"abuse", "Abuse or harassment"}, {"harm", "Harmful links"}},
               .selection = ui::Binding<std::optional<std::string>>::constant("abuse")})})});
}

// Puts the room's hero, tiles, section head and member rows together as they would stand on a
// page.
ui::View sampleRoomPage() {
  // Builds one member row: picture, name, then a spacer that pushes the mention button to the far
  // end. The label starts from a std::string because two C strings cannot be joined with a plus.
  const auto person = [](const char* name, int hue) {
    return ui::HStack(
        {.spacing = 10},
        {ui::View(MVChatAvatar{
             .name = name, .initials = std::string(1, name[0]), .hue = hue, .size = 36}),
         ui::Text(name), ui::Spacer(0),
         ui::View(MVMentionButton{.label = std::string("Mention ") + name})});
  };
  // The three tiles cover the cases of line and count: a line alone, both, and a count of 120
  // without a line. In the 356 points onPage leaves, less two gaps of 8, each tile gets about 113.
  return ui::VStack(
      {.spacing = 16},
      {ui::View(MVRoomHero{.title = "Sober October", .line = "1,204 members · 38 online"}),
       ui::HStack({.spacing = 8},
                  {ui::View(MVRoomTile{.systemImage = "book", .title = "Rules", .line = "4 rules"}),
                   ui::View(MVRoomTile{
                       .systemImage = "at", .title = "Mentions", .line = "2 new", .count = 2}),
                   ui::View(MVRoomTile{.systemImage = "pin", .title = "Pinned", .count = 120})}),
       ui::View(
           MarvaneDesign::MVSectionHead{.title = "MEMBERS", .link = "See all", .onLink = [] {}}),
       ui::VStack({.spacing = 8}, {person("Ada Lovelace", 1), person("Bo Lindqvist", 4)})});
}

// Kept apart from its background and environment, which cardSamples adds. The overlay is visible
// from the start, so no press is needed to open it.
ui::View sampleRulesOverlay() {
  return ui::View(MVChatRulesOverlay{
      .visible = true,
      .title = "Community rules",
      .line = "Three things keep this room a safe place to talk.",
      .rules = {{"heart", false, "Be kind", "Everyone here is working on something hard."},
                {"eye", true, "Keep it private", "What is shared here stays here."},
                {"nosign", false, "No links to harm", "Nothing that pulls anyone back."}},
      .consequence = "Breaking a rule can end your access to the chat.",
      .button = "GOT IT",
      .closeLabel = "Close community rules"});
}

// Building the list makes no view: each entry only stores the function that will. An entry needing
// a full canvas, a special environment or a settle step of its own is spelled out; the rest use
// onPage with a name, a size and a builder.
std::vector<ui::samples::SampleView> cardSamples() {
  return {
      // The voice notes' artwork for the desktop's media controls, as it is drawn at scale 2.
      {.name = "chat-mark-tile",
       .size = {300, 300},
       .make = [] { return ui::View(MVMarvaneMarkTile{.side = 300}); }},
      {.name = "chat-rules-overlay",
       .size = {390, 760},
       // Shown without motion, so that the panel stands at once where it springs to.
       .make =
           [] {
             // The environment is set outermost so that it covers the overlay and everything in
             // it. onPage is not used, as its margin would inset a panel meant to cover the whole
             // canvas.
             return sampleRulesOverlay()
                 .background(ui::View(page))
                 .environment(&ui::EnvironmentValues::reduceMotion, true);
           },
       .settle = [](ui::ViewHost& host) { host.update(); }},
      onPage("chat-room-page", {380, 520}, [] { return sampleRoomPage(); }),
      onPage("chat-dialog", {420, 480}, [] { return sampleDialog(); }),
      onPage("chat-mention-suggestions", {380, 520}, [] { return sampleSuggestions(); }),
      {.name = "chat-pinned-sheet",
       .size = {390, 640},
       .make =
           [] {
             // The first pinned card's text contains a web address, and the environment supplies
             // the composed words with a link detector. A new object is made at each build, so
             // nothing found for one picture carries over to the next.
             return samplePinnedSheet()
                 .background(ui::View(MarvaneDesign::MVChatColor::pane))
                 .environment<mvChatComposedWords>(
                     std::make_shared<MVChatComposedWords>(MVChatLinkDetector::make()));
           },
       .settle = [](ui::ViewHost& host) { host.update(); }},
      {.name = "chat-rules-intro",
       .size = {390, 844},
       .make = [] { return ui::View(sampleIntro(1)); },
       .settle = [](ui::ViewHost& host) { host.update(); }},
      {.name = "chat-rules-intro-last",
       .size = {390, 844},
       .make = [] { return ui::View(sampleIntro(3)); },
       .settle = [](ui::ViewHost& host) { host.update(); }},
      onPage("chat-header", {380, 200},
             [] {
               // Both states in one picture, one above the other, so their rows can be compared at
               // the same width.
               return ui::VStack({.spacing = 10}, {sampleHeader(SampleHeader::resting),
                                                   sampleHeader(SampleHeader::connecting)});
             }),
      onPage("chat-action-card", {300, 320}, [] { return ui::View(sampleCard()); }),
      onPage("chat-action-card-who-reacted", {300, 320},
             [] {
               // sampleCard returns a fresh value, so the change below stays within this sample.
               MVChatActionCard card = sampleCard();
               card.startsOnReactors = true;
               return ui::View(card);
             }),
      [] {
        // The grid opened by its toggle, as a reader's press would, without motion.
        ui::samples::SampleView grid = onPage("chat-action-card-emoji-grid", {300, 320},
                                              [] { return ui::View(sampleCard()); });
        // Takes a copy of the first builder before the field is replaced. Calling grid.make from
        // within its own replacement would never end.
        const auto make = grid.make;
        // Wraps the page from outside, so the setting reaches the card within it.
        grid.make = [make] {
          return make().environment(&ui::EnvironmentValues::reduceMotion, true);
        };
        // Runs on the finished host, since the toggle can be found only once there is a tree to
        // search.
        grid.settle = [](ui::ViewHost& host) {
          // Looks for the label in the same words the card was given, so a changed wording still
          // matches. The result is not used: without a match the picture would show the card with
          // its grid closed.
          openByLabel(host.accessibilityTree(), sampleCardWords().moreReactions);
          // Brings the host up to date after the press, so that the picture shows the state the
          // press led to.
          host.update();
        };
        return grid;
      }(),
      onPage("chat-action-card-bare", {300, 100},
             [] {
               // Strips the rows, reactions and header, leaving the quick reactions, the picker
               // and the words. That is why this canvas is 100 high where the full card has 320.
               MVChatActionCard card = sampleCard();
               card.rows.clear();
               card.reactions.reset();
               card.header.reset();
               return ui::View(card);
             }),
      {.name = "chat-action-overlay",
       .size = {360, 560},
       // Shown without motion, so that the card stands at once where it springs to.
       .make =
           [] {
             // The same arrangement as the rules overlay: page colour behind, reduced motion
             // around everything, and one update in the settle step.
             return sampleOverlay()
                 .background(ui::View(page))
                 .environment(&ui::EnvironmentValues::reduceMotion, true);
           },
       .settle = [](ui::ViewHost& host) { host.update(); }},
      onPage("chat-menu", {260, 220},
             [] {
               using Tone = MVChatMenu::Item::Tone;
               // One item for each of the three tones used here. The outer braces are the menu,
               // the next pair its list, the inner ones the items, whose last field is an empty
               // action.
               return ui::View(MVChatMenu{{{"bell", "Mute the room", Tone::standard, {}},
                                           {"checkmark.circle", "Mark as read", Tone::leaf, {}},
                                           {"flag", "Report", Tone::danger, {}}}});
             }),
      onPage("chat-pinned-bar", {360, 190},
             [] {
               // Three bars for three cases: a single pin, several pins, and one with a voice
               // thumb beside its line.
               return ui::VStack({.spacing = 10},
                                 {ui::View(MVChatPinned{.count = 1,
                                                        .title = "Pinned message",
                                                        .line = "Welcome to the room, everyone"}),
                                  ui::View(MVChatPinned{.count = 3,
                                                        .title = "Pinned messages",
                                                        .line = "Saturday's meeting moves to 11"}),
                                  ui::View(MVChatPinned{.count = 2,
                                                        .title = "Pinned message",
                                                        .line = "A voice note from the team",
                                                        .thumb = MVChatThumb::Voice{}})});
             }),
      onPage("chat-jump-and-toast", {260, 90},
             [] {
               // The same jump button with a count of 4 and of 0, to show it with and without
               // something to count, next to a toast.
               return ui::HStack({.spacing = 16},
                                 {ui::View(MVChatJump{.count = 4, .label = "Jump to newest"}),
                                  ui::View(MVChatJump{.count = 0, .label = "Jump to newest"}),
                                  ui::View(MVToast{.text = "Copied"})});
             }),
      onPage("chat-skeleton", {340, 940},
             [] { return ui::View(MVChatSkeleton{.maxBubble = 300, .label = "Loading"}); }),
      onPage("chat-faces", {420, 70},
             [] {
               // Eight pieces of 40 with seven gaps of 10 take 390 of the 396 points inside the
               // margin, so another needs a wider canvas. The avatars vary in streak, hue and
               // photo. The mark tile has square corners of its own and is therefore clipped here.
               return ui::HStack(
                   {.spacing = 10},
                   {ui::View(MVChatAvatar{.name = "Ada", .initials = "AL", .hue = 1, .size = 40}),
                    ui::View(MVChatAvatar{
                        .name = "Bo", .initials = "BO", .hue = 4, .streak = true, .size = 40}),
                    ui::View(MVChatAvatar{.name = "Cy", .initials = "CY", .size = 40}),
                    ui::View(MVChatAvatar{.name = "Dee",
                                          .initials = "D",
                                          .hue = 2,
                                          .photo = "https://media.example/dee.jpg",
                                          .size = 40}),
                    ui::View(MVChatTeamAvatar{.size = 40, .label = "Marvane team"}),
                    ui::View(MVMarvaneMarkTile{.side = 40}).clipShape(ui::RoundedRectangle(10)),
                    ui::View(MVChatThumbView{
                        .thumb = MVChatThumb::Album{.count = 12}, .side = 40, .radius = 8}),
                    ui::View(
                        MVChatThumbView{.thumb = MVChatThumb::Video{}, .side = 40, .radius = 8})});
             }),
  };
}

}  // namespace MarvaneChat
