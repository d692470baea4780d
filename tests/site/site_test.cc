// golf site and GOLF_SITE, run as build/golf on clubs the program built:
// a page per active player, the list with the stored handicaps, data.json
// agreeing with golf export, the why of the handicap by the worked examples,
// escaping, a site made twice alike, refusals, and a kill leaving the old
// site whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>

#include "site/make_site.h"
#include "support/command.h"
#include "support/course.h"
#include "support/csv.h"
#include "support/kills.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

// Holds an apostrophe, an ampersand and angle brackets, so every character HTML treats specially
// is in a stored name. The tests look for its escaped form.
const std::string kAmpersand = "O'NEIL & <SONS>";
// The double quotes must reach the pages only as &quot;.
const std::string kQuoted = "\"DOC\" HOLLIDAY";

// Players added (one of them then set inactive), a posting day with its
// course, an away round and a report run.
std::vector<std::string> season() {
  // Each string is one line typed to build/golf, in the order the program asks. Adding or dropping
  // one shifts every answer after it.
  std::vector<std::string> lines = {"Y", "5"};
  // Two of the names are not ASCII and one is 17 letters long. ΑΘΗΝΑ is the player later expected
  // to have no handicap, the empty cell that sorts last.
  for (const std::string& name : {std::string("SMITH"), kAmpersand, std::string("WAŁĘSA"),
                                  std::string("ΑΘΗΝΑ"), kQuoted, std::string("VERYLONGSURNAMEXY")})
    lines.insert(lines.end(), {name, name == "ΑΘΗΝΑ" ? "0" : "12"});  // 0: none
  // After END closes the player list come the posting day's date, its course (which data.json
  // reports as the club) and one par per hole from kPars.
  lines.insert(lines.end(), {"END", "1", "05/01/93", "PINE VALLEY"});
  for (int16_t par : kPars) lines.push_back(std::to_string(par));
  lines.push_back("Y");
  // Three players post the same kExampleStrokes round, so they share the day's results.
  for (const std::string& name : {std::string("SMITH"), kAmpersand, std::string("WAŁĘSA")}) {
    lines.insert(lines.end(), {name, "Y"});
    lines.insert(lines.end(), kExampleStrokes.begin(), kExampleStrokes.end());
    lines.insert(lines.end(), {"Y", "1"});
  }
  // SMITH's away round at OAK HILL.
  lines.insert(lines.end(), {"END", "12", "SMITH", "Y", "05/03/93", "-2", "OAK HILL", "END"});
  // These answers leave VERYLONGSURNAMEXY inactive: the name sort in the click test lists the five
  // others without it. The closing "3", "8" is the same pair later tests type for a report run
  // alone.
  lines.insert(lines.end(), {"4", "VERYLONGSURNAMEXY", "3", "4", "END", "3", "8"});
  return lines;
}

// Every file under `folder` by its path within it.
std::map<std::string, std::string> site_of(const std::string& folder) {
  // Keys are paths relative to the folder, such as "players/2.html". A missing folder gives an
  // empty map, so "no site" compares as empty.
  std::map<std::string, std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) {
      // Read in binary so two sites compare byte for byte.
      std::ifstream in(entry.path(), std::ios::binary);
      files[fs::relative(entry.path(), folder).string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  return files;
}

// The same, without when the pages were made.
std::map<std::string, std::string> undated(std::map<std::string, std::string> files) {
  // Matches a stamp of the form YYYY-MM-DD HH:MM after "Pages made " in a page or after "made": in
  // data.json. The stamp becomes "(when)" while $1 keeps the prefix, so two sites made at
  // different minutes still compare equal.
  static const std::regex made(
      "(Pages made |\"made\": ?\")[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}");
  for (auto& [name, bytes] : files) bytes = std::regex_replace(bytes, made, "$1(when)");
  return files;
}

// Every test starts from a club filled by season() and an empty out folder to make sites in.
class SiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SessionResult run = run_binary(club, typed(season()));
    // Prints the program's screen when the setup run fails.
    ASSERT_EQ(run.status, 0) << run.screen;
  }
  // Runs the site tool with `folder` as its one argument against the club's records.
  SessionResult make(const std::string& folder) { return run_tool_apart(club, {"site", folder}); }

  TempFolder club;
  // Sites are made under out. Counting the entries in out catches anything a run leaves beside a
  // site.
  TempFolder out;
};

