/*
 * Builds the two expedition windows, the world map and the selection window over it, and connects
 * them to the AdventureManager already seated on the game manager. A tap on an area tells the
 * manager the area, retitles the selection window and shows it. From there the difficulty tabs,
 * hire buttons, party slots and start button each call into the manager or a row's
 * HireMercenaryManager, and the labels, slots and marks made here are left on the manager for it
 * to fill. The catalogue lists have to exist before the build, because the hire rows are made from
 * them once.
 */
#include "scenes/features/WorldMapBuilder.h"

#include <array>
#include <string>

#include "adventure/AdventureManager.h"
#include "adventure/DifficultySwitch.h"
#include "adventure/HireMercenaryManager.h"
#include "core/GameManager.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_ItemList.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollKeys.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIWindow.h"
#include "scenes/UiFactory.h"
#include "scenes/features/MercenaryPanelBuilder.h"

namespace anvil {

namespace {

// The map: its picture (with its own frame) in the middle of the screen, and each area's
// button, in the picture's pixels, under the landmark the picture paints for the area: the
// meadow's trees, the open plain of the whispering wood by the coast, the grey mountains of the
// mines, the marsh, the dunes below the peaks, the snowy mountains and the burning mountain.
constexpr Rect kMapRect{160.0f, 52.0f, 960.0f, 560.0f};
// Each spot is the centre of a button, and area n uses entry n - 1. The order therefore has to
// follow the manager's area numbers, not the places on the picture.
constexpr std::array<Vector2, AdventureManager::kAreas> kAreaSpots{{
    {190.0f, 282.0f},
    {820.0f, 280.0f},
    {420.0f, 208.0f},
    {300.0f, 430.0f},
    {560.0f, 452.0f},
    {690.0f, 210.0f},
    {820.0f, 432.0f},
}};
constexpr float kAreaButtonWidth = 200.0f;
constexpr float kAreaButtonHeight = 48.0f;
constexpr Rect kMapTitleRect{300.0f, 30.0f, 360.0f, 40.0f};
constexpr Rect kMapHintRect{180.0f, 486.0f, 600.0f, 40.0f};
// Ends at 896 + 48 = 944, which leaves 16 to the map's right edge, the same as above it.
constexpr Rect kMapCloseRect{896.0f, 16.0f, 48.0f, 48.0f};

// The selection window, above the HUD's bottom row: the difficulty tabs across its top, then
// three columns: the monster, the hire list, the party.
constexpr Rect kSelectionRect{40.0f, 24.0f, 1200.0f, 600.0f};
constexpr float kFrameBorder = 40.0f;
constexpr float kTabsTop = 70.0f;
constexpr float kTabWidth = 190.0f;
constexpr float kTabHeight = 46.0f;
constexpr float kTabGap = 10.0f;
// The tabs end at 70 + 46 = 116, so 18 pixels stay free above the columns. These are kListHeight +
// 40 = 416 high and end at 550, clear of the 40 pixel frame of a 600 high window.
constexpr float kColumnsTop = 134.0f;
constexpr float kHeadingHeight = 32.0f;

constexpr float kMonsterLeft = 44.0f;
constexpr float kMonsterWidth = 340.0f;
constexpr float kMonsterSlotSize = 96.0f;
constexpr float kMarkSize = 30.0f;
constexpr float kDropSlotSize = 58.0f;
constexpr float kDropGap = 8.0f;

// The columns stand 20 apart: the monster ends at 44 + 340 = 384, the list at 404 + 430 = 834, and
// the party runs from 854 to 1160, where the right frame begins. Widening one means moving the
// others.
constexpr float kListLeft = 404.0f;
constexpr float kListWidth = 430.0f;
constexpr float kListHeight = 376.0f;
constexpr float kRowHeight = 84.0f;
constexpr float kRowGap = 6.0f;
constexpr float kRowSlotSize = 64.0f;

constexpr float kPartyLeft = 854.0f;
constexpr float kPartyWidth = 306.0f;
constexpr float kPartySlotSize = 84.0f;

constexpr UiFactory::TextLook kHeading{22, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kCaption{18, UiFactory::kInk, TextAnchor::MiddleLeft, false};
constexpr UiFactory::TextLook kValue{20, UiFactory::kInk, TextAnchor::MiddleRight, true};
constexpr UiFactory::TextLook kName{20, UiFactory::kInk, TextAnchor::MiddleLeft, true};
constexpr UiFactory::TextLook kSmall{16, UiFactory::kInk, TextAnchor::MiddleLeft, false};
constexpr UiFactory::TextLook kCentred{16, UiFactory::kInk, TextAnchor::MiddleCenter, false};
constexpr UiFactory::TextLook kVerdictLook{30, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kMapLabel{26, UiFactory::kLabel, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kMapHint{20, UiFactory::kLabel, TextAnchor::MiddleCenter, false};
constexpr Color kInset{0.55f, 0.38f, 0.22f, 0.18f};
constexpr Color kMapNote{0.17f, 0.10f, 0.07f, 0.78f};

// A caption on the left of a line and its value on the right.
Text* MakeValueLine(UiFactory& ui, GameObject* parent, const std::string& name, const Rect& rect,
                    const std::string& captionKey) {
  // Caption and value share one rect and are kept apart by their alignment alone, so together they
  // have to be shorter than its width.
  ui.MakeLabel(name + "_Caption", parent, rect, kCaption, captionKey);
  Text* value = ui.MakeLabel(name, parent, rect, kValue);
  // Stands there until the manager writes a number.
  value->SetText("0");
  return value;
}

// The map starts closed. Its parts are placed in its own pixels, from its top left corner, so
// moving kMapRect moves them all.
UIWindow* BuildMap(UiFactory& ui, GameObject* windows) {
  GameObject* map = ui.MakeObject(WorldMapBuilder::kMap, windows, kMapRect);
  map->SetActive(false);
  auto* window = map->AddComponent<UIWindow>();
  window->fadeDuration = 0.15f;
  ui.MakeImage("Picture", map, {0.0f, 0.0f, kMapRect.width, kMapRect.height}, "art/ui/world_map");
  // Made before the title so that it lies behind the text as a dark strip; the hint below has one
  // of its own.
  Image* titleBack = ui.MakeImage("TitleBack", map, kMapTitleRect, {}, kMapNote);
  titleBack->raycastTarget = false;
  ui.MakeLabel("Title", map, kMapTitleRect, kMapLabel, "UI_Expedition_Map");
  Image* hintBack = ui.MakeImage("HintBack", map, kMapHintRect, {}, kMapNote);
  hintBack->raycastTarget = false;
  ui.MakeLabel("Hint", map, kMapHintRect, kMapHint, "UI_Expedition_MapHint");
  Button* close = ui.MakeButton(WorldMapBuilder::kMapClose, map, kMapCloseRect,
                                "art/ui/button_close", {}, [window] { window->Hide(); });
  // Back goes through the close button, so both ways out do the same thing.
  map->AddComponent<BackAction>()->button = close;
  return window;
}

// Each area's button chooses the area and opens its selection window, titled with its name.
void BuildAreaButtons(UiFactory& ui, UIWindow& map, AdventureManager& adventure,
                      UIWindow* selection, Text* selectionTitle) {
  // Areas count from 1, here and in the manager. Area 3 takes spot 2, centred on (420, 208), so
  // its 200 by 48 button starts at (320, 184).
  for (int area = 1; area <= AdventureManager::kAreas; ++area) {
    const Vector2 spot = kAreaSpots[static_cast<std::size_t>(area - 1)];
    Button* button = ui.MakeTextButton(
        WorldMapBuilder::kAreaButton + std::to_string(area), &map.gameObject(),
        {spot.x - kAreaButtonWidth * 0.5f, spot.y - kAreaButtonHeight * 0.5f, kAreaButtonWidth,
         kAreaButtonHeight},
        WorldMapBuilder::AreaKey(area), [&adventure, selection, selectionTitle, area] {
          // The area is chosen and the title set before the window is shown, so it never opens on
          // the area of the last visit. The callback holds a reference to the manager, which has
          // to outlive the map.
          adventure.SelectArea(area);
          if (selectionTitle) selectionTitle->SetTextKey(WorldMapBuilder::AreaKey(area));
          selection->Show();
        });
    if (Text* label = button->gameObject().GetComponentInChildren<Text>(true)) {
      // One line that shrinks, so a long name in some language stays inside the button instead of
      // breaking over its height of 48.
      label->wrap = false;
      label->shrinkToFit = true;
    }
  }
}

void BuildDifficulties(UiFactory& ui, GameObject* window, AdventureManager& adventure) {
  auto* selector = window->AddComponent<DifficultySwitch>();
  // One gap fewer than tabs, so the strip is centred exactly. Five tabs take 5 * 200 - 10 = 990;
  // six would take 1190, more than the 1120 between the window's frame borders.
  const float stripWidth = AdventureManager::kDifficulties * (kTabWidth + kTabGap) - kTabGap;
  ToggleGroup* strip = ui.MakeTabStrip(
      "DifficultyTabs", window,
      {(kSelectionRect.width - stripWidth) * 0.5f, kTabsTop, stripWidth, kTabHeight});
  for (int d = 0; d < AdventureManager::kDifficulties; ++d) {
    // Tab 0 is made as the chosen one. Each tab reports both on and off, together with its own
    // number, and the switch turns that into one value.
    const UiFactory::Tab tab =
        ui.MakeTab(WorldMapBuilder::kDifficultyTab + std::to_string(d), *strip,
                   {static_cast<float>(d) * (kTabWidth + kTabGap), 0.0f, kTabWidth, kTabHeight},
                   "UI_Expedition_Difficulty_" + std::to_string(d), d == 0, false,
                   [selector, d](bool on) { selector->OnOptionSwitched(d, on); });
    // Pushed in the order of the numbers, so the place in options equals the d that the tab
    // reports.
    selector->options.push_back(tab.toggle);
  }
  // Joined after the tabs are made, so nothing they report while being set up reaches the manager
  // as a choice.
  selector->onValueChanged.AddListener([&adventure](int d) { adventure.SelectSwitch(d); });
  adventure.switchSelect = selector;
}

// Fills the left column from top to bottom with fixed heights: heading, marks, monster with its
// values, drops button, drop slots and hint. A taller part needs those below it moved by hand.
void BuildMonster(UiFactory& ui, GameObject* window, AdventureManager& adventure) {
  GameObject* column = ui.MakeObject(
      "MonsterColumn", window, {kMonsterLeft, kColumnsTop, kMonsterWidth, kListHeight + 40.0f});
  ui.MakeImage("Inset", column, {0.0f, 0.0f, kMonsterWidth, kListHeight + 40.0f}, {}, kInset)
      ->raycastTarget = false;
  ui.MakeLabel("Heading", column, {0.0f, 4.0f, kMonsterWidth, kHeadingHeight}, kHeading,
               "UI_Expedition_Monster");
  // A row of n marks is n * 34 - 4 wide, without a gap after the last, and is centred in the
  // column by half of what is left.
  const float marksWidth = AdventureManager::kDifficulties * (kMarkSize + 4.0f) - 4.0f;
  for (int d = 0; d < AdventureManager::kDifficulties; ++d) {
    Image* mark = ui.MakeImage(
        WorldMapBuilder::kDifficultyMark + std::to_string(d), column,
        {(kMonsterWidth - marksWidth) * 0.5f + static_cast<float>(d) * (kMarkSize + 4.0f), 42.0f,
         kMarkSize, kMarkSize},
        "art/ui/skull");
    mark->raycastTarget = false;
    // The manager gets the object rather than the image, so each mark can be switched on or off by
    // itself. All of them are left on here.
    adventure.areaDifficulty[static_cast<std::size_t>(d)] = &mark->gameObject();
  }
  adventure.monsterSlot = ui.MakeDisplaySlot(WorldMapBuilder::kMonsterSlot, column,
                                             {16.0f, 86.0f, kMonsterSlotSize, kMonsterSlotSize});
  // The text starts at 16 + 96 + 14 = 126 and is 340 - 126 - 16 = 198 wide, which keeps the same
  // margin of 16 on both sides of the column.
  const float textLeft = 16.0f + kMonsterSlotSize + 14.0f;
  const float textWidth = kMonsterWidth - textLeft - 16.0f;
  adventure.monsterName = ui.MakeLabel(WorldMapBuilder::kMonsterName, column,
                                       {textLeft, 86.0f, textWidth, 30.0f}, kName);
  adventure.monsterName->shrinkToFit = true;
  adventure.monsterLevel =
      MakeValueLine(ui, column, WorldMapBuilder::kMonsterLevel,
                    {textLeft, 120.0f, textWidth, 28.0f}, "UI_Expedition_Level");
  adventure.monsterDamage =
      MakeValueLine(ui, column, WorldMapBuilder::kMonsterStrength,
                    {textLeft, 152.0f, textWidth, 28.0f}, "UI_Expedition_Strength");

  // The slots below are made empty; this button asks the manager for the monster's drops.
  ui.MakeTextButton(WorldMapBuilder::kDropsButton, column,
                    {(kMonsterWidth - 200.0f) * 0.5f, 214.0f, 200.0f, 48.0f}, "UI_Expedition_Drops",
                    [&adventure] { adventure.DropItemInfo(); });
  // Five slots take 5 * 66 - 8 = 322 of the column's 340. A sixth would need 388, so more drops
  // call for smaller slots or a second row.
  const float dropsWidth = AdventureManager::kDrops * (kDropSlotSize + kDropGap) - kDropGap;
  for (int i = 0; i < AdventureManager::kDrops; ++i) {
    adventure.DropItemSlot[static_cast<std::size_t>(i)] = ui.MakeDisplaySlot(
        WorldMapBuilder::kDropSlot + std::to_string(i), column,
        {(kMonsterWidth - dropsWidth) * 0.5f + static_cast<float>(i) * (kDropSlotSize + kDropGap),
         276.0f, kDropSlotSize, kDropSlotSize});
  }
  ui.MakeLabel("DropsHint", column, {16.0f, 344.0f, kMonsterWidth - 32.0f, 60.0f}, kCentred,
               "UI_Expedition_DropsHint");
}

// Makes one line of the hire list and hands back its component, which keeps the row's slot and
// texts. The row is made at the origin, since the stack layout of its parent places it.
HireMercenaryManager* MakeRow(UiFactory& ui, GameObject* rows, int index,
                              AdventureManager& adventure) {
  GameObject* row = ui.MakeObject(WorldMapBuilder::kHireRow + std::to_string(index), rows,
                                  {0.0f, 0.0f, kListWidth - 16.0f, kRowHeight});
  ui.MakeImage("Back", row, {0.0f, 0.0f, kListWidth - 16.0f, kRowHeight}, {}, kInset)
      ->raycastTarget = false;
  auto* hire = row->AddComponent<HireMercenaryManager>();
  hire->adventureManager = &adventure;
  ItemSlotManager* slot =
      ui.MakeDisplaySlot("Slot", row, {8.0f, 10.0f, kRowSlotSize, kRowSlotSize});
  // Marks the slot as holding a mercenary; the party's slots are marked the same way.
  slot->isMercenary = true;
  hire->slotManager = slot;
  const float left = 8.0f + kRowSlotSize + 10.0f;
  hire->mercenaryName = ui.MakeLabel("Name", row, {left, 6.0f, 150.0f, 26.0f}, kName);
  hire->mercenaryName->shrinkToFit = true;
  ui.MakeLabel("LevelCaption", row, {left + 154.0f, 6.0f, 60.0f, 26.0f}, kSmall,
               "UI_Expedition_Lv");
  // Starts 32 pixels after the caption does, inside the caption's 60 wide rect, so the caption has
  // to stay a short abbreviation.
  hire->mercenaryLevel = ui.MakeLabel("Level", row, {left + 186.0f, 6.0f, 40.0f, 26.0f},
                                      {16, UiFactory::kInk, TextAnchor::MiddleLeft, true});
  // A caption of 70 and a number of 40, with 2 between them, take 112. The second stat starts 116
  // after the first, and a wider stat would run into it.
  const auto stat = [&ui, row](const char* name, float x, const char* key) {
    Text* caption =
        ui.MakeLabel(std::string(name) + "_Caption", row, {x, 32.0f, 70.0f, 24.0f}, kSmall, key);
    caption->shrinkToFit = true;
    return ui.MakeLabel(name, row, {x + 72.0f, 32.0f, 40.0f, 24.0f},
                        {16, UiFactory::kInk, TextAnchor::MiddleLeft, true});
  };
  hire->damage = stat("Attack", left, "UI_Expedition_Attack");
  hire->armor = stat("Defence", left + 116.0f, "UI_Expedition_Defence");
  const MoneyDisplay::CoinTexts coins =
      ui.MakeCoinDisplay(row, {{left, 58.0f}, 20.0f, 74.0f, 16, UiFactory::kInk});
  hire->gold = coins.gold;
  hire->silver = coins.silver;
  hire->bronze = coins.bronze;
  // The row is 414 wide, so the button starts at 310, exactly where the second stat ends (82 + 116
  // + 112), and stops 8 before the row's edge. The callback goes to this row's component, so it
  // needs no index.
  ui.MakeTextButton(WorldMapBuilder::kHireButton + std::to_string(index), row,
                    {kListWidth - 16.0f - 104.0f, (kRowHeight - 46.0f) * 0.5f, 96.0f, 46.0f},
                    "UI_Expedition_Hire", [hire] { hire->SelectSlot(); });
  return hire;
}

// Makes one row for each mercenary in the catalogue, all hidden, so that later the manager only
// has to fill and show rows instead of creating them.
void BuildHireList(UiFactory& ui, GameObject* window, AdventureManager& adventure) {
  GameObject* column = ui.MakeObject("HireColumn", window,
                                     {kListLeft, kColumnsTop, kListWidth, kListHeight + 40.0f});
  ui.MakeImage("Inset", column, {0.0f, 0.0f, kListWidth, kListHeight + 40.0f}, {}, kInset)
      ->raycastTarget = false;
  ui.MakeLabel("Heading", column, {0.0f, 4.0f, kListWidth, kHeadingHeight}, kHeading,
               "UI_Expedition_HireList");
  // Fully transparent but, unlike the insets, still a raycast target, so it can take the pointer
  // in the gaps between rows.
  Image* list = ui.MakeImage(WorldMapBuilder::kHireList, column,
                             {8.0f, 40.0f, kListWidth - 8.0f, kListHeight - 8.0f}, {},
                             Color{0.0f, 0.0f, 0.0f, 0.0f});
  auto* scroll = list->gameObject().AddComponent<ScrollView>();
  scroll->scrollSensitivity = kRowHeight * 0.5f;
  // Has no height of its own, as the number of rows is not known yet; it is the content that the
  // scroll view moves.
  GameObject* rows =
      ui.MakeObject("Rows", &list->gameObject(), {0.0f, 0.0f, kListWidth - 16.0f, 0.0f});
  auto* stack = rows->AddComponent<StackLayout>();
  stack->spacing = kRowGap;
  scroll->SetContent(rows);
  // The keys go to the window in front, which is the selection window (its back key closes it).
  auto* keys = window->AddComponent<ScrollKeys>();
  keys->scrollView = scroll;
  // One press moves by a whole row and its gap, 84 + 6 = 90, so the rows keep their alignment in
  // the view.
  keys->step = kRowHeight + kRowGap;
  adventure.slotParent = rows;

  const MA_ItemListsManager* lists = MA_ItemListsManager::instance();
  // Without the lists manager or without the mercenary list the count is 0: the window is still
  // built, with an empty hire list.
  const MA_ItemList* mercenaries =
      lists ? lists->ListAt(MA_ItemListsManager::kMercenaryList) : nullptr;
  const int count = mercenaries ? static_cast<int>(mercenaries->itemList.size()) : 0;
  for (int i = 0; i < count; ++i) {
    HireMercenaryManager* row = MakeRow(ui, rows, i, adventure);
    // Slot and row component are pushed together, so the same index in both lists means the same
    // row. The lists are appended to, not cleared, so a second build on the same manager would add
    // to the rows of the first.
    adventure.slots.push_back(row->slotManager);
    adventure.hireMercenaryManager.push_back(row);
    row->gameObject().SetActive(false);
  }
  stack->Arrange();
}

void BuildParty(UiFactory& ui, GameObject* window, AdventureManager& adventure) {
  GameObject* column = ui.MakeObject("PartyColumn", window,
                                     {kPartyLeft, kColumnsTop, kPartyWidth, kListHeight + 40.0f});
  ui.MakeImage("Inset", column, {0.0f, 0.0f, kPartyWidth, kListHeight + 40.0f}, {}, kInset)
      ->raycastTarget = false;
  ui.MakeLabel("Heading", column, {0.0f, 4.0f, kPartyWidth, kHeadingHeight}, kHeading,
               "UI_Expedition_Party");
  // The space left over is split evenly before, between and after the slots. For three slots it is
  // (306 - 3 * 84) / 4 = 13.5, which puts them at 13.5, 111 and 208.5.
  const float gap = (kPartyWidth - AdventureManager::kPartySize * kPartySlotSize) /
                    (AdventureManager::kPartySize + 1);
  std::array<ItemSlotManager*, AdventureManager::kPartySize> party{};
  for (int k = 0; k < AdventureManager::kPartySize; ++k) {
    const float left = gap + static_cast<float>(k) * (kPartySlotSize + gap);
    ItemSlotManager* slot =
        ui.MakeDisplaySlot(WorldMapBuilder::kPartySlot + std::to_string(k), column,
                           {left, 44.0f, kPartySlotSize, kPartySlotSize});
    slot->isMercenary = true;
    // Details of a party member come through the click below, which opens a panel, and not through
    // a tooltip.
    slot->tooltipEnabled = false;
    party[static_cast<std::size_t>(k)] = slot;
    // The callback copies k, because the loop variable is gone by the time of a click; the slot
    // passed in is not needed.
    slot->onClick.AddListener(
        [&adventure, k](ItemSlotManager&) { adventure.SelectMercenaryInfo(k); });
    // Aligned to the right and ending at the slot's middle, left + 42, while the number starts at
    // left + 46. The pair thus stays centred under the slot whatever their lengths.
    ui.MakeLabel("LevelCaption_" + std::to_string(k), column,
                 {left - 6.0f, 132.0f, kPartySlotSize * 0.5f + 6.0f, 24.0f},
                 {16, UiFactory::kInk, TextAnchor::MiddleRight, false}, "UI_Expedition_Lv");
    Text* level =
        ui.MakeLabel(WorldMapBuilder::kPartyLevel + std::to_string(k), column,
                     {left + kPartySlotSize * 0.5f + 4.0f, 132.0f, kPartySlotSize * 0.5f, 24.0f},
                     {16, UiFactory::kInk, TextAnchor::MiddleLeft, true});
    level->SetText("0");
    adventure.mercenaryLevel[static_cast<std::size_t>(k)] = level;
  }
  // The manager's fields count from 1 and the clicks from 0: a click on mercenarySlot_1 reports k
  // = 0.
  adventure.mercenarySlot_1 = party[0];
  adventure.mercenarySlot_2 = party[1];
  adventure.mercenarySlot_3 = party[2];
  ui.MakeLabel("PartyHint", column, {14.0f, 158.0f, kPartyWidth - 28.0f, 46.0f}, kCentred,
               "UI_Expedition_PartyHint");
  adventure.totalMercenaryDamageText =
      MakeValueLine(ui, column, WorldMapBuilder::kTotalAttack,
                    {24.0f, 206.0f, kPartyWidth - 48.0f, 28.0f}, "UI_Expedition_Attack");
  adventure.totalMercenaryArmorText =
      MakeValueLine(ui, column, WorldMapBuilder::kTotalDefence,
                    {24.0f, 234.0f, kPartyWidth - 48.0f, 28.0f}, "UI_Expedition_Defence");
  ui.MakeLabel("ChanceCaption", column, {14.0f, 268.0f, kPartyWidth - 28.0f, 26.0f}, kCentred,
               "UI_Expedition_Chance");
  // Left without a text, unlike the totals above, which begin at "0"; the manager writes the
  // verdict.
  adventure.probability = ui.MakeLabel(WorldMapBuilder::kVerdict, column,
                                       {14.0f, 292.0f, kPartyWidth - 28.0f, 44.0f}, kVerdictLook);
  Button* start = ui.MakeTextButton(
      WorldMapBuilder::kStartButton, column, {(kPartyWidth - 220.0f) * 0.5f, 346.0f, 220.0f, 56.0f},
      "UI_Expedition_Start", [&adventure] { adventure.StartAdventure(); });
  adventure.adventureStartButton = &start->gameObject();
  // Hidden from the start and not shown again by this builder, so an expedition cannot be started
  // until the manager switches the button on.
  adventure.adventureStartButton->SetActive(false);
}

}  // namespace

// Used for the map buttons and for the window title, so both show the same name. Area 3 gives
// "UI_Expedition_Area_3".
std::string WorldMapBuilder::AreaKey(int area) {
  return "UI_Expedition_Area_" + std::to_string(area);
}

void WorldMapBuilder::Build(UiFactory& ui, GameObject* windows, GameManager& game) const {
  AdventureManager* adventure = game.adventureManager;
  // Without an adventure manager no window is made at all, so it has to be seated on the game
  // manager before this runs.
  if (!adventure) return;

  // The map first, so the selection window opens in front of it.
  UIWindow* map = BuildMap(ui, windows);
  adventure->worldMapWindow = map;
  // The title of area 1 is a starting value; an area button replaces it before the window is
  // shown.
  UIWindow* selection =
      ui.MakeWindow(kSelection, windows, kSelectionRect, AreaKey(1), kSelectionClose, kFrameBorder);
  GameObject* window = &selection->gameObject();
  // Relies on MakeWindow calling its title label "Title"; the area buttons need this text to
  // rename the window.
  Text* title = window->FindChild("Title")->GetComponent<Text>();
  adventure->selectDifficutyWindow = selection;
  BuildDifficulties(ui, window, *adventure);
  BuildMonster(ui, window, *adventure);
  BuildHireList(ui, window, *adventure);
  BuildParty(ui, window, *adventure);

  // Comes after the selection window, although the buttons stand on the map, because their
  // callbacks keep the window and its title.
  BuildAreaButtons(ui, *map, *adventure, selection, title);
  // The map stays open under the selection window, which goes back to it when closed; the
  // panel of a party member closes with the selection window.
  MercenaryPanelBuilder().Build(ui, windows, *adventure);
  // Read after the panel builder has run: the listener keeps the pointer as it is at this moment
  // and would not notice one set later.
  UIWindow* panel = adventure->mercenaryInfoWindow;
  selection->onHide.AddListener([panel] {
    if (panel) panel->Hide();
  });
}

}  // namespace anvil
