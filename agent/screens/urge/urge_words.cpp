/*
 * Holds each word as one constant that serves both its lookup function and the catalogue's list. A
 * new word needs its constant, its function and an entry in `phrases()`.
 */
#include "agent/screens/urge/urge_words.hpp"

namespace MarvaneUrge::UrgeWords {

namespace {

using MarvaneCore::Phrase;

constexpr Phrase kCopy{"Copy", "The share line's button that copies the invitation."};
constexpr Phrase kEmail{"Email", "The share line's button that writes the invitation as a mail."};

}  // namespace

std::string copy(const MarvaneCore::StringTable& table) { return localized(kCopy, table); }
std::string email(const MarvaneCore::StringTable& table) { return localized(kEmail, table); }

const std::vector<MarvaneCore::Phrase>& phrases() {
  static const std::vector<MarvaneCore::Phrase> kAll{kCopy, kEmail};
  return kAll;
}

}  // namespace MarvaneUrge::UrgeWords
