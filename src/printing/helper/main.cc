// golf-printout PDF TITLE [QUEUE]: the printer text on standard input made
// into the PDF file PDF, titled TITLE, and sent to the print queue QUEUE.
// The club program runs it for each print job; on failure it says why in one
// line on standard error and ends with status 1.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "printing/helper/pdf_printout.h"
#include "printing/helper/print_queue.h"
#include "printing/printout.h"

namespace {

std::string read_input() {
  std::string text;
  char chunk[65536];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0;) text.append(chunk, n);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: golf-printout PDF TITLE [QUEUE]\n");
    return 2;
  }
  std::string path = argv[1];
  std::string title = argv[2];
  try {
    std::string text = read_input();
    golf::Paper paper = golf::system_paper();
    golf::write_pdf(golf::printer_pages(text), paper, title, path);
    if (argc == 4) golf::send_to_print_queue(argv[3], path, title);
    // Done, with one thing to tell: the club program shows the last line.
    if (!paper.note.empty()) std::fprintf(stderr, "%s\n", paper.note.c_str());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
  return 0;
}
