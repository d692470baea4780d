#include "control/menu.h"

#include <array>
#include <optional>
#include <string_view>

#include "control/startup.h"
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

// Where an operation leaves the program.
enum class After { kMenuResetColour, kMenuKeepColour, kEndProgram };

// A selection of the main menu: its label, the colour it runs in, what
// follows its units (the print job, the site), and the operation.
struct Selection {
  std::string_view label;
  int colour;
  FollowUp follow_up;
  After (*run)(ClubRun& run);
};

// Selection n is kSelections[n - 1].
constexpr std::array<Selection, 12> kSelections = {{
    {"POST HOME SCORES",
     3,
     {.print_job = "posting-sheet",
      .title = "POSTING SHEET",
      .dated = true,
      .refreshes_site = false},
     [](ClubRun& r) {
       post_home_scores(r.devices, r.club);
       return After::kMenuKeepColour;
     }},
    {"CLEAR YEAR TOTALS",
     15,
     {},
     [](ClubRun& r) {
       return clear_year_totals(r.screen, r.club) ? After::kEndProgram : After::kMenuResetColour;
     }},
    {"PRINT REPORT",
     15,
     {.print_job = "report-run", .title = "REPORT RUN", .dated = false, .refreshes_site = true},
     [](ClubRun& r) {
       print_report(r.devices, r.club);
       return After::kMenuResetColour;
     }},
    {"FILE MAINTENANCE",
     12,
     {},
     [](ClubRun& r) {
       file_maintenance(r.screen, r.club);
       return After::kMenuResetColour;
     }},
    {"ADD NEW PLAYER",
     7,
     {},
     [](ClubRun& r) {
       add_player(r.screen, r.club);
       return After::kMenuResetColour;
     }},
    {"PRINT YEAR HISTORY",
     8,
     {.print_job = "season-history",
      .title = "SEASON HISTORY",
      .dated = false,
      .refreshes_site = false},
     [](ClubRun& r) {
       print_year_history(r.devices, r.club);
       return After::kMenuResetColour;
     }},
    {"NAME SEARCH",
     9,
     {},
     [](ClubRun& r) {
       name_search(r.screen, r.club);
       return After::kMenuResetColour;
     }},
    {"END PROGRAM", 10, {}, [](ClubRun&) { return After::kEndProgram; }},
    {"PRINT PLAYER LIST",
     11,
     {.print_job = "player-list", .title = "PLAYER LIST", .dated = false, .refreshes_site = false},
     [](ClubRun& r) {
       print_player_list(r.devices, r.club);
       return After::kMenuResetColour;
     }},
    {"LIST PLAYER HISTORY",
     12,
     {},
     [](ClubRun& r) {
       show_player_history(r.screen, r.club);
       return After::kMenuResetColour;
     }},
    {"PURGE HISTORY FILE",
     13,
     {},
     [](ClubRun& r) {
       return purge_history(r.screen, r.club) ? After::kEndProgram : After::kMenuResetColour;
     }},
    {"POST AWAY SCORES",
     14,
     {},
     [](ClubRun& r) {
       post_away_scores(r.screen, r.club);
       return After::kMenuResetColour;
     }},
}};

// Does what follows the units since the selection began, and says on the
// screen what went wrong: one line more and nothing else.
void end_follow_ups(ClubRun& run) {
  FollowUps::Said said = run.follow_ups.end(run.club.posting_date);
  Screen& screen = run.screen;
  if (!run.club.undo_note.empty()) {
    screen.close_open_line();
    screen.text("UNDO: ").text(run.club.undo_note).end_line();
    run.club.undo_note.clear();
  }
  if (!said.site.empty()) {
    screen.close_open_line();
    screen.text("SITE: ").text(said.site).end_line();
  }
  if (said.printer.empty()) return;
  // After an open line the message is left open for whatever ends that
  // line next.
  bool was_open = screen.line_open();
  screen.close_open_line();
  screen.text("PRINTER: ").text(said.printer);
  if (!was_open) screen.end_line();
}

constexpr int kLabelColumns = 22;  // the left label, padded

// Two selections a line, odd on the left: " 1  POST HOME SCORES       2 CLEAR ...".
void show_menu(Screen& screen) {
  for (size_t left = 0; left < kSelections.size(); left += 2) {
    std::string_view label = kSelections[left].label;
    screen.picture("##", static_cast<int>(left + 1)).text("  ").text(label);
    screen.text(std::string(kLabelColumns - label.size(), ' '));
    screen.picture("##", static_cast<int>(left + 2)).text(" ").text(kSelections[left + 1].label);
    screen.end_line();
  }
  screen.blank_line();
}

// The selection made; null at the end of input. Each unit of a selection
// made at the menu begins its dialogue there.
const Selection* ask_selection(Screen& screen, Club& club) {
  for (;;) {
    club.begin_dialogue(DialogueStart::kMenu);
    show_menu(screen);
    std::optional<int16_t> selection = screen.ask_number("ENTER SELECTION");
    if (!selection) return nullptr;
    if (*selection >= 1 && *selection <= static_cast<int>(kSelections.size()))
      return &kSelections[static_cast<size_t>(*selection - 1)];
  }
}

}  // namespace

void main_menu(ClubRun& run) {
  Screen& screen = run.screen;
  bool reset_colour = true;
  for (;;) {
    if (reset_colour) screen.colour(15);
    screen.end_line();  // ends a line an operation left open, or an empty one
    const Selection* selection = ask_selection(screen, run.club);
    if (!selection) return;
    screen.colour(selection->colour);
    run.follow_ups.begin(selection->follow_up);
    After next = selection->run(run);
    // At the end of input the program ends at once; end_program follows up
    // after the last lines are stored.
    if (screen.input_ended()) return;
    end_follow_ups(run);
    if (next == After::kEndProgram) return;
    reset_colour = next == After::kMenuResetColour;
  }
}

void end_program(ClubRun& run) {
  run.screen.close_open_line();
  run.club.close_files();
  end_follow_ups(run);  // a posting day ended by the end of input
  run.screen.close_open_line();
  run.screen.text("   PROGRAM ENDED ").end_line();
}

int run_program(ClubRun& run) {
  switch (start_up(run.screen, run.club)) {
    case StartUp::kInUse:
      run.screen.close_open_line();
      run.screen.text(Club::kInUseMessage).end_line();
      return 1;
    case StartUp::kJournalDamaged:
      run.screen.close_open_line();
      run.screen.text(journal_damage_message(run.club.journal_damaged_at)).end_line();
      return 1;
    case StartUp::kDeclined:
      // The end of input at the creation question ends as END PROGRAM does.
      if (!run.screen.input_ended()) return 0;
      break;
    case StartUp::kLoaded:
      main_menu(run);  // until END PROGRAM or the end of input
      break;
  }
  end_program(run);
  return 0;
}

}  // namespace golf
