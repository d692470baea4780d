/*
 * Builds the paged printout shared by the season averages and the round robin report. Its heading
 * shows the posting date, the page number, the caller's title and a row of hole numbers.
 */
#include "reports/hole_pages.h"

#include "database/club.h"

namespace golf {

namespace {

constexpr int kHeadingLines = 7;
// A page starts at kHeadingLines (7) and is full once its count exceeds 55, so player lines are
// counted at 7 through 55: 49 lines.
constexpr int kLastLine = 55;  // at most 49 player lines a page
constexpr int kDateColumn = 10;
constexpr int kPageColumn = 80;
constexpr int kHoleNumbersColumn = 11;

void print_heading(TextOut& out, const std::string& posting_date, int title_column,
                   std::string_view title, int page_number) {
  out.blank_line();
  out.blank_line();
  out.column(kDateColumn).field(posting_date).column(kPageColumn).text("PAGE ");
  out.number(page_number).end_line();
  out.column(title_column).text(title).end_line();
  out.blank_line();
  out.blank_line();
  out.text("NAME").column(kHoleNumbersColumn);
  // The front nine go through picture("####"), then "  OUT ", then the back nine through number().
  for (int hole = 1; hole <= kNineHoles; ++hole) out.picture("####", hole);
  out.text("  OUT ");
  for (int hole = kNineHoles + 1; hole <= kHoles; ++hole) out.number(hole);
  out.text(" IN ").text(" TOT").end_line();
  out.blank_line();
}

}  // namespace

PagedPrintout hole_pages(TextOut& out, const std::string& posting_date, int title_column,
                         std::string_view title) {
  // posting_date is captured by reference and title is a view, so both strings must outlive the
  // returned PagedPrintout.
  auto heading = [&posting_date, title_column, title](TextOut& page_out, int page_number) {
    print_heading(page_out, posting_date, title_column, title, page_number);
  };
  return PagedPrintout(out, heading, kHeadingLines, kLastLine);
}

}  // namespace golf
