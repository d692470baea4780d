// GOLFCLUB: the one course the club plays, in record 1.
#pragma once

#include <cstdint>

#include "database/player_file.h"

namespace golf {

struct Club;
class Screen;

constexpr int kClubRecordLength = 56;

namespace club_field {
constexpr int kClubName = 0;  // 18 characters
constexpr int kPar = 18;      // 18 values, hole 1 first
constexpr int kParTotal = 54;
}  // namespace club_field

// The course in memory; its name stays in the GOLFCLUB record buffer.
struct Course {
  HoleValues par{};
  int16_t par_total = 0;
};

// The setup dialogue: club name and eighteen pars, confirmed, then stored.
void setup_course(Club& club);
// Reads record 1 of GOLFCLUB into the Course.
void load_course(Club& club);
// The hole numbers 1 to 18, four columns each, on one screen line: the
// heading of the rows of pars and of hole scores.
void show_hole_numbers(Screen& screen);

// The club name as it lies in the GOLFCLUB record buffer.
std::string club_name(const Club& club);

}  // namespace golf
