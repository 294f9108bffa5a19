#pragma once

namespace anvil {

class Text;

// The player's money as the shop shows it: one count of bronze split into gold, silver and
// bronze (1 silver = 1000 bronze, 1 gold = 100 silver), written as plain numbers into each
// money display of the scene (the inventory window, the vendor window and the HUD's purse).
// The game manager owns one and shows the record's money through it (SyncCurrencies); the
// orders and the workstation show their prices in coin texts of their own.
class MoneyDisplay {
 public:
  // One split of a count of bronze.
  struct Coins {
    int gold = 0;
    int silver = 0;
    int bronze = 0;
    bool operator==(const Coins&) const = default;
  };

  // One display's three texts (a purse, an order's reward, the workstation's value); any of
  // them may be missing.
  struct CoinTexts {
    Text* gold = nullptr;
    Text* silver = nullptr;
    Text* bronze = nullptr;

    // Writes the three counts of `coins` as plain numbers.
    void Show(const Coins& coins) const;
    // Empties the three texts.
    void Clear() const;
  };

  // Set in the scene: the displays of the inventory window, the vendor window and the HUD.
  CoinTexts inventory;
  CoinTexts vendor;
  CoinTexts pub;

  // The split of `money`; below 1000 (negative counts too) everything is bronze.
  static Coins Split(int money);

  // Splits `money`, keeps the split and writes it into every display.
  void Show(int money);
  // The split last shown.
  const Coins& shown() const { return shown_; }

 private:
  Coins shown_;
};

}  // namespace anvil
