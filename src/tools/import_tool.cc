#include "tools/import_tool.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "database/club.h"
#include "database/club_files.h"
#include "database/club_load.h"
#include "database/player_lookup.h"
#include "maintenance/add_player.h"
#include "scoring/handicap.h"
#include "storage/file_error.h"
#include "storage/journal.h"
#include "terminal/screen.h"
#include "text/encodings.h"
#include "text/format.h"
#include "text/utf8.h"
#include "tools/club_access.h"

namespace golf {

namespace {

constexpr int64_t kLargestMemberList = 16 << 20;

// A CSV row (RFC 4180) and the line it starts on.
struct CsvRow {
  int line = 0;
  std::vector<std::string> cells;
};

// The delimiter of a spreadsheet's rows, as its heading line uses it: a
// comma, a semicolon (what a spreadsheet writes where the comma is the
// decimal mark) or a tab, whichever it holds most (a comma when none).
char delimiter_of(std::string_view text) {
  std::string_view heading = text.substr(0, text.find('\n'));
  char chosen = ',';
  long most = 0;
  for (char candidate : {',', ';', '\t'}) {
    long count = std::count(heading.begin(), heading.end(), candidate);
    if (count > most) {
      most = count;
      chosen = candidate;
    }
  }
  return chosen;
}

// The rows of `text`: cells separated by `delimiter`, quoted cells with
// doubled quotes inside and line ends of their own; rows end with "\n" or
// "\r\n".
// A quote never closed would swallow every row after it: `unclosed_at`
// gets the line it opens on, and no rows are given.
std::vector<CsvRow> read_csv(std::string_view text, char delimiter, int& unclosed_at) {
  std::vector<CsvRow> rows;
  CsvRow row{1, {""}};
  int line = 1;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        row.cells.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        row.cells.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
      unclosed_at = line;
    } else if (c == delimiter) {
      row.cells.emplace_back();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      rows.push_back(std::move(row));
      row = CsvRow{++line, {""}};
    } else {
      row.cells.back() += c;
    }
  }
  if (quoted) return {};
  unclosed_at = 0;
  if (row.cells.size() > 1 || !row.cells[0].empty()) rows.push_back(std::move(row));
  // Rows with nothing in them (a spreadsheet's blank lines) are no rows.
  std::erase_if(rows, [](const CsvRow& r) {
    return std::all_of(r.cells.begin(), r.cells.end(),
                       [](const std::string& cell) { return trim_blanks(cell).empty(); });
  });
  return rows;
}

// A cell as a typed answer: control characters (C0 and C1) dropped, blanks
// around it left out.
std::string as_typed(const std::string& cell) {
  return std::string(trim_blanks(without_control_characters(cell)));
}

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "1 PLAYER", "12 PLAYERS".
std::string players_counted(size_t count) {
  return std::to_string(count) + (count == 1 ? " PLAYER" : " PLAYERS");
}

struct NewPlayer {
  std::string name;
  int16_t handicap = 0;
};

// The players of the rows after the header; every problem said by its line.
std::optional<std::vector<NewPlayer>> players_of(const std::vector<CsvRow>& rows, const Club& club,
                                                 const std::string& file) {
  if (rows.empty()) {
    say(file + ": no header row");
    return std::nullopt;
  }
  std::optional<size_t> name_at, handicap_at;
  for (size_t i = 0; i < rows[0].cells.size(); ++i) {
    std::string heading = lowered(as_typed(rows[0].cells[i]));
    if (heading == "name") name_at = i;
    if (heading == "handicap") handicap_at = i;
  }
  if (!name_at) {
    say(file + ": line 1 has no column 'name'");
    return std::nullopt;
  }
  std::vector<NewPlayer> players;
  std::map<std::string, int> line_of_name;
  bool sound = true;
  auto refuse = [&](int line, const std::string& why) {
    say(file + ": line " + std::to_string(line) + ": " + why);
    sound = false;
  };
  for (size_t r = 1; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    auto cell = [&](std::optional<size_t> at) {
      return at && *at < row.cells.size() ? as_typed(row.cells[*at]) : std::string();
    };
    std::string name = cell(name_at);
    std::string stored = text_field(name, kNameWidth);
    std::string entry = cell(handicap_at);
    std::optional<int16_t> handicap = parse_whole_number(entry);
    if (name.empty()) {
      refuse(row.line, "no name");
    } else if (name == kEndOfNames) {
      refuse(row.line, "END ends every name prompt: no player can be named so");
    } else if (find_player(club.lookup(), name)) {
      refuse(row.line, stored + " ALREADY ON FILE");
    } else if (auto [at, added] = line_of_name.try_emplace(stored, row.line); !added) {
      refuse(row.line, stored + " is on line " + std::to_string(at->second) + " already");
    } else if (!handicap || !seed_score(*handicap)) {
      refuse(row.line, "the handicap '" + entry + "' is not one a player can be added with");
    } else {
      players.push_back({name, *handicap});
      // The name field holds 18 bytes (18 Latin letters, 9 Greek or
      // Cyrillic): a longer name is stored cut, and said so.
      if (std::string_view kept = trim_blanks(stored); kept != name)
        say(file + ": line " + std::to_string(row.line) + ": " + name + " is stored as " +
            std::string(kept));
    }
  }
  if (sound && club.record_count + static_cast<int64_t>(players.size()) > kMaxRecordNumber) {
    say("PLAYER FILE FULL: " + std::to_string(kMaxRecordNumber - club.record_count) +
        " more players fit");
    sound = false;
  }
  if (!sound) return std::nullopt;
  return players;
}

