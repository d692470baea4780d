#include "printing/helper/print_queue.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <stdexcept>

namespace golf {

namespace {

// The CUPS library, loaded only when a job goes to a queue: with the dozen
// libraries it brings (TLS, Kerberos, service discovery) it costs a PDF
// made for printouts/ alone several milliseconds to load.
struct Cups {
  decltype(&cupsGetNamedDest) get_named_dest;
  decltype(&cupsFreeDests) free_dests;
  decltype(&cupsPrintFile) print_file;
  decltype(&cupsLastError) last_error;
  decltype(&cupsLastErrorString) last_error_string;
};

template <typename Function>
void find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) throw std::runtime_error("the print service's library lacks " + std::string(name));
}

Cups load_cups() {
  void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error("the print service's library (libcups2) is missing");
  Cups cups{};
  find(library, "cupsGetNamedDest", cups.get_named_dest);
  find(library, "cupsFreeDests", cups.free_dests);
  find(library, "cupsPrintFile", cups.print_file);
  find(library, "cupsLastError", cups.last_error);
  find(library, "cupsLastErrorString", cups.last_error_string);
  return cups;
}

}  // namespace

void send_to_print_queue(const std::string& queue, const std::string& path,
                         const std::string& title) {
  Cups cups = load_cups();
  // In plain words: a queue that is not there, or a service that is not.
  cups_dest_t* destination = cups.get_named_dest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
  if (!destination) {
    ipp_status_t status = cups.last_error();
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL)
      throw std::runtime_error("the print service does not answer");
    throw std::runtime_error("no print queue named " + queue);
  }
  cups.free_dests(1, destination);
  // The file is handed over as it is: the queue's own filters print a PDF.
  int job = cups.print_file(queue.c_str(), path.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) throw std::runtime_error(queue + ": " + cups.last_error_string());
}

}  // namespace golf
