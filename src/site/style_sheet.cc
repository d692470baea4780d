// style.css: readable on a phone and on a desktop; the handicap list
// prints on one page width.
#include "site/page_parts.h"

namespace golf {

std::string style_sheet() {
  // Sorting shows through aria-sort on a th: its button gets a rising or falling arrow, and print
  // hides that arrow along with nav and .hint. Print also sets .scroll to overflow: visible, so
  // wide tables are not cut off at the page edge. A chart's own table caption is clipped to one
  // pixel, out of sight but still in the document. The legend keys copy the chart colours: series0
  // light, marked dark, series1 and unmarked the second colour.
  return R"(/* The club's pages: one style sheet, nothing loaded from elsewhere. */
:root { color-scheme: light; --ink: #1b1b1b; --line: #c8c8c8; --one: #1f4e79; --two: #c55a11;
        --light: #9dc3e6; }
* { box-sizing: border-box; }
body { margin: 0 auto; max-width: 60rem; padding: 0.75rem; color: var(--ink); background: #fff;
       font: 1rem/1.45 system-ui, -apple-system, "Segoe UI", Roboto, "DejaVu Sans", sans-serif; }
h1 { font-size: 1.6rem; margin: 0.5rem 0; overflow-wrap: anywhere; }
h2 { font-size: 1.2rem; margin: 1.5rem 0 0.5rem; }
nav { display: flex; gap: 1rem; flex-wrap: wrap; font-size: 0.95rem; }
a { color: var(--one); }
.hint { font-size: 0.9rem; color: #555; }
.short { display: none; }
.scroll { overflow-x: auto; }
table { border-collapse: collapse; margin: 0.5rem 0; font-variant-numeric: tabular-nums; }
caption { text-align: left; font-weight: 600; padding: 0.25rem 0; }
th, td { border-bottom: 1px solid var(--line); padding: 0.3rem 0.5rem; text-align: right; }
th:first-child, td:first-child { text-align: left; }
table.list { width: 100%; }
th button { font: inherit; font-weight: 600; color: inherit; background: none; border: 0;
            padding: 0; cursor: pointer; text-align: inherit; }
th[aria-sort="ascending"] button::after { content: " \25B2"; }
th[aria-sort="descending"] button::after { content: " \25BC"; }
td.marked { font-weight: 700; }
dl.figures { display: grid; grid-template-columns: max-content 1fr; gap: 0.2rem 1rem; }
dl.figures dt { font-weight: 600; }
dl.figures dd { margin: 0; }
figure.chart { margin: 1rem 0; }
figure.chart svg { display: block; width: 100%; height: auto; max-height: 24rem; }
figcaption { font-weight: 600; }
svg .grid { stroke: var(--line); stroke-width: 1; }
svg .grid.zero { stroke: var(--ink); }
svg text { font-size: 13px; fill: var(--ink); }
svg .tick { text-anchor: end; }
svg .label { text-anchor: middle; }
svg .axis { text-anchor: middle; }
svg rect.series0 { fill: var(--light); }
svg rect.series0.marked, svg circle.marked { fill: var(--one); }
svg rect.series1 { fill: var(--two); }
svg rect.unmarked { fill: var(--two); }
.legend .key::before { content: ""; display: inline-block; width: 0.8em; height: 0.8em;
                       margin-right: 0.3em; vertical-align: -0.05em; background: var(--light); }
.legend .key.series0::before { background: var(--light); }
.legend .key.series1::before, .legend .key.unmarked.point::before { background: var(--two); }
.legend .key.marked::before { background: var(--one); }
.legend .key.marked.point::before { border-radius: 50%; }
table.figures { font-size: 0.9rem; }
/* The figure's caption names its table too: the table's own is for readers. */
figure.chart table caption { position: absolute; width: 1px; height: 1px; overflow: hidden;
                             clip: rect(0 0 0 0); white-space: nowrap; }
@media (max-width: 30rem) {
  body { padding: 0.5rem; font-size: 0.95rem; }
  table { font-size: 0.85rem; }
  th, td { padding: 0.25rem 0.25rem; }
  .long { display: none; }
  .short { display: inline; }
}
@media print {
  nav, .hint, th button::after { display: none; }
  body { max-width: none; padding: 0; font-size: 10pt; }
  .scroll { overflow: visible; }
  table.list { width: 100%; }
  th, td { padding: 0.1rem 0.3rem; }
  a { color: inherit; text-decoration: none; }
}
)";
}

}  // namespace golf
