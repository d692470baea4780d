// data.json: everything the pages show, for other programs. Written here
// directly (the tests read it back with nlohmann-json): building a JSON
// tree first cost more than all the pages together (BM_SiteBesideReportRun).
#include <charconv>
#include <cstdio>

#include "scoring/handicap.h"
#include "site/page_parts.h"
#include "site/site_pages.h"

namespace golf {

namespace {

// Appends JSON values; `field` and `item` put the comma before all but the
// first member of the object or array open.
class JsonOut {
 public:
  // Holds a reference to the caller's string, which must outlive this writer.
  explicit JsonOut(std::string& out) : out_(out) {}

  void open(char bracket) {
    out_ += bracket;
    first_ = true;
  }
  // Clearing first_ makes the next sibling get a comma, as in [{},{}].
  void close(char bracket) {
    out_ += bracket;
    first_ = false;
  }
  // Returns *this so that the value call follows at once, as field("games").number(3) writes
  // "games":3.
  JsonOut& field(std::string_view name) {
    separate();
    put_string(name);
    out_ += ':';
    return *this;
  }
  JsonOut& item() {
    separate();
    return *this;
  }
  void string(std::string_view text) { put_string(text); }
  // 24 bytes hold any int64_t: at most 19 digits and a sign.
  void number(int64_t value) {
    char digits[24];
    out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
  // %.17g gives enough digits for a reader to get the same double back.
  void real(double value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.17g", value);
    out_ += digits;
  }
  // A slot or a best that may be empty: null for none.
  void unless(int16_t value, int16_t none) {
    if (value == none)
      out_ += "null";
    else
      number(value);
  }
  void boolean(bool value) { out_ += value ? "true" : "false"; }
  template <typename Values>
  void numbers(const Values& values) {
    open('[');
    for (auto value : values) item().number(value);
    close(']');
  }

 private:
  // Every member but the first after an open gets a leading comma.
  void separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  // UTF-8 goes as it is (the texts hold whole characters); quotes,
  // backslashes and control bytes are escaped.
  void put_string(std::string_view text) {
    out_ += '"';
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      auto c = static_cast<unsigned char>(text[i]);
      if (c != '"' && c != '\\' && c >= 0x20) continue;
      out_ += text.substr(plain, i - plain);
      char escape[8];
      std::snprintf(escape, sizeof escape, c < 0x20 ? "\\u%04x" : "\\%c", c);
      out_ += escape;
      plain = i + 1;
    }
    out_ += text.substr(plain);
    out_ += '"';
  }

  std::string& out_;
  bool first_ = true;
};

void put_working(JsonOut& json, const Last10& last10) {
  HandicapWorking w = work_out_handicap(last10);
  // The rule's enum value indexes this array, so the array's order follows the enum's.
  const char* rules[] = {"too few scores", "three-score rule", "average rule"};
  json.open('{');
  json.field("rule").string(rules[static_cast<int>(w.rule)]);
  json.field("counted").open('[');
  for (bool counted : w.counted) json.item().boolean(counted);
  json.close(']');
  json.field("sum").number(w.sum);
  json.field("count").number(w.count);
  json.field("factor").real(w.factor);
  json.field("product").real(w.product);
  json.field("result").unless(w.result, NO_SCORE);
  json.field("handicap").unless(w.handicap, NO_SCORE);
  json.close('}');
}

void put_rounds(JsonOut& json, const std::vector<SiteRound>& rounds) {
  json.open('[');
  for (const SiteRound& r : rounds) {
    json.item().open('{');
    json.field("date").string(r.date);
    json.field("club").string(r.club);
    json.field("score").number(r.score);
    json.field("kind").string(r.home ? "home" : "away");
    json.field("over_par").number(r.over_par);
    json.close('}');
  }
  json.close(']');
}

void put_player(JsonOut& json, const SitePlayer& player) {
  const PlayerWorkingSet& f = player.figures;
  json.open('{');
  json.field("record").number(player.record);
  json.field("name").string(player.name);
  json.field("page").string(player_page_name(player));
  json.field("handicap").unless(f.handicap, NO_SCORE);
  json.field("games").number(f.games);
  json.field("wins").number(f.wins);
  // With no games the average goes out as null, as average_text leaves it empty.
  json.field("average").unless(f.games == 0 ? NO_SCORE : f.average, NO_SCORE);
  json.field("year_best").unless(f.year_best, NO_BEST);
  json.field("best").unless(f.best, NO_BEST);
  json.field("last10").open('[');
  for (int16_t score : f.last10) json.item().unless(score, NO_SCORE);
  json.close(']');
  // The field name is written here, and put_working writes its value as a whole object.
  json.field("next_handicap");
  put_working(json, f.last10);
  json.field("over_par_totals").numbers(f.over_par_totals);
  json.field("round_robin").numbers(f.round_robin);
  json.field("rounds");
  put_rounds(json, player.rounds);
  json.close('}');
}

void put_holes(JsonOut& json, const SiteData& site) {
  json.open('[');
  for (size_t h = 0; h < kHoles; ++h) {
    json.item().open('{');
    // Holes are numbered from 1 in the output, while h counts from 0.
    json.field("hole").number(static_cast<int64_t>(h) + 1);
    json.field("par").number(site.course.par[h]);
    json.field("total_over_par").number(site.club_holes.over_par[h]);
    json.field("rank").number(site.hole_ranks[h]);
    json.close('}');
  }
  json.close(']');
}

}  // namespace

std::string site_json(const SiteData& site, const std::string& made) {
  std::string out;
  // A rough guess of 1024 bytes per player, to cut down reallocation.
  out.reserve(1024 + 1024 * site.players.size());
  JsonOut json(out);
  json.open('{');
  json.field("club").string(site.club_name);
  json.field("last_posting_day").string(site.posting_date);
  json.field("made").string(made);
  json.field("par_total").number(site.course.par_total);
  json.field("games").number(site.club_holes.games);
  json.field("holes");
  put_holes(json, site);
  json.field("players").open('[');
  for (const SitePlayer& player : site.players) {
    // Each player starts a new line, and the comma that item adds comes after that newline; the
    // whitespace is valid JSON.
    out += '\n';
    json.item();
    put_player(json, player);
  }
  json.close(']');
  json.close('}');
  return out + "\n";
}

}  // namespace golf
