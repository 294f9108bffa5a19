/*
 * Adds a price list to a shop window that already exists, so game.window_Shop must be set before
 * Build runs; if it is null, nothing is made. A row template on the shop component turns a list
 * item into an icon and a name under one grid object. Items reach that component by two routes:
 * the loader's load event, and the open button, which clears the rows and loads the catalogue list
 * by name. The component stands outside the panel, so hiding the panel does not switch it off.
 */
#include "scenes/windows/ShopListBuilder.h"

#include <spdlog/spdlog.h>

#include <memory>

#include "core/GameManager.h"
#include "items/MA_ItemListLoader.h"
#include "items/MA_ItemShop.h"
#include "items/MA_ItemShopButton.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "scenes/windows/ShopWindowBuilder.h"

namespace anvil {

namespace {

// Over the shop window's list and its buttons, inside its frame.
constexpr Rect kPanelRect{24.0f, 64.0f, 564.0f, 600.0f};
// Ends at y 56 while the panel starts at 64, so the button stays uncovered when the panel is open;
// a click then simply makes the rows again.
constexpr Rect kOpenRect{40.0f, 20.0f, 128.0f, 36.0f};
constexpr Image::SliceBorder kPanelBorder{40.0f, 40.0f, 40.0f, 40.0f};
constexpr UiFactory::TextLook kCaption{20, UiFactory::kInk, TextAnchor::MiddleCenter, true};
constexpr UiFactory::TextLook kHint{15, UiFactory::kInk, TextAnchor::MiddleCenter, false};
constexpr UiFactory::TextLook kRowText{14, UiFactory::kInk, TextAnchor::MiddleLeft, false};
constexpr float kRowsTop = 100.0f;
constexpr float kButtonLabelSize = 18;

}  // namespace

void ShopListBuilder::Build(UiFactory& ui, GameManager& game) const {
  if (!game.window_Shop) return;
  GameObject* window = &game.window_Shop->gameObject();
  GameObject* panel =
      &ui.MakeSlicedImage(kPanel, window, kPanelRect, "art/ui/window_panel", kPanelBorder)
           ->gameObject();
  ui.MakeLabel("Caption", panel, {40.0f, 28.0f, kPanelRect.width - 80.0f, 32.0f}, kCaption,
               "UI_ShopList_Title");
  ui.MakeLabel("Hint", panel, {40.0f, 62.0f, kPanelRect.width - 80.0f, 26.0f}, kHint,
               "UI_ShopList_Hint");
  // The grid is centred by its own width: two columns of 250 give 500 and a left edge of (564 -
  // 500) / 2 = 32. Its height of 600 - 190 = 410 ends at y 510, just above the Back button at 524.
  const float rowsWidth = static_cast<float>(values_.columns) * values_.rowWidth;
  GameObject* rows = ui.MakeObject(
      kRows, panel,
      {(kPanelRect.width - rowsWidth) * 0.5f, kRowsTop, rowsWidth, kPanelRect.height - 190.0f});
  auto* layout = rows->AddComponent<GridLayout>();
  layout->columns = values_.columns;
  layout->cellSize = {values_.rowWidth, values_.rowHeight};

  // The list view and the loader that feeds it stand on an object that never hides, so the
  // list is made at start-up while the panel is shut.
  GameObject* holder = window->scene().CreateObject("PriceList");
  auto* shop = holder->AddComponent<MA_ItemShop>();
  shop->shopPanel = rows;
  // The template is called after Build has returned, so it captures its own copy of the values
  // instead of reaching through the builder's reference member. The localization is held as a
  // plain pointer and must live as long as rows are made.
  const ShopListValues values = values_;
  Localization* const texts = localization_;
  shop->rowTemplate = [values, texts](GameObject& parent) {
    UiFactory rowUi(parent.scene());
    GameObject* row =
        rowUi.MakeObject(kRow, &parent, {0.0f, 0.0f, values.rowWidth, values.rowHeight});
    auto* button = row->AddComponent<MA_ItemShopButton>();
    const float iconTop = (values.rowHeight - values.iconSize) * 0.5f;
    button->itemIcon = rowUi.MakeImage(
        "Icon", row, {4.0f, iconTop, values.iconSize, values.iconSize}, "art/ui/slot_empty");
    // The 12 is the icon's left margin of 4 plus a gap of 8: an icon of 32 spans 4 to 36 and the
    // name starts at 44.
    const float textLeft = values.iconSize + 12.0f;
    button->itemName = rowUi.MakeLabel(
        "Name", row, {textLeft, 0.0f, values.rowWidth - textLeft - 4.0f, values.rowHeight},
        kRowText);
    button->localization = texts;
    return button;
  };
  // A wrong list name is only logged and the building goes on; without a lists manager the name
  // cannot be checked and nothing is logged.
  if (MA_ItemListsManager* lists = MA_ItemListsManager::instance();
      lists && !lists->GetList(values_.list)) {
    spdlog::error(
        "scene/shoplist.json: /list: the catalogue has no list named \"{}\"; the price "
        "list stays empty",
        values_.list);
  }
  auto* loader = holder->AddComponent<MA_ItemListLoader>();
  loader->itemListName = values_.list;
  loader->onLoadEvent.AddListener([shop](MA_ItemList* list) { shop->LoadShop(list); });

  // Opening makes the rows again, in the language of the moment.
  const std::string listName = values_.list;
  Button* open = ui.MakeTextButton(
      kOpenButton, window, kOpenRect, "UI_ShopList_Open", [panel, rows, shop, listName] {
        // The old rows go before LoadShop makes new ones under the same object, and the panel is
        // shown last.
        for (const auto& row : rows->children()) {
          rows->scene().Destroy(row.get());
        }
        if (MA_ItemListsManager* lists = MA_ItemListsManager::instance()) {
          shop->LoadShop(lists->GetList(listName));
        }
        panel->SetActive(true);
      });
  if (GameObject* label = open->gameObject().FindChild("Label")) {
    if (auto* text = label->GetComponent<Text>()) text->fontSize = kButtonLabelSize;
  }
  ui.MakeTextButton(kBackButton, panel,
                    {(kPanelRect.width - 160.0f) * 0.5f, kPanelRect.height - 76.0f, 160.0f, 48.0f},
                    "UI_Vendor_Back", [panel] { panel->SetActive(false); });
  panel->SetActive(false);
  // The amount choosers stay modal: their shade lies over the price list's button too.
  for (const char* chooser : {ShopWindowBuilder::kBuyChooser, ShopWindowBuilder::kSellChooser}) {
    // The open button and the panel were added after the choosers and would otherwise lie over
    // them.
    if (GameObject* over = window->FindChild(chooser)) over->SetAsLastSibling();
  }
}

}  // namespace anvil
