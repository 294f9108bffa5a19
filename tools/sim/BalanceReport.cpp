/*
 * Collects samples of a run and turns them into text: a CSV table, an SVG line chart and a list of
 * level times. Add copies the figures out of the live record, so the rows stay as they were when
 * the game moves on. Csv, Svg and LevelTimes only read rows_ and build strings; the two Write
 * methods pass those strings to one shared file writer. Rows must be added in order of time, since
 * the chart takes its time span from the last one.
 */
#include "tools/sim/BalanceReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/save/PlayerData.h"
#include "shop/OrderTally.h"

namespace anvil {
namespace {

Status WriteText(const std::filesystem::path& file, const std::string& text, const char* what) {
  // Binary mode keeps each newline a single byte on Windows too, so the same run gives the same
  // file on every platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closed before the test, because buffered text may reach the disk only now. A failed open,
  // write or flush all leave the stream in a failed state, so the one check below covers them.
  out.close();
  if (!out) return Status::Error(std::string("cannot write the ") + what + " " + file.string());
  return Status::Ok();
}

// Hours and two-digit minutes: 125 gives 2:05. Hours are not wrapped at a day, so 1500 gives
// 25:00.
std::string Clock(std::int64_t minute) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(minute / 60),
                static_cast<long long>(minute % 60));
  return text;
}

// The chart's frame, in SVG user units.
constexpr double kWidth = 900.0;
constexpr double kHeight = 420.0;
constexpr double kLeft = 70.0;
// The right margin is wide because the legend is drawn in it.
constexpr double kRight = 150.0;
constexpr double kTop = 40.0;
constexpr double kBottom = 50.0;
constexpr std::size_t kMostPoints = 700;

// One line of the chart. The name and colour go into the SVG unescaped, so they must hold no
// markup characters or quotes.
struct Series {
  const char* name;
  const char* colour;
  double (*value)(const BalanceReport::Row&);
};

// Svg loops over this table, so a new entry gets its own scale, line and legend row without
// further changes.
constexpr Series kSeries[] = {
    {"level", "#c0392b", [](const BalanceReport::Row& row) { return double(row.level); }},
    {"money", "#d4a017", [](const BalanceReport::Row& row) { return double(row.money); }},
    {"reputation", "#2e86c1", [](const BalanceReport::Row& row) { return double(row.reputation); }},
};

}  // namespace

void BalanceReport::Add(std::int64_t minute, const PlayerData& record, const OrderTally& orders) {
  Row row;
  row.minute = minute;
  row.level = record.level;
  row.experience = record.exp;
  row.money = record.money;
  row.reputation = record.reputation;
  row.runes = record.runes;
  // Adds up the amounts of all entries, so goodsHeld counts pieces and not kinds: entries of 3 and
  // 5 give 8.
  for (const ItemList& entry : record.item) row.goodsHeld += entry.itemAmount;
  row.ordersTaken = orders.taken;
  row.ordersCompleted = orders.completed;
  row.ordersRefused = orders.refused;
  row.ordersTimedOut = orders.timedOut;
  rows_.push_back(row);
}

std::string BalanceReport::Csv() const {
  std::ostringstream out;
  out << "game_minute,level,experience,money,reputation,runes,goods_held,orders_taken,"
         "orders_completed,orders_refused,orders_timed_out\n";
  for (const Row& row : rows_) {
    // Formatted apart because a stream's default six significant digits would turn 1234567.0 into
    // 1.23457e+06.
    char experience[32];
    std::snprintf(experience, sizeof experience, "%.1f", row.experience);
    out << row.minute << ',' << row.level << ',' << experience << ',' << row.money << ','
        << row.reputation << ',' << row.runes << ',' << row.goodsHeld << ',' << row.ordersTaken
        << ',' << row.ordersCompleted << ',' << row.ordersRefused << ',' << row.ordersTimedOut
        << '\n';
  }
  return out.str();
}

