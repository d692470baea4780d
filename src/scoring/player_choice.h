// The player prompt shared by home and away posting.
#pragma once

#include <optional>
#include <string_view>

namespace golf {

struct Club;

// Asks `prompt` until a name is found and confirmed at "Y/N", then leaves that
// player's record in the GOLFDATA buffer and returns its number; nullopt on
// "END". The confirmation line starts with `is_text`.
std::optional<int> choose_player(Club& club, std::string_view prompt, std::string_view is_text);

}  // namespace golf
