// Composed message words as lists of parts with their exact code points and looks: links,
// mentions, the edited note, the time trailer; the kept texts; and mention link addresses.

#include "agent/screens/chat/chat_composed_words.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChat {
namespace {

namespace MVChatColor = MarvaneDesign::MVChatColor;
namespace MVChatType = MarvaneDesign::MVChatType;
using Message = MVChatComposedWords::Message;

// One part as a test reads it: its text and the looks that set it apart.
struct ComposedPart {
  // The text is compared byte for byte, so a hair space, no-break space or figure space in an
  // expected part must match exactly.
  std::string text;
  std::string link{};
  bool underline = false;
  // An empty optional means the part sets no such look of its own. It is not a wildcard: a row
  // that leaves the colour out demands that none is set.
  std::optional<ui::Color> color{};
  std::optional<ui::Color> background{};
  std::optional<ui::Font> font{};
  // The comparison covers all six fields, so an expected part written as just {"hello"} also
  // requires no link, underline, colour, background or font.
  friend bool operator==(const ComposedPart&, const ComposedPart&) = default;
};

// Copies the parts in order with only the five attributes that ComposedPart knows. A look outside
// those five never reaches the comparison, so a new one needs a field here and in ComposedPart.
std::vector<ComposedPart> composedParts(const ui::AttributedText& text) {
  std::vector<ComposedPart> out;
  for (const auto& p : text.parts)
    out.push_back({p.text, p.attributes.link, p.attributes.underline, p.attributes.color,
                   p.attributes.background, p.attributes.font});
  return out;
}

// GoogleTest uses this to print a mismatch. Bytes outside plain ASCII come out as hex, so the hair
// space U+200A reads \xE2\x80\x8A instead of looking like an ordinary space. Colours, backgrounds
// and fonts are told only as present, so two parts that differ just in shade print alike.
std::ostream& operator<<(std::ostream& os, const ComposedPart& p) {
  os << '"';
  // The byte must be unsigned: as a negative char, 0xE2 would still enter the escape branch, but
  // its shift would index kHex below zero.
  for (const unsigned char c : p.text) {
    if (c < 0x20 || c >= 0x80) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      os << "\\x" << kHex[c >> 4] << kHex[c & 0xF];
    } else {
      os << c;
    }
  }
  return os << '"' << (p.link.empty() ? "" : " link " + p.link)
            << (p.underline ? " underlined" : "") << (p.color ? " coloured" : "")
            << (p.background ? " on a background" : "") << (p.font ? " in a font" : "");
}

const ui::Font kOnePoint = MarvaneDesign::mvSystemFont(1);
const ui::Font kTimeFace = MVChatType::caption2();
const ui::Font kMentionFace = MVChatType::font(MVChatType::Weight::bold, ui::TextStyle::body, 16);

// The expected end of a text that has a time: an ordinary space at one point, then two no-break
// spaces and the time as a single part. The no-break spaces tie the time to what precedes it,
// leaving the tiny space as the place where a line can break.
std::vector<ComposedPart> trailer(const std::string& time, const ui::Color& colour) {
  return {{" ", {}, false, {}, {}, kOnePoint},
          {"\u00A0\u00A0" + time, {}, false, colour, {}, kTimeFace}};
}

// Appends the lists in argument order through a fold over the comma operator, which guarantees
// left-to-right evaluation. The lists must already be vectors of parts, as a bare braced list
// cannot be deduced.
template <class... Lists>
std::vector<ComposedPart> joined(Lists... lists) {
  std::vector<ComposedPart> out;
  (out.insert(out.end(), lists.begin(), lists.end()), ...);
  return out;
}

class ChatComposedWordsTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so kept texts start at none and the counts
  // checked below do not depend on which tests ran before.
  MVChatComposedWords words_{MVChatLinkDetector::make()};
};

