#pragma once

// The rules of the composer's text: the message limit in user-perceived characters, whether
// there is something to send, and the folding of runs of blank lines.
//
//   composerCanSend("  hi \n");                 // true
//   collapsingBlankLines("a\n\n\n\nb");         // "a\n\nb"

#include <cstddef>
#include <string>
#include <string_view>

namespace MarvaneChat {

// The most characters (extended grapheme clusters) a message may have.
inline constexpr std::size_t kComposerLimit = 1000;

// Something besides white space and line breaks, and no more than the limit.
bool composerCanSend(std::string_view text);
// Past the limit: the counter and the red border show.
bool composerOverLimit(std::string_view text);
// Every run of three or more line feeds made two; the rest unchanged.
std::string collapsingBlankLines(std::string_view text);
// "1234/1000".
std::string composerCounter(std::string_view text);

}  // namespace MarvaneChat
