#include "reports/report_pages.h"

namespace golf {

void for_each_indexed_player(NameIndex& index, int record_count,
                             const std::function<void(int record)>& visit) {
  int bound = index.count();
  for (int k = kFirstIndexEntry; k <= bound; ++k) visit(index.entry(k, record_count));
}

PagedPrintout::PagedPrintout(TextOut& out, Heading heading, int heading_lines, int last_line,
                             bool eject_first_page)
    : out_(out),
      heading_(std::move(heading)),
      heading_lines_(heading_lines),
      last_line_(last_line),
      eject_first_page_(eject_first_page) {}

void PagedPrintout::start_page() {
  page_number_ += 1;
  if (page_number_ > 1 || eject_first_page_) out_.text("\f").end_line();
  heading_(out_, page_number_);
  line_count_ = heading_lines_;
}

}  // namespace golf
