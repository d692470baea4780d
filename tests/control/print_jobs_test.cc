// Every print job also as a PDF: its pages give back the job's text in
// LPT1.TXT page by page, on the system's paper, in one embedded monospace font;
// GOLF_PDF=off, GOLF_PRINTER and their failures; golf print.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include "support/command.h"
#include "support/course.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A page's words line by line: blanks between words may differ, the words
// and their order count.
std::vector<std::string> words_by_line(const std::string& page) {
  std::vector<std::string> lines;
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string word, joined;
    while (words >> word) joined += (joined.empty() ? "" : " ") + word;
    if (!joined.empty()) lines.push_back(joined);
  }
  return lines;
}

// The pages of printer text: the parts between page ejects with text on them.
std::vector<std::string> pages_of(const std::string& text) {
  std::vector<std::string> pages;
  std::string part;
  std::istringstream in(text);
  for (std::string piece; std::getline(in, piece, '\f');)
    if (piece.find_first_not_of(" \n") != std::string::npos) pages.push_back(piece);
  return pages;
}

std::set<std::string> printouts(const TempFolder& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.file("printouts"), error))
    names.insert(entry.path().string());
  return names;
}

class PrintJobsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("PAPERSIZE", "a4", 1);
    unsetenv("GOLF_PDF");
    unsetenv("GOLF_PRINTER");
    make_club(folder);
  }
  static void make_club(const TempFolder& club) {
    club.write("GOLFDATA", player_file({{.name = "SMITH", .handicap = 3},
                                        {.name = "M\xC3\x9CLLER", .handicap = 7}}));
    club.write("GOLFCLUB", club_record());
  }
  static std::vector<std::string> posting() {
    std::vector<std::string> lines = {"1", "01/05/93", "SMITH", "Y"};
    lines.insert(lines.end(), kExampleStrokes.begin(), kExampleStrokes.end());
    for (const char* line : {"Y", "1", "END", "8"}) lines.push_back(line);
    return lines;
  }
  // Runs one job; returns its text in LPT1.TXT and the new PDF.
  std::pair<std::string, std::string> job(const std::vector<std::string>& lines) {
    std::string before = folder.exists("LPT1.TXT") ? folder.read("LPT1.TXT") : "";
    std::set<std::string> pdfs = printouts(folder);
    SessionResult run = run_binary(folder, typed(lines));
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.screen, Not(HasSubstr("PRINTER:")));
    std::string added = folder.read("LPT1.TXT").substr(before.size());
    std::set<std::string> now = printouts(folder);
    std::vector<std::string> made;
    for (const std::string& pdf : now)
      if (!pdfs.count(pdf)) made.push_back(pdf);
    EXPECT_EQ(made.size(), 1u);
    return {added, made.empty() ? "" : made[0]};
  }
  TempFolder folder;
};

void expect_pdf_is_the_job(const std::string& pdf, const std::string& text,
                           const std::string& paper) {
  std::vector<std::string> pages = pages_of(text);
  std::string info = output_of("pdfinfo '" + pdf + "'");
  EXPECT_THAT(info, ::testing::ContainsRegex("Pages: +" + std::to_string(pages.size()) + "\n"))
      << pdf;
  // Upright or across, whichever gives the job the larger type.
  EXPECT_THAT(info, ::testing::ContainsRegex("Page size: +" + paper)) << pdf;
  std::string fonts = output_of("pdffonts '" + pdf + "' 2>/dev/null | tail -n +3");
  // One font, embedded as a subset of the letters used.
  EXPECT_THAT(fonts, ::testing::ContainsRegex("^[A-Z]{6}\\+DejaVuSansMono.* yes +yes +yes"));
  EXPECT_EQ(words_by_line(fonts).size(), 1u) << fonts;
  for (size_t page = 1; page <= pages.size(); ++page) {
    std::string n = std::to_string(page);
    std::string shown =
        output_of("pdftotext -layout -f " + n + " -l " + n + " '" + pdf + "' - 2>/dev/null");
    EXPECT_EQ(words_by_line(shown), words_by_line(pages[page - 1])) << pdf << " page " << page;
  }
}

