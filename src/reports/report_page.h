// The page counter and line count of the printed report being produced.
#pragma once

namespace golf {

struct ReportPage {
  int page_number = 0;
  int line_count = 0;
};

}  // namespace golf
