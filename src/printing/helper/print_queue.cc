#include "printing/helper/print_queue.h"

#include <cups/cups.h>

#include <stdexcept>

namespace golf {

void send_to_print_queue(const std::string& queue, const std::string& path,
                         const std::string& title) {
  // The file is handed over as it is: the queue's own filters print a PDF.
  int job = cupsPrintFile(queue.c_str(), path.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) throw std::runtime_error(queue + ": " + cupsLastErrorString());
}

}  // namespace golf
