#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace anvil {

class BotView;
struct MA_Item;

// How the autoplay bot reckons where the materials of the pieces it means to make come from,
// as a player does with the order window open: what is held first, then what the vendor sells
// (at its price), then what a station the bot works makes from something it can get (the
// furnace melts ore into its ingot, the anvil hammers an ingot into a part, the chopping block
// splits a log into wood, one log a piece of wood to be safe). What none of these gives cannot
// be had: those materials come only from expeditions and the roulette. Used by the order
// strategy to decide, and by the workstation strategy to buy and to post what the stations
// must make.
class MaterialSupply {
 public:
  enum class Source {
    kHeld,
    kVendor,
    kFurnace,
    kAnvil,
    kChoppingBlock,
    kRoulette,
    kExpedition,
    kNowhere
  };
  // Whether a strategy of the bot's brings pieces of a material (and none when it has none).
  using Brings = std::function<bool(const MA_Item& material)>;
  // The stations whose timing games the bot plays, and what its strategies for the treasure
  // roulette and the expeditions can bring, when the bot has such strategies: a material they
  // bring counts as to be had, after the vendor and the stations.
  struct Stations {
    bool furnace = false;
    bool anvil = false;
    bool choppingBlock = false;
    Brings roulette;
    Brings expeditions;
  };
  // One material of the reckoning: pieces needed in all, held towards it, and where the rest
  // comes from.
  struct Line {
    const MA_Item* material = nullptr;
    int needed = 0;
    int held = 0;
    Source source = Source::kHeld;
    bool direct = false;  // a material the pieces' own recipes name (not one a station works)
    int Short() const { return needed - held; }
  };
  struct Plan {
    std::vector<Line> lines;  // in the order met, each material once
    int vendorCost = 0;       // bronze for what the vendor must sell
    int newStacks = 0;        // grid slots the new materials and the pieces take
    bool Obtainable() const;
    // The pieces short of each material no source gives, by catalogue name; empty when all
    // can be had.
    std::map<std::string, int> Lacking() const;
    // "2 copper ingot (held 0, the rest from the vendor), ..." and the vendor's bill.
    std::string Describe() const;
  };

  MaterialSupply(const BotView& view, Stations stations) : view_(view), stations_(stations) {}

  // The reckoning for making every piece of `pieces` from what is held now.
  Plan For(const std::vector<const MA_Item*>& pieces) const;

  static const char* SourceName(Source source);

 private:
  void Take(const MA_Item& material, int count, bool direct, Plan& plan,
            std::map<int, int>& unspoken) const;
  Line& LineOf(const MA_Item& material, Plan& plan) const;
  int VendorPrice(const MA_Item& material) const;

  const BotView& view_;
  Stations stations_;
};

}  // namespace anvil
