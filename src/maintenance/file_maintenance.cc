#include "maintenance/file_maintenance.h"

#include <string>

#include "database/club.h"
#include "database/posting_log.h"
#include "text/format.h"

namespace golf {

namespace {

// A value prompt: the label and the current value, then "? ". 0 keeps the
// value, ENTER_ZERO stores 0, anything else is stored as typed. (A visit's
// prompts always have an answer: after the end of input, an empty one.)
void change_value(Screen& screen, const std::string& label, int16_t& value) {
  int16_t entry = screen.ask_number(label + plain_form(value)).value_or(0);
  if (entry == ENTER_ZERO)
    value = 0;
  else if (entry != 0)
    value = entry;
}

void show_player_screen(Screen& screen, const PlayerFile& player_file) {
  screen.blank_line();
  screen.text("PLAYER IS ").field(player_name(player_file)).text("ACTIVE = ");
  screen.field(player_file.get_text(player_field::kActive, 1)).end_line();
  screen.blank_line();
  screen.text("TO CHANGE DATA A VALUE MUST BE ENTERED, INDEX -999 TO ENTER 0").end_line();
  screen.blank_line();
  screen.text("1 CHANGE LAST 10,  2 CHANGE TOTALS,  3 CHANGE STATUS,  4 END").end_line();
  screen.blank_line();
}

// Writes the OLD and NEW lines to GOLFPOST.
void change_last10(Screen& screen, Club& club, Last10& last10) {
  log_last10_old(club.posting_log, player_name(club.player_file), last10);
  for (int slot = 1; slot <= kLastTenSlots; ++slot) {
    std::string label = "SCORE" + plain_form(slot) + "=";
    change_value(screen, label, last10[slot - 1]);
  }
  log_last10_new(club.posting_log, last10);
  for (int16_t value : last10) screen.number(value);
  screen.end_line();
}

void change_totals(Screen& screen, PlayerWorkingSet& player) {
  change_value(screen, "YR/BEST = ", player.year_best);
  change_value(screen, "BEST = ", player.best);
  change_value(screen, "GAMES = ", player.games);
  change_value(screen, "WINS = ", player.wins);
  for (int hole = 1; hole <= kHoles; ++hole) {
    std::string label = "TOTAL STROKES OVER PAR FOR HOLE " + plain_form(hole) + " = ";
    change_value(screen, label, player.over_par_totals[hole - 1]);
  }
  for (int hole = 1; hole <= kHoles; ++hole) {
    std::string label = "ROUND ROBBIN SCORE FOR HOLE " + plain_form(hole) + " = ";
    change_value(screen, label, player.round_robin[hole - 1]);
  }
}

void change_status(PlayerFile& player_file) {
  set_active(player_file, !is_active(player_file));
}

int ask_option(Screen& screen) {
  for (;;) {
    int option = screen.ask_number("SELECT ").value_or(0);
    // Once the keyboard has ended, the answer is 4: the player is written.
    if (screen.input_ended()) return 4;
    if (option >= 1 && option <= 4) return option;
  }
}

// The player screen and its options, until option 4 writes the record.
void edit_player(Screen& screen, Club& club, int record, PlayerWorkingSet& player) {
  for (;;) {
    show_player_screen(screen, club.player_file);
    switch (ask_option(screen)) {
      case 1:
        change_last10(screen, club, player.last10);
        break;
      case 2:
        change_totals(screen, player);
        break;
      case 3:
        change_status(club.player_file);
        break;
      case 4:
        pack_player(player, club.player_file);
        club.player_file.write(record);
        club.commit_unit("FILE MAINTENANCE " +
                         std::string(trim_blanks(player_name(club.player_file))));
        return;
    }
  }
}

// While a player is on the screen, the end of input completes the change in
// progress with empty answers (which keep every value) and writes the record,
// so the log never describes a change that was not stored; the name prompt
// that follows then meets the end of input.
void edit_player_to_the_end(Screen& screen, Club& club, int record, PlayerWorkingSet& player) {
  struct EmptyAnswersAfterEnd {
    explicit EmptyAnswersAfterEnd(Screen& s) : screen(s) { screen.answer_empty_after_end(true); }
    ~EmptyAnswersAfterEnd() { screen.answer_empty_after_end(false); }
    Screen& screen;
  } scope(screen);
  edit_player(screen, club, record, player);
}

}  // namespace

void file_maintenance(Screen& screen, Club& club) {
  screen.clear();
  for (;;) {
    screen.text("FILE MAINTENANCE").end_line();
    club.begin_dialogue(DialogueStart::kMaintenance);
    std::optional<std::string> answer = screen.ask("ENTER NAME OR END ");
    if (!answer || *answer == kEndOfNames) return;
    // The heading is logged for every name typed, found or not: a unit of
    // its own, so that no prompt is asked while it is held back.
    log_maintenance_heading(club.posting_log, club.posting_date);
    club.commit_unit();
    std::optional<int> record = find_player(club.lookup(), *answer);
    if (!record) {
      screen.text(*answer).text("  NOT ON FILE").end_line();
      continue;
    }
    club.player_file.read(*record);
    PlayerWorkingSet player;
    unpack_player(club.player_file, player);
    screen.clear();
    edit_player_to_the_end(screen, club, *record, player);
    screen.clear();
  }
}

}  // namespace golf
