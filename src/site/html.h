// Pieces of the pages' HTML: every text is escaped on its way in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace golf {

// The text with &, <, >, " and ' as character references: safe in an
// element and in a quoted attribute.
std::string escaped(std::string_view text);
// The same, appended to `out`.
void put_escaped(std::string& out, std::string_view text);

// numerator / denominator with `places` decimals, halves to even, as the
// printed reports show averages ("-0.4", "12.0").
std::string decimal(int64_t numerator, int64_t denominator, int places = 1);

// A whole page: the title (escaped here), the style sheet at `root` (""
// for a page in the site's folder, "../" one folder down) and the body.
std::string html_page(std::string_view title, std::string_view root, std::string_view body);

}  // namespace golf
