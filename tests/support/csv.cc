/*
 * Splits CSV text into rows of fields with one quote flag: inside quotes every byte but a quote is
 * kept, and a doubled quote gives one quote; outside, a comma ends a field and CRLF ends a row.
 */
#include "support/csv.h"

namespace golf::testing {

std::vector<std::vector<std::string>> read_csv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1);
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().push_back(field);
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      rows.back().push_back(field);
      field.clear();
      rows.emplace_back();
      ++i;
    } else {
      field += c;
    }
  }
  // Each CRLF opens a new row, so text ending in CRLF leaves one empty row after the last, dropped
  // here; empty text gives no rows.
  rows.pop_back();  // after the last row's end
  return rows;
}

}  // namespace golf::testing
