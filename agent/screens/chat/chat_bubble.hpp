#pragma once

// One chat message in its bubble: the sender's name or the "Admin" tag, a quote of the
// message it answers, its pictures, videos or voice notes, its words with the time running on
// after the last word, and its reactions. The user's own messages sit on the accent colour;
// the corners tighten where a bubble meets its neighbours of one sender's run.
//
//   MVChatBubble{.name = "Ada", .hue = 2, .content = MVChatBubble::Text{"hi all"},
//                .time = "9:41", .first = true, .last = true, .wash = 0,
//                .labels = labels, .onReaction = toggle}
//
// The words are composed by the environment's mvChatComposedWords (without one, each bubble
// composes its own and links nothing).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/kit/chat/chat_media.hpp"
#include "agent/kit/chat/chat_reactions.hpp"
#include "agent/kit/wide/wide_bubble_chrome.hpp"
#include "agent/screens/chat/chat_mention.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatBubble {
  using Reaction = MarvaneDesign::MVChatBubble::Reaction;
  struct Reply {
    std::string name;
    std::string preview;
    std::optional<int> hue{};
    friend bool operator==(const Reply&, const Reply&) = default;
  };
  // The message's words, or the notice shown in place of removed words.
  struct Text {
    std::string text;
    friend bool operator==(const Text&, const Text&) = default;
  };
  struct Gone {
    std::string notice;
    friend bool operator==(const Gone&, const Gone&) = default;
  };
  using Words = std::variant<Text, Gone>;
  // The bubble's fixed words, looked up by the caller: the administrator's tag, the sending
  // indicator's label, and the quote's hint.
  struct Labels {
    std::string admin;
    std::string sending;
    std::string quoteHint;
  };

  std::optional<std::string> name{};
  std::optional<int> hue{};
  std::optional<Reply> reply{};
  Words content = Text{};
  std::string time{};
  std::optional<std::string> edited{};
  std::vector<MVChatMention> mentions{};
  std::vector<Reaction> reactions{};
  bool first = true;  // of a run of one sender
  bool last = true;
  bool admin = false;
  // The highlight's strength, clamped to 0…1; none given is full strength.
  std::optional<double> wash{};
  bool outgoing = false;
  bool pending = false;
  Labels labels{};
  std::function<void()> onQuote{};
  std::function<void(std::string)> onReaction{};
  std::function<void()> onReactionsHold{};
  std::vector<MarvaneDesign::MVChatMedia> media{};
  std::function<void(std::size_t)> onMedia{};
  MarvaneDesign::MVChatBubbleEdges edges = MarvaneDesign::MVChatBubbleEdges::mentionsOnly;
  std::optional<MarvaneDesign::MVWideBubbleMenu> hoverMenu{};

  ui::View body(ui::Context& ctx) const;

  // What the look is made of, each from the fields alone.
  ui::CornerRadii corners() const;
  double washStrength() const;
  bool hasVisualMedia() const;
  bool mediaOnly() const;
  bool mentionsYou() const;
  bool showsHeader() const;
  double edgeWidth() const;
  ui::Color edgeColor() const;
  ui::Color fill() const;
};

}  // namespace MarvaneChat
