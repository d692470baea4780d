/*
 * Asks for a player name through a caller-supplied lookup until the found name is confirmed,
 * returning its record number; END or end of input gives nullopt.
 */
#include "scoring/player_prompt.h"

namespace golf {

std::optional<int> ask_for_player(
    Screen& screen, std::string_view prompt, std::string_view lead,
    const std::function<std::optional<NamedRecord>(const std::string& answer)>& find) {
  for (;;) {
    std::optional<std::string> answer = screen.ask(prompt);
    if (!answer || *answer == kEndOfNames) return std::nullopt;
    std::optional<NamedRecord> found = find(*answer);
    if (!found) {
      screen.text(*answer).text(" NOT ON FILE").end_line();
      continue;
    }
    screen.text(lead).field(found->name).text("THE PLAYER YOU WANT?").end_line();
    std::optional<std::string> confirmed = screen.ask("Y/N");
    if (!confirmed) return std::nullopt;
    // Any answer but Y, including N, loops back to the name prompt instead of returning.
    if (*confirmed == "Y") return found->record;
  }
}

}  // namespace golf
