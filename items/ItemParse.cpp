#include "items/ItemParse.h"

#include <pugixml.hpp>
#include <spdlog/spdlog.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "items/ItemInfo.h"
#include "items/ItemManager.h"
#include "platform/storage/AtomicFile.h"

namespace anvil {

namespace {

constexpr const char* kRootName = "Materials";

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Reads one row; on a problem names the attribute and says what is wrong.
class RowReader {
 public:
  explicit RowReader(const pugi::xml_node& row) : row_(row) {}

  std::optional<std::string> Text(const char* name) {
    const pugi::xml_attribute attribute = row_.attribute(name);
    if (!attribute) {
      Note(std::string("has no \"") + name + "\" attribute");
      return std::nullopt;
    }
    return std::string(attribute.value());
  }

  std::optional<std::int32_t> Number(const char* name) {
    const std::optional<std::string> text = Text(name);
    if (!text) return std::nullopt;
    const std::optional<std::int32_t> value = ParseDecimal(*text);
    if (!value) Note(std::string("\"") + name + "\" is not a whole number: \"" + *text + "\"");
    return value;
  }

  std::optional<ItemInfo> Read() {
    ItemInfo info;
    const auto id = Number("id");
    const auto sort = Text("sort");
    const auto name = Text("name");
    const auto explanation = Text("explanation");
    const auto icon = Text("icon");
    const auto buyGold = Number("buy_cost_gold");
    const auto buySilver = Number("buy_cost_silver");
    const auto buyBronze = Number("buy_cost_bronze");
    const auto sellGold = Number("sell_cost_gold");
    const auto sellSilver = Number("sell_cost_silver");
    const auto sellBronze = Number("sell_cost_bronze");
    if (!problem_.empty()) return std::nullopt;
    info.SetID(*id);
    info.SetSORT(*sort);
    info.SetNAME(*name);
    info.SetEXPLANATION(*explanation);
    info.SetICON(*icon);
    info.SetBUY_COST_GOLD(*buyGold);
    info.SetBUY_COST_SILVER(*buySilver);
    info.SetBUY_COST_BRONZE(*buyBronze);
    info.SetSELL_COST_GOLD(*sellGold);
    info.SetSELL_COST_SILVER(*sellSilver);
    info.SetSELL_COST_BRONZE(*sellBronze);
    return info;
  }

  // The first problem met, empty when none.
  const std::string& problem() const { return problem_; }

 private:
  void Note(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
  }

  const pugi::xml_node& row_;
  std::string problem_;
};

}  // namespace

void ItemParse::Start() { StartRoutine(Load()); }

Routine ItemParse::Load() {
  const std::filesystem::path path = contentDir / m_strName;
  const Result<std::string> text = AtomicFile::ReadText(path);
  if (!text) {
    spdlog::error("the price sheet {} cannot be read; no prices are loaded", path.string());
    co_return;
  }
  Interpret(*text);
}

bool ItemParse::Interpret(const std::string& _strSource) {
  return InterpretInto(_strSource, ItemManager::INSTANCE(engine()));
}

bool ItemParse::InterpretInto(const std::string& source, ItemManager& sheet) const {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_string(source.c_str());
  if (!parsed) {
    spdlog::error("the price sheet {} does not parse: {} at byte {}", m_strName,
                  parsed.description(), parsed.offset);
    return false;
  }
  bool found = false;
  for (const pugi::xml_node& root : document.children(kRootName)) {
    found = true;
    int position = 0;
    for (pugi::xml_node row = root.first_child(); row; row = row.next_sibling()) {
      if (row.type() != pugi::node_element) continue;
      ++position;
      RowReader reader(row);
      const std::optional<ItemInfo> info = reader.Read();
      if (!info) {
        spdlog::error("the price sheet {}: row {} (<{} id=\"{}\">) {}; the rows after it are not "
                      "loaded",
                      m_strName, position, row.name(), row.attribute("id").value(),
                      reader.problem());
        return false;
      }
      sheet.AddItem(*info);
    }
  }
  if (!found) {
    spdlog::error("the price sheet {} has no \"{}\" root element; no prices are loaded",
                  m_strName, kRootName);
  }
  return found;
}

}  // namespace anvil
