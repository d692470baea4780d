#include "site/charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "site/html.h"

namespace golf {

namespace {

// The drawing's frame, in the viewBox's units.
// Narrow enough that its text reads on a phone's width.
constexpr double kWidth = 400;
constexpr double kHeight = 240;
constexpr double kLeft = 44;
constexpr double kRight = 8;
constexpr double kTop = 14;
constexpr double kBottom = 34;

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The values' range, from zero at least, widened to whole steps.
struct Scale {
  double low = 0;
  double high = 1;
  double step = 1;
  double y(double value) const {
    return kTop + (high - value) / (high - low) * (kHeight - kTop - kBottom);
  }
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
  double step = 1;
  for (double nice : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 5000.0})
    if (span / nice <= 6) {
      step = nice;
      break;
    }
  if (span / step > 6) step = std::ceil(span / 6);
  return {std::floor(low / step) * step, std::ceil(high / step) * step + (high == low ? step : 0),
          step};
}

std::string grid(const Chart& chart, const Scale& scale) {
  std::string out;
  for (double v = scale.low; v <= scale.high + 1e-9; v += scale.step) {
    std::string y = number(scale.y(v));
    out += "<line class=\"grid" + std::string(v == 0 ? " zero" : "") + "\" x1=\"" + number(kLeft) +
           "\" x2=\"" + number(kWidth - kRight) + "\" y1=\"" + y + "\" y2=\"" + y + "\"/>";
    out += "<text class=\"tick\" x=\"" + number(kLeft - 6) + "\" y=\"" + number(scale.y(v) + 4) +
           "\">" + std::to_string(std::lround(v)) + "</text>";
  }
  out += "<text class=\"axis\" x=\"12\" y=\"" + number(kTop + (kHeight - kTop - kBottom) / 2) +
         "\" transform=\"rotate(-90 12 " + number(kTop + (kHeight - kTop - kBottom) / 2) + ")\">" +
         escaped(chart.axis) + "</text>";
  return out;
}

// Under each group, its label; with many, only every n-th.
std::string labels(const Chart& chart, double slot) {
  std::string out;
  size_t every = std::max<size_t>(1, static_cast<size_t>(std::ceil(28.0 / slot)));
  for (size_t i = 0; i < chart.labels.size(); i += every) {
    double x = kLeft + slot * (static_cast<double>(i) + 0.5);
    out += "<text class=\"label\" x=\"" + number(x) + "\" y=\"" + number(kHeight - kBottom + 16) +
           "\">" + escaped(chart.labels[i]) + "</text>";
  }
  return out;
}

std::string svg_open(const Chart& chart) {
  return "<svg viewBox=\"0 0 " + number(kWidth) + " " + number(kHeight) +
         "\" role=\"img\" aria-label=\"" + escaped(chart.title) + "\"><title>" +
         escaped(chart.title) + "</title>";
}

// `points`: marked values are circles and unmarked ones squares; on bars,
// both are squares, full and light.
std::string legend(const Chart& chart, bool points) {
  std::string out;
  if (chart.series.size() > 1)
    for (size_t s = 0; s < chart.series.size(); ++s)
      out += "<span class=\"key series" + std::to_string(s) + "\">" +
             escaped(chart.series[s].name) + "</span> ";
  if (!chart.marked_means.empty())
    out += std::string("<span class=\"key marked") + (points ? " point" : "") + "\">" +
           escaped(chart.marked_means) + "</span> <span class=\"key unmarked" +
           (points ? " point" : "") + "\">" + escaped(chart.unmarked_means) + "</span>";
  return out.empty() ? out : "<p class=\"legend\">" + out + "</p>";
}

// The same figures as a table.
std::string table(const Chart& chart) {
  std::string out = "<table class=\"figures\"><caption>" + escaped(chart.title) +
                    "</caption><thead><tr><th scope=\"col\">" + escaped(chart.label_heading) +
                    "</th>";
  for (const ChartSeries& series : chart.series)
    out += "<th scope=\"col\">" + escaped(series.name) + "</th>";
  out += "</tr></thead><tbody>";
  for (size_t i = 0; i < chart.labels.size(); ++i) {
    out += "<tr><th scope=\"row\">" + escaped(chart.labels[i]) + "</th>";
    for (const ChartSeries& series : chart.series) {
      const ChartValue& v = series.values[i];
      out += std::string("<td") + (v.marked ? " class=\"marked\"" : "") + ">" + escaped(v.text) +
             "</td>";
    }
    out += "</tr>";
  }
  return out + "</tbody></table>";
}

std::string figure(const Chart& chart, const std::string& drawing, bool points) {
  return "<figure class=\"chart\">" + svg_open(chart) + drawing + "</svg><figcaption>" +
         escaped(chart.title) + "</figcaption>" + legend(chart, points) + table(chart) +
         "</figure>\n";
}

}  // namespace

std::string bar_chart(const Chart& chart) {
  Scale scale = scale_of(chart);
  double slot =
      (kWidth - kLeft - kRight) / static_cast<double>(std::max<size_t>(1, chart.labels.size()));
  double bar = slot * 0.8 / static_cast<double>(std::max<size_t>(1, chart.series.size()));
  std::string drawing = grid(chart, scale);
  for (size_t s = 0; s < chart.series.size(); ++s)
    for (size_t i = 0; i < chart.series[s].values.size(); ++i) {
      const ChartValue& v = chart.series[s].values[i];
      double top = std::min(scale.y(v.value), scale.y(0));
      double height = std::max(std::abs(scale.y(v.value) - scale.y(0)), 1.0);
      double x = kLeft + slot * static_cast<double>(i) + slot * 0.1 + bar * static_cast<double>(s);
      drawing += "<rect class=\"series" + std::to_string(s) + (v.marked ? " marked" : "") +
                 "\" x=\"" + number(x) + "\" y=\"" + number(top) + "\" width=\"" + number(bar) +
                 "\" height=\"" + number(height) + "\"><title>" + escaped(chart.labels[i]) + ": " +
                 escaped(v.text) + "</title></rect>";
    }
  return figure(chart, drawing + labels(chart, slot), false);
}

std::string point_chart(const Chart& chart) {
  Scale scale = scale_of(chart);
  double slot =
      (kWidth - kLeft - kRight) / static_cast<double>(std::max<size_t>(1, chart.labels.size()));
  std::string drawing = grid(chart, scale);
  for (const ChartSeries& series : chart.series)
    for (size_t i = 0; i < series.values.size(); ++i) {
      const ChartValue& v = series.values[i];
      double x = kLeft + slot * (static_cast<double>(i) + 0.5);
      std::string tip = "<title>" + escaped(chart.labels[i]) + ": " + escaped(v.text) + "</title>";
      if (v.marked)
        drawing += "<circle class=\"marked\" cx=\"" + number(x) + "\" cy=\"" +
                   number(scale.y(v.value)) + "\" r=\"5\">" + tip + "</circle>";
      else
        drawing += "<rect class=\"unmarked\" x=\"" + number(x - 4.5) + "\" y=\"" +
                   number(scale.y(v.value) - 4.5) + "\" width=\"9\" height=\"9\">" + tip +
                   "</rect>";
    }
  return figure(chart, drawing + labels(chart, slot), true);
}

}  // namespace golf
