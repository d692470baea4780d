#include "site/make_site.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "site/site_data.h"
#include "site/site_pages.h"
#include "storage/file_error.h"
#include "text/format.h"

namespace golf {

namespace {

constexpr const char* kPlayers = "players";
constexpr const char* kSiteFiles[] = {"index.html", "holes.html", "data.json", "style.css"};
// A site is made beside the old one under the old one's name with this
// ending (then -2, -3, ...): such a folder holding nothing but a site's
// files is the program's own, and one a kill left behind (half made, or the
// old site half removed) goes with the next run.
constexpr const char* kFreshEnding = ".new";

bool is_player_page(const std::string& name) {
  return name.size() > 5 && name.ends_with(".html") &&
         std::all_of(name.begin(), name.end() - 5, [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `folder` holds nothing but the files of a site (or nothing).
bool holds_only_a_site(Env& env, const std::string& folder) {
  for (const std::string& name : env.list_folder(folder)) {
    std::string path = path_in(folder, name);
    if (name == kPlayers && env.kind_of(path) == Env::Kind::kFolder) {
      for (const std::string& page : env.list_folder(path))
        if (!is_player_page(page) || env.kind_of(path_in(path, page)) != Env::Kind::kFile)
          return false;
      continue;
    }
    if (std::find(std::begin(kSiteFiles), std::end(kSiteFiles), name) == std::end(kSiteFiles) ||
        env.kind_of(path) != Env::Kind::kFile)
      return false;
  }
  return true;
}

void refuse_unless_a_site(Env& env, const std::string& site_folder) {
  size_t slash = site_folder.find_last_of('/');
  std::string parent =
      slash == std::string::npos ? "." : site_folder.substr(0, std::max<size_t>(slash, 1));
  if (env.kind_of(parent) != Env::Kind::kFolder)
    throw Refusal(site_folder, "the folder it would be made in does not exist");
  switch (env.kind_of(site_folder)) {
    case Env::Kind::kMissing:
      return;
    case Env::Kind::kFolder:
      if (holds_only_a_site(env, site_folder)) return;
      throw Refusal(site_folder, "holds files that are not the club's pages: not replaced");
    case Env::Kind::kLink:
      throw Refusal(site_folder, "is a symbolic link");
    default:
      throw Refusal(site_folder, "not a folder");
  }
}

// Removes a site's files and its folder (checked to hold nothing else).
void remove_site(Env& env, const std::string& folder) {
  std::string players = path_in(folder, kPlayers);
  if (env.kind_of(players) == Env::Kind::kFolder) {
    for (const std::string& page : env.list_folder(players)) env.remove(path_in(players, page));
    env.remove_folder(players);
  }
  for (const char* name : kSiteFiles) env.remove(path_in(folder, name));
  env.remove_folder(folder);
}

// The folder the site is named by: "X/", "X/." and "X/./" are X. An empty
// name, or one that names no folder of its own (".", "..", "/"), is refused.
std::string site_folder_named(const std::string& given) {
  std::filesystem::path path = std::filesystem::path(given).lexically_normal();
  std::string folder = path.string();
  while (folder.size() > 1 && folder.ends_with("/")) folder.pop_back();
  std::string last = std::filesystem::path(folder).filename().string();
  if (given.empty()) throw Refusal("golf site", "no folder named: nothing made");
  if (folder == "/" || last == "." || last == "..")
    throw Refusal(given, "names no folder a site can be made in");
  return folder;
}

// Whether `name` (in the site's parent) is `site` + ".new", ".new-2", ...
bool is_fresh_name_of(const std::string& name, const std::string& site) {
  std::string base = site + kFreshEnding;
  if (name == base) return true;
  if (!name.starts_with(base + "-") || name.size() == base.size() + 1) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(base.size()) + 1, name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// Removes the folders a killed run left beside the site.
void remove_leftovers(Env& env, const std::string& site_folder) {
  std::filesystem::path path(site_folder);
  std::string parent = path.has_parent_path() ? path.parent_path().string() : ".";
  std::string site = path.filename().string();
  for (const std::string& name : env.list_folder(parent)) {
    std::string leftover = path_in(parent, name);
    if (is_fresh_name_of(name, site) && env.kind_of(leftover) == Env::Kind::kFolder &&
        holds_only_a_site(env, leftover))
      remove_site(env, leftover);
  }
}

void write_new_file(Env& env, const std::string& path, const std::string& bytes) {
  std::unique_ptr<File> file = env.open(path);
  file->write(0, bytes);
}

}  // namespace

int make_site(Env& env, const std::string& club_folder, const std::string& site_folder_given) {
  std::string site_folder = site_folder_named(site_folder_given);
  refuse_unless_a_site(env, site_folder);
  remove_leftovers(env, site_folder);
  std::string made = local_date_time(std::time(nullptr));
  SiteData site = read_site_data(env, club_folder);

  // Made whole under a name never used, beside the site.
  std::string fresh = first_free_name(site_folder + kFreshEnding, "", [&](const std::string& name) {
    return env.create_folder(name);
  });
  env.create_folder(path_in(fresh, kPlayers));
  make_site_files(site, made, [&](const std::string& name, const std::string& bytes) {
    write_new_file(env, path_in(fresh, name), bytes);
  });

  if (env.kind_of(site_folder) == Env::Kind::kMissing) {
    if (!env.rename(fresh, site_folder)) throw Refusal(site_folder, "made meanwhile: not replaced");
  } else {
    env.exchange(fresh, site_folder);
    remove_site(env, fresh);  // the old site, now under the fresh name
  }
  return static_cast<int>(site.players.size()) + 2;  // with the list and the holes
}

}  // namespace golf
