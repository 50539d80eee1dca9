/*
 * Builds the block page as one string from constant style and markup pieces, the localized words
 * and the run's token. Words::localized and Words::english share wordsFrom and differ only in how
 * a text is looked up. page() then joins the pieces in a fixed order, on which the style sheet's
 * overrides depend, and passes each word, the token and the language code through escape. Nothing
 * here keeps state, so the same input gives the same page.
 */
#include "agent/services/blockpage/block_page_html.hpp"

#include <string>
#include <vector>

#include "agent/core/string_table.hpp"

namespace MarvaneBlockPage::BlockPageHTML {

namespace {

// These English texts are also the lookup keys for the app language, and the English page shows
// them as they stand. Changing one here means changing the key in the translations too.
constexpr std::string_view kEyebrow = "Blocked by Marvane";
constexpr std::string_view kHeadline = "Not this one.";
constexpr std::string_view kLead =
    "Close the tab, take one slow breath, and get back to what you came here to do.";
// The placeholder is filled in by wordsFrom: a streak of 5 reads "Day 5 of your streak" in
// English.
constexpr std::string_view kStreak = "Day %lld of your streak";
constexpr std::string_view kOpen = "Open Marvane";
constexpr std::string_view kHelp = "I need help";

// The paths must begin with the "/fonts/" prefix that the server's handler matches, and the file
// names are what it asks its font callback for. With "swap" the text shows in a fallback font
// until the file has loaded.
constexpr std::string_view kFontFaces =
    "@font-face{font-family:\"Marvane Fredoka\";font-weight:600;"
    "src:url(\"/fonts/fredoka_600.ttf\") format(\"truetype\");font-display:swap;}\n"
    "@font-face{font-family:\"Marvane Nunito\";font-weight:700;"
    "src:url(\"/fonts/nunito_700.ttf\") format(\"truetype\");font-display:swap;}\n"
    "@font-face{font-family:\"Marvane Nunito\";font-weight:800;"
    "src:url(\"/fonts/nunito_800.ttf\") format(\"truetype\");font-display:swap;}\n"
    "@font-face{font-family:\"Marvane Nunito\";font-weight:900;"
    "src:url(\"/fonts/nunito_900.ttf\") format(\"truetype\");font-display:swap;}\n";

// Defines every variable the rules use, so it is the base the later palettes override.
constexpr std::string_view kLightPalette =
    ":root{color-scheme: light dark;"
    "--page:#F3F2F7;--surface:#FCFCFE;--line:#DBD8E6;--text:#19171F;--text2:#3E3B4A;"
    "--text3:#565266;--brand:#A08CF3;--on-brand:#1B1433;--brand-lip:#5957BC;--ink:#5640C2;"
    "--wash:#F3F0FF;--leaf:#7DB82F;--leaf-ink:#3F6B0E;--leaf-tint:#E4F4C8;--sun-ink:#7A5000;"
    "--sun-tint:#FFF0C2;"
    "--display:\"Marvane Fredoka\", \"Marvane Nunito\", ui-rounded, -apple-system, "
    "BlinkMacSystemFont, system-ui, sans-serif;--display-weight:600;"
    "--body:\"Marvane Nunito\", ui-rounded, -apple-system, BlinkMacSystemFont, system-ui, "
    "sans-serif;}\n";

// Lists only what changes in dark mode; --brand, --on-brand, --leaf and the font variables keep
// their light values. Both palettes use the same :root selector and a media query adds no
// specificity, so this one wins only by coming later.
constexpr std::string_view kDarkPalette =
    "@media (prefers-color-scheme: dark){:root{"
    "--page:#1C1C1F;--surface:#262529;--line:#37363C;--text:#EDEBF2;--text2:#C0BDCB;"
    "--text3:#A6A2B3;--brand-lip:#5640C2;--ink:#C8BBFF;--wash:#2A273A;--leaf-ink:#C4F28C;"
    "--leaf-tint:#2A3A1A;--sun-ink:#FFDC7A;--sun-tint:#3A3020;}}\n";

// Replaces the display font set in the light palette and so has to follow it. The weight goes from
// 600 to 800 because Nunito is declared above in 700, 800 and 900 only.
constexpr std::string_view kNunitoDisplay =
    ":root{--display:\"Marvane Nunito\", ui-rounded, -apple-system, system-ui, sans-serif;"
    "--display-weight:800;}\n";

// The rules take their colours and fonts from the palette variables. The two media blocks at the
// end must stay behind the button rule they override: one drops the transition for users who want
// less motion, the other gives buttons a border, since forced colours remove the shadow and the
// custom backgrounds that mark their edges.
constexpr std::string_view kRules =
    "*{box-sizing: border-box;}\n"
    "html, body{margin: 0; min-height: 100%;}\n"
    "body{background: var(--page); color: var(--text); font: 700 17px/1.5 var(--body); "
    "-webkit-font-smoothing: antialiased;}\n"
    ".page{min-height: 100vh; display: flex; flex-wrap: wrap;}\n"
    ".main{flex: 999 1 560px; min-width: 0; display: flex; flex-direction: column; gap: 24px; "
    "padding: 28px max(24px, 4vw) 40px;}\n"
    ".brand{display: flex; align-items: center; gap: 10px; margin: 0; "
    "font: var(--display-weight) 21px/1 var(--display);}\n"
    ".brand svg{fill: none; stroke: var(--ink); stroke-width: 2.1; stroke-linecap: round; "
    "stroke-linejoin: round;}\n"
    ".center{flex: 1; display: flex; flex-direction: column; justify-content: center;}\n"
    ".message{max-width: 540px; display: flex; flex-direction: column; "
    "align-items: flex-start;}\n"
    ".alone .center{align-items: center; text-align: center;}\n"
    ".alone .message{align-items: center;}\n"
    ".eyebrow{margin: 0; font-size: 13px; font-weight: 900; letter-spacing: .08em; "
    "text-transform: uppercase; color: var(--ink);}\n"
    "h1{margin: 14px 0 0; font: var(--display-weight) clamp(40px, 5vw, 60px)/1.04 "
    "var(--display); letter-spacing: -.015em; text-wrap: balance;}\n"
    ".lead{margin: 18px 0 0; font-size: 20px; line-height: 1.5; color: var(--text2);}\n"
    ".streak{display: inline-flex; align-items: center; gap: 10px; margin: 26px 0 0; "
    "padding: 10px 16px 10px 12px; border-radius: 999px; background: var(--leaf-tint); "
    "color: var(--leaf-ink); font-size: 16px; font-weight: 900;}\n"
    ".streak svg{fill: none; stroke: var(--leaf-ink); stroke-width: 2.2; stroke-linecap: round; "
    "stroke-linejoin: round;}\n"
    ".actions{display: flex; flex-wrap: wrap; gap: 12px; margin-top: 30px;}\n"
    ".alone .actions{justify-content: center;}\n"
    "form{margin: 0;}\n"
    "button{appearance: none; border: 0; border-radius: 14px; padding: 17px 28px; "
    "font: 900 17px/1 var(--body); cursor: pointer; "
    "transition: filter .15s ease, transform .15s ease;}\n"
    "button:hover{filter: brightness(1.05);}\n"
    "button:active{transform: translateY(1px);}\n"
    "button:focus-visible{outline: 3px solid var(--ink); outline-offset: 3px;}\n"
    ".primary{background: var(--brand); color: var(--on-brand); "
    "box-shadow: inset 0 -3px 0 var(--brand-lip);}\n"
    ".quiet{background: transparent; color: var(--ink); padding-left: 18px; "
    "padding-right: 18px;}\n"
    "@media (prefers-reduced-motion: reduce){button{transition: none;}}\n"
    "@media (forced-colors: active){button{border: 1px solid ButtonText;}}\n";

// The drawing is hidden from screen readers because the name stands next to it as text. It has no
// colour of its own and takes its stroke from the ".brand svg" rule.
constexpr std::string_view kBrand =
    "<p class=\"brand\"><svg width=\"26\" height=\"26\" viewBox=\"0 0 24 24\" "
    "aria-hidden=\"true\"><path d=\"M12 3 4.5 6v5.5c0 4.6 3.1 8.2 7.5 9.5 4.4-1.3 7.5-4.9 "
    "7.5-9.5V6L12 3Z\"/><path d=\"m8.8 12.2 2.3 2.3 4.2-4.6\"/></svg><span>Marvane</span></p>";

constexpr std::string_view kFlame =
    "<svg width=\"20\" height=\"20\" viewBox=\"0 0 24 24\" aria-hidden=\"true\"><path "
    "d=\"M12 21c-4.4 0-7-3-7-7 0-4.6 4-7.6 7-11 3 3.4 7 6.4 7 11 0 4-2.6 7-7 7Z\"/></svg>";

Words wordsFrom(const std::function<std::string(std::string_view)>& look,
                std::optional<std::int64_t> streak) {
  Words words{.eyebrow = look(kEyebrow),
              .headline = look(kHeadline),
              .lead = look(kLead),
              .streak = std::nullopt,
              .open = look(kOpen),
              .help = look(kHelp)};
  // Tests whether a count is present, not its value: a streak of 0 still gets its line, and only a
  // missing one leaves it out.
  if (streak) {
    words.streak = MarvaneCore::formatLocalized(look(kStreak), {std::to_string(*streak)});
  }
  return words;
}

}  // namespace

Words Words::localized(const MarvaneCore::AppLanguage& language,
                       std::optional<std::int64_t> streak) {
  // The lambda holds the language by reference, which is enough because wordsFrom calls it only
  // before returning.
  return wordsFrom([&](std::string_view key) { return language.localized(key); }, streak);
}

Words Words::english(std::optional<std::int64_t> streak) {
  return wordsFrom([](std::string_view key) { return std::string(key); }, streak);
}

std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the input means an "&" written as part of an entity is never escaped again:
  // "a<b&c" becomes "a&lt;b&amp;c". Bytes of multi-byte UTF-8 characters match no case and are
  // copied unchanged.
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      // Quotes are covered as well, so the result can also stand inside an attribute value, as the
      // token and the language code do in page().
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string page(std::string_view token, const Words& words, std::string_view languageCode,
                 bool nunitoDisplay) {
  // This escapes for HTML, not for a URL. The server compares the query value without decoding it,
  // so the token must consist of characters that stand for themselves in a query; an '&' would cut
  // it short.
  const std::string t = escape(token);
  std::string out = "<!doctype html>\n<html lang=\"" + escape(languageCode) + "\">\n<head>\n";
  out +=
      "<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"color-scheme\" content=\"light dark\">\n"
      "<meta name=\"robots\" content=\"noindex\">\n"
      "<title>Marvane</title>\n<style>\n";
  out += kFontFaces;
  out += kLightPalette;
  out += kDarkPalette;
  // Must stay behind the light palette, whose --display and --display-weight it replaces.
  if (nunitoDisplay) out += kNunitoDisplay;
  out += kRules;
  // The "alone" class switches on the rules that centre the message and its buttons.
  out += "</style>\n</head>\n<body>\n<div class=\"page alone\">\n<main class=\"main\">\n";
  out += kBrand;
  out += "\n<div class=\"center\">\n<div class=\"message\">\n";
  out += "<p class=\"eyebrow\">" + escape(words.eyebrow) + "</p>\n";
  out += "<h1>" + escape(words.headline) + "</h1>\n";
  out += "<p class=\"lead\">" + escape(words.lead) + "</p>\n";
  if (words.streak) {
    // The flame is the file's own markup and goes in as it is; only the streak text is escaped.
    out += "<p class=\"streak\">" + std::string(kFlame) + "<span>" + escape(*words.streak) +
           "</span></p>\n";
  }
  out += "<div class=\"actions\">\n";
  // The token travels in the action's query, which a POST form keeps, because the handler reads it
  // from the request target and not from the body. The path must be one the handler knows as an
  // action.
  out += "<form method=\"post\" action=\"/open?t=" + t +
         "\"><button class=\"primary\" type=\"submit\">" + escape(words.open) +
         "</button></form>\n";
  out += "<form method=\"post\" action=\"/help?t=" + t +
         "\"><button class=\"quiet\" type=\"submit\">" + escape(words.help) + "</button></form>\n";
  out += "</div>\n</div>\n</div>\n</main>\n</div>\n</body>\n</html>\n";
  return out;
}

}  // namespace MarvaneBlockPage::BlockPageHTML
