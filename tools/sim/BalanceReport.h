#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/Status.h"

namespace anvil {

struct OrderTally;
struct PlayerData;

// The balance of an autoplay run: one row a game minute (level, experience, money, reputation,
// runes, goods held, and the orders taken, completed, refused and timed out), written as CSV,
// and a chart of level, money and reputation against game time, written as SVG. The order
// columns are the orders' own tally of the session. Filled by the sim's run.
class BalanceReport {
 public:
  struct Row {
    std::int64_t minute = 0;
    int level = 0;
    double experience = 0.0;
    std::int64_t money = 0;
    int reputation = 0;
    int runes = 0;
    std::int64_t goodsHeld = 0;
    int ordersTaken = 0;
    int ordersCompleted = 0;
    int ordersRefused = 0;
    int ordersTimedOut = 0;
  };

  // A row of the record and the orders' tally at that game minute.
  void Add(std::int64_t minute, const PlayerData& record, const OrderTally& orders);

  const std::vector<Row>& rows() const { return rows_; }
  // About what keeping the rows costs in memory.
  std::size_t keptBytes() const { return rows_.size() * sizeof(Row); }

  // The CSV text and the chart's SVG text, and each written to a file.
  std::string Csv() const;
  std::string Svg() const;
  Status WriteCsv(const std::filesystem::path& file) const;
  Status WriteSvg(const std::filesystem::path& file) const;

  // The game minute each level was first reached, as "level N at H:MM" lines.
  std::string LevelTimes() const;

 private:
  std::vector<Row> rows_;
};

}  // namespace anvil