TEST_F(SiteTest, EveryActivePlayerHasAPageAndDataJsonAgreesWithExport) {
  std::string site = out.path() + "/site";
  SessionResult run = make(site);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "SITE MADE IN " + site + ": 7 PAGES\n");  // 5 players, index, holes
  auto files = site_of(site);
  json data = json::parse(files.at("data.json"));
  // The exports are the reference: data.json must agree with them cell by cell. Row 0 of each is
  // the header.
  auto players = read_csv(run_tool_apart(club, {"export", "players"}).screen);
  auto history = read_csv(run_tool_apart(club, {"export", "history"}).screen);
  const auto& header = players[0];
  // Looks a column up by its header name, so the test does not depend on the order of the export's
  // columns.
  auto column = [&](const char* name) {
    return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  size_t active_players = 0;
  for (size_t row = 1; row < players.size(); ++row) {
    const auto& p = players[row];
    std::string page = "players/" + p[column("record")] + ".html";
    // An inactive player must get no page at all.
    if (p[column("active")] != "Y") {
      EXPECT_FALSE(files.count(page)) << p[column("name")];
      continue;
    }
    ++active_players;
    ASSERT_TRUE(files.count(page)) << p[column("name")];
    // The list: the player's link and stored handicap.
    EXPECT_THAT(files["index.html"], HasSubstr("<a href=\"" + page + "\">"));
    // CSV cells are text, so the record numbers are compared as strings.
    auto it = std::find_if(data["players"].begin(), data["players"].end(), [&](const json& j) {
      return std::to_string(j["record"].get<int>()) == p[column("record")];
    });
    ASSERT_NE(it, data["players"].end());
    const json& j = *it;
    EXPECT_EQ(j["name"], p[column("name")]);
    // A JSON null must be an empty cell. Any other value is compared as JSON prints it, so the
    // number 16 must be the cell "16".
    auto same = [&](const json& value, const std::string& cell) {
      EXPECT_EQ(value.is_null() ? "" : value.dump(), cell) << p[column("name")];
    };
    same(j["handicap"], p[column("handicap")]);
    same(j["games"], p[column("games")]);
    same(j["year_best"], p[column("year_best")]);
    same(j["best"], p[column("best")]);
    same(j["wins"], p[column("wins")]);
    // JSON slots 0 to 9 match the columns last10_1 to last10_10.
    for (int slot = 0; slot < 10; ++slot)
      same(j["last10"][static_cast<size_t>(slot)],
           p[column(("last10_" + std::to_string(slot + 1)).c_str())]);
    size_t entry = 0;
    // History rows are matched by position: 0 is the record, 3 the date, 5 the score, 6 the kind
    // and 7 the strokes over par. The player's rows must appear in data.json in export order.
    for (size_t h = 1; h < history.size(); ++h) {
      if (history[h][0] != p[column("record")]) continue;
      const json& round = j["rounds"][entry++];
      EXPECT_EQ(round["date"], history[h][3]);
      EXPECT_EQ(std::to_string(round["score"].get<int>()), history[h][5]);
      EXPECT_EQ(round["kind"], history[h][6]);
      EXPECT_EQ(std::to_string(round["over_par"].get<int>()), history[h][7]);
    }
    // data.json may hold no rounds beyond those the export lists.
    EXPECT_EQ(j["rounds"].size(), entry);
    std::string handicap = j["handicap"].is_null() ? "" : j["handicap"].dump();
    // The list carries the stored handicap as data-value, which the sorting script reads. A player
    // without a handicap gets an empty value.
    EXPECT_THAT(files["index.html"], HasSubstr("<td data-value=\"" + handicap + "\">"));
  }
  // Six were added and one was set inactive.
  EXPECT_EQ(active_players, 5u);
  EXPECT_EQ(data["players"].size(), 5u);
  EXPECT_EQ(data["club"], "PINE VALLEY");
}

