/*
 * Records and reads LPT1.JOBS, the log of where each print job lies in LPT1.TXT. record_print_job
 * takes the job's byte range back from the paper's current end, so it must be called after the
 * job's bytes are on the paper. read_print_jobs reads at most 16 MB of the log and drops a
 * trailing partial line. It also drops any line that does not parse, is not dated in the expected
 * shape, or does not fit the paper size the caller passes.
 */
#include "printing/print_jobs.h"

#include <ctime>
#include <sstream>

#include "text/format.h"
#include "text/utf8.h"

namespace golf {

namespace {

constexpr const char* kPaper = "LPT1.TXT";
// The most of LPT1.JOBS read: a line a job, for decades of jobs.
constexpr int64_t kMaxJobsBytes = int64_t{16} << 20;

}  // namespace

void record_print_job(Env& env, const std::string& folder, int64_t printed_bytes,
                      const std::string& title) {
  std::string paper = path_in(folder, kPaper);
  // A zero or negative byte count, or no paper yet, records nothing.
  if (printed_bytes <= 0 || !env.exists(paper)) return;
  int64_t end = env.open_to_read(paper)->size();
  // A paper shorter than the job, as after it was replaced, gets no line that could not fit it.
  if (end < printed_bytes) return;
  // Example: a paper now 5000 bytes long after a 1200-byte job gives "3800 5000 <date> <time>
  // <title>"; the reader needs the date and time as two blank-separated fields.
  std::string line = std::to_string(end - printed_bytes) + " " + std::to_string(end) + " " +
                     local_date_time(std::time(nullptr)) + " " + blank_control_bytes(title) + "\n";
  std::unique_ptr<File> jobs = env.open(path_in(folder, kPrintJobsFile));
  int64_t size = jobs->size();
  char last = '\n';
  // Only the final byte is read, to see whether the log ends in the middle of a line.
  if (size > 0) jobs->read(size - 1, &last, 1);
  if (last != '\n') line = '\n' + line;  // a line a crash cut short stays apart
  jobs->write(size, line);
}

std::vector<PrintJob> read_print_jobs(Env& env, const std::string& folder, int64_t paper_bytes) {
  std::vector<PrintJob> jobs;
  std::string path = path_in(folder, kPrintJobsFile);
  if (!env.exists(path)) return jobs;
  std::unique_ptr<File> file = env.open_to_read(path);
  // The buffer is capped at kMaxJobsBytes, then shrunk to what read actually returned.
  std::string text(static_cast<size_t>(std::min(file->size(), kMaxJobsBytes)), '\0');
  text.resize(file->read(0, text.data(), text.size()));
  // With no newline at all, rfind gives npos and npos + 1 wraps to 0, so the whole text is erased
  // and no job is read.
  text.erase(text.rfind('\n') + 1);  // a line cut short by a crash is no job
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    PrintJob job;
    std::string date, time;
    if (!(fields >> job.begin >> job.end >> date >> time)) continue;
    // The rest of the line after the time is the title; it may be empty.
    std::getline(fields >> std::ws, job.title);
    // Only the shape is checked: a 10-character date with '-' at index 4, and a 5-character time
    // with ':' at index 2.
    bool dated = date.size() == 10 && date[4] == '-' && time.size() == 5 && time[2] == ':';
    // Example: against a 4000-byte paper, "3800 5000 ..." is dropped because its end lies past the
    // paper.
    if (!dated || job.begin < 0 || job.end <= job.begin || job.end > paper_bytes) continue;
    job.when = date + " " + time;
    job.title = blank_control_bytes(job.title);
    jobs.push_back(std::move(job));
  }
  return jobs;
}

}  // namespace golf
