#include "site/charts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "site/html.h"
#include "text/utf8.h"

namespace golf {

namespace {

// The drawing's frame, in the viewBox's units. Narrow enough that its
// text reads on a phone's width.
constexpr double kWidth = 400;
constexpr double kHeight = 240;
constexpr double kLeft = 44;
constexpr double kRight = 8;
constexpr double kTop = 14;
constexpr double kBottom = 34;
constexpr double kPlotHeight = kHeight - kTop - kBottom;

// A coordinate to a tenth of a unit. Fast path: no printf for the hundreds
// of numbers a page's charts hold (BM_SiteBesideReportRun).
void put_number(std::string& out, double value) {
  long tenths = std::lround(value * 10);
  if (tenths < 0) {
    out += '-';
    tenths = -tenths;
  }
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, tenths / 10).ptr;
  out.append(digits, end);
  if (tenths % 10 == 0) return;  // a whole number as one
  out += '.';
  out += static_cast<char>('0' + tenths % 10);
}

// Appends the pieces: texts as they are, numbers as coordinates.
struct Svg {
  std::string& out;
  Svg& operator<<(std::string_view text) {
    out += text;
    return *this;
  }
  // A text of the page's own words or numbers, escaped on its way in.
  struct Text {
    std::string_view text;
  };
  Svg& operator<<(Text text) {
    put_escaped(out, text.text);
    return *this;
  }
  Svg& operator<<(double value) {
    put_number(out, value);
    return *this;
  }
};

// The values' range, from zero at least, widened to whole steps.
struct Scale {
  double low = 0;
  double high = 1;
  double step = 1;
  double y(double value) const { return kTop + (high - value) / (high - low) * kPlotHeight; }
};

Scale scale_of(const Chart& chart) {
  double low = 0;
  double high = 0;
  for (const ChartSeries& series : chart.series)
    for (const ChartValue& v : series.values) {
      low = std::min(low, v.value);
      high = std::max(high, v.value);
    }
  double span = std::max(high - low, 1.0);
  double step = std::ceil(span / 6);
  for (double nice : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0})
    if (span / nice <= 6) {
      step = nice;
      break;
    }
  double top = std::ceil(high / step) * step;
  return {std::floor(low / step) * step, top == high && high == low ? top + step : top, step};
}

void put_grid(Svg svg, const Chart& chart, const Scale& scale) {
  for (double v = scale.low; v <= scale.high + 1e-9; v += scale.step) {
    svg << "<line class=\"grid" << (v == 0 ? " zero" : "") << "\" x1=\"" << kLeft << "\" x2=\""
        << kWidth - kRight << "\" y1=\"" << scale.y(v) << "\" y2=\"" << scale.y(v) << "\"/>"
        << "<text class=\"tick\" x=\"" << kLeft - 6 << "\" y=\"" << scale.y(v) + 4 << "\">"
        << std::to_string(std::lround(v)) << "</text>";
  }
  double middle = kTop + kPlotHeight / 2;
  svg << "<text class=\"axis\" x=\"12\" y=\"" << middle << "\" transform=\"rotate(-90 12 " << middle
      << ")\">" << Svg::Text{chart.axis} << "</text>";
}

// About the width of a character of the labels (13 units high), with room
// between two labels.
constexpr double kLabelCharacter = 8;
constexpr double kLabelGap = 8;

// Under each group, its label; where they would run into each other, only
// every n-th.
void put_labels(Svg svg, const Chart& chart, double slot) {
  int longest = 1;
  for (const std::string& label : chart.labels) longest = std::max(longest, text_columns(label));
  double width = longest * kLabelCharacter + kLabelGap;
  auto every = std::max<size_t>(1, static_cast<size_t>(std::ceil(width / slot)));
  for (size_t i = 0; i < chart.labels.size(); i += every)
    svg << "<text class=\"label\" x=\"" << kLeft + slot * (static_cast<double>(i) + 0.5)
        << "\" y=\"" << kHeight - kBottom + 16 << "\">" << Svg::Text{chart.labels[i]} << "</text>";
}