TEST_F(SiteTest, NamesAreEscapedEverywhere) {
  std::string site = out.path() + "/site";
  ASSERT_EQ(make(site).status, 0);
  // Checks every HTML page, not just the list, for raw brackets and quotes.
  for (const auto& [name, bytes] : site_of(site)) {
    if (!name.ends_with(".html")) continue;
    EXPECT_THAT(bytes, Not(HasSubstr("<SONS>"))) << name;
    EXPECT_THAT(bytes, Not(HasSubstr("\"DOC\""))) << name;
  }
  std::string index = site_of(site)["index.html"];
  // The apostrophe becomes &#39; and the ampersand and angle brackets become entities. The Polish
  // and Greek names must appear as they are, not as character references.
  EXPECT_THAT(index, HasSubstr("O&#39;NEIL &amp; &lt;SONS&gt;"));
  EXPECT_THAT(index, HasSubstr("&quot;DOC&quot; HOLLIDAY"));
  EXPECT_THAT(index, HasSubstr(">WAŁĘSA</a>"));
  EXPECT_THAT(index, HasSubstr(">ΑΘΗΝΑ</a>"));
}

TEST_F(SiteTest, MadeTwiceIsTheSameButForWhenItWasMade) {
  ASSERT_EQ(make(out.path() + "/one").status, 0);
  ASSERT_EQ(make(out.path() + "/two").status, 0);
  // A second run into the same folder replaces the site made there before.
  ASSERT_EQ(make(out.path() + "/two").status, 0);  // in place of itself
  auto one = site_of(out.path() + "/one");
  EXPECT_EQ(undated(one), undated(site_of(out.path() + "/two")));
  // The 7 pages plus data.json and style.css.
  EXPECT_EQ(one.size(), 9u);  // index, holes, data.json, style.css, five players
  // Nothing left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(out.path()), fs::directory_iterator()), 2);
}

// Each refusal exits with status 1 and leaves what it refused untouched.
TEST_F(SiteTest, AFolderOfOtherFilesOrALinkIsNeverReplaced) {
  std::string mine = out.path() + "/mine";
  fs::create_directory(mine);
  out.write("mine/letter.txt", "dear members");
  SessionResult refused = make(mine);
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.errors, HasSubstr("holds files that are not the club's pages: not replaced"));
  EXPECT_EQ(site_of(mine), (std::map<std::string, std::string>{{"letter.txt", "dear members"}}));
  // The link points at a folder, but a symbolic link is refused before anything inside it is
  // looked at. mine still holds only the letter.
  fs::create_directory_symlink(mine, out.path() + "/link");
  SessionResult link = make(out.path() + "/link");
  EXPECT_EQ(link.status, 1);
  EXPECT_THAT(link.errors, HasSubstr("is a symbolic link"));
  EXPECT_EQ(site_of(mine).size(), 1u);
  // The folder's parent is missing, so nothing is made.
  SessionResult nowhere = make(out.path() + "/no/such");
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_THAT(nowhere.errors, HasSubstr("/no/such: the folder it would be made in does not exist"));
}

// With GOLF_SITE set, a report run also makes the site and prints no line starting "SITE:" when
// that works.
TEST_F(SiteTest, AReportRunRefreshesTheSiteOfGolfSiteWithoutAWord) {
  std::string site = out.path() + "/site";
  setenv("GOLF_SITE", site.c_str(), 1);
  SessionResult run = run_binary(club, "3\n8\n");
  EXPECT_THAT(run.screen, Not(HasSubstr("SITE:")));
  EXPECT_TRUE(fs::exists(site + "/index.html"));
  out.write("file", "not a folder");
  // A plain file where the site would go. The run reports it on screen, but the report run itself
  // still ends with status 0.
  setenv("GOLF_SITE", (out.path() + "/file").c_str(), 1);
  SessionResult failed = run_binary(club, "3\n8\n");
  // Cleared at once so that no later run in this process sees it.
  unsetenv("GOLF_SITE");
  EXPECT_THAT(failed.screen, HasSubstr("SITE: " + out.path() + "/file: not a folder\n"));
  EXPECT_EQ(failed.status, 0);
}

