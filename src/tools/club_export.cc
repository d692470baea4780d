#include "tools/club_export.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "database/club_files.h"
#include "database/course_file.h"
#include "database/history_file.h"
#include "database/player_file.h"
#include "text/utf8.h"
#include "tools/club_access.h"

namespace golf {

namespace {

constexpr const char* kRowEnd = "\r\n";

// A stored text as a spreadsheet cell: trailing blanks and zero bytes
// dropped, control bytes as blanks, bytes that are not UTF-8 as U+FFFD,
// quoted with quotes doubled. A text a spreadsheet would take for a formula
// (beginning with =, +, -, @, a tab or a carriage return) gets a leading
// apostrophe, so it shows as text and never runs.
std::string text_cell(std::string_view stored) {
  std::string cell = "\"";
  if (!stored.empty() && std::string_view("=+-@\t\r").find(stored[0]) != std::string_view::npos)
    cell += '\'';
  for (char c : shown_text(stored)) {
    if (c == '"') cell += '"';  // doubled
    cell += c;
  }
  return cell + "\"";
}

void numbered_columns(std::string& out, const char* name, int count) {
  for (int i = 1; i <= count; ++i) ((out += ',') += name) += std::to_string(i);
}

// Appends the items to the row, each a cell: texts as they are (already
// cells), numbers in decimal.
struct Row {
  std::string& out;
  Row& operator<<(const std::string& text) {
    out += text;
    return *this;
  }
  Row& operator<<(const char* text) {
    out += text;
    return *this;
  }
  Row& operator<<(int value) {
    out += std::to_string(value);
    return *this;
  }
};

// A number that may be an empty slot: the sentinel is an empty cell, so a
// spreadsheet's averages and charts never count it.
std::string unless(int16_t value, int16_t sentinel) {
  return value == sentinel ? std::string() : std::to_string(value);
}

}  // namespace

void export_players(Env& env, const std::string& folder, std::string& text) {
  Row out{text};
  PlayerFile player_file(path_in(folder, club_file::kPlayers), env);
  player_file.open_to_read();
  out << "record,name,average,prev_average,year_best,best,games";
  numbered_columns(text, "last10_", kLastTenSlots);
  numbered_columns(text, "over_par_total_hole_", kHoles);
  numbered_columns(text, "round_robin_hole_", kHoles);
  out << ",handicap,history_head,active,wins" << kRowEnd;
  PlayerWorkingSet player;
  for (int r = kFirstPlayerRecord; r <= player_file.records_stored(); ++r) {
    player_file.read(r);
    unpack_player(player_file, player);
    out << r << "," << text_cell(player_name(player_file)) << "," << player.average << ","
        << player_file.get_int(player_field::kPrevAverage) << ","
        << unless(player.year_best, NO_BEST) << "," << unless(player.best, NO_BEST) << ","
        << player.games;
    for (int16_t value : player.last10) out << "," << unless(value, NO_SCORE);
    for (int16_t value : player.over_par_totals) out << "," << value;
    for (int16_t value : player.round_robin) out << "," << value;
    out << "," << unless(player.handicap, NO_SCORE) << "," << player.history_head << ","
        << text_cell(player_file.get_text(player_field::kActive, 1)) << "," << player.wins
        << kRowEnd;
  }
}

void export_history(Env& env, const std::string& folder, std::string& text) {
  Row out{text};
  PlayerFile player_file(path_in(folder, club_file::kPlayers), env);
  player_file.open_to_read();
  out << "player_record,player,entry,date,club,score,kind,over_par" << kRowEnd;
  CourseSeen course = read_course(env, folder);
  std::string history_path = path_in(folder, club_file::kHistory);
  if (!env.exists(history_path)) return;  // no rounds this season
  HistoryFile history(history_path, env);
  history.open_to_read();
  history.set_count_from_length();
  for (int r = kFirstPlayerRecord; r <= player_file.records_stored(); ++r) {
    player_file.read(r);
    std::string name = text_cell(player_name(player_file));
    int entry = 0;
    history.walk(player_file.get_int(player_field::kHistoryHead), [&](const HistoryEntry& round) {
      // A home round holds the gross; an away one, its score over par.
      bool home = course.is_home(round.club);
      int over_par = course.over_par(round.club, round.score);
      out << r << "," << name << "," << ++entry << "," << text_cell(round.date) << ","
          << text_cell(round.club) << "," << round.score << "," << (home ? "home" : "away") << ","
          << over_par << kRowEnd;
    });
  }
}

}  // namespace golf

namespace golf {

int export_tool(Env& env, const std::string& folder, const std::string& what) {
  auto lock = open_club(env, folder);
  if (!lock) return 1;
  std::string csv;
  if (what == "players")
    export_players(env, folder, csv);
  else
    export_history(env, folder, csv);
  bool written = std::fwrite(csv.data(), 1, csv.size(), stdout) == csv.size();
  if (written && std::fflush(stdout) == 0) return 0;
  say(std::string("golf: the CSV cannot be written to standard output: ") + std::strerror(errno));
  return 1;
}

}  // namespace golf