// Each row compares the complete list of parts, so a wrong split fails even when the joined text
// reads the same.
TEST_F(ChatComposedWordsTest, ComposedParts) {
  // The last field is what separates the two looks in someone else's message: true puts the
  // mention on the chipMine background between hair spaces, false leaves it in ink with no
  // background.
  const MVChatMention ada{"u1", "Ada", true};
  const MVChatMention bo{"u2", "Bo", false};
  const std::string mentionUrl = "marvane-mention:u1";
  struct Row {
    const char* name;
    Message message;
    std::vector<ComposedPart> parts;
  };
  const std::vector<Row> rows = {
      {"plain words with their time",
       {.text = "hello", .time = "9:41"},
       joined(std::vector<ComposedPart>{{"hello"}}, trailer("9:41", MVChatColor::text3))},
      {"the user's own, still sending",
       {.text = "hi", .time = "9:41", .outgoing = true, .pending = true},
       joined(std::vector<ComposedPart>{{"hi"}}, trailer("9:41", MVChatColor::outgoingText2),
              std::vector<ComposedPart>{
                  {"\u00A0\u2007\u2007", {}, false, ui::Color::clear(), {}, kTimeFace}})},
      {"no time, no trailer even while sending", {.text = "hi", .pending = true}, {{"hi"}}},
      {"a bare host linked to https",
       {.text = "see example.com."},
       {{"see "}, {"example.com", "https://example.com", true}, {"."}}},
      {"a mention of the user by someone else, in hair spaces on the tint",
       {.text = "hi @Ada!", .mentions = {ada}},
       {{"hi "},
        {"\u200A@Ada\u200A", mentionUrl, false, MVChatColor::ink, MVChatColor::chipMine,
         kMentionFace},
        {"!"}}},
      {"the same in the user's own message: white, underlined, no spaces",
       {.text = "hi @Ada!", .mentions = {ada}, .outgoing = true},
       {{"hi "}, {"@Ada", mentionUrl, true, MVChatColor::outgoingText, {}, kMentionFace}, {"!"}}},
      {"two mentions, another person's in ink alone",
       {.text = "@Bo and @Ada", .mentions = {ada, bo}},
       {{"@Bo", "marvane-mention:u2", false, MVChatColor::ink, {}, kMentionFace},
        {" and "},
        {"\u200A@Ada\u200A", mentionUrl, false, MVChatColor::ink, MVChatColor::chipMine,
         kMentionFace}}},
      {"a mention inside a web link keeps the link alone",
       {.text = "see example.com/@Ada", .mentions = {ada}},
       {{"see "}, {"example.com/@Ada", "https://example.com/@Ada", true}}},
      {"a mention whose identifier would be refused stays plain",
       {.text = "hi @Ada", .mentions = {{"../u1", "Ada", false}}},
       {{"hi @Ada"}}},
      {"words that spell a mention link are no link",
       {.text = "marvane-mention:u1 file:///etc/passwd"},
       {{"marvane-mention:u1 file:///etc/passwd"}}},
      {"the edited note in the words' own look",
       {.text = "hi", .edited = "edited", .time = "9:41"},
       joined(std::vector<ComposedPart>{{"hi"}, {"  (edited)"}},
              trailer("9:41", MVChatColor::text3))},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(composedParts(*words_.words(row.message)), row.parts);
  }
}

// The message carries a host, a mention and an edited note on purpose: words() would act on all
// three, while notice() must give the raw text as one part followed by the usual trailer.
TEST_F(ChatComposedWordsTest, ARemovalNoticeHasNoLinksMentionsOrNote) {
  const Message m{.text = "removed at example.com by @Ada",
                  .edited = "edited",
                  .mentions = {{"u1", "Ada", true}},
                  .time = "9:41"};
  EXPECT_EQ(composedParts(*words_.notice(m)),
            joined(std::vector<ComposedPart>{{"removed at example.com by @Ada"}},
                   trailer("9:41", MVChatColor::text3)));
}

TEST_F(ChatComposedWordsTest, WithoutADetectorNothingIsLinkedButMentionsAre) {
  // A null detector is a valid argument. The host then stays in one plain part together with the
  // space after it, and mentions are still found because they come from the message's own list.
  MVChatComposedWords plain{nullptr};
  const auto parts =
      composedParts(*plain.words({.text = "example.com @Bo", .mentions = {{"u2", "Bo", false}}}));
  // This has to stop the test when it fails, since the next lines index both parts.
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0], ComposedPart{"example.com "});
  EXPECT_EQ(parts[1].link, "marvane-mention:u2");
}

