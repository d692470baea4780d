// LPT1.JOBS read back: only whole lines that fit the paper are jobs; a line
// a crash cut short stays apart from the next job's.
#include "printing/print_jobs.h"

#include <gtest/gtest.h>

#include "support/memory_env.h"

namespace golf::testing {
namespace {

TEST(PrintJobs, OnlyWholeLinesThatFitThePaperAreJobs) {
  MemoryEnv env({{"LPT1.TXT", std::string(100, 'x')},
                 {"LPT1.JOBS",
                  "0 40 2026-12-13 18:30 POSTING SHEET 06/01/26\n"
                  "40 30 2026-12-13 18:31 BACKWARDS\n"
                  "40 1000 2026-12-13 18:31 PAST THE PAPER\n"
                  "x y 2026-12-13 18:31 NOT NUMBERS\n"
                  "40 60 13/12/2026 18:31 ANOTHER DATE\n"
                  "40 60 2026-12-13 18:32 REPORT\x1b[2J RUN\n"
                  "60 90 2026-12-13 18:3"}});
  std::vector<PrintJob> jobs = read_print_jobs(env, ".", 100);
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[0].title, "POSTING SHEET 06/01/26");
  EXPECT_EQ(jobs[0].when, "2026-12-13 18:30");
  EXPECT_EQ(jobs[1].begin, 40);
  EXPECT_EQ(jobs[1].end, 60);
  EXPECT_EQ(jobs[1].title, "REPORT [2J RUN");  // no control character is ever shown

  // The next job goes on a line of its own after the one cut short.
  env.open("LPT1.TXT")->write(100, std::string(20, 'y'));
  record_print_job(env, ".", 20, "PLAYER LIST");
  jobs = read_print_jobs(env, ".", 120);
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_EQ(jobs[2].begin, 100);
  EXPECT_EQ(jobs[2].end, 120);
  EXPECT_EQ(jobs[2].title, "PLAYER LIST");
}

}  // namespace
}  // namespace golf::testing
