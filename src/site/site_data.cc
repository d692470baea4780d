#include "site/site_data.h"

#include <algorithm>

#include "database/club_files.h"
#include "database/course_file.h"
#include "database/history_file.h"
#include "reports/season_averages.h"
#include "runtime/utf8.h"

namespace golf {

namespace {

// The course, and the club as a home round's history entry holds it.
std::string read_course(Env& env, const std::string& folder, SiteData& site) {
  std::string path = path_in(folder, club_file::kCourse);
  if (!env.exists(path) || env.open_to_read(path)->size() == 0) return {};
  CourseFile course_file(path, env);
  course_file.open_to_read();
  Course course = course_file.load();
  site.course_set_up = true;
  site.club_name = shown_text(course_file.club_name());
  site.pars = course.par;
  site.par_total = course.par_total;
  return text_field(course_file.club_name(), kHistoryClubWidth);
}

std::string posting_date(PlayerFile& player_file) {
  if (player_file.count_records() < 1) return {};
  player_file.read(1);
  return shown_text(player_file.get_text(control_field::kPostingDate, kNameWidth));
}

void read_rounds(HistoryFile* history, const std::string& home_club, const SiteData& site,
                 SitePlayer& player) {
  if (!history) return;
  history->walk(player.figures.history_head, [&](const HistoryEntry& entry) {
    SiteRound round{shown_text(entry.date), shown_text(entry.club), entry.score, false, 0};
    round.home = site.course_set_up && entry.club == home_club;
    round.over_par = round.home ? entry.score - site.par_total : entry.score;
    player.rounds.push_back(std::move(round));
  });
}

// The club's holes over every active player with games, as the season
// averages add them.
void add_club_totals(SiteData& site) {
  for (const SitePlayer& player : site.players) {
    if (player.figures.games == 0) continue;
    for (int hole = 0; hole < kHoles; ++hole)
      site.club_totals[static_cast<size_t>(hole)] +=
          player.figures.over_par_totals[static_cast<size_t>(hole)];
    site.club_games += player.figures.games;
  }
  site.hole_ranks = rank_holes(site.club_totals);
}

}  // namespace

std::string shown_text(std::string_view stored) {
  size_t end = stored.find_last_not_of(std::string_view(" \0", 2));
  stored = end == std::string_view::npos ? std::string_view() : stored.substr(0, end + 1);
  // Fast path: printable ASCII, the common case, shows as it is.
  if (std::all_of(stored.begin(), stored.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
    return std::string(stored);
  std::string shown;
  for (size_t i = 0; i < stored.size();) {
    size_t length = utf8_length_at(stored, i);
    auto byte = static_cast<unsigned char>(stored[i]);
    if (length == 1 && byte >= 0x80)
      shown += "\xEF\xBF\xBD";
    else if (byte < 32 || byte == 127)
      shown += ' ';
    else
      shown.append(stored.substr(i, length));
    i += length;
  }
  return shown;
}

SiteData read_site_data(Env& env, const std::string& folder) {
  SiteData site;
  std::string home_club = read_course(env, folder, site);
  PlayerFile player_file(path_in(folder, club_file::kPlayers), env);
  player_file.open_to_read();
  site.posting_date = posting_date(player_file);
  std::unique_ptr<HistoryFile> history;
  if (std::string path = path_in(folder, club_file::kHistory); env.exists(path)) {
    history = std::make_unique<HistoryFile>(path, env);
    history->open_to_read();
    history->count_records();
  }
  for (int r = kFirstPlayerRecord; r <= player_file.count_records(); ++r) {
    player_file.read(r);
    if (!is_active(player_file)) continue;
    SitePlayer player;
    player.record = r;
    player.name = shown_text(player_name(player_file));
    unpack_player(player_file, player.figures);
    read_rounds(history.get(), home_club, site, player);
    site.players.push_back(std::move(player));
  }
  std::stable_sort(site.players.begin(), site.players.end(),
                   [](const SitePlayer& a, const SitePlayer& b) { return a.name < b.name; });
  add_club_totals(site);
  return site;
}

}  // namespace golf