TEST_F(ChatComposedWordsTest, TextsAreKeptByTheirWholeMessageUpToABound) {
  const Message sending{.text = "hi", .time = "9:41", .pending = true};
  const auto first = words_.words(sending);
  // What is compared is the returned handle, not the text behind it, so composing an equal text
  // afresh would fail here.
  EXPECT_EQ(words_.words(sending), first);  // kept: the very same text
  Message sent = sending;
  sent.pending = false;
  // Only pending differs between the two messages, yet that is enough for a separate entry. A key
  // that left the flag out would hand a sent message the text of one still sending.
  EXPECT_NE(words_.words(sent), first);
  EXPECT_EQ(words_.count(), 2u);
  EXPECT_NE(words_.notice(sent), words_.words(sent));  // a notice is another entry
  EXPECT_EQ(words_.count(), 3u);

  MVChatComposedWords bounded{nullptr};
  // The count may reach one above kept. The next new message finds it past the bound and
  // everything older is dropped at once, so the count falls to 1 rather than staying level.
  for (std::size_t i = 0; i < MVChatComposedWords::kept + 1; ++i)
    bounded.words({.text = "m" + std::to_string(i)});
  EXPECT_EQ(bounded.count(), MVChatComposedWords::kept + 1);
  bounded.words({.text = "one more"});
  EXPECT_EQ(bounded.count(), 1u);

  // A text one character over longestKept is still composed in full, but is not stored, so the
  // count does not move.
  const Message huge{.text = std::string(MVChatComposedWords::longestKept + 1, 'a')};
  EXPECT_EQ(bounded.words(huge)->plain(), huge.text);
  EXPECT_EQ(bounded.count(), 1u);
}

TEST(ChatMentionTest, LinkAddressesAndWhomTheyName) {
  struct Row {
    const char* userId;
    std::optional<std::string> url;
  };
  // A colon and a space are percent-encoded and "@" is left alone, while "ü" becomes its two UTF-8
  // bytes, %C3%BC. A slash, an empty identifier, a control character or invalid UTF-8 gives no
  // address at all.
  const Row rows[] = {
      {"u1", "marvane-mention:u1"},
      {"a:b c", "marvane-mention:a%3Ab%20c"},
      {"ü@x", "marvane-mention:%C3%BC@x"},
      {"a/b", std::nullopt},
      {"", std::nullopt},
      {"a\nb", std::nullopt},
      {"bad\xFF", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.userId);
    EXPECT_EQ(MVChatMention::url(row.userId), row.url);
    // The round trip is checked only where an address exists: reading it back must return the
    // identifier as it was before encoding.
    if (row.url) {
      EXPECT_EQ(MVChatMention::linkUserId(*row.url), row.userId);
    }
  }
  // The prefix must match exactly, including its case. Identifiers are judged after decoding, so
  // %2F is refused just as a bare slash is, and so are the controls %00, %7F and %C2%85 (U+0085).
  // A percent sign with no two hex digits after it stands for itself, which is why "50%" is read
  // unchanged.
  const std::pair<const char*, std::optional<std::string>> reads[] = {
      {"https://example.com", std::nullopt},
      {"marvane-mention:", std::nullopt},
      {"Marvane-mention:u1", std::nullopt},
      {"marvane-mentions:u1", std::nullopt},
      {"marvane-mention:%2Fetc%2Fpasswd", std::nullopt},
      {"marvane-mention:..%2F..", std::nullopt},
      {"marvane-mention:%FF%FE", std::nullopt},
      {"marvane-mention:%00", std::nullopt},
      {"marvane-mention:%C2%85", std::nullopt},
      {"marvane-mention:%7F", std::nullopt},
      {"marvane-mention:50%", "50%"},
      {"marvane-mention:%E6%97%A5", "日"},
  };
  for (const auto& [url, who] : reads) EXPECT_EQ(MVChatMention::linkUserId(url), who) << url;
}

}  // namespace
}  // namespace MarvaneChat
