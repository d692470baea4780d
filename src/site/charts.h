// Charts drawn as inline SVG, each with a title and the same figures in a
// table beside it: bars (one or two series, some marked) and points over
// time (two kinds told apart by shape).
#pragma once

#include <string>
#include <vector>

namespace golf {

// One value on a chart; `text` is how the table and the label show it.
struct ChartValue {
  double value = 0;
  std::string text;
  bool marked = false;  // drawn full, the others light
};

struct ChartSeries {
  std::string name;  // the table's column heading and the legend
  std::vector<ChartValue> values;
};

struct Chart {
  std::string title;  // plain text
  std::string axis;   // what the values are: "strokes over par"
  std::string label_heading;
  std::vector<std::string> labels;  // one per value, under the bars
  std::vector<ChartSeries> series;  // one or two
  std::string marked_means;         // the legend of marked values, if any
  std::string unmarked_means;
};

// Bars from the zero line, a group per label.
std::string bar_chart(const Chart& chart);

// A point per label, in order; values marked and unmarked differ in shape
// (a circle and a square) as well as colour.
std::string point_chart(const Chart& chart);

}  // namespace golf
