/*
 * Builds the chat room's list of named samples, each a name, a size and a function that makes its
 * view on demand. The helpers in the unnamed namespace capture only plain values, and the views,
 * players and wording come into being inside the make functions, so putting the list together
 * starts no playback. Voice samples drive a still player into a state through its own calls, while
 * the stills, composer and typing samples are fed fixed values. Room and bubble samples pass their
 * messages through one row helper and then set up the environment those rows read. The list ends
 * with the card and team media samples from their own functions.
 */
#include "agent/screens/chat/samples/chat_samples.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/design/controls/person_face.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat/chat_bubble.hpp"
#include "agent/screens/chat/chat_composed_words.hpp"
#include "agent/screens/chat/chat_composer.hpp"
#include "agent/screens/chat/chat_day.hpp"
#include "agent/screens/chat/chat_guest_pane.hpp"
#include "agent/screens/chat/chat_loading_older.hpp"
#include "agent/screens/chat/chat_notice.hpp"
#include "agent/screens/chat/chat_pinned.hpp"
#include "agent/screens/chat/chat_row.hpp"
#include "agent/screens/chat/chat_typing.hpp"
#include "agent/screens/chat/internal/typing_pill.hpp"
#include "agent/screens/chat/samples/chat_card_samples.hpp"
#include "agent/screens/chat/samples/still_voice.hpp"
#include "agent/screens/chat/samples/team_media_samples.hpp"
#include "agent/screens/chat/voice_bubble.hpp"
#include "agent/screens/chat/voice_note_view.hpp"
#include "agent/screens/chat/voice_player.hpp"
#include "agent/screens/chat/voice_still.hpp"