// Each series is drawn against its own scale (its top value is named at the line's end), so
// the level, the money and the reputation all read on one chart.
std::string BalanceReport::Svg() const {
  std::ostringstream out;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight
      << "\" font-family=\"sans-serif\" font-size=\"13\">\n";
  out << "<rect width=\"100%\" height=\"100%\" fill=\"#fbf8f1\"/>\n";
  out << "<text x=\"" << kLeft
      << "\" y=\"24\" font-size=\"16\">Autoplay: level, money and "
         "reputation by game time</text>\n";
  const double plotWidth = kWidth - kLeft - kRight;
  const double plotHeight = kHeight - kTop - kBottom;
  // SVG's y grows downwards, so the bottom edge has the larger value: the plot is 680 by 330 units
  // and bottom is 370.
  const double bottom = kTop + plotHeight;
  out << "<rect x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << plotWidth << "\" height=\""
      << plotHeight << "\" fill=\"none\" stroke=\"#555\"/>\n";
  const std::int64_t lastMinute = rows_.empty() ? 0 : rows_.back().minute;
  // At least 1, so that an empty report or a single row at minute 0 does not divide by zero.
  const double span = std::max<double>(1.0, static_cast<double>(lastMinute));
  // The time axis: a tick for each of about ten steps of whole hours (or minutes when short).
  const std::int64_t unit = lastMinute >= 120 ? 60 : 1;
  const std::int64_t units = std::max<std::int64_t>(1, lastMinute / unit);
  // Rounded up to keep the labels few: a last minute of 1500 gives 25 hours and a step of 3, so
  // ticks stand at 0, 3 and so on up to 24.
  const std::int64_t every = std::max<std::int64_t>(1, (units + 9) / 10);
  for (std::int64_t tick = 0; tick * unit <= lastMinute; tick += every) {
    const double x = kLeft + plotWidth * static_cast<double>(tick * unit) / span;
    out << "<line x1=\"" << x << "\" y1=\"" << bottom << "\" x2=\"" << x << "\" y2=\"" << bottom + 5
        << "\" stroke=\"#555\"/>\n";
    out << "<text x=\"" << x << "\" y=\"" << bottom + 20 << "\" text-anchor=\"middle\">" << tick
        << "</text>\n";
  }
  out << "<text x=\"" << kLeft + plotWidth / 2 << "\" y=\"" << kHeight - 10
      << "\" text-anchor=\"middle\">game " << (unit == 60 ? "hours" : "minutes") << "</text>\n";
  double legendY = kTop + 10;
  for (const Series& series : kSeries) {
    double top = 0.0;
    for (const Row& row : rows_) top = std::max(top, series.value(row));
    // A series that never rises above zero has no top to divide by; with a scale of 1, zeros lie
    // flat on the bottom edge.
    const double scale = top > 0.0 ? top : 1.0;
    out << "<polyline fill=\"none\" stroke=\"" << series.colour
        << "\" stroke-width=\"2\" points=\"";
    // About one point a unit of the chart's width: a long run keeps a file of some tens of
    // kilobytes, and its last row is always drawn.
    const std::size_t stride = std::max<std::size_t>(1, rows_.size() / kMostPoints);
    // The stride is a whole-number division: 1399 rows still give 1 and are all drawn, while 1400
    // give 2, which draws 700 points and then the last row.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (i % stride != 0 && i + 1 != rows_.size()) continue;
      const Row& row = rows_[i];
      const double x = kLeft + plotWidth * static_cast<double>(row.minute) / span;
      // A value at half the series' top lands at 370 - 165 = 205, the middle of the plot.
      const double y = bottom - plotHeight * series.value(row) / scale;
      char point[64];
      std::snprintf(point, sizeof point, "%.1f,%.1f ", x, y);
      out << point;
    }
    out << "\"/>\n";
    char label[96];
    std::snprintf(label, sizeof label, "%s (top %.0f)", series.name, top);
    out << "<rect x=\"" << kWidth - kRight + 12 << "\" y=\"" << legendY - 10
        << "\" width=\"12\" height=\"12\" fill=\"" << series.colour << "\"/>\n";
    out << "<text x=\"" << kWidth - kRight + 30 << "\" y=\"" << legendY << "\">" << label
        << "</text>\n";
    legendY += 22;
  }
  out << "</svg>\n";
  return out.str();
}

Status BalanceReport::WriteCsv(const std::filesystem::path& file) const {
  return WriteText(file, Csv(), "balance table");
}

Status BalanceReport::WriteSvg(const std::filesystem::path& file) const {
  return WriteText(file, Svg(), "balance chart");
}

std::string BalanceReport::LevelTimes() const {
  std::ostringstream out;
  int reached = 0;
  for (const Row& row : rows_) {
    // Only a new highest level gets a line. Levels 1, 3, 2, 3 list 1 and 3 once each, and a level
    // jumped over between two rows is not listed.
    if (row.level <= reached) continue;
    reached = row.level;
    out << "level " << row.level << " at " << Clock(row.minute) << '\n';
  }
  return out.str();
}

}  // namespace anvil
