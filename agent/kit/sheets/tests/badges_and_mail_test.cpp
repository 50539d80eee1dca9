// The badged glyph and count pill; the mail address table and the hand-over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/sheets/badges.hpp"
#include "agent/kit/sheets/mail_composer.hpp"
#include "agent/kit/sheets/tests/page.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using testing::topLeft;
using ui::Query;
using ui::Rect;

TEST(BadgedGlyph, FormsByCountAndDot) {
  struct Case {
    bool dot;
    std::optional<int> count;
    Rect frame;
    bool dotShown;
    const char* badge;
  };
  // A count above zero wins over the dot: with the dot on and a count of 5 the badge shows alone.
  // Zero and -2 count as no number, so the dot comes back and the frame stays 24 square. The text
  // is capped after 99, so 100 reads "99+" in the same 36 by 30 frame.
  const Case cases[] = {{false, std::nullopt, {0, 0, 24, 24}, false, nullptr},
                        {true, 0, {0, 0, 24, 24}, true, nullptr},
                        {true, -2, {0, 0, 24, 24}, true, nullptr},
                        {true, 5, {0, 0, 36, 30}, false, "5"},
                        {false, 99, {0, 0, 36, 30}, false, "99"},
                        {false, 100, {0, 0, 36, 30}, false, "99+"}};
  for (const auto& c : cases) {
    // A fresh fixture for each row keeps one case's clock and records out of the next.
    ui::testkit::Fixture f;
    ui::Harness h(
        topLeft(ui::View(MVBadgedGlyph{"bell", c.dot, c.count}).accessibilityIdentifier("badged")),
        f.options({200, 200}));
    EXPECT_EQ(h.get(Query::testId("badged")).frame(), c.frame);
    EXPECT_EQ(h.find(Query::testId("dot")).has_value(), c.dotShown);
    if (c.badge) {
      EXPECT_TRUE(h.find(Query::text(c.badge)).has_value()) << c.badge;
    }
    if (c.dotShown) {
      // The dot touches the glyph's right edge, 11 + 13 = 24, and its top.
      EXPECT_EQ(h.get(Query::testId("dot")).frame(), Rect(11, 0, 13, 13));
    }
  }
}

TEST(CountPill, EmptyBelowOneAndReadByItsLabel) {
  ui::testkit::Fixture f;
  ui::Harness none(topLeft(ui::View(MVCountPill{0})), f.options({200, 100}));
  // At zero the pill leaves nothing for assistive technologies, not even an empty element.
  EXPECT_TRUE(none.accessibilityTree().children.empty());
  ui::Harness seven(topLeft(MVCountPill{7}), f.options({200, 100}));
  EXPECT_EQ(seven.get(Query::label("7")).frame(), Rect(0, 0, 22, 22));
  // The label is read in full while the drawn text is capped. Without one, as with 7 above, the
  // number itself is the label.
  ui::Harness many(topLeft(MVCountPill{120, "120 unread"}), f.options({200, 100}));
  EXPECT_TRUE(many.find(Query::text("99+")).has_value());
  EXPECT_TRUE(many.find(Query::label("120 unread")).has_value());
}

TEST(MailComposer, ReservedCharactersNeverSplitTheAddress) {
  struct Case {
    std::string to, subject, body, url;
  };
  // In the recipient `@` stays as it is, but `?`, `=` and `&` are escaped, or the text after them
  // would start a query and add a cc or bcc. A line break becomes %0D%0A, and ü becomes its two
  // UTF-8 bytes, %C3%BC. Format-like text such as %lld is plain text, so its percent sign turns
  // into %25.
  const std::vector<Case> cases = {
      {"help@example.com", "Hi", "x y", "mailto:help@example.com?subject=Hi&body=x%20y"},
      {"", "", "", "mailto:?subject=&body="},
      {"a@b.c?cc=x@y", "s", "b", "mailto:a@b.c%3Fcc%3Dx@y?subject=s&body=b"},
      {"a@b.c&bcc=z@w", "1 & 2 = 3", "line\r\nnext #5 %",
       "mailto:a@b.c%26bcc%3Dz@w?subject=1%20%26%202%20%3D%203&body=line%0D%0Anext%20%235%20%25"},
      {"x@y.z", "Grüße", "ok?", "mailto:x@y.z?subject=Gr%C3%BC%C3%9Fe&body=ok%3F"},
      {"x@y.z", "%@ %lld", "", "mailto:x@y.z?subject=%25@%20%25lld&body="},
  };
  for (const auto& c : cases)
    EXPECT_EQ((MVMailComposer{c.to, c.subject, c.body, {}}.mailURL()), c.url) << c.to;
}

class FakeMail final : public MVMailHandler {
 public:
  bool registered = true;
  std::vector<std::string> opened;
  bool available() override { return registered; }
  // The address is recorded before the answer is given, so a refused hand-over is still seen by
  // the test.
  bool open(const std::string& url) override {
    opened.push_back(url);
    return registered;
  }
};

TEST(MailComposer, EachAppearanceHandsOverOnceAndReportsNotKnownToBeSent) {
  for (bool registered : {true, false}) {
    ui::testkit::Fixture f;
    FakeMail mail;
    mail.registered = registered;
    std::vector<bool> finished;
    ui::EnvironmentValues env;
    // The environment holds a plain pointer, so `mail` is declared before the harness and outlives
    // it.
    env.set<mvMailHandler>(&mail);
    ui::Harness h(
        topLeft(MVMailComposer{"a@b.c", "Hi", "x", [&](bool s) { finished.push_back(s); }}),
        f.options({100, 100}, env));
    // A second build must not open the mail again, hence the single entry expected below.
    h.update();
    EXPECT_EQ(mail.opened, std::vector<std::string>{"mailto:a@b.c?subject=Hi&body=x"});
    // The report is false even when the handler accepted the address, because a hand-over does not
    // show that anything was sent.
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(MVMailComposer::canSend(&mail), registered);
  }
  EXPECT_FALSE(MVMailComposer::canSend(nullptr));
}

}  // namespace
}  // namespace MarvaneDesign
