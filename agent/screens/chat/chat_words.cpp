/*
 * Turns the chat room's fixed phrases into text through the string table the caller passes in.
 * Phrases without placeholders are only looked up; those with them go through one helper that
 * looks up first and fills in afterwards, and the reaction counts first choose between a singular
 * and a plural phrase. The card's words are bundled from the same functions, with the count
 * wordings left as closures. A phrase added here also has to be added to the list at the end,
 * which is written by hand.
 */
#include "agent/screens/chat/chat_words.hpp"

#include <cstdint>
#include <memory>
#include <string_view>

namespace MarvaneChat::ChatWords {
namespace {

using MarvaneCore::Phrase;

constexpr Phrase kVoiceNote{"Voice note",
                            "A voice note in a chat, read out; also what the "
                            "desktop's media controls call it."};
// The length arrives already worded by the caller, hence a text placeholder and not a number.
constexpr Phrase kVoiceNoteOf{"Voice note, %@",
                              "A voice note read out with its length "
                              "(\"1 minute, 5 seconds\")."};
constexpr Phrase kVideo{"Video", "A video attachment, read out."};
constexpr Phrase kVideoOf{"Video, %@", "A video attachment read out with its length."};
// There is one form for every count, so a count of 1 reads "Album of 1".
constexpr Phrase kAlbumOf{"Album of %lld", "An attachment of several pictures, with their count."};
// The speed is a text placeholder because it need not be a whole number: "1.5" gives "1.5 times".
constexpr Phrase kTimes{"%@ times", "The playback speed read out (\"1.5 times\")."};
constexpr Phrase kPlaying{"Playing, %@", "A voice note that plays, with the time played."};
// The two placeholders look alike, so only the order of the arguments tells the time played from
// the length.
constexpr Phrase kPlayingOf{"Playing, %@ of %@",
                            "A voice note that plays: the time played, then its length."};
constexpr Phrase kPausedAt{"Paused at %@", "A voice note paused, with the time played."};
// The escape takes exactly four hex digits, so the "t" after it stays a letter of the word. This
// is the spoken form of the failure; the line on screen has its own phrase below.
constexpr Phrase kCouldNotPlayRetry{"Couldn\u2019t play the voice note. Retry",
                                    "A voice note that failed to play, read out; a press "
                                    "tries again."};
constexpr Phrase kLoading{"Loading", "A voice note whose sound is being fetched, read out."};
constexpr Phrase kPlayed{"Played", "A voice note listened to before, read out."};
constexpr Phrase kNotPlayed{"Not played", "A voice note never listened to, read out."};
constexpr Phrase kPlaybackSpeed{"Playback speed",
                                "The voice note's action that steps its speed (1×, 1.5×, 2×)."};
constexpr Phrase kMessageOptions{"Message options", "The action that opens a chat message's menu."};
constexpr Phrase kCouldNotPlayLine{"Couldn\u2019t play \u00B7 Tap to retry",
                                   "The line under a voice note that failed to play."};
constexpr Phrase kLoadingEarlier{"Loading earlier messages",
                                 "Read out for the row at the top of a chat while older messages "
                                 "load."};
constexpr Phrase kMarvaneTeam{"Marvane team",
                              "Who a voice note is by, as the desktop's media controls show it."};
constexpr Phrase kCommunityChat{"Community chat",
                                "Where a voice note is from, as the desktop's media controls "
                                "show it."};

// The message action card, the overlay round it and the room's bars.
constexpr Phrase kReactionOne{"%lld reaction", "A message's reactions counted, for one."};
// Both forms carry the same single placeholder, even the singular, so the code that picks one can
// pass the same argument either way.
constexpr Phrase kReactionMany{"%lld reactions",
                               "A message's reactions counted, for any other number."};
constexpr Phrase kReactionSummaryOne{"%lld reaction. Show who reacted",
                                     "The action card's reaction summary read out, for one."};
// The count and the invitation to press are one phrase, so they are looked up as a whole and not
// joined from two pieces.
constexpr Phrase kReactionSummaryMany{"%lld reactions. Show who reacted",
                                      "The action card's reaction summary read out, for any "
                                      "other number."};
// Has no placeholder and is not chosen by the counting functions below; whoever shows the summary
// picks it for a message without reactions.
constexpr Phrase kNoReactions{"No reactions",
                              "The action card's summary of a message nobody reacted to."};
constexpr Phrase kMoreReactions{"More reactions",
                                "The button that opens the action card's emoji grid."};
constexpr Phrase kFewerReactions{"Fewer reactions",
                                 "The button that closes the action card's emoji grid."};
constexpr Phrase kBackToActions{"Back to message actions",
                                "The button that leaves the page of who reacted for the card's "
                                "actions."};
constexpr Phrase kCloseActions{"Close message actions",
                               "The dimmed room round the action card, read out; a press closes "
                               "the card."};
constexpr Phrase kBack{"Back", "The chat room header's button that leaves the room."};
constexpr Phrase kOpensRoomPage{"Opens the room\u2019s page",
                                "What a press on the chat room's name does, read out."};
constexpr Phrase kCloseRules{"Close community rules",
                             "The dimmed room behind the community rules, read out; a press closes "
                             "them."};
// The team's media tiles.
constexpr Phrase kPhoto{"Photo", "A photo among the team's media, read out."};
constexpr Phrase kOpensFullScreen{"Opens it full screen",
                                  "The hint of a photo, video or album among the team's media."};
constexpr Phrase kOpenPinned{"Open pinned messages",
                             "What a press on the pinned-message bar does."};

// Looks the phrase up before putting the values in: the table knows "Paused at %@", not "Paused at
// 3 seconds", so filling first would leave nothing to look up. The arguments stand in the order of
// the English placeholders, and there must be as many as the phrase has.
std::string filled(const Phrase& phrase, const StringTable& table,
                   const std::vector<std::string>& arguments) {
  return MarvaneCore::formatLocalized(localized(phrase, table), arguments);
}

}  // namespace

// With no placeholder the lookup is the whole work. If such a phrase gains one, its function has
// to go through the filling helper, or the raw mark would end up in the text.
std::string voiceNote(const StringTable& table) { return localized(kVoiceNote, table); }
std::string voiceNoteOf(const StringTable& table, const std::string& length) {
  return filled(kVoiceNoteOf, table, {length});
}
std::string video(const StringTable& table) { return localized(kVideo, table); }
std::string videoOf(const StringTable& table, const std::string& length) {
  return filled(kVideoOf, table, {length});
}
// Arguments are passed as text even for a number placeholder. The conversion gives plain digits
// without grouping, so 1200 is handed over as "1200".
std::string albumOf(const StringTable& table, long long count) {
  return filled(kAlbumOf, table, {std::to_string(count)});
}
// Takes the rate as text, so the number of decimals and the decimal mark are the caller's choice.
std::string times(const StringTable& table, const std::string& rate) {
  return filled(kTimes, table, {rate});
}
std::string playing(const StringTable& table, const std::string& elapsed) {
  return filled(kPlaying, table, {elapsed});
}
// The time played must come first: "3 seconds" and "1 minute" give "Playing, 3 seconds of 1
// minute", and swapping them would still build but read wrongly.
std::string playingOf(const StringTable& table, const std::string& elapsed,
                      const std::string& length) {
  return filled(kPlayingOf, table, {elapsed, length});
}
std::string pausedAt(const StringTable& table, const std::string& elapsed) {
  return filled(kPausedAt, table, {elapsed});
}
std::string couldNotPlayRetry(const StringTable& table) {
  return localized(kCouldNotPlayRetry, table);
}
std::string loading(const StringTable& table) { return localized(kLoading, table); }
std::string played(const StringTable& table) { return localized(kPlayed, table); }
std::string notPlayed(const StringTable& table) { return localized(kNotPlayed, table); }
std::string playbackSpeed(const StringTable& table) { return localized(kPlaybackSpeed, table); }
std::string messageOptions(const StringTable& table) { return localized(kMessageOptions, table); }
std::string couldNotPlayLine(const StringTable& table) {
  return localized(kCouldNotPlayLine, table);
}
std::string loadingEarlier(const StringTable& table) { return localized(kLoadingEarlier, table); }
std::string marvaneTeam(const StringTable& table) { return localized(kMarvaneTeam, table); }
std::string communityChat(const StringTable& table) { return localized(kCommunityChat, table); }

// Only exactly 1 takes the singular: 1 gives "1 reaction", while 0 gives "0 reactions" and 3 gives
// "3 reactions".
std::string reactionCount(const StringTable& table, std::int64_t count) {
  return filled(count == 1 ? kReactionOne : kReactionMany, table, {std::to_string(count)});
}
// Follows the same rule as the plain count. Zero is not special here: it would read "0 reactions.
// Show who reacted", so a caller with no reactions should use the separate phrase for none.
std::string reactionSummary(const StringTable& table, std::int64_t count) {
  return filled(count == 1 ? kReactionSummaryOne : kReactionSummaryMany, table,
                {std::to_string(count)});
}
std::string noReactions(const StringTable& table) { return localized(kNoReactions, table); }
std::string moreReactions(const StringTable& table) { return localized(kMoreReactions, table); }
std::string fewerReactions(const StringTable& table) { return localized(kFewerReactions, table); }
std::string backToActions(const StringTable& table) { return localized(kBackToActions, table); }
std::string closeActions(const StringTable& table) { return localized(kCloseActions, table); }
std::string back(const StringTable& table) { return localized(kBack, table); }
std::string opensRoomPage(const StringTable& table) { return localized(kOpensRoomPage, table); }
std::string openPinned(const StringTable& table) { return localized(kOpenPinned, table); }
std::string closeRules(const StringTable& table) { return localized(kCloseRules, table); }
std::string photo(const StringTable& table) { return localized(kPhoto, table); }
std::string opensFullScreen(const StringTable& table) { return localized(kOpensFullScreen, table); }
// The four fixed words are looked up now, while the two count wordings are looked up at each call
// because their number is not known yet. Neither follows a later change of the caller's table; new
// words need a new call.
MVChatCardWords cardWords(const StringTable& table) {
  // The closures may outlive the caller's table, so they must not hold a reference to it. One
  // shared copy serves both, and copying a closure copies the pointer, not the table; it is freed
  // with the last closure that holds it.
  const auto kept = std::make_shared<const StringTable>(table);
  return {.moreReactions = moreReactions(table),
          .fewerReactions = fewerReactions(table),
          .backToActions = backToActions(table),
          .noReactions = noReactions(table),
          .reactionCount = [kept](std::int64_t n) { return reactionCount(*kept, n); },
          .reactionSummary = [kept](std::int64_t n) { return reactionSummary(*kept, n); }};
}

// The list is built on the first call and shared by later ones, so the returned reference stays
// valid and needs no copy. Nothing ties it to the constants above: one left out would still
// compile and be looked up by its function, but would be absent from what this returns. Both the
// singular and the plural of a count are listed, as they are separate phrases.
const std::vector<Phrase>& phrases() {
  static const std::vector<Phrase> all{kVoiceNote,
                                       kVoiceNoteOf,
                                       kVideo,
                                       kVideoOf,
                                       kAlbumOf,
                                       kTimes,
                                       kPlaying,
                                       kPlayingOf,
                                       kPausedAt,
                                       kCouldNotPlayRetry,
                                       kLoading,
                                       kPlayed,
                                       kNotPlayed,
                                       kPlaybackSpeed,
                                       kMessageOptions,
                                       kCouldNotPlayLine,
                                       kLoadingEarlier,
                                       kMarvaneTeam,
                                       kCommunityChat,
                                       kReactionOne,
                                       kReactionMany,
                                       kReactionSummaryOne,
                                       kReactionSummaryMany,
                                       kNoReactions,
                                       kMoreReactions,
                                       kFewerReactions,
                                       kBackToActions,
                                       kCloseActions,
                                       kBack,
                                       kOpensRoomPage,
                                       kOpenPinned,
                                       kCloseRules,
                                       kPhoto,
                                       kOpensFullScreen};
  return all;
}

}  // namespace MarvaneChat::ChatWords
