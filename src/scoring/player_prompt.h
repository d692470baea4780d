// The name prompt of posting: a name asked for until it is found and the
// player it names is confirmed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "database/player_lookup.h"
#include "terminal/screen.h"

namespace golf {

// Asks `prompt` until `find` knows the answer and the name it gives is
// confirmed at "Y/N"; an unknown answer shows " NOT ON FILE", a known one the
// line `lead`, the name, "THE PLAYER YOU WANT?". nullopt on "END" and at the
// end of input.
std::optional<int> ask_for_player(
    Screen& screen, std::string_view prompt, std::string_view lead,
    const std::function<std::optional<NamedRecord>(const std::string& answer)>& find);

}  // namespace golf
