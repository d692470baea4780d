#include "runtime/print_queue.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <stdexcept>

namespace golf {

namespace {

// The two calls of the CUPS client library the program makes, found in it
// once it is loaded.
struct Cups {
  decltype(&cupsPrintFile) print_file = nullptr;
  decltype(&cupsLastErrorString) last_error = nullptr;
};

const Cups& cups() {
  static const Cups loaded = [] {
    Cups found;
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return found;
    found.print_file = reinterpret_cast<decltype(&cupsPrintFile)>(dlsym(library, "cupsPrintFile"));
    found.last_error =
        reinterpret_cast<decltype(&cupsLastErrorString)>(dlsym(library, "cupsLastErrorString"));
    return found;
  }();
  return loaded;
}

}  // namespace

void send_to_print_queue(const std::string& queue, const std::string& path,
                         const std::string& title) {
  const Cups& library = cups();
  if (!library.print_file || !library.last_error)
    throw std::runtime_error("the CUPS client library (libcups2) is not installed");
  // The file is handed over as it is: the queue's own filters print a PDF.
  int job = library.print_file(queue.c_str(), path.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) throw std::runtime_error(queue + ": " + library.last_error());
}

}  // namespace golf
