// The printed player list and the printed season history.
#pragma once

#include "terminal/devices.h"

namespace golf {

struct Club;

// Selection 9: the members in name order with their stored handicaps.
// Writes GOLF.INX when players were added, and the printer.
void print_player_list(Devices& devices, Club& club);

// Selection 6: a sheet per member with history entries, oldest first.
// Writes GOLF.INX when players were added, and the printer.
void print_year_history(Devices& devices, Club& club);

}  // namespace golf
