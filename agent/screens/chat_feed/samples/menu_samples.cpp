/*
 * Builds the sample pages of what stands over or beside the feed: the message menu, the composer,
 * the media viewer, the pinned strip and the rules dialog. Each helper fills one view with fixed
 * words and callbacks that do nothing, apart from the composer's text, which is held in shared
 * storage. `menuSamples` lists the pages by name and size, and calls one helper with different
 * arguments where a view has several states to show.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/chat_feed/composer.hpp"
#include "agent/screens/chat_feed/media_viewer.hpp"
#include "agent/screens/chat_feed/message_menu_layer.hpp"
#include "agent/screens/chat_feed/pinned_strip.hpp"
#include "agent/screens/chat_feed/rules_dialog.hpp"
#include "agent/screens/chat_feed/samples/chat_feed_sample_groups.hpp"

namespace MarvaneChatFeed::samples_detail {

namespace {

using namespace MarvaneDesign;

// Read twice by `sampleMenu`, to place the drawn message and as the menu's anchor, so the two
// cannot drift apart. It spans 60 to 360 across and 210 to 274 down.
const ui::Rect kSampleMessage{60, 210, 300, 64};

std::vector<std::string> sampleQuick() { return {"👍", "❤️", "😂", "😮", "😢", "🙏"}; }

// Forty-one emoji: one more than the grid shows without scrolling.
std::vector<std::string> sampleMore() {
  return {"😀",    "😃",    "😄",    "😁", "😆",    "🥹", "😅",    "🤣",  "🥲", "☺️", "😊",
          "😇",    "🙂", "🙃", "😉", "😌",    "😍",    "🥰", "😘",     "😗",    "😙",      "😚",
          "😋",    "😛",    "😝",    "😜", "🤪", "🤨", "🧐", "🤓",  "😎",    "🥸",   "🤩",
          "🥳", "😏",    "😒",    "😞", "😔",    "😟",    "😕",    "❤️"};
}

// Between them the items show the looks a menu line can have: plain, dimmed, first of a new group
// and destructive.
std::vector<MVWideMessageMenuItem> sampleItems() {
  return {{.id = "reply", .systemImage = "arrow.uturn.backward", .title = "Reply"},
          {.id = "edit", .systemImage = "pencil", .title = "Edit message"},
          {.id = "pin", .systemImage = "pin", .title = "Pin for everyone", .dimmed = true},
          {.id = "report", .systemImage = "flag", .title = "Report message", .startsGroup = true},
          {.id = "delete",
           .systemImage = "trash",
           .title = "Delete for everyone",
           .destructive = true}};
}

ui::View sampleMenu(MVWideMessageMenuMode mode, MVChatMenuOpener opener) {
  const ui::View message = ui::fill(ui::RoundedRectangle(18), MVColor::surface)
                               .frame(kSampleMessage.width, kSampleMessage.height)
                               .padding(ui::EdgeInsets{kSampleMessage.y, kSampleMessage.x, 0, 0});
  const MVWideMessageMenuLayer layer{.mode = mode,
                                     .opener = opener,
                                     .anchor = kSampleMessage,
                                     .opensRight = true,
                                     .quick = sampleQuick(),
                                     .more = sampleMore(),
                                     .mine = "❤️",
                                     .items = sampleItems(),
                                     .labels = {.menu = "Message menu", .more = "More reactions"},
                                     .isOpen = [] { return true; }};
  // The still flag is set on the whole stack, so the page, the message and the layer are all drawn
  // under it.
  return ui::ZStack(ui::Alignment::topLeading(), {ui::View(MVColor::page), message, layer})
      .environment<mvDrawsStill>(true);
}

ui::View sampleComposer(std::string text, bool replying) {
  // The binding outlives this call, so the text cannot be a local variable. Both closures hold the
  // same shared string, which keeps it alive and lets the getter see what the setter wrote; each
  // call makes its own.
  auto held = std::make_shared<std::string>(std::move(text));
  // Left empty unless replying, so the composer is given no context at all rather than one with
  // blank words.
  std::optional<MarvaneChat::MVChatComposerContext> context;
  if (replying)
    context = MarvaneChat::MVChatComposerContext{
        .title = "Replying to Mira", .line = "See you at the lake at six?", .cancel = "Cancel"};
  return ui::View(MVWideComposer{.text = ui::Binding<std::string>(
                                     [held] { return *held; },
                                     [held](std::string t) { *held = std::move(t); }),
                                 .placeholder = "Message",
                                 .sendLabel = "Send",
                                 .context = context,
                                 .onDrop = [] {}})
      .padding(16)
      .background(ui::View(MVColor::page));
}

// Gives a text past the composer's limit of 1000. The phrase is 17 characters, so the loop stops
// after 71 copies at 1207 and the cut takes off the last 3. Every character is plain ASCII, so the
// 1204 bytes are also 1204 characters as a reader counts them, and the counter reads 1204/1000.
std::string sampleLongText() {
  std::string out;
  while (out.size() < 1204) out += "Long walks help. ";
  return out.substr(0, 1204);
}

// Opens at index 1, the middle of three items, so there is one to go to on either side. The items
// differ on purpose: a picture with a spoken description, one without, and a video that gives no
// aspect. The counter's words are put together by the caller, so 2 and 3 give "2 of 3".
ui::View sampleViewer() {
  return MVWideMediaViewer{
      .items = {{.url = "https://media.example/lake.jpg", .aspect = 1.5, .alt = "The lake at six"},
                {.url = "https://media.example/boat.jpg", .aspect = 0.75},
                {.kind = MVChatMedia::Kind::video, .url = "https://media.example/walk.webm"}},
      .start = 1,
      .title = "Mira Okafor",
      .words = {.done = "Done",
                .previous = "Previous",
                .next = "Next",
                .share = "Share",
                .save = "Save",
                .play = "Play",
                .pause = "Pause",
                .counter = [](int at,
                              int of) { return std::to_string(at) + " of " + std::to_string(of); }},
      .onShare = [](std::size_t) {},
      .onSave = [](std::size_t) {},
      .onClose = [] {}};
}

// `more` is the one thing that differs between the two strip samples: 3 for a strip with further
// pins behind it, 0 for a single one.
ui::View sampleStrip(int more) {
  return ui::View(MVWidePinnedStrip{.line = "Walk at six by the boat house, then supper together",
                                    .more = more,
                                    .label = "Pinned messages",
                                    .action = [] {}})
      .padding(12)
      .background(ui::View(MVColor::page));
}

// The second rule sets `slashed` and the others leave it at its default, so both forms of the
// glyph are on one page.
ui::View sampleRules() {
  return MVWideRulesDialog{
      .title = "House rules",
      .line = "A few things keep this room kind and safe for everyone in it.",
      .rules = {{.systemImage = "heart", .title = "Be kind", .line = "No insults or put-downs."},
                {.systemImage = "bubble.left",
                 .slashed = true,
                 .title = "No links",
                 .line = "Links are held back for everyone's safety."},
                {.systemImage = "person",
                 .title = "Keep names private",
                 .line = "Share nothing that shows who someone is."}},
      .consequence = "Break these and you may be taken out of the room.",
      .button = "Got it",
      .closeLabel = "Close",
      .onDone = [] {}};
}

}  // namespace

std::vector<ui::samples::SampleView> menuSamples() {
  using Mode = MVWideMessageMenuMode;
  // Helpers that take arguments are wrapped in a lambda; those without go in as they are. The
  // composer's pages grow with what they hold: 90 points high for a single line, 150 with the
  // reply context and 220 for the text past the limit. The rules page is 600 wide, the same as the
  // dialog's own `width`.
  return {
      {"chat-feed-menu-full",
       {700, 520},
       [] { return sampleMenu(Mode::full, MVChatMenuOpener::pointer); }},
      {"chat-feed-menu-reactions",
       {700, 360},
       [] { return sampleMenu(Mode::reactions, MVChatMenuOpener::react); }},
      {"chat-feed-menu-picker",
       {700, 560},
       [] { return sampleMenu(Mode::picker, MVChatMenuOpener::react); }},
      {"chat-feed-composer-empty", {560, 90}, [] { return sampleComposer("", false); }},
      {"chat-feed-composer-ready",
       {560, 90},
       [] { return sampleComposer("Shall we walk at six?", false); }},
      {"chat-feed-composer-reply",
       {560, 150},
       [] { return sampleComposer("Yes, by the boat house", true); }},
      {"chat-feed-composer-over",
       {560, 220},
       [] { return sampleComposer(sampleLongText(), false); }},
      {"chat-feed-viewer", {720, 480}, sampleViewer},
      {"chat-feed-pinned-strip", {480, 68}, [] { return sampleStrip(3); }},
      {"chat-feed-pinned-strip-single", {480, 68}, [] { return sampleStrip(0); }},
      {"chat-feed-rules-dialog", {600, 560}, sampleRules},
  };
}

}  // namespace MarvaneChatFeed::samples_detail
