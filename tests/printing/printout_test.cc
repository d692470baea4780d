// Running the printout helper: what it is handed, and every way it can fail
// told as one reason, without harm to the program.
#include "printing/printout.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "support/command.h"
#include "support/temp_folder.h"

namespace golf {

using golf::testing::output_of;
namespace {

using ::testing::HasSubstr;

class PrintoutTest : public ::testing::Test {
 protected:
  // A helper made of a shell script.
  std::string helper(const std::string& script) {
    std::string path = folder.file("helper");
    folder.write("helper", "#!/bin/sh\n" + script + "\n");
    chmod(path.c_str(), 0755);
    return path;
  }
  // The reason make_printout gives, or "" when it succeeds.
  std::string reason(const std::string& helper_path,
                     std::vector<std::string_view> pages = {"A\n"}) {
    try {
      make_printout(pages, "golf test", folder.file("out.pdf"), "", helper_path);
    } catch (const std::runtime_error& failure) {
      return failure.what();
    }
    return "";
  }

  testing::TempFolder folder;
};

TEST_F(PrintoutTest, TheHelperGetsThePagesWithTheirEjectsAndItsArguments) {
  std::string path = helper("cat > \"$1.text\"; printf '%s|' \"$@\" > \"$1.arguments\"");
  make_printout({"PAGE ONE\n", "PAGE TWO\n"}, "golf report-run", folder.file("out.pdf"), "club",
                path);
  EXPECT_EQ(folder.read("out.pdf.text"), "PAGE ONE\n\fPAGE TWO\n\f");
  EXPECT_EQ(folder.read("out.pdf.arguments"), folder.file("out.pdf") + "|golf report-run|club|");
}

TEST_F(PrintoutTest, EveryFailureIsOneReason) {
  struct Case {
    const char* script;
    const char* reason;
  };
  const Case cases[] = {
      {"cat > /dev/null; echo 'a warning' >&2; echo 'club: no such queue' >&2; exit 1",
       "club: no such queue"},
      {"cat > /dev/null; exit 3", "golf-printout ended with status 3"},
      {"kill -KILL $$", "golf-printout stopped by signal 9"},
  };
  for (const Case& c : cases) EXPECT_EQ(reason(helper(c.script)), c.reason) << c.script;
  EXPECT_THAT(reason(folder.file("missing")), HasSubstr("No such file or directory"));
  EXPECT_THAT(reason(""), HasSubstr("golf-printout cannot be found"));
}

TEST_F(PrintoutTest, AHelperThatStopsBeforeReadingCostsTheProgramNothing) {
  // More than a pipe holds: the program's writes meet a closed pipe.
  std::string big(1 << 20, 'X');
  EXPECT_EQ(reason(helper("echo 'gone early' >&2; exit 1"), {big}), "gone early");
}

TEST_F(PrintoutTest, AHelperFloodingItsErrorsBeforeReadingABigJobNeverDeadlocks) {
  // Each side writes more than a pipe holds before it reads.
  std::string big(1 << 20, 'X');
  std::string flood = "head -c 300000 /dev/zero | tr '\\0' 'w' >&2; echo >&2; ";
  EXPECT_EQ(reason(helper(flood + "cat > /dev/null; echo 'read it all' >&2; exit 1"), {big}),
            "read it all");
}

// A helper that says hundreds of megabytes: the program keeps only the end
// of it, where the reason is.
TEST_F(PrintoutTest, AHelperFloodingItsErrorsIsHeardInBoundedMemory) {
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  EXPECT_EQ(reason(helper("cat > /dev/null; head -c 400000000 /dev/zero | tr '\\0' 'w' >&2; "
                          "echo >&2; echo 'the reason' >&2; exit 1"),
                   {"A\n"}),
            "the reason");
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024);  // in KB
}

TEST_F(PrintoutTest, AHelperThatNeverEndsIsGivenUpAtTheTimeLimit) {
  std::string path = helper("cat > /dev/null; exec sleep 100");
  auto start = std::chrono::steady_clock::now();
  for (const char* queue : {"", "club"}) {
    try {
      make_printout({"A\n"}, "golf test", folder.file("out.pdf"), queue, path, 1);
      ADD_FAILURE() << "no time limit";
    } catch (const std::runtime_error& failure) {
      EXPECT_EQ(std::string(failure.what()),
                std::string(*queue ? queue : "golf-printout") + " did not answer in 1 s");
    }
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// A print service that takes the connection and never answers: the real
// helper is given up at the time limit.
TEST_F(PrintoutTest, APrintServiceThatNeverAnswersIsGivenUp) {
  int listening = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listening, 8), 0);  // connections wait, and nothing is ever read
  socklen_t length = sizeof address;
  getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
  setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(ntohs(address.sin_port))).c_str(), 1);
  folder.write("out.pdf", "");  // made new by the program before the helper runs
  auto start = std::chrono::steady_clock::now();
  try {
    make_printout({"A PAGE\n"}, "golf test", folder.file("out.pdf"), "club", printout_helper_path(),
                  2);
    ADD_FAILURE() << "the job went through";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()), "club did not answer in 2 s");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  unsetenv("CUPS_SERVER");
  close(listening);
}

// The height of the first word's box on page 1, as pdftotext -bbox tells.
double word_height(const std::string& pdf) {
  std::string box = output_of("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
  double y_min = 0, y_max = 0;
  size_t at = box.find("<word ");
  if (at == std::string::npos) return 0;
  std::sscanf(box.c_str() + box.find("yMin=\"", at), "yMin=\"%lf\" xMax=\"%*f\" yMax=\"%lf\"",
              &y_min, &y_max);
  return y_max - y_min;
}

// Every letter a name can carry, in an embedded subset of one font; and a
// narrower job printed in larger type than one of 132 columns.
TEST_F(PrintoutTest, EveryLetterPrintsAndTheTypeIsSizedToTheJob) {
  std::string names =
      "WAŁĘSA, LECH        12\nNOVÁK ŘEHOŘ          3\nΠΑΠΑΔΟΠΟΥΛΟΣ         7\n"
      "O’NEILL             -1\n";
  std::string narrow = folder.file("narrow.pdf"), wide = folder.file("wide.pdf");
  folder.write("narrow.pdf", "");
  folder.write("wide.pdf", "");
  make_printout({names + std::string(96, '-') + "\n"}, "golf test", narrow, "");
  make_printout({names + std::string(132, '-') + "\n"}, "golf test", wide, "");
  std::string text = output_of("pdftotext -layout '" + narrow + "' - 2>/dev/null");
  for (const char* name : {"WAŁĘSA, LECH", "NOVÁK ŘEHOŘ", "ΠΑΠΑΔΟΠΟΥΛΟΣ", "O’NEILL"})
    EXPECT_THAT(text, HasSubstr(name));
  EXPECT_THAT(output_of("pdffonts '" + narrow + "' 2>/dev/null"),
              ::testing::ContainsRegex("[A-Z]{6}\\+DejaVuSansMono.* yes +yes +yes"));
  double narrow_height = word_height(narrow), wide_height = word_height(wide);
  EXPECT_GT(narrow_height, wide_height * 1.2) << narrow_height << " " << wide_height;
}

}  // namespace
}  // namespace golf
