/*
 * Builds the HTML text pieces the pages share. `escaped` and `put_escaped` replace the five
 * special characters with character references. `decimal` prints averages in whole-number
 * arithmetic. `html_page` wraps a body in the common head: it escapes only the title, and puts
 * `root` and `body` in as given, so callers must escape text before it reaches the body.
 */
#include "site/html.h"

#include <cstdlib>

#include "text/format.h"

namespace golf {

std::string escaped(std::string_view text) {
  std::string out;
  put_escaped(out, text);
  return out;
}

void put_escaped(std::string& out, std::string_view text) {
  // Each pass copies the text before the next special character, appends that character's
  // reference, and drops everything through it; what is left after the last one is appended whole.
  // For example, "a<b" gives "a", "&lt;", then "b".
  for (size_t special; (special = text.find_first_of("&<>\"'")) != std::string_view::npos;) {
    out += text.substr(0, special);
    switch (text[special]) {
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
      // Only the apostrophe can reach this case, because the search stops at just these five
      // characters.
      default:
        out += "&#39;";
        break;
    }
    text.remove_prefix(special + 1);
  }
  out += text;
}

std::string decimal(int64_t numerator, int64_t denominator, int places) {
  int64_t scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  // Scaling before the division keeps the decimals in integer arithmetic. For example, decimal(-4,
  // 9) gives round_half_even(-40, 9) = -4, padded to "04", then "0.4", then "-0.4".
  int64_t scaled = round_half_even(numerator * scale, denominator);
  std::string digits = std::to_string(std::llabs(scaled));
  if (places > 0) {
    if (digits.size() <= static_cast<size_t>(places))
      digits.insert(0, static_cast<size_t>(places) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(places), ".");
  }
  // The sign is added back here because llabs dropped it; a result that rounds to zero prints with
  // no "-".
  return (scaled < 0 ? "-" : "") + digits;
}

std::string html_page(std::string_view title, std::string_view root, std::string_view body) {
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  page += "<title>" + escaped(title) + "</title>\n";
  page += "<link rel=\"stylesheet\" href=\"" + std::string(root) + "style.css\">\n";
  page += "</head>\n<body>\n";
  page += body;
  page += "</body>\n</html>\n";
  return page;
}

}  // namespace golf