TEST_F(SiteTest, TheToolsThatChangeTheRecordFilesRefreshTheSiteOfGolfSite) {
  std::string site = out.path() + "/site";
  // Made before GOLF_SITE is set, so only the undo can have made the site.
  ASSERT_EQ(run_binary(club, "3\n8\n").status, 0);  // a report run to take back
  setenv("GOLF_SITE", site.c_str(), 1);
  SessionResult undo = run_tool_apart(club, {"undo", "--yes"});
  EXPECT_EQ(undo.status, 0) << undo.errors;
  EXPECT_THAT(undo.errors, HasSubstr("TAKEN BACK: REPORT RUN"));
  EXPECT_THAT(undo.errors, Not(HasSubstr("SITE:")));
  EXPECT_TRUE(fs::exists(site + "/index.html"));
  // A one-column CSV naming one new player. The refreshed list must show him.
  club.write("members.csv", "name\nNEWCOMER\n");
  SessionResult import = run_tool_apart(club, {"import", "players", "members.csv"});
  unsetenv("GOLF_SITE");
  EXPECT_EQ(import.status, 0) << import.errors;
  EXPECT_THAT(out.read("site/index.html"), HasSubstr("NEWCOMER"));
  // A report run without GOLF_SITE, then left out by a correction with it.
  fs::remove_all(site);
  ASSERT_EQ(run_binary(club, "3\n8\n").status, 0);
  setenv("GOLF_SITE", site.c_str(), 1);
  SessionResult correct = run_tool_apart(club, {"correct", "1", "--drop", "--yes"});
  unsetenv("GOLF_SITE");
  EXPECT_EQ(correct.status, 0) << correct.errors;
  EXPECT_THAT(correct.errors, HasSubstr("CORRECTED: REPORT RUN"));
  EXPECT_TRUE(fs::exists(site + "/index.html"));
}

// make_site is stopped before each of its file changes in turn. Every stop must leave either the
// whole old site or the whole new one.
TEST_F(SiteTest, EveryKillLeavesTheOldSiteWholeOrTheNewOne) {
  std::string site = out.path() + "/site";
  ASSERT_EQ(make(site).status, 0);
  auto old_site = undated(site_of(site));
  // WAŁĘSA posts a round at ELM and a report run follows, so the next site differs from the old
  // one.
  run_binary(club, typed({"12", "WAŁĘSA", "Y", "05/09/93", "3", "ELM", "END", "3", "8"}));
  TempFolder reference;
  ASSERT_EQ(make(reference.path() + "/site").status, 0);
  auto new_site = undated(site_of(reference.path() + "/site"));
  ASSERT_NE(old_site, new_site);
  // Counted by remaking the reference site, which already holds the new content, so the count
  // matches remaking `site`.
  size_t changes =
      changes_made([&](Env& env) { make_site(env, club.path(), reference.path() + "/site"); });
  bool saw_old = false;
  for (size_t n = 1; n <= changes; ++n) {
    ASSERT_TRUE(killed_before_change(n, [&](Env& env) { make_site(env, club.path(), site); }))
        << "change " << n;
    auto now = undated(site_of(site));
    EXPECT_TRUE(now == old_site || now == new_site) << "killed before change " << n;
    saw_old |= now == old_site;
    if (now == new_site) break;  // swapped in: every later kill leaves it so
  }
  // At least one kill must have left the old site, or the kills never came before the swap.
  EXPECT_TRUE(saw_old);
}

// Whatever a kill leaves beside the site (a site half made, an old one half
// removed) goes with the next run, and nothing else of the folder does.
TEST_F(SiteTest, TheNextRunRemovesWhatAKilledOneLeftBesideTheSite) {
  std::string site = out.path() + "/site";
  ASSERT_EQ(make(site).status, 0);
  // A file of the official's whose name starts like the site's. The clean-up must leave it alone.
  out.write("site.new-notes", "the official's own");
  size_t changes = changes_made([&](Env& env) { make_site(env, club.path(), site); });
  for (size_t n = 1; n <= changes; ++n) {
    ASSERT_TRUE(killed_before_change(n, [&](Env& env) { make_site(env, club.path(), site); }));
    // "site/." names the same folder. After each kill, the next run must clear everything the kill
    // left.
    ASSERT_EQ(make(site + "/.").status, 0) << "killed before change " << n;
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(out.path()))
      names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"site", "site.new-notes"})) << "change " << n;
  }
  // An empty folder name is refused with exactly this message.
  SessionResult empty = run_tool_apart(club, {"site", ""});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.errors, "golf site: no folder named: nothing made\n");
  // Nothing is made beside the club's files under the empty name.
  EXPECT_FALSE(fs::exists(club.file(".new")));
}

