// index.html: the club, the last posting day, and the handicap list of the
// active players, sortable by every column with a few lines of script and
// complete without it.
#include "site/html.h"
#include "site/page_parts.h"
#include "site/site_pages.h"

namespace golf {

namespace {

// Each heading in full, and shortened for a phone's width.
struct Column {
  const char* heading;
  const char* short_heading;
};
// Names sort by their place in the club's name order (the order the list
// first shows), so a click gives that order, or its reverse, and never a
// browser's own idea of the alphabet.
constexpr Column kColumns[] = {{"Name", "Name"},           {"Handicap", "Hcp"},
                               {"Games", "Games"},         {"Season average", "Avg"},
                               {"Season best", "Yr best"}, {"Best", "Best"}};

std::string heading_row() {
  std::string row = "<tr>";
  int column = 0;
  for (const Column& c : kColumns) {
    row += std::string("<th scope=\"col\"") + (column == 0 ? " aria-sort=\"ascending\"" : "") +
           "><button type=\"button\" data-column=\"" + std::to_string(column) + "\" aria-label=\"" +
           c.heading + "\"><span class=\"long\">" + c.heading + "</span><span class=\"short\">" +
           c.short_heading + "</span></button></th>";
    ++column;
  }
  return row + "</tr>";
}

// A number cell: the text shown, and the value it sorts by ("" last).
std::string number_cell(const std::string& text) {
  return "<td data-value=\"" + text + "\">" + text + "</td>";
}

std::string player_row(const SitePlayer& player, size_t place_in_name_order) {
  const PlayerWorkingSet& f = player.figures;
  return "<tr><td data-value=\"" + std::to_string(place_in_name_order) + "\"><a href=\"" +
         player_page_name(player) + "\">" + escaped(player.name) + "</a></td>" +
         number_cell(handicap_text(f.handicap)) + number_cell(std::to_string(f.games)) +
         number_cell(average_text(f)) + number_cell(best_text(f.year_best)) +
         number_cell(best_text(f.best)) + "</tr>\n";
}

// Sorts by the column whose heading is clicked; again, the other way.
// Empty cells (no handicap, no best yet) stay last either way.
constexpr const char* kSortScript = R"(<script>
for (const button of document.querySelectorAll("#handicaps th button")) {
  button.addEventListener("click", () => {
    const table = document.getElementById("handicaps");
    const cell = button.parentElement;
    const column = Number(button.dataset.column);
    const up = cell.getAttribute("aria-sort") !== "ascending";
    const key = (row) => row.cells[column].dataset.value;
    const rows = Array.from(table.tBodies[0].rows);
    rows.sort((a, b) => {
      const x = key(a), y = key(b);
      if (x === "" || y === "") return (x === "") - (y === "");
      const order = Number(x) - Number(y);
      return up ? order : -order;
    });
    for (const th of table.tHead.rows[0].cells) th.removeAttribute("aria-sort");
    cell.setAttribute("aria-sort", up ? "ascending" : "descending");
    table.tBodies[0].append(...rows);
  });
}
</script>
)";

}  // namespace

std::string index_page(const SiteData& site, const std::string& made) {
  std::string club = site.club_name.empty() ? "The club" : site.club_name;
  std::string body = site_navigation("") + "<main>\n<h1>" + escaped(club) + "</h1>\n<p>";
  body += site.posting_date.empty() ? "No posting day yet."
                                    : "Last posting day: " + escaped(site.posting_date) + ".";
  body += " Pages made " + escaped(made) + ".</p>\n";
  body += "<h2>Handicaps</h2>\n";
  if (site.players.empty())
    return html_page(club, "", body + "<p>No active players.</p>\n</main>\n");
  body += "<p class=\"hint\">Click a heading to sort by it; click again for the other way.</p>\n";
  body += "<div class=\"scroll\"><table id=\"handicaps\" class=\"list\"><thead>" + heading_row() +
          "</thead>\n<tbody>\n";
  for (size_t place = 0; place < site.players.size(); ++place)
    body += player_row(site.players[place], place);
  body += "</tbody></table></div>\n</main>\n";
  return html_page(club + ": handicaps", "", body + kSortScript);
}

}  // namespace golf
