#include "tools/club_access.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "database/club.h"
#include "database/club_files.h"
#include "follow_up/follow_up.h"
#include "storage/file_error.h"
#include "storage/journal.h"
#include "text/utf8.h"

namespace golf {

void say(const std::string& message) {
  std::fflush(stdout);  // data said before stays before
  // Messages carry names, paths and words from files and other programs:
  // none of their control characters reaches the terminal.
  std::fprintf(stderr, "%s\n", blank_control_bytes(message).c_str());
}

std::unique_ptr<Lock> lock_club(Env& env, const std::string& folder) {
  std::unique_ptr<Lock> lock = env.lock(path_in(folder, club_file::kPlayers));
  if (!lock) say(Club::kInUseMessage);
  return lock;
}

std::optional<std::string> ask_line(const std::string& question) {
  std::fprintf(stderr, "%s", question.c_str());
  std::fflush(stderr);
  std::string line;
  if (!std::getline(std::cin, line)) {
    std::fprintf(stderr, "\n");
    return std::nullopt;
  }
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

std::string shown_folder(const std::string& folder) {
  char* real = realpath(folder.c_str(), nullptr);
  std::string shown = real ? real : folder;
  std::free(real);
  return shown;
}

namespace {

bool has_bytes(Env& env, const std::string& path) {
  return env.exists(path) && env.open_to_read(path)->size() > 0;
}

}  // namespace

bool require_a_club(Env& env, const std::string& folder) {
  // No GOLFDATA, or an empty one (the creation was declined), is no club;
  // but a journal with units in it is one that a kill interrupted (a
  // restore that had emptied GOLFDATA, say): it is the tool's to see.
  if (has_bytes(env, path_in(folder, club_file::kPlayers)) ||
      has_bytes(env, path_in(folder, Journal::kName)))
    return true;
  say("NO CLUB FILES IN " + shown_folder(folder));
  return false;
}

std::unique_ptr<Lock> open_club(Env& env, const std::string& folder, bool apply_journal) {
  if (!require_a_club(env, folder)) return nullptr;  // and nothing is made there
  std::unique_ptr<Lock> lock = lock_club(env, folder);
  if (!lock || !apply_journal) return lock;
  if (!apply_pending_journal(env, folder)) return nullptr;
  if (!require_a_club(env, folder)) return nullptr;  // what the journal left
  return lock;
}

bool apply_pending_journal(Env& env, const std::string& folder) {
  Journal::Recovery recovery = club_journal(env, folder).recover();
  if (recovery.damaged()) say(journal_damage_message(recovery.damaged_at));
  return !recovery.damaged();
}

void follow_up_tool_unit(Env& env, const std::string& folder) {
  FollowUps follow_ups(env, folder, nullptr);
  follow_ups.begin({.print_job = {}, .title = {}, .dated = false, .refreshes_site = true});
  if (std::string site = follow_ups.end().site; !site.empty()) say("SITE: " + site);
}

bool show_problems(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) say(problem);
  return !problems.empty();
}

}  // namespace golf