std::string read_member_list(Env& env, const std::string& file) {
  std::unique_ptr<File> opened = env.open_to_read(file);
  if (opened->size() > kLargestMemberList)
    throw FileError(file, std::to_string(opened->size()) + " bytes, too large for a member list");
  return read_all(*opened);
}

// Adds the players as one unit, keeping each one's name and handicap as
// the unit's answers, so that a correction can do the import again.
void add_players(Club& club, const std::vector<NewPlayer>& players) {
  club.begin_dialogue(DialogueStart::kImport);
  for (const NewPlayer& player : players) {
    add_new_player(club, player.name, player.handicap);
    club.note_answer(player.name);
    club.note_answer(std::to_string(player.handicap));
  }
  club.commit_unit(players_counted(players.size()) + " IMPORTED");  // all, or none
}

}  // namespace

bool import_again(Club& club, const std::vector<std::string>& answers) {
  std::vector<CsvRow> rows = {{1, {"name", "handicap"}}};
  for (size_t i = 0; i + 1 < answers.size(); i += 2)
    rows.push_back({static_cast<int>(rows.size()) + 1, {answers[i], answers[i + 1]}});
  std::optional<std::vector<NewPlayer>> players = players_of(rows, club, "the import");
  if (!players || players->empty()) return false;
  add_players(club, *players);
  return true;
}

int import_players(Env& env, const std::string& folder, const std::string& file, bool check_only) {
  if (!require_a_club(env, folder)) return 1;
  int unclosed_at = 0;
  Utf8Text list = as_utf8(read_member_list(env, file));
  if (list.encoding == "Windows-1252")
    say(file + ": not UTF-8: read as Windows-1252, as a spreadsheet on Windows saves it");
  std::vector<CsvRow> rows = read_csv(list.text, delimiter_of(list.text), unclosed_at);
  if (unclosed_at > 0) {
    say(file + ": line " + std::to_string(unclosed_at) +
        ": a quote that is never closed: nothing added");
    return 1;
  }
  Club club(folder, env);
  switch (club.open_files()) {
    case Club::Opened::kInUse:
      say(Club::kInUseMessage);
      return 1;
    case Club::Opened::kJournalDamaged:
      say(journal_damage_message(club.journal_damaged_at));
      return 1;
    case Club::Opened::kOpened:
      break;
  }
  load_club(club);
  if (club.record_count == 0) {  // what an interrupted unit in the journal left
    say("NO CLUB FILES IN " + shown_folder(folder));
    return 1;
  }
  std::optional<std::vector<NewPlayer>> players = players_of(rows, club, file);
  if (!players) return 1;
  if (players->empty()) {
    say(file + ": no players to add");
    return 1;
  }
  if (check_only) {
    say(players_counted(players->size()) + " CAN BE ADDED");
    return 0;
  }
  add_players(club, *players);
  club.close_files();
  say(players_counted(players->size()) + " ADDED");
  follow_up_tool_unit(env, folder);
  return 0;
}

}  // namespace golf
