/*
 * Builds a fixed season script, runs scripts on a club folder inside this process, and reads club
 * files in a form that compares equal between runs. club_files reads each club file present,
 * zeroes the checksum and time of every GOLF.UNDO entry, and drops empty files. record_files
 * narrows that set to the undo log's record files. recover opens the club once so its start-up
 * applies a pending journal. difference turns mismatches into an assertion message.
 */
#include "support/season.h"

#include <cstdlib>
#include <memory>

#include "control/menu.h"
#include "database/club.h"
#include "support/course.h"
#include "support/script_terminal.h"

namespace golf::testing {

namespace {

std::vector<std::string> strokes_for(int player, int day) {
  std::vector<std::string> strokes = kExampleStrokes;
  for (size_t hole = 0; hole < 18; ++hole)
    strokes[hole] = std::to_string(std::stoi(strokes[hole]) - ((hole + player + day) % 3));
  return strokes;
}

const std::vector<std::string> kPlayers = {"ADAMS", "BAKER", "CLARK", "DAVIS"};

void add_posting_day(std::vector<std::string>& lines, const std::string& date, int day) {
  lines.push_back("1");
  lines.push_back(date);
  // Only day 0 sets up the course; on later days the player names follow the date directly.
  if (day == 0) {
    lines.push_back("PINE VALLEY");
    for (int16_t par : kPars) lines.push_back(std::to_string(par));
    lines.push_back("Y");
  }
  for (int p = 0; p < static_cast<int>(kPlayers.size()); ++p) {
    lines.push_back(kPlayers[p]);
    lines.push_back("Y");
    for (const std::string& s : strokes_for(p, day)) lines.push_back(s);
    // After the confirmation comes p%2, so ADAMS and CLARK answer 0 and BAKER and DAVIS answer 1.
    lines.push_back("Y");
    lines.push_back(std::to_string(p % 2));
  }
  lines.push_back("END");
}

}  // namespace

std::vector<std::string> season_script(const std::string& season_end) {
  // "Y" creates the club and "5" starts adding players; each name is followed by its handicap.
  std::vector<std::string> lines = {"Y", "5"};
  const char* handicaps[] = {"12", "0", "20", "5"};
  for (size_t p = 0; p < kPlayers.size(); ++p) {
    lines.push_back(kPlayers[p]);
    lines.push_back(handicaps[p]);
  }
  lines.push_back("END");
  add_posting_day(lines, "05/01/93", 0);
  // In typed order: away rounds for ADAMS and BAKER under 12, a maintenance visit for CLARK under
  // 4, then a report (3), a player list answered N (9), and a season history (6).
  for (std::string line :
       {"12",  "ADAMS", "Y",     "05/03/93", "7", "OAK HILL", "BAKER", "Y", "05/04/93", "-1", "ELM",
        "END", "4",     "CLARK", "1",        "3", "0",        "0",     "0", "0",        "0",  "0",
        "0",   "0",     "-99",   "3",        "4", "END",      "3",     "9", "N",        "6"})
    lines.push_back(line);
  add_posting_day(lines, "05/08/93", 1);
  // The script ends with the season-ending selection and its "Y". No selection 8 follows, so the
  // terminal then runs out of lines.
  lines.push_back(season_end);
  lines.push_back("Y");
  return lines;
}

namespace {

// GOLF.UNDO with the time of each entry it holds, and the checksum that
// covers it, set to 0: two runs of one script a second apart store the same
// entries but for their times.
std::string without_times(std::string undo) {
  constexpr size_t kChecksumAt = 4;                // after the entry's length
  constexpr size_t kChecksumAndTimeBytes = 4 + 8;  // then the time
  // decode_undo_log gives each entry's offset. The 4 checksum bytes at offset +4 and the 8 time
  // bytes after them are all set to zero.
  for (const UndoLogContents::Kept& kept : decode_undo_log(undo).entries)
    undo.replace(static_cast<size_t>(kept.at) + kChecksumAt, kChecksumAndTimeBytes,
                 kChecksumAndTimeBytes, '\0');
  return undo;
}

}  // namespace

Files club_files(Env& env, const std::string& folder) {
  Files files;
  for (const std::string& name : club_file_names()) {
    std::string path = folder + "/" + name;
    if (!env.exists(path)) continue;
    std::unique_ptr<File> file = env.open(path);
    // The buffer is sized from size() and then shrunk to the count read() actually returned.
    std::string bytes(static_cast<size_t>(file->size()), '\0');
    bytes.resize(file->read(0, bytes.data(), bytes.size()));
    if (name == club_file::kUndo) bytes = without_times(bytes);
    if (!bytes.empty()) files[name] = bytes;  // as a file start-up creates empty
  }
  return files;
}

Files record_files(Env& env, const std::string& folder) {
  Files all = club_files(env, folder);
  Files records;
  for (const std::string& name : undo_log_files().names)
    if (all.count(name)) records[name] = all[name];
  return records;
}

void run_script(Env& env, const std::string& folder, const std::vector<std::string>& script,
                const std::function<void()>& after_unit) {
  // setenv changes the whole process and stays set after this returns.
  setenv("GOLF_PDF", "off", 1);  // the PDFs are beside the files these runs are about
  ScriptTerminal terminal(script);
  ClubRun run(folder, terminal, env);
  // The hook is set before run_program, so every unit of the script is covered.
  run.club.after_commit = after_unit;
  run_program(run);
}

Files recover(Env& env, const std::string& folder) {
  {
    // The inner scope destroys the Club before the files are read back.
    Club club(folder, env);
    club.open_files();
  }
  return club_files(env, folder);
}

std::string difference(const Files& files, const Files& expected) {
  std::string text;
  for (const std::string& name : club_file_names()) {
    auto a = files.find(name);
    auto b = expected.find(name);
    std::string have = a == files.end() ? "(none)" : std::to_string(a->second.size()) + " bytes";
    std::string want = b == expected.end() ? "(none)" : std::to_string(b->second.size()) + " bytes";
    // Two entries are the same when both are absent, or both are present with equal bytes.
    bool same =
        (a == files.end()) == (b == expected.end()) && (a == files.end() || a->second == b->second);
    if (!same) text += name + ": " + have + ", expected " + want + "; ";
    // The first differing offset is reported only for equal sizes; otherwise the two sizes already
    // show the difference.
    if (!same && a != files.end() && b != expected.end() && a->second.size() == b->second.size())
      for (size_t i = 0; i < a->second.size(); ++i)
        if (a->second[i] != b->second[i]) {
          text += "first differs at " + std::to_string(i) + "; ";
          break;
        }
  }
  return text;
}

}  // namespace golf::testing
