/*
 * Composes a message into styled parts and keeps the result under a key made of the whole message
 * and a links flag. Both words and notice go through composed, which looks in the store and calls
 * compose on a miss. Compose starts from one plain part, then splits and restyles it for web
 * links, next for mentions, and finally appends the edited note and the time. The link and mention
 * steps work with byte offsets into the original text, so their order matters.
 */
#include "agent/screens/chat/chat_composed_words.hpp"

#include <functional>
#include <utility>

#include "agent/core/mentions.hpp"
#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneChat {

namespace {

using MarvaneDesign::MVChatColor::ink;
namespace MVChatType = MarvaneDesign::MVChatType;
using Parts = std::vector<ui::AttributedText::Part>;

// Folds a value into the seed with the FNV prime (unsigned, so it wraps as it should).
void composedHashIn(std::size_t& seed, std::size_t value) {
  seed = (seed * 1099511628211u) ^ value;
}

// Splits the parts so that a part starts at byte `at` of their text; the index of that part
// (the number of parts when `at` is the end).
std::size_t composedSplitAt(Parts& parts, std::size_t at) {
  std::size_t offset = 0;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (offset == at) return k;
    const std::size_t size = parts[k].text.size();
    if (at < offset + size) {
      // The tail copies the attributes, so a split never changes how the text looks. Splitting the
      // single part "hi @Ada" at 3 leaves "hi " and "@Ada" and returns 1.
      ui::AttributedText::Part tail{parts[k].text.substr(at - offset), parts[k].attributes};
      parts[k].text.resize(at - offset);
      parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(k) + 1, std::move(tail));
      return k + 1;
    }
    offset += size;
  }
  return parts.size();
}

// Whether any byte of [begin, end) is in a linked part.
bool composedRangeLinked(const Parts& parts, std::size_t begin, std::size_t end) {
  std::size_t offset = 0;
  for (const auto& part : parts) {
    const std::size_t next = offset + part.text.size();
    if (!part.attributes.link.empty() && offset < end && begin < next) return true;
    offset = next;
  }
  return false;
}

void composedLinks(Parts& parts, const std::string& words, const MVChatLinkDetector& detector) {
  for (const MVChatLink& link : detector.links(words)) {
    // Split the start before the end: the second split happens at or after `from`, so that index
    // stays good. In the other order, splitting at the start would shift `to` by one.
    const std::size_t from = composedSplitAt(parts, link.begin);
    const std::size_t to = composedSplitAt(parts, link.end);
    for (std::size_t k = from; k < to; ++k) {
      parts[k].attributes.link = link.url;
      parts[k].attributes.underline = true;
    }
  }
}

ui::TextAttributes composedMentionLook(const std::string& url, const MVChatMention& mention,
                                       bool outgoing) {
  ui::TextAttributes look{
      .font = MVChatType::font(MVChatType::Weight::bold, ui::TextStyle::body, 16), .link = url};
  // On the user's own messages a mention is told apart by its underline; on others' messages it
  // takes the ink colour, plus a background when it names the user.
  if (outgoing) {
    look.color = MarvaneDesign::MVChatColor::outgoingText;
    look.underline = true;
  } else {
    look.color = ink;
    if (mention.you) look.background = MarvaneDesign::MVChatColor::chipMine;
  }
  return look;
}

// Mentions inside a web link keep the link and no look of their own. The places are styled
// from the last, so that the hair spaces put round one leave the places before it where they
// were.
void composedMentions(Parts& parts, const std::string& words,
                      const std::vector<MVChatMention>& mentions, bool outgoing) {
  std::vector<MarvaneCore::MentionRef> refs;
  refs.reserve(mentions.size());
  for (const auto& m : mentions) refs.push_back({m.userId, m.name});
  const auto places = MarvaneCore::Mentions::spans(words, refs);
  // The spans count characters while the parts are cut by bytes; this table maps one to the other.
  const std::vector<std::size_t> offsets = platform::text::characterOffsets(words);
  for (auto place = places.rbegin(); place != places.rend(); ++place) {
    if (place->index >= mentions.size()) continue;
    // Both ends are used as indexes into the table, so a place beyond it or running backwards is
    // dropped and its words stay plain.
    if (place->range.end >= offsets.size() || place->range.start > place->range.end) continue;
    const std::size_t begin = offsets[place->range.start];
    const std::size_t end = offsets[place->range.end];
    const MVChatMention& mention = mentions[place->index];
    const auto url = MVChatMention::url(mention.userId);
    // Checked before any split, so a skipped mention leaves the parts untouched. Overlapping a
    // link by a single byte is enough to skip it.
    if (!url || composedRangeLinked(parts, begin, end)) continue;
    const std::size_t from = composedSplitAt(parts, begin);
    const std::size_t to = composedSplitAt(parts, end);
    std::string name;
    // The range may span several parts; their text is joined so that one part replaces them all.
    for (std::size_t k = from; k < to; ++k) name += parts[k].text;
    // Widens the background a little past the letters, in the one case where composedMentionLook
    // sets one. From here on the parts no longer match `words` byte for byte.
    if (mention.you && !outgoing) name = "\u200A" + name + "\u200A";
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(from),
                parts.begin() + static_cast<std::ptrdiff_t>(to));
    parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(from),
                 {std::move(name), composedMentionLook(*url, mention, outgoing)});
  }
}

