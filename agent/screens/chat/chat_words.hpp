#pragma once

// The chat room's own fixed words: what the voice notes say on their own behalf (their states,
// the failure line, the spoken descriptions, the desktop's media controls). Each is a phrase
// of the string table, looked up by whoever shows the piece:
//
//   ChatWords::voiceNote(table);                         // "Voice note"
//   ChatWords::pausedAt(table, "3 seconds");             // "Paused at 3 seconds"

#include <cstdint>
#include <string>
#include <vector>

#include "agent/core/phrase.hpp"
#include "agent/core/string_table.hpp"
#include "agent/screens/chat/chat_card_data.hpp"

namespace MarvaneChat::ChatWords {

using MarvaneCore::StringTable;

// The note's spoken name, alone and with its spoken length; the same for a video and an album.
std::string voiceNote(const StringTable& table);
std::string voiceNoteOf(const StringTable& table, const std::string& length);
std::string video(const StringTable& table);
std::string videoOf(const StringTable& table, const std::string& length);
std::string albumOf(const StringTable& table, long long count);
// "1.5 times": the speed read out.
std::string times(const StringTable& table, const std::string& rate);
// "Playing, 3 seconds" and "Playing, 3 seconds of 1 minute".
std::string playing(const StringTable& table, const std::string& elapsed);
std::string playingOf(const StringTable& table, const std::string& elapsed,
                      const std::string& length);
std::string pausedAt(const StringTable& table, const std::string& elapsed);
// The bubble's spoken states.
std::string couldNotPlayRetry(const StringTable& table);
std::string loading(const StringTable& table);
std::string played(const StringTable& table);
std::string notPlayed(const StringTable& table);
// Its actions' names.
std::string playbackSpeed(const StringTable& table);
std::string messageOptions(const StringTable& table);
// The line under a failed note's waveform.
std::string couldNotPlayLine(const StringTable& table);
// The row shown while earlier messages load, read out.
std::string loadingEarlier(const StringTable& table);
// What the desktop's media controls show of a note.
std::string marvaneTeam(const StringTable& table);
std::string communityChat(const StringTable& table);

// The message action card: its reactions counted ("3 reactions") and its summary read out
// ("3 reactions. Show who reacted"), singular for exactly one; the summary of none, the grid's
// toggle both ways, the way back from who reacted, and the dimmed room round the card.
std::string reactionCount(const StringTable& table, std::int64_t count);
std::string reactionSummary(const StringTable& table, std::int64_t count);
std::string noReactions(const StringTable& table);
std::string moreReactions(const StringTable& table);
std::string fewerReactions(const StringTable& table);
std::string backToActions(const StringTable& table);
std::string closeActions(const StringTable& table);
// The room header's back button and the hint of its name; the pinned bar's hint.
std::string back(const StringTable& table);
std::string opensRoomPage(const StringTable& table);
std::string openPinned(const StringTable& table);
// The dimmed room behind the community rules, read out.
std::string closeRules(const StringTable& table);
// The team's media tiles: a photo read out, and what pressing a picture tile does.
std::string photo(const StringTable& table);
std::string opensFullScreen(const StringTable& table);
// All the action card's words at once; the counts keep their own copy of the table.
MVChatCardWords cardWords(const StringTable& table);

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneChat::ChatWords
