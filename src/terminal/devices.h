// The run's devices, as the operations meet them: the screen with its
// keyboard, and the printer (LPT1.TXT, whose lines a unit of work stores
// with the club files).
#pragma once

#include "terminal/screen.h"
#include "text/text_out.h"

namespace golf {

struct Devices {
  Screen& screen;
  TextOut& printer;
};

}  // namespace golf