// The time after the words: a one-point space where the line may break, two no-break spaces
// and the time, and, while sending, a clear gap the bubble draws its indicator over.
void composedTrailer(Parts& parts, const MVChatComposedWords::Message& m) {
  // Without a time there is no gap for the indicator either, even while the message is pending.
  if (m.time.empty()) return;
  const ui::Font face = MVChatType::caption2();
  const ui::Color colour =
      m.outgoing ? MarvaneDesign::MVChatColor::outgoingText2 : MarvaneDesign::MVChatColor::text3;
  // At one point the breaking space is almost invisible, and the no-break spaces after it keep the
  // time from being parted from its own lead-in.
  parts.push_back({" ", {.font = MarvaneDesign::mvSystemFont(1)}});
  parts.push_back({"\u00A0\u00A0" + m.time, {.font = face, .color = colour}});
  // Clear characters take up width without showing; the no-break space ties them to the time so
  // the gap cannot wrap away from it.
  if (m.pending)
    parts.push_back({"\u00A0\u2007\u2007", {.font = face, .color = ui::Color::clear()}});
}

}  // namespace

// Reads every field that Key's equality compares. A field added to Message takes part in equality
// by default, but must be added here by hand to spread the hash.
std::size_t MVChatComposedWords::KeyHash::operator()(const Key& key) const {
  const std::hash<std::string> text;
  const Message& m = key.message;
  std::size_t seed = text(m.text);
  // Adding 1 keeps an empty edited note apart from no note at all.
  composedHashIn(seed, m.edited ? text(*m.edited) + 1 : 0);
  composedHashIn(seed, m.mentions.size());
  for (const auto& mention : m.mentions) {
    composedHashIn(seed, text(mention.userId));
    composedHashIn(seed, text(mention.name));
    composedHashIn(seed, mention.you ? 1 : 0);
  }
  composedHashIn(seed, text(m.time));
  // Three flags share one number: an outgoing, pending message with links gives 1 + 2 + 4 = 7.
  composedHashIn(seed, (m.outgoing ? 1u : 0u) | (m.pending ? 2u : 0u) | (key.links ? 4u : 0u));
  return seed;
}

MVChatComposedWords::MVChatComposedWords(std::shared_ptr<const MVChatLinkDetector> detector)
    : detector_(std::move(detector)) {}

std::shared_ptr<const ui::AttributedText> MVChatComposedWords::words(const Message& message) {
  return composed({message, true});
}

std::shared_ptr<const ui::AttributedText> MVChatComposedWords::notice(const Message& message) {
  // Copying four fields drops the edited note and mentions from the key, so notices differing just
  // in those share an entry. The false flag keeps a notice apart from the words of an equal
  // message.
  return composed({{.text = message.text,
                    .time = message.time,
                    .outgoing = message.outgoing,
                    .pending = message.pending},
                   false});
}

std::shared_ptr<const ui::AttributedText> MVChatComposedWords::composed(Key key) {
  // Texts are handed out as shared pointers, so one a view still holds outlives a clearing of the
  // store.
  if (const auto found = store_.find(key); found != store_.end()) return found->second;
  auto text = std::make_shared<const ui::AttributedText>(compose(key));
  const std::size_t size =
      key.message.text.size() + (key.message.edited ? key.message.edited->size() : 0);
  // The limit counts the message text and edited note in bytes; a longer one is returned without
  // touching the store.
  if (size > longestKept) return text;
  // Checked before adding, so the store can reach 2001 entries; the next addition clears it and
  // leaves 1.
  if (store_.size() > kept) store_.clear();
  // The key is moved last, after compose and the size check have read it.
  store_.emplace(std::move(key), text);
  return text;
}

ui::AttributedText MVChatComposedWords::compose(const Key& key) const {
  const Message& m = key.message;
  Parts parts = {{m.text, {}}};
  // Links come first: their offsets hold while the parts still spell m.text exactly, and
  // composedMentions looks for links already set to know what to leave alone.
  if (key.links && detector_) composedLinks(parts, m.text, *detector_);
  if (key.links && !m.mentions.empty()) composedMentions(parts, m.text, m.mentions, m.outgoing);
  if (key.links && m.edited) parts.push_back({"  (" + *m.edited + ")", {}});
  composedTrailer(parts, m);
  ui::AttributedText out;
  // An empty message would otherwise leave an empty part at the front; with no note or time
  // either, the result has no parts.
  for (auto& part : parts)
    if (!part.text.empty()) out.parts.push_back(std::move(part));
  return out;
}

}  // namespace MarvaneChat
