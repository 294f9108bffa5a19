/*
 * Builds the workstation's window and wires its widgets to one Workstation component, which holds
 * the state they share. Build makes that component first; the helpers then add the kind buttons,
 * the recipe list, the recipe's details, the result view and the amount chooser, each storing its
 * widgets in the component and sending clicks back to its methods. The work view and the result
 * view fill the same rectangle, and the result starts hidden. Last, a StationWindow ties the
 * finished window to its camera station.
 */
#include "scenes/stations/WorkstationBuilder.h"

#include <spdlog/spdlog.h>

#include <string>

#include "core/GameManager.h"
#include "crafting/LoadingImage.h"
#include "crafting/RecipeBook.h"
#include "crafting/StationWindow.h"
#include "crafting/Workstation.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_ItemList.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "scenes/CanvasOrder.h"
#include "scenes/hud/HudBuilder.h"

namespace anvil {

namespace {

// Clear of the HUD's arrows at both sides and of its buttons at the bottom.
constexpr Rect kWindowRect{100.0f, 104.0f, WorkstationBuilder::kWidth, WorkstationBuilder::kHeight};
constexpr float kFrameBorder = 40.0f;
// The views start at the window's own corner, so positions inside them are measured from the
// window and not from the screen.
constexpr Rect kViewRect{0.0f, 0.0f, WorkstationBuilder::kWidth, WorkstationBuilder::kHeight};

// The kind buttons: three columns of five at the left.
constexpr float kKindLeft = 44.0f;
constexpr float kKindTop = 96.0f;
constexpr float kKindSize = 58.0f;
// The pitch runs from one left edge to the next, so buttons of 58 stand 6 apart.
constexpr float kKindPitch = 64.0f;
constexpr int kKindColumns = 3;

// The recipe list: three columns of cells in the middle.
constexpr Rect kListRect{262.0f, 64.0f, 392.0f, 372.0f};
constexpr int kListColumns = 3;
// Three columns of 128 plus the margin of 6 make 390, which just fits the list's width of 392.
constexpr float kCellWidth = 128.0f;
// Three rows of 122 plus the top margin of 6 make 372, exactly the list's height, so a fourth row
// has to be scrolled to.
constexpr float kCellHeight = 122.0f;
constexpr float kCellSlot = 64.0f;

// The selected recipe at the right.
constexpr float kInfoLeft = 684.0f;
// The list ends at 262 + 392 = 654, which leaves 30 between it and this column.
constexpr float kInfoWidth = 350.0f;

constexpr UiFactory::TextLook kHeading{20, UiFactory::kInk, TextAnchor::MiddleLeft, true};
constexpr UiFactory::TextLook kRecipeTitle{22, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kCellName{13, UiFactory::kInk, TextAnchor::UpperCenter, false};
constexpr UiFactory::TextLook kRowName{17, UiFactory::kInk, TextAnchor::MiddleLeft, false};
constexpr UiFactory::TextLook kRowCount{18, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kCaption{15, UiFactory::kInk, TextAnchor::MiddleCenter, false};
constexpr UiFactory::TextLook kHintLook{16, UiFactory::kInk, TextAnchor::MiddleCenter, false};
constexpr UiFactory::TextLook kMaking{34, UiFactory::kInk, TextAnchor::MiddleLeft, true};
constexpr UiFactory::TextLook kLetter{44, Color::White(), TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kReward{24, Color::White(), TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kResultName{22, UiFactory::kInk, TextAnchor::MiddleCenter, true};

// The three backs share one brown and differ only in alpha. Cells lie over the list's back, so
// their tints add up.
constexpr Color kListBack{0.24f, 0.15f, 0.09f, 0.12f};
constexpr Color kCellBack{0.24f, 0.15f, 0.09f, 0.10f};
constexpr Color kRowBack{0.24f, 0.15f, 0.09f, 0.08f};

// The picture of a kind: the first recipe of that kind in the catalogue.
std::string KindIcon(const RecipeBook::Kind& kind) {
  // The catalogue must exist before the window is built: the icon is looked up once here, and
  // without a catalogue the kind gets an empty picture name.
  MA_ItemListsManager* lists = MA_ItemListsManager::instance();
  if (!lists) return {};
  // Weapons and armour sit in separate lists, so the kind's flag picks the list before its type is
  // compared.
  const MA_ItemList* list = lists->ListAt(kind.weapons ? MA_ItemListsManager::kWeaponList
                                                       : MA_ItemListsManager::kArmorList);
  if (!list) return {};
  for (const MA_Item& entry : list->itemList) {
    if (entry.EquipType == kind.type) return entry.itemIcon;
  }
  return {};
}

}  // namespace

// The index also serves as the camera station's number, because the shop floor pushes one camera
// marker per station in this same order. The name must match exactly.
int WorkstationBuilder::StationIndex() const {
  for (std::size_t i = 0; i < shop_.stations.size(); ++i) {
    if (shop_.stations[i].name == values_.station) return static_cast<int>(i);
  }
  return -1;
}

Workstation& WorkstationBuilder::Build(UiFactory& ui, GameObject* windows,
                                       GameManager& game) const {
  UIWindow* kit = ui.MakeWindow(kWindow, windows, kWindowRect, "UI_Workstation_Title",
                                "Button_CloseWorkstation", kFrameBorder);
  GameObject* window = &kit->gameObject();
  auto* workstation = window->AddComponent<Workstation>();
  // Set this before the helpers run: BuildResult and BuildChooser reach the localization and audio
  // services through it.
  workstation->gameManager = &game;
  workstation->scrollTime = values_.scrollTime;
  workstation->backLightTurnTime = values_.backLightTurnTime;
  workstation->grade_S_Color = values_.gradeS;
  workstation->grade_A_Color = values_.gradeA;
  workstation->grade_B_Color = values_.gradeB;
  workstation->grade_C_Color = values_.gradeC;
  // The back action is taken from the window MakeWindow has just made; the pointer is null if the
  // window carries none.
  workstation->windowBack = window->GetComponent<BackAction>();
  game.workstation = workstation;

  GameObject* work = ui.MakeObject(kWorkView, window, kViewRect);
  workstation->work_window = work;
  BuildKinds(ui, work, *workstation);
  BuildList(ui, work, *workstation);
  BuildInfo(ui, work, *workstation);
  // The result hangs on the window and not on the work view, so hiding one view does not hide the
  // other.
  BuildResult(ui, window, *workstation);
  BuildChooser(ui, *workstation);

  // Closing the window mid-making leaves the piece made (it was added at once) and shows the
  // work view next time; opening it shows the held counts as they are now.
  kit->onHide.AddListener([workstation] { workstation->ShowWorkView(); });
  kit->onShow.AddListener([workstation] { workstation->RefreshInfo(); });

  // The window comes with its station; a button on the station opens it again.
  const int station = StationIndex();
  // Without its station the window is still complete and seated on the game manager, but it gets
  // neither the StationWindow nor the open button.
  if (station < 0) {
    spdlog::error("the workstation's station {} is not on the shop floor", values_.station);
    return *workstation;
  }
  auto* opener = window->scene().CreateObject("WorkstationStation")->AddComponent<StationWindow>();
  opener->gameManager = &game;
  opener->station = station;
  opener->window = kit;
  // The open button belongs to the HUD's canvas and not to the window, so it can be seen while the
  // window is closed. Without that canvas openButton is not set.
  if (GameObject* hud = window->scene().Find(HudBuilder::kCanvas)) {
    // Half of the width 300 added to 490 is 640, the middle of the 1280 wide screen.
    Button* open = ui.MakeTextButton(kOpenButton, hud, {490.0f, 326.0f, 300.0f, 64.0f},
                                     "UI_Workstation_Open", [kit] { kit->Show(); });
    open->gameObject().AddComponent<KeyShortcut>()->key = KeyCode::Return;
    // Starts hidden; the StationWindow is handed the button's object on the next line.
    open->gameObject().SetActive(false);
    opener->openButton = &open->gameObject();
  }
  return *workstation;
}

void WorkstationBuilder::BuildKinds(UiFactory& ui, GameObject* view,
                                    Workstation& workstation) const {
  // Made before the buttons because each button's handler captures this label to show the chosen
  // kind in it.
  Text* kindName = ui.MakeLabel(kKindName, view, {kKindLeft, 62.0f, 3 * kKindPitch, 30.0f},
                                kHeading, "UI_Workstation_PickKind");
  const std::vector<int>& ids = RecipeBook::KindButtons();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const int id = ids[i];
    const std::optional<RecipeBook::Kind> kind = RecipeBook::KindOf(id);
    // Fills the grid row by row: button 7 has column 7 % 3 = 1 and row 7 / 3 = 2, so it sits at x
    // 44 + 64 = 108 and y 96 + 128 = 224.
    const float x = kKindLeft + static_cast<float>(static_cast<int>(i) % kKindColumns) * kKindPitch;
    const float y = kKindTop + static_cast<float>(static_cast<int>(i) / kKindColumns) * kKindPitch;
    const std::string key = "UI_Workstation_Kind_" + std::to_string(id);
    Button* button =
        ui.MakeButton(kKindButton + std::to_string(id), view, {x, y, kKindSize, kKindSize},
                      "art/ui/slot_empty", {}, [&workstation, kindName, id, key] {
                        kindName->SetTextKey(key);
                        // The new kind is passed on before an item is selected, so the selection
                        // comes after the change of kind.
                        workstation.SelectType(id);
                        workstation.SelectItem(true);
                      });
    // An id without a known kind still gets its button, only without a picture.
    if (kind) {
      Image* icon =
          ui.MakeImage("Icon", &button->gameObject(),
                       {6.0f, 6.0f, kKindSize - 12.0f, kKindSize - 12.0f}, KindIcon(*kind));
      // The icon covers the button up to a rim of 6, so it has to let clicks through to the button
      // under it.
      icon->raycastTarget = false;
      icon->preserveAspect = true;
    }
  }
}

void WorkstationBuilder::BuildList(UiFactory& ui, GameObject* view,
                                   Workstation& workstation) const {
  Image* back = ui.MakeImage(kRecipeList, view, kListRect, {}, kListBack);
  GameObject* list = &back->gameObject();
  auto* scroll = list->AddComponent<ScrollView>();
  // Rounds up so that a part-filled last row still gets its space: 30 slots give 32 / 3 = 10 rows,
  // 31 give 33 / 3 = 11.
  const int rows = (values_.listSlots + kListColumns - 1) / kListColumns;
  // Ten rows make the content 1228 high, while the last cell ends at 6 + 9 * 122 + 116 = 1220, so
  // 8 stay free at the bottom.
  GameObject* content =
      ui.MakeObject("RecipeContent", list,
                    {0.0f, 0.0f, kListRect.width, static_cast<float>(rows) * kCellHeight + 8.0f});
  scroll->SetContent(content);
  workstation.listScrollRect = scroll;
  workstation.contentsOjb = content;
  // The cells are made once, up front, so listSlots sets how many the list can ever show from
  // here.
  for (int i = 0; i < values_.listSlots; ++i) {
    // Cell 4 falls in column 1 and row 1, at x 6 + 128 = 134 and y 6 + 122 = 128.
    const float x = 6.0f + static_cast<float>(i % kListColumns) * kCellWidth;
    const float y = 6.0f + static_cast<float>(i / kListColumns) * kCellHeight;
    Button* cell = ui.MakeButton("RecipeCell_" + std::to_string(i), content,
                                 {x, y, kCellWidth - 6.0f, kCellHeight - 6.0f}, {}, {},
                                 [&workstation, i] { workstation.LoadItem(i); });
    if (auto* image = cell->gameObject().GetComponent<Image>()) image->color = kCellBack;
    GameObject* object = &cell->gameObject();
    // The mark is 8 larger than the slot and starts 4 further left and up: the slot lies at (29,
    // 6) and the mark at (25, 2), which leaves an even rim of 4 around the piece.
    Image* mark = ui.MakeImage(
        "Selected", object,
        {(kCellWidth - 6.0f - kCellSlot) * 0.5f - 4.0f, 2.0f, kCellSlot + 8.0f, kCellSlot + 8.0f},
        "art/ui/slot_selected");
    mark->raycastTarget = false;
    mark->gameObject().SetActive(false);
    ItemSlotManager* slot =
        ui.MakeDisplaySlot(kRecipeSlot + std::to_string(i), object,
                           {(kCellWidth - 6.0f - kCellSlot) * 0.5f, 6.0f, kCellSlot, kCellSlot});
    slot->tooltipEnabled = false;
    // The slot covers part of the cell's button, so it makes the same call; a click on the piece
    // and one beside it then act alike.
    slot->onClick.AddListener([&workstation, i](ItemSlotManager&) { workstation.LoadItem(i); });
    slot->itemName = ui.MakeLabel("Name", object,
                                  {4.0f, kCellSlot + 12.0f, kCellWidth - 14.0f, 36.0f}, kCellName);
    // These four lists run in parallel: entry i of each belongs to cell i, which is also the
    // number passed to LoadItem. Add to all of them together or the numbers drift apart.
    workstation.itemSlot.push_back(slot);
    workstation.slotButton.push_back(cell);
    workstation.slotObject.push_back(object);
    workstation.selectionMarks.push_back(&mark->gameObject());
    // The cells start hidden, since no kind has been chosen yet.
    object->SetActive(false);
  }
}

void WorkstationBuilder::BuildInfo(UiFactory& ui, GameObject* view,
                                   Workstation& workstation) const {
  workstation.selectedItemName =
      ui.MakeLabel(kRecipeName, view, {kInfoLeft, 60.0f, kInfoWidth, 40.0f}, kRecipeTitle);
  ui.MakeLabel("HaveCaption", view, {kInfoLeft + 210.0f, 102.0f, 66.0f, 22.0f}, kCaption,
               "UI_Workstation_Have");
  ui.MakeLabel("NeedCaption", view, {kInfoLeft + 280.0f, 102.0f, 66.0f, 22.0f}, kCaption,
               "UI_Workstation_Need");
  // The number of rows follows mat_Object, and the name, have and need arrays are indexed by the
  // same k, so they must be at least as long.
  for (std::size_t k = 0; k < workstation.mat_Object.size(); ++k) {
    // Rows start at 126, 178 and 230. A fourth would start at 282 and run into the value caption
    // at 286.
    const float y = 126.0f + static_cast<float>(k) * 52.0f;
    // Row objects are numbered from 1 in their names, while the workstation's arrays count from 0.
    Image* back = ui.MakeImage(kMaterialRow + std::to_string(k + 1), view,
                               {kInfoLeft, y, kInfoWidth, 46.0f}, {}, kRowBack);
    GameObject* row = &back->gameObject();
    workstation.material_Name[k] =
        ui.MakeLabel("Name", row, {12.0f, 0.0f, 186.0f, 50.0f}, kRowName);
    workstation.material_Have[k] =
        ui.MakeLabel("Have", row, {200.0f, 0.0f, 64.0f, 50.0f}, kRowCount);
    workstation.material_Need[k] =
        ui.MakeLabel("Need", row, {266.0f, 0.0f, 64.0f, 50.0f}, kRowCount);
    row->SetActive(false);
    workstation.mat_Object[k] = row;
  }
  ui.MakeLabel("ValueCaption", view, {kInfoLeft, 286.0f, kInfoWidth, 24.0f}, kCaption,
               "UI_Workstation_Value");
  workstation.price =
      ui.MakeCoinDisplay(view, {{kInfoLeft + 40.0f, 314.0f}, 26.0f, 100.0f, 18, UiFactory::kInk});
  // No recipe is selected yet, so the display is cleared.
  workstation.price.Clear();
  // The button is centred in the column: 75 + 200 / 2 = 175, half of 350.
  ui.MakeTextButton(kMakeButton, view, {kInfoLeft + 75.0f, 366.0f, 200.0f, 58.0f},
                    "UI_Workstation_Make", [&workstation] { workstation.MakeButton(); });
  ui.MakeLabel(kHint, view, {40.0f, kHeight - 68.0f, kWidth - 80.0f, 26.0f}, kHintLook,
               "UI_Workstation_Hint");
}

void WorkstationBuilder::BuildResult(UiFactory& ui, GameObject* window,
                                     Workstation& workstation) const {
  GameObject* result = ui.MakeObject(kResultView, window, kViewRect);
  workstation.result_window = result;
  constexpr float kCentreX = kWidth * 0.5f;
  constexpr float kCentreY = 220.0f;

  // The piece, with the light turning behind it, the badge over it and the reward line below.
  GameObject* content = ui.MakeObject(kResultContent, result, kViewRect);
  // The light, the slot and the badge's holder share one centre; each starts half its own size
  // before it, 150 for the light and 48 for the other two.
  Image* light = ui.MakeImage(
      "BackLight", content, {kCentreX - 150.0f, kCentreY - 150.0f, 300.0f, 300.0f}, "art/ui/glow");
  light->raycastTarget = false;
  workstation.backLight = &light->gameObject();
  workstation.resultSlot =
      ui.MakeDisplaySlot(kResultSlot, content, {kCentreX - 48.0f, kCentreY - 48.0f, 96.0f, 96.0f});
  workstation.resultSlot->itemName = ui.MakeLabel(
      "ResultName", content, {kCentreX - 250.0f, kCentreY + 70.0f, 500.0f, 34.0f}, kResultName);
  // The badge's holder is centred on the piece, so the badge rests at local x 0 and slides
  // from there.
  GameObject* holder =
      ui.MakeObject("GradeHolder", content, {kCentreX - 48.0f, kCentreY - 48.0f, 96.0f, 96.0f});
  Image* badge =
      ui.MakeImage(kGradeBadge, holder, {0.0f, 0.0f, 96.0f, 96.0f}, "art/ui/grade_badge");
  badge->raycastTarget = false;
  // The letter is a child of the badge, so it moves with the badge when that slides.
  Text* letter =
      ui.MakeLabel(kGradeLetter, &badge->gameObject(), {0.0f, 0.0f, 96.0f, 96.0f}, kLetter);
  workstation.gradeValueText = letter;
  // The reward line is written in the grade's colour on a dark strip.
  ui.MakeSlicedImage("RewardStrip", content, {kCentreX - 170.0f, kCentreY + 100.0f, 340.0f, 48.0f},
                     "art/ui/money_panel", {24.0f, 20.0f, 24.0f, 20.0f})
      ->raycastTarget = false;
  Text* reward = ui.MakeLabel(kGradeReward, content,
                              {kCentreX - 160.0f, kCentreY + 100.0f, 320.0f, 48.0f}, kReward);
  workstation.gradeRewardText = reward;
  ui.MakeTextButton(kResultClose, content, {kCentreX - 90.0f, kCentreY + 166.0f, 180.0f, 56.0f},
                    "UI_Workstation_Done", [&workstation] { workstation.CloseResult(); });
  // The content starts hidden while the making screen beside it stays active, so showing the
  // result view brings up the making screen first.
  content->SetActive(false);

  // The making screen over it: the saw and the hammer swinging over "Making...".
  GameObject* making = ui.MakeObject(kMakingScreen, result, kViewRect);
  Image* saw = ui.MakeImage("Saw", making, {kCentreX - 230.0f, kCentreY - 90.0f, 160.0f, 80.0f},
                            "art/ui/making_saw");
  Image* hammer =
      ui.MakeImage("Hammer", making, {kCentreX + 50.0f, kCentreY - 95.0f, 200.0f, 90.0f},
                   "art/ui/making_hammer");
  Text* text = ui.MakeLabel(kMakingText, making,
                            {kCentreX - 110.0f, kCentreY + 30.0f, 260.0f, 50.0f}, kMaking);
  // The making screen drives parts that lie outside it: it is given the content, the badge and the
  // two grade texts, which are the same text objects the workstation holds.
  auto* screen = making->AddComponent<LoadingImage>();
  screen->loadingTime = values_.loadingTime;
  screen->content = content;
  screen->saw = &saw->gameObject();
  screen->hammer = &hammer->gameObject();
  screen->sawDefRot = {0.0f, 0.0f, values_.sawRestAngle};
  screen->sawRotation = {0.0f, 0.0f, values_.sawSwingAngle};
  screen->hammerRotation = {0.0f, 0.0f, values_.hammerSwingAngle};
  screen->sawRotateTime = values_.sawRotateTime;
  screen->hammerRotateTime = values_.hammerRotateTime;
  screen->badgeShift = values_.badgeShift;
  screen->loadingText = text;
  screen->loadingKey = "UI_Workstation_Making";
  // This is the badge and not its holder: the badge is the part that slides, and the holder keeps
  // its place as the origin.
  screen->grade = &badge->gameObject();
  screen->gradeValueText = letter;
  screen->gradeReward = reward;
  // Both services are read at this moment, so the game manager needs them before the window is
  // built; one set later does not reach this screen.
  screen->localization = workstation.gameManager->services.localization;
  screen->audio = workstation.gameManager->services.audio;
  // Puts the saw at its rest angle before the first swing, so this has to follow the assignment of
  // sawDefRot. The hammer is given no rest angle.
  saw->gameObject().transform.localEulerAngles = screen->sawDefRot;
  workstation.makingScreen = screen;
  // Hides the whole view, the active making screen included, until it is wanted.
  result->SetActive(false);
}

void WorkstationBuilder::BuildChooser(UiFactory& ui, Workstation& workstation) const {
  UiFactory::ChooserLayout layout;
  layout.name = kChooser;
  layout.area = {0.0f, 0.0f, 1280.0f, 720.0f};
  // The panel is centred on the screen: 420 + 440 / 2 = 640 and 226 + 268 / 2 = 360.
  layout.panel = {420.0f, 226.0f, 440.0f, 268.0f};
  layout.captionKey = "UI_Workstation_ChooseAmount";
  // Confirm and cancel use the vendor's texts, so changing those texts changes this chooser as
  // well.
  layout.confirmKey = "UI_Vendor_Confirm";
  layout.cancelKey = "UI_Vendor_Cancel";
  layout.minus = [&workstation] { workstation.Material_Minus(); };
  layout.plus = [&workstation] { workstation.Material_Plus(); };
  layout.confirm = [&workstation] { workstation.ConfirmAmount(); };
  layout.cancel = [&workstation] { workstation.Cancel_ReturnBack(); };
  layout.closesOnBack = true;
  // Its own canvas keeps it in front of every window, whichever was built first.
  GameObject* canvas = ui.MakeCanvas(kChooserCanvas, CanvasOrder::kChoosers,
                                     workstation.gameManager->services.localization);
  const UiFactory::AmountChooser chooser = ui.MakeAmountChooser(canvas, layout);
  // The slider reports a float and the cast drops the fraction, so 4.9 counts as 4.
  chooser.slider->onValueChanged.AddListener(
      [&workstation](float value) { workstation.ChooseAmount(static_cast<int>(value)); });
  // The workstation gets the chooser's parts only now, after all its handlers are wired; the
  // handlers captured the workstation itself and not these parts.
  workstation.choosePanel = chooser.panel;
  workstation.chooseSlider = chooser.slider;
  workstation.sliderCurrentText = chooser.amount;
  // The chooser's total label is the one the workstation writes to as chooseItemName.
  workstation.chooseItemName = chooser.total;
}

}  // namespace anvil
