/*
 * Percent-encodes recipient, subject and text into one address and passes it to the handler found
 * in the environment when the invisible view's task runs.
 */
#include "agent/kit/sheets/mail_composer.hpp"

#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '@';
}

}  // namespace

std::string mailEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Where char is signed, a byte above 127 would be negative and index outside kHex without this
    // cast.
    const auto c = static_cast<unsigned char>(ch);
    if (unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      // High four bits first: a space, 0x20, becomes "%20", and the two bytes of "é" become
      // "%C3%A9".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::optional<std::string> MVMailComposer::mailURL() const {
  return "mailto:" + mailEncoded(to) + "?subject=" + mailEncoded(subject) +
         "&body=" + mailEncoded(text);
}

bool MVMailComposer::canSend(MVMailHandler* handler) {
  return handler != nullptr && handler->available();
}

ui::View MVMailComposer::body(ui::Context& ctx) const {
  MVMailHandler* handler = ctx.environment().get<mvMailHandler>();
  const std::optional<std::string> url = mailURL();
  const std::function<void(bool)> finish = onFinish;
  return ui::View(ui::Color::clear())
      .frame(1, 1)
      .accessibilityHidden()
      .modifier(ui::task([handler, url, finish](ui::TaskToken) {
        if (url && handler) handler->open(*url);  // whether it opened is not known to matter
        // Runs even without a handler, so the owner can still close the composer.
        if (finish) finish(false);
      }));
}

}  // namespace MarvaneDesign