TEST_F(PrintJobsTest, EveryKindOfJobBecomesAPdfOfItsPages) {
  const std::vector<std::vector<std::string>> jobs = {
      posting(), {"3", "8"}, {"6", "8"}, {"9", "N", "8"}};
  for (const auto& lines : jobs) {
    auto [text, pdf] = job(lines);
    ASSERT_FALSE(pdf.empty()) << lines[0];
    EXPECT_THAT(pdf, ::testing::MatchesRegex(".*/printouts/[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{4}-"
                                             "(posting-sheet|report-run|season-history|"
                                             "player-list)(-[0-9]+)?\\.pdf"));
    expect_pdf_is_the_job(pdf, text, "(841.89 x 595.276|595.276 x 841.89) pts \\(A4\\)");
  }
  setenv("PAPERSIZE", "letter", 1);
  auto [text, pdf] = job({"3", "8"});  // never over the earlier report run's PDF
  expect_pdf_is_the_job(pdf, text, "(792 x 612|612 x 792) pts \\(letter\\)");
}

// The pages (numbered from 1, as golf print counts them: the parts between
// page ejects with text on them) that hold text from byte `begin` on.
std::pair<int, int> pages_from(const std::string& paper, size_t begin, size_t end) {
  int page = 0, first = 0, last = 0;
  for (size_t at = 0; at < paper.size();) {
    size_t eject = std::min(paper.find('\f', at), paper.size());
    std::string part = paper.substr(at, eject - at);
    if (part.find_first_not_of(" \n") != std::string::npos) {
      ++page;
      size_t text_at = at + part.find_first_not_of(" \n");
      if (eject > begin && text_at < end) {
        if (first == 0) first = page;
        last = page;
      }
    }
    at = eject + 1;
  }
  return {first, last};
}

// A name with a letter DejaVu Sans Mono lacks (Vietnamese Ễ) prints from the
// fallback font, never as a box; the text layer is sound: qpdf finds nothing
// wrong, poppler warns of nothing, and poppler and MuPDF both read back the
// job's words.
TEST_F(PrintJobsTest, EveryLetterPrintsAndTheTextReadsBack) {
  folder.write("GOLFDATA",
               player_file({{.name = "NGUY\xE1\xBB\x84N V\xC4\x82N AN", .handicap = 9},
                            {.name = "\xCE\xA0\xCE\x91\xCE\xA0\xCE\x91\xCE\x94", .handicap = 4}}));
  auto [text, pdf] = job({"9", "N", "8"});
  ASSERT_FALSE(pdf.empty());
  std::string fonts = output_of("pdffonts '" + pdf + "' 2>/dev/null | tail -n +3");
  EXPECT_THAT(fonts, ::testing::ContainsRegex("[A-Z]{6}\\+DejaVuSansMono .* yes +yes +yes"));
  EXPECT_THAT(fonts, ::testing::ContainsRegex("[A-Z]{6}\\+DejaVuSans .* yes +yes +yes"));
  CommandOutput check = run_command("qpdf --check '" + pdf + "'", true);
  EXPECT_EQ(check.status, 0) << check.text;
  EXPECT_THAT(check.text, HasSubstr("No syntax or stream encoding errors found"));
  EXPECT_THAT(check.text, Not(HasSubstr("WARNING")));
  CommandOutput poppler = run_command("pdftotext -layout '" + pdf + "' - 2>&1", true);
  EXPECT_THAT(poppler.text, Not(HasSubstr("Syntax")));
  EXPECT_EQ(words_by_line(poppler.text), words_by_line(text));
  std::string mupdf = output_of("mutool draw -q -F txt -o - '" + pdf + "' 2>/dev/null");
  EXPECT_EQ(words_by_line(mupdf), words_by_line(text));
  EXPECT_THAT(mupdf, HasSubstr("NGUY\xE1\xBB\x84N V\xC4\x82N AN"));
}