namespace MarvaneChat {
namespace {

// The calls on the player and the note given to the bubble both use this one address, so they
// speak of the same note. A voice sample with another address has to change it in both places.
constexpr const char* kSampleNote = "https://media.example/voice/sample.m4a";
// Some values further down are worked out from this length by hand, such as 29.1 for a drag to
// 0.62 (0.62 × 47 = 29.14). Changing it means changing those too.
constexpr double kSampleLength = 47;
// 36 levels, the highest 22. Unlike the two constants above, this vector is filled while the
// program starts, so it should be read from inside a make function and not from another file's
// static initialisers.
const std::vector<std::int64_t> kSampleLevels = {2,  5,  9, 14, 11, 7,  4,  6,  12, 18, 22, 17,
                                                 9,  5,  3, 8,  15, 21, 19, 13, 6,  4,  7,  11,
                                                 16, 12, 8, 5,  3,  6,  10, 14, 9,  4,  2,  3};

// The states a voice sample can show. Several begin with the same call on the player: loading and
// failed differ from playing only by the engine underneath, and large differs only by the text
// scale that voiceSample sets on the view.
enum class SampleState { unplayed, loading, playing, paused, failed, scrubbing, fastest, large };

// Brings a still player into the wanted state by making the calls a listener's taps would make,
// instead of setting its fields. The position goes to stillPlayer when the player is made, before
// any call, so the calls below act on a player that already has it.
std::shared_ptr<MVVoicePlayer> samplePlayer(SampleState state, double at) {
  // The engine has to be chosen before the player exists, because it decides how the first toggle
  // turns out. All states other than failed and loading get the engine that plays, including
  // unplayed, where nothing is ever toggled.
  const StillEngine engine = state == SampleState::failed    ? StillEngine::fails
                             : state == SampleState::loading ? StillEngine::waits
                                                             : StillEngine::plays;
  auto shared = stillPlayer(at, engine);
  // Only a shorter way to write the calls. The shared pointer stays the owner and is what the
  // function returns.
  MVVoicePlayer& p = *shared;
  // There is no default case, so a compiler with switch warnings on can point here when a state is
  // added to the enum.
  switch (state) {
    case SampleState::unplayed:
      break;
    case SampleState::loading:
    case SampleState::playing:
    case SampleState::fastest:
    case SampleState::large:
      // One toggle serves all four states. With the waiting engine it leaves the note loading,
      // with the playing engine it leaves it playing.
      p.toggle(kSampleNote, kSampleLength);
      if (state == SampleState::fastest) {
        // Two steps on from the speed a new player starts with. The sample shows the fastest speed
        // only while two steps are enough to reach it, so a change to the player's list of speeds
        // has to be followed here.
        p.cycleSpeed();
        p.cycleSpeed();
      }
      break;
    case SampleState::paused:
      p.toggle(kSampleNote, kSampleLength);
      // The second toggle names the same note, which turns the start into a pause. With a single
      // call this would be the playing sample again.
      p.toggle(kSampleNote, kSampleLength);
      break;
    case SampleState::failed:
      // The call is the same as for playing; the failure comes from the engine chosen above.
      p.toggle(kSampleNote, kSampleLength);
      break;
    case SampleState::scrubbing:
      p.toggle(kSampleNote, kSampleLength);
      // The drag is begun and never ended, which keeps the player in the middle of it. The 0.62 is
      // a share of the length, about 29.1 of 47, and so differs from the 18.4 that the sample
      // passes as its position.
      p.beginScrub(kSampleNote, 0.62);
      break;
  }
  return shared;
}

// Wraps one voice bubble and its player as a sample. The closure keeps just the state and the
// position and builds a new player on each call, so two views of a sample never share playback.
// The default size suits one bubble at ordinary text; the narrow and large text samples pass their
// own.
ui::samples::SampleView voiceSample(std::string name, SampleState state, double at,
                                    ui::Size size = {300, 60}) {
  return {.name = std::move(name), .size = size, .make = [state, at] {
            // The tables are empty and the locale is fixed, so nothing in this wording is taken
            // from the settings of the machine that draws the sample.
            auto wording = std::make_shared<const MVVoiceWording>(
                MVVoiceWording{.table = {}, .formats = {}, .locale = "en_US"});
            // The player comes from samplePlayer already in its state, so the bubble has nothing
            // to start. For the large state the text scale is 33.0 / 17, about 1.94; the .0
            // matters, as whole numbers would divide to 1 and leave the text at its usual size.
            return ui::View(MVVoiceBubble{.note = {.url = kSampleNote,
                                                   .duration = kSampleLength,
                                                   .waveform = kSampleLevels},
                                          .player = samplePlayer(state, at),
                                          .wording = wording})
                .padding(8)
                .background(ui::View(MarvaneDesign::MVColor::surface))
                .transformEnvironment([state](ui::EnvironmentValues& env) {
                  // The reader's second accessibility size: the line moves under the strip.
                  if (state == SampleState::large) env.textScale = 33.0 / 17;
                });
          }};
}

// Pictures of a bubble in each look, one under another, without a player.
ui::samples::SampleView stillsSample(std::string name) {
  // Captures nothing: the looks are written out in full and drawn by MVVoiceStill, so the voice
  // player plays no part in this sample.
  return {.name = std::move(name), .size = {300, 300}, .make = [] {
            using Disc = MVVoiceLook::Disc;
            using Meta = MVVoiceLook::Meta;
            // Fractions and times are separate fields and have to be kept in step by hand. Against
            // the length of 47, 18.4 is about 0.39, shown as 0.4, and 0.62 gives 29.14, shown as
            // 29.1. A look that names no fraction takes the default of MVVoiceLook.
            const std::vector<MVVoiceLook> looks = {
                {.disc = Disc::play, .meta = Meta::Length{kSampleLength, true}},
                {.disc = Disc::loading, .meta = Meta::Length{kSampleLength, false}},
                {.disc = Disc::pause, .fraction = 0.4, .meta = Meta::Elapsed{18.4}, .chip = true},
                {.disc = Disc::play,
                 .fraction = 0.62,
                 .meta = Meta::Scrub{29.1},
                 .chip = true,
                 .scrubbing = true},
                {.disc = Disc::retry, .meta = Meta::Failed{}, .failed = true},
            };
            std::vector<ui::View> stills;
            for (const auto& look : looks) {
              // Each still gets the same levels, so whatever differs between two of them comes
              // from the look alone.
              stills.push_back(ui::View(MVVoiceStill{.look = look, .levels = kSampleLevels}));
            }
            // The frame stretches to the whole sample and holds the stack at the top. The
            // background is applied after it, so the surface colour fills the full area and not
            // just the space behind the bubbles.
            return ui::VStack({.spacing = 12}, std::move(stills))
                .padding(8)
                .frame({.maxWidth = ui::infinity,
                        .maxHeight = ui::infinity,
                        .alignment = ui::Alignment::top()})
                .background(ui::View(MarvaneDesign::MVColor::surface));
          }};
}

// The composer over a page, holding a fixed text.
struct ComposerSample {
  // The text the composer holds for the life of the sample.
  std::string text;
  // Left empty for a plain message; the replying sample fills it with a title, a line and the
  // label of the cancel button.
  std::optional<MVChatComposer::Context> context{};
  bool sending = false;
};

// Takes the content as a struct so that a sample names only what differs from a plain, idle
// composer. The height is the caller's to choose and must leave room for the composer to grow: 100
// for a single line, 170 with a reply above it, 180 for several lines.
ui::samples::SampleView composerSample(std::string name, ComposerSample shown, double height) {
  return {.name = std::move(name), .size = {360, height}, .make = [shown] {
            // Both bindings read a fixed value and drop whatever is written to them, so typing or
            // tapping can change neither the text nor the focus. The text binding holds its own
            // copy of the string, since the view can outlive the function that made it. Cancel and
            // send do nothing for the same reason: the picture stays as it was set up.
            return ui::View(MVChatComposer{
                                .text = ui::Binding<std::string>([t = shown.text] { return t; },
                                                                 [](std::string) {}),
                                .placeholder = "Message",
                                .sendLabel = "Send",
                                .context = shown.context,
                                .sending = shown.sending,
                                .focused = ui::Binding<bool>([] { return false; }, [](bool) {}),
                                .foot = 8,
                                .onCancelContext = [] {},
                                .onSend = [] {}})
                .frame({.maxWidth = ui::infinity,
                        .maxHeight = ui::infinity,
                        .alignment = ui::Alignment::bottom()})
                .background(ui::View(MarvaneDesign::MVColor::page));
          }};
}

// The count is the number of people said to be typing, handed to the view as it is; the faces come
// separately, through a callback that takes an index.
ui::samples::SampleView typingSample(std::string name, int count) {
  return {.name = std::move(name), .size = {160, 44}, .make = [count] {
            // Static, so the list is built once, on the first call, and the face callback can use
            // it without capturing it. As an ordinary local it would be gone by the time the view
            // asks for a face.
            static const std::vector<MVChatTypist> kPeople = {
                {.id = "1", .name = "Mira", .initials = "M", .hue = 0},
                {.id = "2", .name = "Jon", .initials = "J", .hue = 1},
                {.id = "3", .name = "Ada", .initials = "A", .hue = 5}};
            return ui::View(MVChatTyping{.count = count,
                                         .label = "Someone is typing",
                                         .face =
                                             [](int i) {
                                               return internal::typistFace(
                                                   kPeople[static_cast<std::size_t>(i)]);
                                             }})
                .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
                .background(ui::View(MarvaneDesign::MVColor::surface));
          }};
}

// A message in its row, the sender's face beside the last of a run.
ui::View sampleRow(MVChatBubble b, bool mine) {
  // Takes the first byte, not the first character, so a sample name has to begin with a plain
  // ASCII letter: "Mira" gives "M". An empty name gives an empty letter, and a message without a
  // name, like the user's own, gives "?".
  const std::string letter = b.name ? b.name->substr(0, 1) : std::string("?");
  // Rows that name no hue, such as the team's and the user's own, fall back to 0, the same hue
  // Mira has.
  const int hue = b.hue.value_or(0);
  // The side of the row comes from mine, while the bubble carries its own outgoing flag. Nothing
  // here ties the two together, so a caller must set both: the user's messages have outgoing in
  // the bubble and pass true, the others do neither.
  return ui::View(MVChatRow{
      .bubble = b,
      .showsAvatar = b.last,
      .maxWidth = 260,
      .side = mine ? MVChatRow::Side::outgoing : MVChatRow::Side::incoming,
      .onAvatar = [] {},
      .avatar = ui::View(MarvaneDesign::MVPersonFace{.letter = letter, .hue = hue, .size = 32}),
      .openProfileLabel = "Open profile"});
}

// Makes a picture whose file is named after the given word, so "lake" asks for lake.jpg. The width
// of 240 is the same as the voice note's and stays under the 260 that sampleRow allows a row.
MarvaneDesign::MVChatMedia samplePicture(const std::string& name, double aspect) {
  return {.kind = MarvaneDesign::MVChatMedia::Kind::image,
          .url = "https://media.example/room/" + name + ".jpg",
          .aspect = aspect,
          .width = 240};
}

// A room as a member sees it: the pinned bar over words with reactions, a photo, an album of
// three, the team's voice note playing and the member's own reply.
ui::samples::SampleView roomSample(
    std::string name, ui::LayoutDirection direction = ui::LayoutDirection::leftToRight) {
  // Only the direction is captured, which lets the left-to-right and right-to-left samples share
  // all of their content and differ in layout alone.
  return {.name = std::move(name), .size = {360, 860}, .make = [direction] {
            const MVChatBubble::Labels labels{.admin = "Admin",
                                              .sending = "Sending",
                                              .quoteHint = "Goes to the message it answers"};
            using MarvaneDesign::MVChatMedia;
            // The message holds only the note's data. The view that plays it is put into the
            // environment at the end of this function.
            const MVChatMedia note{.kind = MVChatMedia::Kind::audio,
                                   .url = kSampleNote,
                                   .duration = kSampleLength,
                                   .waveform = kSampleLevels,
                                   .width = 240};
            // Mira's three messages form one run through their flags: the first sets last to
            // false, the second sets both first and last to false, and the third sets only first
            // to false and so closes the run. As sampleRow shows the face by the last flag, a
            // wrong value here puts a face in the middle of the run or leaves it out at the end.
            std::vector<ui::View> rows = {
                sampleRow({.name = "Mira",
                           .hue = 0,
                           .content = MVChatBubble::Text{"Photos from Saturday's walk!"},
                           .time = "9:41",
                           .reactions = {{"😍", 5, false}, {"🙌", 2, true}},
                           .last = false,
                           .wash = 0,
                           .labels = labels},
                          false),
                sampleRow({.name = "Mira",
                           .hue = 0,
                           .time = "9:41",
                           .first = false,
                           .last = false,
                           .wash = 0,
                           .labels = labels,
                           .media = {samplePicture("lake", 4.0 / 3)}},
                          false),
                sampleRow({.name = "Mira",
                           .hue = 0,
                           .content = MVChatBubble::Text{"And the rest of the group"},
                           .time = "9:42",
                           .first = false,
                           .wash = 0,
                           .labels = labels,
                           .media = {samplePicture("group", 1), samplePicture("trail", 0.75),
                                     samplePicture("summit", 1.5)}},
                          false),
                sampleRow({.name = "Team",
                           .time = "9:44",
                           .reactions = {{"🙏", 9, false}},
                           .admin = true,
                           .wash = 0,
                           .labels = labels,
                           .media = {note}},
                          false),
                sampleRow({.content = MVChatBubble::Text{"Thanks, that helped a lot"},
                           .time = "9:45",
                           .reactions = {{"❤️", 1, false}},
                           .wash = 0,
                           .outgoing = true,
                           .labels = labels},
                          true),
            };
            // Shared with the voice view below, which is why it is held by a shared pointer and
            // not made on the stack.
            auto wording = std::make_shared<const MVVoiceWording>(
                MVVoiceWording{.table = {}, .formats = {}, .locale = "en_US"});
            // The environment values are set on the outermost view, so they reach the pinned bar
            // and all the rows alike. The words with links and the voice player must both be set
            // here, because the rows only carry data. The player stands at 18.4 of 47 and is made
            // anew with each view.
            return ui::VStack({.spacing = 8},
                              {ui::View(MVChatPinned{
                                   .count = 2,
                                   .title = "Pinned message",
                                   .line = "Saturday's walk starts at the lake at 10",
                                   .thumb = MVChatThumb::Photo{"https://media.example/lake.jpg"},
                                   .hint = "Open pinned messages"}),
                               ui::VStack({.spacing = 4}, std::move(rows)).padding(12)})
                .frame({.maxWidth = ui::infinity,
                        .maxHeight = ui::infinity,
                        .alignment = ui::Alignment::top()})
                .background(ui::View(MarvaneDesign::MVChatColor::page))
                .environment<mvChatComposedWords>(
                    std::make_shared<MVChatComposedWords>(MVChatLinkDetector::make()))
                .environment<MarvaneDesign::mvVoiceNotePlayer>(
                    voiceNoteView(samplePlayer(SampleState::playing, 18.4), wording))
                .environment(&ui::EnvironmentValues::layoutDirection, direction);
          }};
}

// A stretch of a room: someone's run with reactions, the user's replies (one still sending), a
// mention of the user, an administrator's note and a removed message.
ui::samples::SampleView bubblesSample(std::string name, ui::Size size) {
  // The size is the only thing that varies: the same conversation is shown at 360 by 640 and at
  // 240 by 820, where narrower bubbles wrap more and need the extra height.
  return {
      .name = std::move(name), .size = size, .make = [] {
        const MVChatBubble::Labels labels{
            .admin = "Admin", .sending = "Sending", .quoteHint = "Goes to the message it answers"};
        // A short name for the function, to keep the list below readable; it adds no behaviour.
        const auto row = sampleRow;
        // The order tells the story: the reply quotes the text of the first message word for word,
        // so the two strings have to be changed together. The mention likewise repeats the name
        // that follows the @ in its text. The second message holds a web address to give the link
        // detector something to find.
        std::vector<ui::View> rows = {
            row({.name = "Mira",
                 .hue = 0,
                 .content = MVChatBubble::Text{"Who is coming on Saturday?"},
                 .time = "9:41",
                 .reactions = {{"🙌", 3, false}, {"❤️", 12, true}},
                 .last = false,
                 .wash = 0,
                 .labels = labels},
                false),
            row({.name = "Mira",
                 .hue = 0,
                 .content = MVChatBubble::Text{"Plans are on example.com/saturday"},
                 .time = "9:42",
                 .first = false,
                 .wash = 0,
                 .labels = labels},
                false),
            row({.reply =
                     MVChatBubble::Reply{.name = "Mira", .preview = "Who is coming on Saturday?"},
                 .content = MVChatBubble::Text{"Count me in!"},
                 .time = "9:43",
                 .wash = 0,
                 .outgoing = true,
                 .labels = labels},
                true),
            row({.content = MVChatBubble::Text{"Bringing snacks"},
                 .time = "9:44",
                 .reactions = {{"🍪", 2, true}},
                 .first = false,
                 .wash = 0,
                 .outgoing = true,
                 .pending = true,
                 .labels = labels},
                true),
            row({.name = "Jon",
                 .hue = 1,
                 .content = MVChatBubble::Text{"Thanks @Sam, see you there"},
                 .time = "9:45",
                 .mentions = {{"u-sam", "Sam", true}},
                 .wash = 0,
                 .labels = labels},
                false),
            row({.name = "Team",
                 .content = MVChatBubble::Text{"Please keep the room kind."},
                 .time = "9:46",
                 .edited = "edited",
                 .admin = true,
                 .wash = 0,
                 .labels = labels},
                false),
            row({.name = "Ada",
                 .hue = 5,
                 .content = MVChatBubble::Gone{"This message was removed"},
                 .time = "9:47",
                 .wash = 0,
                 .labels = labels},
                false),
        };
        // Sets up the words with links but no voice player, as none of these rows carries media. A
        // voice note added here would need the player that roomSample puts into its environment.
        return ui::VStack({.spacing = 4}, std::move(rows))
            .padding(12)
            .frame({.maxWidth = ui::infinity,
                    .maxHeight = ui::infinity,
                    .alignment = ui::Alignment::top()})
            .background(ui::View(MarvaneDesign::MVChatColor::page))
            .environment<mvChatComposedWords>(
                std::make_shared<MVChatComposedWords>(MVChatLinkDetector::make()));
      }};
}

}  // namespace

// Returns the samples of this file first, then the card samples, then the team media samples. The
// names are what tells the entries apart, so a new one needs a name not yet used in any of the
// three groups.
std::vector<ui::samples::SampleView> samples() {
  // A braced list copies its entries into the vector, so whatever a make function captures must be
  // copyable. Some texts are chosen for their length: the four-lines sample holds five lines, one
  // more than its name says, and the over-limit one holds 1001 letters without a space.
  std::vector<ui::samples::SampleView> all{
      voiceSample("chat-voice-unplayed", SampleState::unplayed, 0),
      voiceSample("chat-voice-loading", SampleState::loading, 0),
      voiceSample("chat-voice-playing", SampleState::playing, 18.4),
      voiceSample("chat-voice-playing-fastest", SampleState::fastest, 30),
      voiceSample("chat-voice-paused", SampleState::paused, 9),
      voiceSample("chat-voice-scrubbing", SampleState::scrubbing, 18.4),
      voiceSample("chat-voice-failed", SampleState::failed, 0),
      voiceSample("chat-voice-narrow", SampleState::playing, 18.4, {200, 60}),
      voiceSample("chat-voice-large-text", SampleState::large, 18.4, {300, 110}),
      stillsSample("chat-voice-stills"),
      composerSample("chat-composer-empty", {.text = ""}, 100),
      composerSample("chat-composer-text", {.text = "See you at the meeting!"}, 100),
      composerSample("chat-composer-four-lines",
                     {.text = "First line\nSecond line\nThird line\nFourth line\nFifth line"}, 180),
      composerSample("chat-composer-over-limit", {.text = std::string(1001, 'a')}, 200),
      composerSample("chat-composer-sending", {.text = "On my way", .sending = true}, 100),
      composerSample("chat-composer-replying",
                     {.text = "Yes, count me in",
                      .context = MVChatComposer::Context{.title = "Replying to Mira",
                                                         .line = "Who is coming on Saturday?",
                                                         .cancel = "Cancel reply"}},
                     170),
      {.name = "chat-guest-pane",
       .size = {360, 70},
       .make =
           [] {
             // The padding comes before the frame, so the 12 points above the pane belong to the
             // content being placed and the page colour covers them as well.
             return ui::View(MVChatGuestPane{.line = "Join the community to write here",
                                             .action = [] {}})
                 .padding({.top = 12})
                 .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
                 .background(ui::View(MarvaneDesign::MVColor::page));
           }},
      typingSample("chat-typing-one", 1),
      typingSample("chat-typing-three", 3),
      typingSample("chat-typing-many", 7),
      bubblesSample("chat-bubbles-room", {360, 640}),
      roomSample("chat-room"),
      roomSample("chat-room-right-to-left", ui::LayoutDirection::rightToLeft),
      bubblesSample("chat-bubbles-narrow", {240, 820}),
      {.name = "chat-day-and-notice",
       .size = {360, 200},
       .make =
           [] {
             // With no spacing in the stack, any gap between the day and the notice comes from the
             // two views themselves.
             return ui::VStack({.spacing = 0},
                               {ui::View(MVChatDay{.label = "Yesterday"}),
                                ui::View(MVChatNotice{.systemImage = "lock",
                                                      .title = "Reactions only",
                                                      .line = "Only the team writes in this room",
                                                      .why = "Why?",
                                                      .foot = 8,
                                                      .onWhy = [] {}})})
                 .frame({.maxWidth = ui::infinity,
                         .maxHeight = ui::infinity,
                         .alignment = ui::Alignment::top()})
                 .background(ui::View(MarvaneDesign::MVChatColor::page));
           }},
      {.name = "chat-loading-older",
       .size = {320, 44},
       .make =
           [] {
             // Has no frame of its own, unlike the samples above, so the page colour is laid
             // behind the view at the size the view takes.
             return ui::View(MVChatLoadingOlder{.label = "Loading earlier messages"})
                 .background(ui::View(MarvaneDesign::MVColor::page));
           }},
  };
  // The returned vector is a temporary that lives until its loop ends and belongs to nobody else,
  // so its entries can be moved out instead of copied.
  for (auto& more : cardSamples()) all.push_back(std::move(more));
  for (auto& more : teamMediaSamples()) all.push_back(std::move(more));
  return all;
}

}  // namespace MarvaneChat
