/*
 * Fills in a consent page in English or Arabic and shows it as the whole view. Each language has a
 * builder that sets the texts and takes the binding for the age box; the body picks one, then adds
 * the handlers and the ember view that both need. The age box is the only live part, backed by one
 * boolean in state, while the post, close and keep-private handlers do nothing.
 */
#include "agent/screens/community/threads_board_consent.hpp"

#include <optional>
#include <string>
#include <utility>

#include "agent/screens/community/ember_stand_in.hpp"
#include "agent/screens/threads/thread_consent_page.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;
using MarvaneThreads::MVConsentPoint;
using MarvaneThreads::MVThreadConsentPage;

namespace {

// One key serves both languages, so the two builders are handed a binding to the same kind of
// state and neither keeps the tick itself.
constexpr ui::StateKey<bool> kConsentBoardAdult{"consent-board-adult"};

// `replying` decides whether the keep-private choice is offered. The rest of the page, including
// the five points, is the same in both cases.
MVThreadConsentPage englishConsent(bool replying, ui::Binding<bool> adult) {
  // `onPost`, `onClose` and `ember` are left unset here because the body fills them for either
  // language. A caller that used this page directly would have to set them itself.
  MVThreadConsentPage page{
      .title = "Posting in public",
      .line = "Anyone can read a public thread, with or without Marvane.",
      .points = {{MVThreadIcon::globe, "On the web and in search",
                  "Public threads appear on marvane.app and in Google search."},
                 {MVThreadIcon::flame, "Never your name or photo",
                  "You get a new made-up name in every thread."},
                 {MVThreadIcon::shield, "Keep yourself private",
                  "Don't share your name, city, school, workplace or contact details."},
                 {MVThreadIcon::copy, "Anyone can copy it",
                  "What's public can be copied or saved."},
                 {MVThreadIcon::trash, "Yours to delete",
                  "Delete a thread or reply any time. It leaves marvane.app within minutes."}},
      .adultLabel = "I'm 18 or older",
      .adult = std::move(adult),
      .post = "Post publicly",
      .closeLabel = "Close"};
  // The label and its handler are set together, so the page never has one without the other. For a
  // reply both stay at their defaults.
  if (!replying) {
    page.keepPrivate = "Keep my threads members-only";
    page.onKeepPrivate = [] {};
  }
  return page;
}

// A shorter page with two points where the English one has five. It has no `replying` parameter
// and sets the keep-private label and handler every time. The designated initializers must follow
// the order in which the fields are declared, which is why `onKeepPrivate` comes last and not
// beside its label.
MVThreadConsentPage arabicConsent(ui::Binding<bool> adult) {
  return {
      .title = "\xD8\xA7\xD9\x84\xD9\x86\xD8\xB4\xD8\xB1 \xD9\x84\xD9\x84\xD8\xB9\xD9\x84\xD9\x86",
      .line =
          "\xD9\x8A\xD9\x85\xD9\x83\xD9\x86 \xD9\x84\xD8\xA3\xD9\x8A \xD8\xB4\xD8\xAE\xD8\xB5 "
          "\xD9\x82\xD8\xB1\xD8\xA7\xD8\xA1\xD8\xA9 \xD8\xA7\xD9\x84\xD9\x85\xD9\x88\xD8\xB6"
          "\xD9\x88\xD8\xB9 \xD8\xA7\xD9\x84\xD8\xB9\xD8\xA7\xD9\x85\xD8\x8C \xD9\x85\xD8\xB9 "
          "Marvane \xD8\xA3\xD9\x88 \xD8\xA8\xD8\xAF\xD9\x88\xD9\x86\xD9\x87.",
      .points =
          {{MVThreadIcon::globe,
            "\xD8\xB9\xD9\x84\xD9\x89 \xD8\xA7\xD9\x84\xD9\x88\xD9\x8A\xD8\xA8",
            "\xD8\xAA\xD8\xB8\xD9\x87\xD8\xB1 \xD8\xA7\xD9\x84\xD9\x85\xD9\x88\xD8\xA7\xD8\xB6"
            "\xD9\x8A\xD8\xB9 \xD8\xB9\xD9\x84\xD9\x89 marvane.app."},
           {MVThreadIcon::flame,
            "\xD9\x84\xD8\xA7 \xD8\xA7\xD8\xB3\xD9\x85\xD9\x83 \xD9\x88\xD9\x84\xD8\xA7 "
            "\xD8\xB5\xD9\x88\xD8\xB1\xD8\xAA\xD9\x83",
            "\xD8\xA7\xD8\xB3\xD9\x85 \xD9\x85\xD8\xB3\xD8\xAA\xD8\xB9\xD8\xA7\xD8\xB1 "
            "\xD8\xAC\xD8\xAF\xD9\x8A\xD8\xAF \xD9\x81\xD9\x8A \xD9\x83\xD9\x84 "
            "\xD9\x85\xD9\x88\xD8\xB6\xD9\x88\xD8\xB9."}},
      .adultLabel =
          "\xD8\xB9\xD9\x85\xD8\xB1\xD9\x8A 18 \xD8\xB9\xD8\xA7\xD9\x85\xD9\x8B\xD8\xA7 "
          "\xD8\xA3\xD9\x88 \xD8\xA3\xD9\x83\xD8\xAB\xD8\xB1",
      .adult = std::move(adult),
      .post = "\xD8\xA7\xD9\x86\xD8\xB4\xD8\xB1 \xD9\x84\xD9\x84\xD8\xB9\xD9\x84\xD9\x86",
      .keepPrivate =
          "\xD8\xA7\xD8\xAC\xD8\xB9\xD9\x84 \xD9\x85\xD9\x88\xD8\xA7\xD8\xB6\xD9\x8A"
          "\xD8\xB9\xD9\x8A \xD9\x84\xD9\x84\xD8\xA3\xD8\xB9\xD8\xB6\xD8\xA7\xD8\xA1 "
          "\xD9\x81\xD9\x82\xD8\xB7",
      .closeLabel = "\xD8\xA5\xD8\xBA\xD9\x84\xD8\xA7\xD9\x82",
      .onKeepPrivate = [] {}};
}

}  // namespace

ui::View MVThreadsBoardConsent::body(ui::Context& ctx) const {
  // Starts unticked, so the page first appears as it does before the reader has confirmed their
  // age.
  const ui::State<bool> adult = ctx.state(kConsentBoardAdult, false);
  // `before` matters only in English: `Before::reply` gives `replying` = true and so no
  // keep-private choice, and other values give one. With `rtl` set, `before` is not read at all.
  MVThreadConsentPage page = rtl ? arabicConsent(adult.binding())
                                 : englishConsent(before == Before::reply, adult.binding());
  // Set after the choice of language so that both pages get the same handlers from one place. The
  // page has to be a non-const local for this, and it is moved into the view at the end.
  page.onPost = [] {};
  page.onClose = [] {};
  page.ember = ui::View(MVEmberStandIn{});
  return ui::View(std::move(page));
}

}  // namespace MarvaneCommunity