// The jobs are listed by number, date and time, title and pages, after the
// pages printed before jobs were kept; job N prints again as it was.
TEST_F(PrintJobsTest, PrintJobsAreListedAndPrintedAgainByNumber) {
  folder.write("LPT1.TXT", "AN OLD PAGE\n\f");
  std::string paper = folder.read("LPT1.TXT");
  struct Job {
    std::vector<std::string> lines;
    std::string title;
    std::string text;
    std::pair<int, int> pages;
  };
  std::vector<Job> jobs = {{posting(), "POSTING SHEET 01/05/93", {}, {}},
                           {{"3", "8"}, "REPORT RUN", {}, {}},
                           {{"9", "N", "8"}, "PLAYER LIST", {}, {}},
                           {{"1", "01/06/93", "END", "8"}, "POSTING SHEET 01/06/93", {}, {}}};
  for (Job& j : jobs) {
    j.text = job(j.lines).first;
    j.pages = pages_from(paper + j.text, paper.size(), paper.size() + j.text.size());
    paper += j.text;
  }
  SessionResult listed = run_tool_apart(folder, {"print", "--list"});
  EXPECT_EQ(listed.status, 0);
  std::string expected = "   1  AN OLD PAGE\n";
  for (size_t n = 0; n < jobs.size(); ++n) {
    auto [first, last] = jobs[n].pages;
    expected += "JOB " + std::to_string(n + 1) +
                "  [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}  " + jobs[n].title + "  " +
                (first == last ? "PAGE " + std::to_string(first)
                               : "PAGES " + std::to_string(first) + "-" + std::to_string(last)) +
                "\n";
  }
  EXPECT_THAT(listed.screen, ::testing::MatchesRegex(expected));

  SessionResult again = run_tool_apart(folder, {"print", "--job", "2"});
  EXPECT_EQ(again.status, 0) << again.errors;
  ASSERT_FALSE(again.screen.empty());
  expect_pdf_is_the_job(folder.path() + "/" + again.screen.substr(0, again.screen.size() - 1),
                        jobs[1].text, "(841.89 x 595.276|595.276 x 841.89) pts \\(A4\\)");
  SessionResult none = run_tool_apart(folder, {"print", "--job", "5"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.errors, "LPT1.TXT HOLDS 4 PRINT JOBS\n");
}

// A correction prints what the units it does again print: one job, its
// PDF the text it adds to LPT1.TXT.
TEST_F(PrintJobsTest, ACorrectionPrintsWhatItsUnitsPrintAsOneJob) {
  job(posting());
  job({"3", "8"});
  std::string before = folder.read("LPT1.TXT");
  std::set<std::string> pdfs = printouts(folder);
  SessionResult dropped = run_tool_apart(folder, {"correct", "2", "--drop", "--yes"});
  EXPECT_EQ(dropped.status, 0) << dropped.errors;
  EXPECT_THAT(dropped.errors, Not(HasSubstr("PRINTER:")));
  std::string added = folder.read("LPT1.TXT").substr(before.size());
  EXPECT_THAT(added, HasSubstr("RABBIT/SKIN SHEET"));
  std::vector<std::string> made;
  for (const std::string& pdf : printouts(folder))
    if (!pdfs.count(pdf)) made.push_back(pdf);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_THAT(made[0], ::testing::MatchesRegex(".*/printouts/[0-9-]+-correction\\.pdf"));
  expect_pdf_is_the_job(made[0], added, "(841.89 x 595.276|595.276 x 841.89) pts \\(A4\\)");
  EXPECT_THAT(run_tool_apart(folder, {"print", "--list"}).screen,
              ::testing::ContainsRegex("JOB 3  [0-9: -]+  CORRECTION OF HOME ROUND SMITH 01/05/93 "
                                       "GROSS 95  PAGES? [0-9-]+\n$"));
}

TEST_F(PrintJobsTest, OffMakesNoPdfAndTheSamePaper) {
  TempFolder with_pdfs;
  make_club(with_pdfs);
  run_binary(with_pdfs, typed({"3", "9", "N", "8"}));
  setenv("GOLF_PDF", "off", 1);
  SessionResult run = run_binary(folder, typed({"3", "9", "N", "8"}));
  EXPECT_EQ(run.status, 0);
  EXPECT_FALSE(folder.exists("printouts"));
  EXPECT_EQ(folder.read("LPT1.TXT"), with_pdfs.read("LPT1.TXT"));
}

TEST_F(PrintJobsTest, FailuresShowPrinterAndLoseNothing) {
  TempFolder plain;
  make_club(plain);
  SessionResult reference = run_binary(plain, typed({"9", "N", "8"}));
  // A queue that does not exist (or no print server at all).
  setenv("GOLF_PRINTER", "no-such-queue", 1);
  SessionResult queued = run_binary(folder, typed({"9", "N", "8"}));
  EXPECT_EQ(queued.status, 0);
  EXPECT_THAT(queued.screen,
              ::testing::ContainsRegex("\nPRINTER: (no print queue named no-such-queue|"
                                       "the print service does not answer)\n"));
  EXPECT_EQ(folder.read("LPT1.TXT"), plain.read("LPT1.TXT"));
  // A printouts folder that cannot be made.
  unsetenv("GOLF_PRINTER");
  TempFolder blocked;
  make_club(blocked);
  blocked.write("printouts", "a file in the way");
  SessionResult unwritable = run_binary(blocked, typed({"9", "N", "8"}));
  EXPECT_EQ(unwritable.status, 0);
  EXPECT_THAT(unwritable.screen, HasSubstr("\nPRINTER: "));
  EXPECT_EQ(blocked.read("LPT1.TXT"), plain.read("LPT1.TXT"));
  // Nothing else of the screen changes.
  std::string screen = unwritable.screen;
  size_t at = screen.find("PRINTER: ");
  screen.erase(at, screen.find('\n', at) - at + 1);
  EXPECT_EQ(screen, reference.screen);
}

// A PAPERSIZE that names no paper: the system's paper, said once a run.
TEST_F(PrintJobsTest, AnUnknownPaperFallsBackToTheSystemsAndSaysSoOnce) {
  std::string system_paper;
  if (FILE* file = std::fopen("/etc/papersize", "r")) {
    char name[32] = "";
    if (std::fscanf(file, "%31s", name) == 1) system_paper = name;
    std::fclose(file);
  }
  if (system_paper.empty()) GTEST_SKIP() << "no /etc/papersize";
  setenv("PAPERSIZE", "bogus", 1);
  SessionResult run = run_binary(folder, typed({"9", "N", "6", "8"}));
  unsetenv("PAPERSIZE");
  std::string note = "PRINTER: PAPERSIZE bogus is no paper size: printed on " + system_paper + "\n";
  size_t first = run.screen.find(note);
  ASSERT_NE(first, std::string::npos) << run.screen;
  EXPECT_EQ(run.screen.find(note, first + 1), std::string::npos);  // once
  for (const std::string& pdf : printouts(folder)) {
    std::string info = output_of("pdfinfo '" + pdf + "' 2>/dev/null");
    for (char& c : info) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_THAT(info, HasSubstr("(" + system_paper + ")"));
  }
}

TEST_F(PrintJobsTest, PrintMakesThePdfOfChosenPagesAgain) {
  run_binary(folder, typed({"3", "8"}));  // three pages
  std::vector<std::string> pages = pages_of(folder.read("LPT1.TXT"));
  ASSERT_EQ(pages.size(), 3u);
  SessionResult run = run_binary(folder, "", {"print", "2-3"});
  EXPECT_EQ(run.status, 0);
  std::string pdf = run.screen.substr(0, run.screen.find('\n'));
  EXPECT_THAT(pdf, HasSubstr("pages-2-3.pdf"));
  expect_pdf_is_the_job(folder.path() + "/" + pdf, pages[1] + "\f" + pages[2],
                        "(841.89 x 595.276|595.276 x 841.89) pts \\(A4\\)");
  EXPECT_EQ(run_binary(folder, "", {"print", "4"}).status, 1);  // no such page
  EXPECT_EQ(run_binary(folder, "", {"print", "2-x"}).status, 2);
}

}  // namespace
}  // namespace golf::testing
