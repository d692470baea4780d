#include "printing/helper/print_queue.h"

#include <cups/cups.h>

#include <stdexcept>

namespace golf {

void send_to_print_queue(const std::string& queue, const std::string& path,
                         const std::string& title) {
  // In plain words: a queue that is not there, or a service that is not.
  cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
  if (!destination) {
    ipp_status_t status = cupsLastError();
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL)
      throw std::runtime_error("the print service does not answer");
    throw std::runtime_error("no print queue named " + queue);
  }
  cupsFreeDests(1, destination);
  // The file is handed over as it is: the queue's own filters print a PDF.
  int job = cupsPrintFile(queue.c_str(), path.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) throw std::runtime_error(queue + ": " + cupsLastErrorString());
}

}  // namespace golf
