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
  return {money / kBronzePerGold, (money / kBronzePerSilver) % kSilverPerGold,
          money % kBronzePerSilver};
}

void MoneyDisplay::Show(int money) {
  shown_ = Split(money);
  for (const CoinTexts& display : {inventory, vendor, pub}) {
    Write(display.gold, shown_.gold);
    Write(display.silver, shown_.silver);
    Write(display.bronze, shown_.bronze);
  }
}

}  // namespace anvil
