/*
 * Runs a home posting day. The date is stored in GOLFDATA's control record and heads the printed
 * sheet, then the course is set up on the first day or loaded otherwise, and players are posted
 * one at a time. Each confirmed round is logged and printed as one score line, appended to
 * history, and folded into the player's statistics and last ten after stroke control. It is then
 * written back and committed as its own unit. End of input at any prompt ends the day; a refused
 * or unstorable round just asks for the next player.
 */
#include "scoring/home_posting.h"

#include "database/club.h"
#include "database/posting_log.h"
#include "scoring/course_setup.h"
#include "scoring/hole_row.h"
#include "scoring/player_prompt.h"
#include "scoring/stroke_control.h"
#include "text/format.h"

namespace golf {

namespace {

// Answers shorter than this are asked again; longer ones are accepted as typed.
constexpr size_t kShortestDate = 8;  // MM/DD/YY

struct Round {
  HoleValues strokes_by_hole{};
  int16_t gross = 0;
};

// Stores the date in the control record, logs it and starts the sheet.
// False at the end of input, with nothing stored.
bool start_posting_day(Devices& devices, Club& club) {
  std::optional<std::string> date;
  do date = devices.screen.ask("ENTER POSTING DATE AS MM/DD/YY ");
  while (date && date->size() < kShortestDate);
  if (!date) return false;

  RecordFile& player_file = club.player_file;
  // Record 1 is read first, so writing it back changes only the date field set here.
  player_file.read(1);
  player_file.set_text(control_field::kPostingDate, kNameWidth, *date);
  // The date is read back from the field, so the log, sheet and history all use it as stored at
  // kNameWidth rather than as typed.
  club.posting_date = player_file.get_text(control_field::kPostingDate, kNameWidth);
  log_posting_date(club.posting_log, club.posting_date);
  devices.printer.text("        ").field(club.posting_date).text("   ");
  devices.printer.text("RABBIT/SKIN SHEET ").end_line();
  devices.printer.blank_line();
  player_file.write(1);
  club.commit_unit("POSTING DAY " + std::string(trim_blanks(club.posting_date)));
  return true;
}

std::optional<Round> enter_round(Screen& screen, const PlayerFile& player_file) {
  std::optional<HoleRow> strokes =
      enter_hole_row(screen, "ENTER SCORE FOR ", player_name(player_file));
  if (!strokes) return std::nullopt;
  return Round{strokes->values, strokes->sum};
}

void update_statistics(PlayerWorkingSet& player, const Course& course, const Round& round) {
  HoleValues over_par_by_hole;
  for (int hole = 0; hole < kHoles; ++hole)
    over_par_by_hole[hole] = to_int16(round.strokes_by_hole[hole] - course.par[hole]);
  int16_t over_par = to_int16(round.gross - course.par_total);

  // Best and year best keep the lowest over-par total, since a lower total is better.
  if (player.best > over_par) player.best = over_par;
  if (player.year_best > over_par) player.year_best = over_par;
  player.games = to_int16(player.games + 1);
  // The last ten takes the round's total over par less the stroke-control reduction, worked out
  // with the handicap held before this round.
  push_last10(player.last10,
              to_int16(over_par - apply_stroke_control(player.handicap, over_par_by_hole)));
  for (int hole = 0; hole < kHoles; ++hole) {
    player.over_par_totals[hole] = to_int16(player.over_par_totals[hole] + over_par_by_hole[hole]);
    // round_robin keeps each hole's lowest over-par result so far.
    if (over_par_by_hole[hole] < player.round_robin[hole])
      player.round_robin[hole] = over_par_by_hole[hole];
  }
}

// Everything one confirmed round writes, in order, with no prompt between.
void store_round(Devices& devices, Club& club, int record, PlayerWorkingSet& player,
                 const Round& round) {
  std::string name = player_name(club.player_file);
  ScoreLine line{name, round.strokes_by_hole, round.gross,
                 to_int16(round.gross - club.course.par_total), player.handicap};
  std::string text = score_line_text(line);  // made once, for the log and the sheet
  club.posting_log.text(text).end_line();
  devices.printer.text(text).end_line();
  club.history.append(player.history_head,
                      {club.posting_date, club.course_file.club_name(), round.gross});
  update_statistics(player, club.course, round);
  pack_player(player, club.player_file);
  club.player_file.write(record);
  club.commit_unit("HOME ROUND " + std::string(trim_blanks(name)) + " " +
                   std::string(trim_blanks(club.posting_date)) + " GROSS " +
                   std::to_string(round.gross));
  devices.screen.text("    *****  DATA BASE UPDATED FOR ").field(name).text(" *****").end_line();
  devices.screen.blank_line();
}

// One pass of the player loop: a round posted or refused; false on "END"
// and at the end of input.
bool post_one_round(Devices& devices, Club& club) {
  Screen& screen = devices.screen;
  std::optional<int> record = ask_for_player(
      screen, "POST... ENTER PLAYER NAME OR END", "IS ", [&](const std::string& name) {
        return find_and_read_player(club.player_file, club.lookup(), name);
      });
  if (!record) return false;
  PlayerWorkingSet player;
  unpack_player(club.player_file, player);
  std::optional<Round> round = enter_round(screen, club.player_file);
  if (!round) return false;
  std::optional<std::string> correct = screen.ask("DATA CORRECT (Y/N)");
  if (!correct) return false;
  // Any answer but Y discards the typed round and returns to the player prompt.
  if (*correct != "Y") return true;
  std::optional<int16_t> points = screen.ask_number("Enter points OR wins earned");
  if (!points) return false;
  // Checked after the last prompt, so a full history file throws away the answers and changes
  // nothing, points included.
  if (club.history.full()) {
    screen.text("HISTORY FILE FULL").end_line();
    return true;
  }
  // Points are added only once the round is sure to be stored, so they go out in the same record
  // write.
  player.wins = to_int16(player.wins + *points);
  store_round(devices, club, *record, player, *round);
  return true;
}

}  // namespace

void post_home_scores(Devices& devices, Club& club) {
  if (!start_posting_day(devices, club)) return;
  if (club.course_file.is_set_up())
    post_home_rounds(devices, club);
  else
    set_up_course_then_post(devices, club);
}

void set_up_course_then_post(Devices& devices, Club& club) {
  club.begin_dialogue(DialogueStart::kCourseSetUp);
  if (!setup_course(devices.screen, club.course_file)) return;
  // The course is committed as its own unit before any round is posted.
  club.commit_unit("COURSE SET UP");
  post_home_rounds(devices, club);
}

void post_home_rounds(Devices& devices, Club& club) {
  // Loaded once here; every round's over-par figures in store_round and update_statistics use this
  // copy.
  club.course = club.course_file.load();
  // A dialogue begins before each player prompt; the loop stops on END or at the end of input.
  do club.begin_dialogue(DialogueStart::kHomeRounds);
  while (post_one_round(devices, club));
}

}  // namespace golf
