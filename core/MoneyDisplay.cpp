/*
 * Splits a count of bronze by integer division and writes the same split to three groups of texts,
 * passing over texts that are not set.
 */
#include "core/MoneyDisplay.h"

#include <string>

#include "platform/ui/Text.h"

namespace anvil {

namespace {

constexpr int kBronzePerSilver = 1000;
constexpr int kSilverPerGold = 100;
constexpr int kBronzePerGold = kBronzePerSilver * kSilverPerGold;

void Write(Text* text, int value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

MoneyDisplay::Coins MoneyDisplay::Split(int money) {
  if (money < kBronzePerSilver) return {0, 0, money};
  // 1234567 gives 1234567 / 100000 = 12 gold, 1234 % 100 = 34 silver and 567 bronze.
  return {money / kBronzePerGold, (money / kBronzePerSilver) % kSilverPerGold,
          money % kBronzePerSilver};
}

void MoneyDisplay::CoinTexts::Show(const Coins& coins) const {
  Write(gold, coins.gold);
  Write(silver, coins.silver);
  Write(bronze, coins.bronze);
}

void MoneyDisplay::CoinTexts::Clear() const {
  for (Text* text : {gold, silver, bronze}) {
    if (text) text->SetText("");
  }
}

void MoneyDisplay::Show(int money) {
  // Kept even when no text is set.
  shown_ = Split(money);
  for (const CoinTexts& display : {inventory, vendor, pub}) display.Show(shown_);
}

}  // namespace anvil
