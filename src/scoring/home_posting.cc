#include "scoring/home_posting.h"

#include "database/club.h"
#include "database/history_file.h"
#include "database/name_index.h"
#include "database/posting_log.h"
#include "runtime/format.h"
#include "scoring/stroke_control.h"

namespace golf {

namespace {

struct Round {
  HoleValues strokes_by_hole{};
  int16_t gross = 0;
};

// Stores the date in the control record, logs it and starts the sheet.
void start_posting_day(Club& club) {
  std::string date;
  do date = club.screen.ask("ENTER POSTING DATE AS MM/DD/YY ");
  while (date.size() < 8);

  club.data.read(1);
  club.data.set_text(control_field::kPostingDate, kNameWidth, date);
  club.posting_date = club.data.get_text(control_field::kPostingDate, kNameWidth);
  log_posting_date(club);
  club.printer.text("        ").text(club.posting_date).text("   ");
  club.printer.text("RABBIT/SKIN SHEET ").end_line();
  club.printer.blank_line();
  club.data.write(1);
  club.sync();
}

// Finds and confirms the player; reads the record. nullopt: ask again.
std::optional<int> choose_player(Club& club, const std::string& answer) {
  Screen& screen = club.screen;
  std::optional<int> record = find_player(club, answer);
  if (!record) {
    screen.text(answer).text(" NOT ON FILE").end_line();
    return std::nullopt;
  }
  club.data.read(*record);
  screen.text("IS ").text(player_name(club.data)).text("THE PLAYER YOU WANT?").end_line();
  if (screen.ask("Y/N") != "Y") return std::nullopt;
  return record;
}

Round enter_round(Club& club) {
  Screen& screen = club.screen;
  Round round;
  screen.blank_line();
  screen.text("ENTER SCORE FOR ").text(player_name(club.data)).end_line();
  screen.blank_line();
  show_hole_numbers(screen);
  int gross = 0;
  for (int16_t& strokes : round.strokes_by_hole) {
    strokes = screen.ask_number_inline("   ");
    gross += strokes;
  }
  round.gross = to_int16(gross);
  screen.text("   ").number(round.gross).end_line();
  return round;
}

void update_statistics(PlayerWorkingSet& player, const Course& course, const Round& round) {
  HoleValues over_par_by_hole;
  for (int hole = 0; hole < 18; ++hole)
    over_par_by_hole[hole] = to_int16(round.strokes_by_hole[hole] - course.par[hole]);
  int16_t over_par = to_int16(round.gross - course.par_total);

  if (player.best > over_par) player.best = over_par;
  if (player.year_best > over_par) player.year_best = over_par;
  player.games = to_int16(player.games + 1);
  std::copy(player.last10.begin() + 1, player.last10.end(), player.last10.begin());
  player.last10[9] = to_int16(over_par - apply_stroke_control(player.handicap, over_par_by_hole));
  for (int hole = 0; hole < 18; ++hole) {
    player.over_par_totals[hole] = to_int16(player.over_par_totals[hole] + over_par_by_hole[hole]);
    if (over_par_by_hole[hole] < player.round_robin[hole])
      player.round_robin[hole] = over_par_by_hole[hole];
  }
}

// Everything one confirmed round writes, in order, with no prompt between.
void store_round(Club& club, int record, const Round& round) {
  PlayerWorkingSet& player = club.player;
  std::string name = player_name(club.data);
  ScoreLine line{name, round.strokes_by_hole, round.gross,
                 to_int16(round.gross - club.course.par_total), player.handicap};
  write_score_line(club.log, line);
  write_score_line(club.printer, line);
  append_history(club, round.gross, club.posting_date, club_name(club));
  update_statistics(player, club.course, round);
  pack_player(player, club.data);
  club.data.write(record);
  club.sync();
  club.screen.text("    *****  DATA BASE UPDATED FOR ").text(name).text(" *****").end_line();
  club.screen.blank_line();
}

// One pass of the player loop; false when "END" was typed.
bool post_one_round(Club& club) {
  Screen& screen = club.screen;
  std::string answer = screen.ask("POST... ENTER PLAYER NAME OR END");
  if (answer == "END") return false;
  std::optional<int> record = choose_player(club, answer);
  if (!record) return true;
  unpack_player(club.data, club.player);
  Round round = enter_round(club);
  if (screen.ask("DATA CORRECT (Y/N)") != "Y") return true;
  int16_t points = screen.ask_number("Enter points OR wins earned");
  if (history_full(club)) {
    screen.text("HISTORY FILE FULL").end_line();
    return true;
  }
  club.player.wins = to_int16(club.player.wins + points);
  store_round(club, *record, round);
  return true;
}

}  // namespace

void post_home_scores(Club& club) {
  start_posting_day(club);
  if (club.course_file.length() == 0) setup_course(club);
  load_course(club);
  while (post_one_round(club)) {
  }
}

}  // namespace golf
