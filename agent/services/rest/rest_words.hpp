#pragma once

// The words of the block window over a resting app: its title, its small tag, the line that
// says until when, and the caption naming the apps let through. They follow the reason's kind
// and, for the line, its end; every text is looked up in the in-app language's table.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/core/phrase.hpp"
#include "agent/core/string_table.hpp"
#include "agent/services/rest/rest_reason.hpp"
#include "platform/core/date.hpp"

namespace MarvaneRest::RestWords {

using TimeText = std::function<std::string(platform::Date)>;
// Joins names as the locale joins a list; empty when it cannot.
using ListText = std::function<std::string(const std::vector<std::string>&)>;

std::string title(RestReason::Kind kind, const MarvaneCore::StringTable& bundle);
// None for SOS.
std::optional<std::string> tag(RestReason::Kind kind, const MarvaneCore::StringTable& bundle);
std::string line(const RestReason& reason, const TimeText& time,
                 const MarvaneCore::StringTable& bundle);
// None for no names.
std::optional<std::string> letThrough(const std::vector<std::string>& names, const ListText& list,
                                      const MarvaneCore::StringTable& bundle);

// Every phrase of the block window, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneRest::RestWords
