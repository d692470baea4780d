// Running the printout helper: what it is handed, and every way it can fail
// told as one reason, without harm to the program.
#include "printing/printout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>

#include "support/temp_folder.h"

namespace golf {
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

}  // namespace
}  // namespace golf
