#include "database/course_file.h"

#include "database/club.h"
#include "runtime/format.h"

namespace golf {

void show_hole_numbers(Screen& screen) {
  for (int hole = 1; hole <= 18; ++hole) screen.picture("####", hole);
  screen.end_line();
}

void setup_course(Club& club) {
  Screen& screen = club.screen;
  RecordFile& file = club.course_file;
  HoleValues par{};
  int sum = 0;
  for (;;) {
    std::string name;
    do name = screen.ask("ENTER COUNTRY CLUB NAME ");
    while (name.empty());
    file.set_text(club_field::kClubName, kNameWidth, name);

    sum = 0;
    screen.blank_line();
    screen.text("ENTER PAR FOR ").field(club_name(club)).end_line();
    screen.blank_line();
    show_hole_numbers(screen);
    for (int hole = 0; hole < 18; ++hole) {
      par[hole] = screen.ask_number_inline("   ");
      sum += par[hole];
    }
    screen.text("   ").number(to_int16(sum)).end_line();
    if (screen.ask("DATA CORRECT (Y/N)") == "Y") break;
  }
  for (int hole = 0; hole < 18; ++hole) file.set_int(club_field::kPar + 2 * hole, par[hole]);
  file.set_int(club_field::kParTotal, to_int16(sum));
  file.write(1);
  file.sync();
}

void load_course(Club& club) {
  RecordFile& file = club.course_file;
  file.read(1);
  for (int hole = 0; hole < 18; ++hole)
    club.course.par[hole] = file.get_int(club_field::kPar + 2 * hole);
  club.course.par_total = file.get_int(club_field::kParTotal);
}

std::string club_name(const Club& club) {
  return club.course_file.get_text(club_field::kClubName, kNameWidth);
}

}  // namespace golf