// What a command prints on its standard output and standard error, and its
// exit status.
std::pair<std::string, int> output_and_status(const std::string& command) {
  // The command's standard error is taken into the same text as its standard output.
  CommandOutput output = run_command(command, /*with_errors=*/true);
  return {output.text, output.status};
}

TEST_F(SiteTest, EveryPageIsValidHtmlAndLinksOnlyWithinTheSite) {
  std::string site = out.path() + "/site";
  ASSERT_EQ(make(site).status, 0);
  static const std::regex link("(?:href|src)=\"([^\"]*)\"");
  for (const auto& [name, bytes] : site_of(site)) {
    if (!name.ends_with(".html")) continue;
    std::string path = site + "/" + name;
    // tidy -q -e prints only errors, so a valid page gives no output and status 0.
    auto [tidy, tidy_status] = output_and_status("tidy -q -e -utf8 '" + path + "'");
    EXPECT_EQ(tidy, "") << name;
    EXPECT_EQ(tidy_status, 0) << name;
    // html5lib's strict parser raises on the first parse error, which makes python exit nonzero.
    auto [parse, parse_status] = output_and_status(
        "/usr/bin/python3 -c 'import html5lib, sys; "
        "html5lib.HTMLParser(strict=True).parse(open(sys.argv[1], \"rb\"))' '" +
        path + "'");
    EXPECT_EQ(parse_status, 0) << name << ": " << parse;
    for (std::sregex_iterator it(bytes.begin(), bytes.end(), link), end; it != end; ++it) {
      std::string target = (*it)[1];
      // Each href or src is resolved from the page's own folder, so a link out of players/ must
      // climb to the site's root to be found.
      EXPECT_TRUE(fs::exists(fs::path(path).parent_path() / target)) << name << " links " << target;
    }
  }
}

// Chromium, headless, on `url`: the DOM once the page's scripts have run.
std::pair<std::string, int> in_chromium(const std::string& url) {
  // The virtual time budget lets the page's scripts run before the DOM is dumped. Console messages
  // go to standard error, where the test looks for ":CONSOLE".
  return output_and_status(
      "chromium --headless --no-sandbox --disable-gpu --allow-file-access-from-files "
      "--enable-logging=stderr --v=0 --virtual-time-budget=5000 --dump-dom '" +
      url + "'");
}

