#pragma once

// The floating card of people the user can mention in a message: a header over the first
// five people (the first highlighted), a message with a title, or one line. It matches and
// orders nothing itself: the caller decides who comes and in which order; a press on a row
// plays the chat's tap and reports the person.
//
//   MVMentionSuggestions{.content = MVMentionSuggestions::People{"MEMBERS", "Tab to pick", people},
//                        .onPick = insertMention}

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVMentionSuggestions {
  struct Person {
    std::string id{};
    std::string name{};
    std::string line{};
    std::string initials{};
    std::optional<int> hue{};
    std::optional<std::string> photo{};
    bool streak = false;
    friend bool operator==(const Person&, const Person&) = default;
  };
  struct People {
    std::string header{};
    std::string note{};
    std::vector<Person> people{};
    friend bool operator==(const People&, const People&) = default;
  };
  struct Info {
    std::string title{};
    std::string line{};
    friend bool operator==(const Info&, const Info&) = default;
  };
  struct Line {
    std::string text{};
    friend bool operator==(const Line&, const Line&) = default;
  };
  using Content = std::variant<People, Info, Line>;

  Content content = Line{};
  std::function<void(Person)> onPick{};

  ui::View body(ui::Context& ctx) const;

  static constexpr std::size_t kShown = 5;
};

}  // namespace MarvaneChat
