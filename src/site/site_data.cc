/*
 * Reads a club folder into the SiteData the pages are made from. It takes the course and club
 * name, then the posting date from player record 1. For each active player record it unpacks the
 * figures and walks that player's rounds in the history file, if the file exists. The players are
 * then sorted by name. Only after that are the club's hole totals summed and ranked.
 */
#include "site/site_data.h"

#include <algorithm>

#include "database/club_files.h"
#include "database/course_file.h"
#include "database/history_file.h"
#include "scoring/club_holes.h"
#include "text/utf8.h"

namespace golf {

namespace {

std::string posting_date(PlayerFile& player_file) {
  // A file with no records gives an empty date, which the index page shows as no posting day.
  if (player_file.records_stored() < 1) return {};
  player_file.read(1);
  return shown_text(player_file.get_text(control_field::kPostingDate, kNameWidth));
}

void read_rounds(HistoryFile* history, const CourseSeen& course, SitePlayer& player) {
  // Without a history file, every player's rounds stay empty.
  if (!history) return;
  history->walk(player.figures.history_head, [&](const HistoryEntry& entry) {
    player.rounds.push_back({shown_text(entry.date), shown_text(entry.club), entry.score,
                             course.is_home(entry.club), course.over_par(entry.club, entry.score)});
  });
}

void add_club_holes(SiteData& site) {
  for (const SitePlayer& player : site.players) site.club_holes.add(player.figures);
  site.hole_ranks = rank_holes(site.club_holes.over_par);
}

}  // namespace

SiteData read_site_data(Env& env, const std::string& folder) {
  SiteData site;
  CourseSeen course = read_course(env, folder);
  site.course = course.course;
  site.club_name = shown_text(course.club_name);
  PlayerFile player_file(path_in(folder, club_file::kPlayers), env);
  player_file.open_to_read();
  site.posting_date = posting_date(player_file);
  std::unique_ptr<HistoryFile> history;
  // The history file is optional. It is opened once, before the player loop, so that each player's
  // chain can be walked from its history_head.
  if (std::string path = path_in(folder, club_file::kHistory); env.exists(path)) {
    history = std::make_unique<HistoryFile>(path, env);
    history->open_to_read();
    history->set_count_from_length();
  }
  // Records run from kFirstPlayerRecord through records_stored inclusive, and inactive ones are
  // skipped.
  for (int r = kFirstPlayerRecord; r <= player_file.records_stored(); ++r) {
    player_file.read(r);
    if (!is_active(player_file)) continue;
    SitePlayer player;
    player.record = r;
    player.name = shown_text(player_name(player_file));
    unpack_player(player_file, player.figures);
    player.prev_average = player_file.get_int(player_field::kPrevAverage);
    read_rounds(history.get(), course, player);
    site.players.push_back(std::move(player));
  }
  // The sort is by the bytes of the name, and equal names keep record order. The index page uses
  // this order as its name order.
  std::stable_sort(site.players.begin(), site.players.end(),
                   [](const SitePlayer& a, const SitePlayer& b) { return a.name < b.name; });
  // The totals cover active players only, and the ranks are taken from the finished totals.
  add_club_holes(site);
  return site;
}

}  // namespace golf