// `points`: marked values are circles and unmarked ones squares; on bars,
// both are squares, full and light.
void put_legend(Svg svg, const Chart& chart, bool points) {
  if (chart.series.size() < 2 && chart.marked_means.empty()) return;
  svg << "<p class=\"legend\">";
  if (chart.series.size() > 1)
    for (size_t s = 0; s < chart.series.size(); ++s)
      svg << "<span class=\"key series" << std::to_string(s) << "\">"
          << Svg::Text{chart.series[s].name} << "</span> ";
  if (!chart.marked_means.empty())
    svg << "<span class=\"key marked" << (points ? " point" : "") << "\">"
        << Svg::Text{chart.marked_means} << "</span> <span class=\"key unmarked"
        << (points ? " point" : "") << "\">" << Svg::Text{chart.unmarked_means} << "</span>";
  svg << "</p>";
}

// The same figures as a table.
void put_table(Svg svg, const Chart& chart) {
  svg << "<table class=\"figures\"><caption>" << Svg::Text{chart.title}
      << "</caption><thead><tr><th scope=\"col\">" << Svg::Text{chart.label_heading} << "</th>";
  for (const ChartSeries& series : chart.series)
    svg << "<th scope=\"col\">" << Svg::Text{series.name} << "</th>";
  svg << "</tr></thead><tbody>";
  for (size_t i = 0; i < chart.labels.size(); ++i) {
    svg << "<tr><th scope=\"row\">" << Svg::Text{chart.labels[i]} << "</th>";
    for (const ChartSeries& series : chart.series) {
      const ChartValue& v = series.values[i];
      svg << (v.marked ? "<td class=\"marked\">" : "<td>") << Svg::Text{v.text} << "</td>";
    }
    svg << "</tr>";
  }
  svg << "</tbody></table>";
}

// The figure around a drawing that `draw` appends.
template <typename Draw>
std::string figure(const Chart& chart, bool points, Draw draw) {
  std::string out;
  out.reserve(4096 + 256 * chart.labels.size() * chart.series.size());
  Svg svg{out};
  svg << "<figure class=\"chart\"><svg viewBox=\"0 0 " << kWidth << " " << kHeight
      << "\" role=\"img\" aria-label=\"" << Svg::Text{chart.title} << "\"><title>"
      << Svg::Text{chart.title} << "</title>";
  Scale scale = scale_of(chart);
  double slot =
      (kWidth - kLeft - kRight) / static_cast<double>(std::max<size_t>(1, chart.labels.size()));
  put_grid(svg, chart, scale);
  draw(svg, scale, slot);
  put_labels(svg, chart, slot);
  svg << "</svg><figcaption>" << Svg::Text{chart.title} << "</figcaption>";
  put_legend(svg, chart, points);
  put_table(svg, chart);
  svg << "</figure>\n";
  return out;
}

}  // namespace

std::string bar_chart(const Chart& chart) {
  return figure(chart, false, [&](Svg svg, const Scale& scale, double slot) {
    double bar = slot * 0.8 / static_cast<double>(std::max<size_t>(1, chart.series.size()));
    for (size_t s = 0; s < chart.series.size(); ++s)
      for (size_t i = 0; i < chart.series[s].values.size(); ++i) {
        const ChartValue& v = chart.series[s].values[i];
        double top = std::min(scale.y(v.value), scale.y(0));
        double height = std::max(std::abs(scale.y(v.value) - scale.y(0)), 1.0);
        double x =
            kLeft + slot * static_cast<double>(i) + slot * 0.1 + bar * static_cast<double>(s);
        svg << "<rect class=\"series" << std::to_string(s) << (v.marked ? " marked" : "")
            << "\" x=\"" << x << "\" y=\"" << top << "\" width=\"" << bar << "\" height=\""
            << height << "\"/>";
      }
  });
}

std::string point_chart(const Chart& chart) {
  return figure(chart, true, [&](Svg svg, const Scale& scale, double slot) {
    for (const ChartSeries& series : chart.series)
      for (size_t i = 0; i < series.values.size(); ++i) {
        const ChartValue& v = series.values[i];
        double x = kLeft + slot * (static_cast<double>(i) + 0.5);
        double y = scale.y(v.value);
        if (v.marked)
          svg << "<circle class=\"marked\" cx=\"" << x << "\" cy=\"" << y << "\" r=\"5\"/>";
        else
          svg << "<rect class=\"unmarked\" x=\"" << x - 4.5 << "\" y=\"" << y - 4.5
              << "\" width=\"9\" height=\"9\"/>";
      }
  });
}

}  // namespace golf
