#pragma once

// Finds the web addresses in a message's words, for the composed text to link:
//
//   auto detector = MVChatLinkDetector::make();  // once, by the program's entry
//   for (const MVChatLink& l : detector->links("see example.com, or https://a.org/x)."))
//     ...  // [4, 15) "https://example.com"; [20, 37) "https://a.org/x"
//
// Only http and https addresses and bare hosts are links: a bare host ends in a suffix of
// the public-suffix list or starts with "www.". Any other scheme ("file:", "mailto:", the
// chat's own mention scheme, custom ones) is never linked, so a sender cannot plant a link
// that opens something other than a web page, nor forge a mention. Neither is an address
// with a user part ("bob@example.com", "https://bank.com@evil.org"). Trailing punctuation
// and unbalanced closing brackets are not part of a link. Ranges are byte offsets into
// the UTF-8 words; hosts may be written in any script.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct psl_ctx_st;

namespace MarvaneChat {

struct MVChatLink {
  std::size_t begin = 0;  // byte offsets of the matched text, [begin, end)
  std::size_t end = 0;
  std::string url;  // as written, "https://" before a bare host
  friend bool operator==(const MVChatLink&, const MVChatLink&) = default;
};

class MVChatLinkDetector {
 public:
  // The detector over the newest public-suffix list on the machine, or none when there is
  // no list: then no words are linked.
  static std::shared_ptr<const MVChatLinkDetector> make();
  ~MVChatLinkDetector();
  MVChatLinkDetector(const MVChatLinkDetector&) = delete;
  MVChatLinkDetector& operator=(const MVChatLinkDetector&) = delete;

  // The links of the words, in order; none unless they hold a "." or a ":".
  std::vector<MVChatLink> links(std::string_view words) const;
  // Whether the host (UTF-8, any case) ends in a listed public suffix.
  bool endsInPublicSuffix(std::string_view host) const;

 private:
  MVChatLinkDetector(const psl_ctx_st* list, bool owned) : list_(list), owned_(owned) {}
  const psl_ctx_st* list_;
  bool owned_;
};

}  // namespace MarvaneChat
