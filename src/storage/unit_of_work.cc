/*
 * Stops the run at once, with a message on standard error, when a prompt is asked while a unit's
 * changes are held back.
 */
#include "storage/unit_of_work.h"

#include <cstdio>
#include <cstdlib>

namespace golf {

void prompt_with_changes_held() {
  std::fprintf(stderr,
               "golf: a prompt was asked while a unit's changes are held back; the end of "
               "input there would store half a dialogue\n");
  std::abort();
}

}  // namespace golf
