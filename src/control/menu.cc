#include "control/menu.h"

#include "control/print_jobs.h"
#include "control/startup.h"
#include "database/club.h"
#include "maintenance/add_player.h"
#include "maintenance/file_maintenance.h"
#include "maintenance/queries.h"
#include "maintenance/season_end.h"
#include "reports/printouts.h"
#include "reports/report_run.h"
#include "scoring/away_posting.h"
#include "scoring/home_posting.h"

namespace golf {

namespace {

enum class AfterOperation { kMenuResetColour, kMenuKeepColour, kEndProgram };

constexpr const char* kMenuLines[] = {
    " 1  POST HOME SCORES       2 CLEAR YEAR TOTALS",
    " 3  PRINT REPORT           4 FILE MAINTENANCE",
    " 5  ADD NEW PLAYER         6 PRINT YEAR HISTORY",
    " 7  NAME SEARCH            8 END PROGRAM",
    " 9  PRINT PLAYER LIST     10 LIST PLAYER HISTORY",
    "11  PURGE HISTORY FILE    12 POST AWAY SCORES",
};

int ask_selection(Screen& screen) {
  for (;;) {
    for (const char* line : kMenuLines) screen.text(line).end_line();
    screen.blank_line();
    int selection = screen.ask_number("ENTER SELECTION");
    if (selection >= 1 && selection <= 12) return selection;
  }
}

int selection_colour(int selection) {
  if (selection == 2 || selection == 3) return 15;
  if (selection == 4) return 12;
  return selection + 2;
}

AfterOperation run_selection(Club& club, int selection) {
  using enum AfterOperation;
  switch (selection) {
    case 1:
      post_home_scores(club);
      return kMenuKeepColour;
    case 2:
      return clear_year_totals(club) ? kEndProgram : kMenuResetColour;
    case 3:
      print_report(club);
      break;
    case 4:
      file_maintenance(club);
      break;
    case 5:
      add_player(club);
      break;
    case 6:
      print_year_history(club);
      break;
    case 7:
      name_search(club);
      break;
    case 8:
      return kEndProgram;
    case 9:
      print_player_list(club);
      break;
    case 10:
      show_player_history(club);
      break;
    case 11:
      return purge_history(club) ? kEndProgram : kMenuResetColour;
    case 12:
      post_away_scores(club);
      break;
  }
  return kMenuResetColour;
}

}  // namespace

void main_menu(Club& club) {
  bool reset_colour = true;
  for (;;) {
    if (reset_colour) club.screen.colour(15);
    club.screen.end_line();  // ends a line an operation left open, or an empty one
    int selection = ask_selection(club.screen);
    club.screen.colour(selection_colour(selection));
    std::string_view job = print_job_of(selection);
    if (!job.empty()) begin_print_job(club, job);
    AfterOperation next = run_selection(club, selection);
    end_print_job(club);
    if (next == AfterOperation::kEndProgram) return;
    reset_colour = next == AfterOperation::kMenuResetColour;
  }
}

void end_program(Club& club) {
  club.screen.close_open_line();
  club.close_files();
  end_print_job(club);  // a posting day ended by the end of input
  club.screen.close_open_line();
  club.screen.text("   PROGRAM ENDED ").end_line();
}

int run_program(Club& club) {
  try {
    if (!start_up(club)) return 0;
    main_menu(club);
  } catch (const EndOfInput&) {
    // The keyboard is done: end as END PROGRAM does.
  } catch (const ClubInUse& in_use) {
    club.screen.close_open_line();
    club.screen.text(in_use.what()).end_line();
    return 1;
  }
  end_program(club);
  return 0;
}

}  // namespace golf