TEST_F(SiteTest, InABrowserThePagesLoadCleanAndTheListSortsOnAClick) {
  std::string site = out.path() + "/site";
  ASSERT_EQ(make(site).status, 0);
  for (const char* page : {"index.html", "holes.html", "players/2.html"}) {
    auto [log, status] = in_chromium("file://" + site + "/" + page);
    ASSERT_EQ(status, 0) << log;
    EXPECT_THAT(log, HasSubstr("</html>")) << page;
    EXPECT_THAT(log, Not(HasSubstr(":CONSOLE"))) << page;  // no message, no error
  }
  // Printed, the list keeps every column on the page's width.
  std::string pdf = out.path() + "/index.pdf";
  // Only page 1 of the PDF is read. The headings must lie on one line in that text, so every
  // column fits the page's width.
  auto [printed, print_status] = output_and_status(
      "chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer "
      "--print-to-pdf='" +
      pdf + "' 'file://" + site + "/index.html'");
  ASSERT_EQ(print_status, 0) << printed;
  auto [text, text_status] = output_and_status("pdftotext -layout -f 1 -l 1 '" + pdf + "' -");
  EXPECT_THAT(
      text, ::testing::ContainsRegex("Name +Handicap +Games +Season average +Season best +Best\n"));
  // A page of the test's own clicks each heading of the list in a frame and
  // writes down the order of the rows.
  out.write("clicks.html", R"(<!DOCTYPE html><html><head><title>clicks</title></head><body>
<iframe id="site" src="site/index.html"></iframe><pre id="result"></pre><script>
const frame = document.getElementById("site");
window.addEventListener("load", () => {
  const list = frame.contentDocument.getElementById("handicaps");
  const column = (n) => Array.from(list.tBodies[0].rows, (row) => row.cells[n].textContent).join(",");
  const click = (n) => list.tHead.rows[0].cells[n].querySelector("button").click();
  const lines = [];
  const say = (what, text) => lines.push(what + ": " + text);  // the labels are not in this text
  click(1); say("handicap up", column(1) + " | " + column(0));
  click(1); say("handicap down", column(1));
  click(0); say("name up", column(0));
  click(0); say("name down", column(0));
  say("sorted by", list.tHead.rows[0].cells[0].getAttribute("aria-sort"));
  document.getElementById("result").textContent = lines.join(" ~ ");
});
</script></body></html>)");
  // clicks.html sits in out beside site, so the frame's relative src finds the list. Reading the
  // frame's document needs file access allowed between files.
  auto [dom, status] = in_chromium("file://" + out.path() + "/clicks.html");
  ASSERT_EQ(status, 0) << dom;
  // Handicaps as the report stored them (ΑΘΗΝΑ has none): numbers up and
  // down, the empty one last either way.
  std::smatch up;
  // The result reads "handicap up: <handicap cells> | <name cells> ~ ...". up[1] is the handicap
  // column and up[2] the names.
  ASSERT_TRUE(std::regex_search(dom, up, std::regex("handicap up: ([^|]*) \\| ([^~]*) ~"))) << dom;
  std::smatch down;
  ASSERT_TRUE(std::regex_search(dom, down, std::regex("handicap down: ([^~]*) ~")));
  // Splits on commas and keeps empty cells, so "3,,5" gives {"3", "", "5"}.
  auto numbers = [](const std::string& text) {
    std::vector<std::string> cells(1);
    for (char c : text) {
      if (c == ',')
        cells.emplace_back();
      else
        cells.back().push_back(c);
    }
    return cells;
  };
  auto ascending = numbers(up[1]);
  auto descending = numbers(down[1]);
  // One row per active player.
  ASSERT_EQ(ascending.size(), 5u) << up[0];
  // Partitioned with the non-empty cells first means no handicap appears after an empty one.
  auto empty_last = [](const std::vector<std::string>& cells) {
    return std::is_partitioned(cells.begin(), cells.end(),
                               [](const std::string& c) { return !c.empty(); });
  };
  EXPECT_TRUE(empty_last(ascending)) << up[1];
  EXPECT_TRUE(empty_last(descending)) << down[1];
  // ΑΘΗΝΑ's empty handicap is last. The numeric checks leave out the last cell in both orders, so
  // stoi never sees an empty string.
  EXPECT_EQ(ascending.back(), "");
  EXPECT_TRUE(std::is_sorted(
      ascending.begin(), ascending.end() - 1,
      [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); }));
  EXPECT_TRUE(std::is_sorted(
      descending.begin(), descending.end() - 1,
      [](const std::string& a, const std::string& b) { return std::stoi(a) > std::stoi(b); }));
  EXPECT_NE(ascending, descending);
  // The dump escapes & and < in the text again, but not the quotes. The names are ordered by code
  // point: '"' before the Latin letters and the Greek name last.
  EXPECT_THAT(
      dom, HasSubstr("name up: \"DOC\" HOLLIDAY,O'NEIL &amp; &lt;SONS&gt;,SMITH,WAŁĘSA,ΑΘΗΝΑ ~"));
  EXPECT_THAT(
      dom, HasSubstr("name down: ΑΘΗΝΑ,WAŁĘSA,SMITH,O'NEIL &amp; &lt;SONS&gt;,\"DOC\" HOLLIDAY ~"));
  // The second click on the name heading leaves it marked descending.
  EXPECT_THAT(dom, HasSubstr("sorted by: descending"));
}

