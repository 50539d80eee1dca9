#include "agent/screens/urge/urge_words.hpp"

namespace MarvaneUrge::UrgeWords {

namespace {

using MarvaneCore::Phrase;

constexpr Phrase kCopy{"Copy", "The share line's button that copies the invitation."};
constexpr Phrase kEmail{"Email", "The share line's button that writes the invitation as a mail."};
constexpr Phrase kCopied{"Copied", "Said once the invitation is on the clipboard."};

}  // namespace

std::string copy(const MarvaneCore::StringTable& table) { return localized(kCopy, table); }
std::string email(const MarvaneCore::StringTable& table) { return localized(kEmail, table); }
std::string copied(const MarvaneCore::StringTable& table) { return localized(kCopied, table); }

const std::vector<MarvaneCore::Phrase>& phrases() {
  static const std::vector<MarvaneCore::Phrase> kAll{kCopy, kEmail, kCopied};
  return kAll;
}

}  // namespace MarvaneUrge::UrgeWords