// The ten-score example stored as the report left it, the same scores with
// an older handicap, and the other worked examples.
constexpr int16_t N = -99;
// N marks an empty slot. With the three worst left out, AVERAGE's best seven are
// 12+15+17+18+19+20+22 = 123, and BELOW's are seven 25s, 175. THREE's 18+21+17 = 56 and
// TWENTYTHREE's 25+24+26 = 75 use the three-score rule. CAPPED's 50s give 47 against the cap of
// 40.
const std::vector<PlayerFixture> kWorkedExamples = {
    {.name = "AVERAGE", .last10 = {12, 30, 17, 22, 15, 28, 18, 20, 19, 27}, .handicap = 16},
    {.name = "BELOW", .last10 = {25, 25, 25, 30, 31, 32, 25, 25, 25, 25}, .handicap = 23},
    {.name = "CHANGED", .last10 = {12, 30, 17, 22, 15, 28, 18, 20, 19, 27}, .handicap = 5},
    {.name = "FEW", .last10 = {N, N, N, N, N, N, N, N, 20, 22}},
    {.name = "THREE", .last10 = {N, N, N, N, N, N, N, 18, 21, 17}, .handicap = 18},
    {.name = "TWENTYTHREE", .last10 = {N, N, N, N, N, N, N, 25, 24, 26}, .handicap = 23},
    {.name = "CAPPED", .last10 = {50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, .handicap = 40},
};

TEST(SitePages, TheWhyOfTheHandicapFollowsTheWorkedExamples) {
  TempFolder club;
  // The records are written straight to GOLFDATA with no program run. The test reads these seven
  // players' pages as records 2 to 8, in list order.
  club.write("GOLFDATA", player_file(kWorkedExamples));
  TempFolder out;
  ASSERT_EQ(run_tool_apart(club, {"site", out.path() + "/site"}).status, 0);
  auto page = [&](int record) {
    return out.read("site/players/" + std::to_string(record) + ".html");
  };
  // Slot 2 holds 30, one of the three worst, and is left out. Slot 1 holds 12, counted and marked.
  std::string average = page(2);
  // The ten in stored order, the three worst left out.
  EXPECT_THAT(average,
              HasSubstr("<tr><th scope=\"row\">2</th><td>30 over par, left out</td></tr>"));
  EXPECT_THAT(average, HasSubstr("<tr><th scope=\"row\">1</th><td class=\"marked\">12 over "
                                 "par, counted</td></tr>"));
  // The arithmetic as a person does it; the exact figures are in data.json.
  EXPECT_THAT(average,
              HasSubstr("10 scores: the average rule. The 3 worst are left out and the other 7 "
                        "averaged: 123 ÷ 7 = 17.57 strokes over par; × 0.96 = 16.87; the whole "
                        "part: <strong>16</strong>."));
  EXPECT_THAT(average, HasSubstr("That is the handicap stored by the last report run."));
  // Where two decimals would lead a person astray (24.00), six show why.
  EXPECT_THAT(page(3), HasSubstr("175 ÷ 7 = 25.00 strokes over par; × 0.96 = 23.999998 (0.96 is "
                                 "kept a hair under 0.96, as the handicaps always were); the "
                                 "whole part: <strong>23</strong>"));
  EXPECT_THAT(page(3), HasSubstr("<strong>23</strong>"));
  // CHANGED has AVERAGE's scores but a stored handicap of 5, so the page names both numbers.
  EXPECT_THAT(page(4),
              HasSubstr("The handicap stored by the last report run is 5; the last ten now "
                        "give 16, which comes with the next report run."));
  EXPECT_THAT(page(5), HasSubstr("2 scores: a handicap needs at least three, so there is none."));
  EXPECT_THAT(page(6),
              HasSubstr("They add up to 56 strokes over par; 56 × 0.94 ÷ 3 = 17.55, rounded to "
                        "the nearest whole number (a half to the even one): <strong>18</strong>."));
  EXPECT_THAT(page(7), HasSubstr("75 × 0.94 ÷ 3 = 23.499997 (0.94 is kept a hair under 0.94"));
  EXPECT_THAT(page(7), HasSubstr("<strong>23</strong>"));
  EXPECT_THAT(page(8),
              HasSubstr("the whole part: <strong>47</strong>.</p><p>A handicap is at most 40: "
                        "<strong>40</strong>.</p><p>That is the handicap stored"));
  // data.json gives the rule's result and the handicap it makes, capped.
  json data = json::parse(out.read("site/data.json"));
  // Returns null JSON for a name not in data.json.
  auto next_handicap = [&](const std::string& name) {
    for (const json& player : data["players"])
      if (player["name"] == name) return player["next_handicap"];
    return json();
  };
  // The rule's result is 47, and the handicap it makes is capped at 40.
  EXPECT_EQ(next_handicap("CAPPED")["result"], 47);
  EXPECT_EQ(next_handicap("CAPPED")["handicap"], 40);
  EXPECT_EQ(next_handicap("AVERAGE")["result"], 16);
  EXPECT_EQ(next_handicap("AVERAGE")["handicap"], 16);
}

// A new player's page says where the last ten came from: the scores the
// starting handicap gave (10 ÷ 0.94, rounded: 11, three times), and a round
// 7 over par that stroke control cut to 2 (a 10 may take 2 over par on a
// hole: the 7 over on the first hole counts as 2).
TEST(SitePages, TheLastTenSayWhereTheyCameFrom) {
  TempFolder club;
  std::vector<std::string> lines = {"Y",   "5", "CUTTER",   "10",
                                    "END", "1", "06/01/26", "PINE VALLEY"};
  for (int16_t par : kPars) lines.push_back(std::to_string(par));
  lines.insert(lines.end(), {"Y", "CUTTER", "Y"});
  // Only the first hole is off par, 7 over. Stroke control keeps 2 of it, so the round counts as 2
  // over.
  for (size_t hole = 0; hole < kPars.size(); ++hole)
    lines.push_back(std::to_string(kPars[hole] + (hole == 0 ? 7 : 0)));
  lines.insert(lines.end(), {"Y", "0", "END", "8"});
  ASSERT_EQ(run_binary(club, typed(lines)).status, 0);
  TempFolder out;
  ASSERT_EQ(run_tool_apart(club, {"site", out.path() + "/site"}).status, 0);
  std::string page = out.read("site/players/2.html");
  EXPECT_THAT(page, HasSubstr(">7 over par, cut to 2 by stroke control, counted</td>"));
  // Slots 7 to 9 come from the starting handicap: 10 ÷ 0.94 = 10.64, which rounds to 11. Whether
  // each one counts depends on the three worst, so either word is accepted.
  for (int slot : {7, 8, 9})
    EXPECT_THAT(page, ::testing::ContainsRegex("<th scope=\"row\">" + std::to_string(slot) +
                                               "</th><td[^>]*>11 over par, from the starting "
                                               "handicap, (counted|left out)</td>"));
  // Changed by file maintenance to more than the round was, the last ten
  // no longer match the rounds: nothing is said of where they came from.
  ASSERT_EQ(run_binary(club, "4\nCUTTER\n1\n\n\n\n\n\n\n\n\n\n9\n4\nEND\n8\n").status, 0);
  ASSERT_EQ(run_tool_apart(club, {"site", out.path() + "/site"}).status, 0);
  page = out.read("site/players/2.html");
  // Once the last ten no longer match the rounds, neither origin may be named.
  EXPECT_THAT(page, Not(HasSubstr("stroke control,")));
  EXPECT_THAT(page, Not(HasSubstr("starting handicap")));
}

// A club of one player with no rounds, and one with nothing at all: pages
// that say so rather than empty charts.
TEST(SitePages, NoRoundsAndNoPlayersAreSaid) {
  TempFolder club;
  // One player, NEWCOMER, record 2, with no rounds.
  club.write("GOLFDATA", player_file({{.name = "NEWCOMER"}}, ""));
  TempFolder out;
  ASSERT_EQ(run_tool_apart(club, {"site", out.path() + "/site"}).status, 0);
  EXPECT_THAT(out.read("site/players/2.html"), HasSubstr("<p>No rounds this season.</p>"));
  EXPECT_THAT(out.read("site/holes.html"), HasSubstr("<p>No home rounds this season.</p>"));
  // No best on any hole yet: empty cells, never the starting values.
  std::string empty_row = "<tr><th scope=\"row\">NEWCOMER</th>";
  // The hole table's row for a player with no best: 18 empty cells.
  for (int hole = 0; hole < 18; ++hole) empty_row += "<td></td>";
  EXPECT_THAT(out.read("site/holes.html"), HasSubstr(empty_row + "</tr>"));
  EXPECT_THAT(out.read("site/index.html"), HasSubstr("No posting day yet."));
  // The only player is inactive, so the list says so and no player page is made.
  club.write("GOLFDATA", player_file({{.name = "GONE", .active = 'N'}}));
  ASSERT_EQ(run_tool_apart(club, {"site", out.path() + "/site"}).status, 0);
  EXPECT_THAT(out.read("site/index.html"), HasSubstr("<p>No active players.</p>"));
  EXPECT_FALSE(out.exists("site/players/2.html"));
}

}  // namespace
}  // namespace golf::testing
