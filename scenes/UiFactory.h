#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/MoneyDisplay.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextAnchor.h"

namespace anvil {

class Assign;
class Button;
class GameObject;
class ItemSlotManager;
class Localization;
class Scene;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
class UIWindow;

// Makes every widget the game's screens are built from, so that each looks and behaves the
// same wherever it appears: texts and labels, pictures, buttons, windows, dialogs, sliders,
// switches, tabs, item slots and their grids, and the coin display. The scene builders build
// every screen with it, and the tests build their slots and grids with it too. Every rectangle
// is given in its parent's own pixels, measured from the parent's top-left corner.
class UiFactory {
 public:
  explicit UiFactory(Scene& scene) : scene_(scene) {}

  // The ink of texts written on the parchment panels, and of labels on wood.
  static constexpr Color kInk{0.24f, 0.15f, 0.09f, 1.0f};
  static constexpr Color kLabel{1.0f, 0.96f, 0.88f, 1.0f};
  // The veil over the screen behind a question.
  static constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};

  // How a label is written.
  struct TextLook {
    int fontSize = 22;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
  };
  // A window's title.
  static constexpr TextLook kTitle{30, kInk, TextAnchor::MiddleCenter, true};

  // The shape of a grid of item slots: square slots in rows, a gap between neighbours.
  struct GridShape {
    int columns = 1;
    int rows = 1;
    float slotSize = 76.0f;
    float slotGap = 8.0f;
    // The grid's width and height; nothing for a grid without slots.
    Vector2 Size() const;
  };

  // Where a coin display sits and how it is written: the first coin's top-left corner, the
  // coins' size, the distance from one coin to the next, and the amounts' font and colour.
  struct CoinRow {
    Vector2 firstCoin;
    float coinSize = 32.0f;
    float pitch = 130.0f;
    int fontSize = 24;
    Color color = Color::White();
  };

  // One wooden button of a dialog; one without a handler closes its dialog.
  struct DialogButton {
    std::string name;
    Rect rect;  // in the dialog
    std::string labelKey;
    std::function<void()> onClick;
  };

  // A dialog: a sliced panel with a message and one or two wooden buttons, hidden until the
  // game shows it. As a window it fades in and out; otherwise it shows and hides at once.
  struct DialogLayout {
    std::string name;
    Rect rect;  // in the canvas
    std::string panel;
    Image::SliceBorder border;
    std::string messageName = "Message";
    Rect messageRect;        // in the dialog
    std::string messageKey;  // empty when the game writes the message as it shows it
    Color messageColor = kInk;
    bool window = false;       // fades in and out (a UIWindow)
    bool plankButtons = true;  // the stretchable plank, or the plain wooden button
    bool dimBehind = false;    // the screen behind is dimmed and takes no clicks
    bool closesOnBack = true;  // the back key closes it (a notice the player cannot dismiss: no)
    std::vector<DialogButton> buttons;
  };

  // What a dialog gives the game: the panel to show, its window (when it is one), its
  // message, and its buttons in the order given.
  struct Dialog {
    GameObject* object = nullptr;
    UIWindow* window = nullptr;
    Text* message = nullptr;
    std::vector<Button*> buttons;
  };

  // A tab of a tab strip: its toggle, its background, its number mark (the label, hidden
  // while the tab is locked), its label and, on a locked tab, its lock mark and the hint shown
  // while the locked tab is pointed at.
  struct Tab {
    Toggle* toggle = nullptr;
    Image* back = nullptr;
    GameObject* number = nullptr;
    Text* label = nullptr;
    GameObject* lock = nullptr;
    GameObject* lockedHint = nullptr;
  };

  // An amount chooser: a shade over `area` (so nothing behind it takes clicks) holding a panel
  // with a caption, the slider, - and + around the chosen amount, a line under it (a total, a
  // name) and the confirm and cancel buttons. Its parts are named ChooserPart(name, role). The
  // vendor's buy and sell choosers and the workstation's material chooser are made with it.
  struct ChooserLayout {
    std::string name;
    Rect area;   // in the parent
    Rect panel;  // in the area
    std::string captionKey;
    std::string confirmKey;
    std::string cancelKey;
    std::function<void()> minus;
    std::function<void()> plus;
    std::function<void()> confirm;
    std::function<void()> cancel;
    bool closesOnBack = false;  // the back key presses cancel
  };
  struct AmountChooser {
    GameObject* panel = nullptr;  // the shade; shown and hidden as the chooser
    Slider* slider = nullptr;
    Text* amount = nullptr;
    Text* total = nullptr;
  };
  static std::string ChooserPart(const std::string& chooser, const char* role) {
    return chooser + "_" + role;
  }
  static constexpr const char* kChooserSlider = "Slider";
  static constexpr const char* kChooserMinus = "Minus";
  static constexpr const char* kChooserPlus = "Plus";
  static constexpr const char* kChooserConfirm = "Confirm";
  static constexpr const char* kChooserCancel = "Cancel";
  static constexpr const char* kChooserAmount = "Amount";

  // Canvases and plain objects.
  GameObject* MakeCanvas(const std::string& name, int sortOrder, Localization* localization);
  GameObject* MakeObject(const std::string& name, GameObject* parent, const Rect& rect);
  // Puts `object` at `rect` inside its parent.
  static void Place(GameObject& object, const Rect& rect);

  // Pictures: an image (a sprite, or a flat colour when `sprite` is empty), and a sliced one
  // whose border keeps its size however the picture is stretched.
  Image* MakeImage(const std::string& name, GameObject* parent, const Rect& rect,
                   const std::string& sprite, Color color = Color::White());
  Image* MakeSlicedImage(const std::string& name, GameObject* parent, const Rect& rect,
                         const std::string& sprite, const Image::SliceBorder& border);

  // Texts: a plain text in the default look, and a label in a given look. `key` set means
  // it shows that key's translation and follows the language.
  Text* MakeText(const std::string& name, GameObject* parent, const Rect& rect, int fontSize,
                 const std::string& key = {}, Color color = Color::White());
  Text* MakeLabel(const std::string& name, GameObject* parent, const Rect& rect,
                  const TextLook& look, const std::string& key = {});

  // Buttons: one with a sprite and an optional translated label, and one on the stretchable
  // wooden plank; both call `onClick`.
  Button* MakeButton(const std::string& name, GameObject* parent, const Rect& rect,
                     const std::string& sprite, const std::string& labelKey,
                     std::function<void()> onClick);
  Button* MakeTextButton(const std::string& name, GameObject* parent, const Rect& rect,
                         const std::string& labelKey, std::function<void()> onClick);

  // A window on `canvas`, hidden: its sliced frame, its title and the close button at its top
  // right. It fades in and out.
  UIWindow* MakeWindow(const std::string& name, GameObject* canvas, const Rect& rect,
                       const std::string& titleKey, const std::string& closeButton,
                       float frameBorder);

  // A dialog on `canvas`, hidden.
  Dialog MakeDialog(GameObject* canvas, const DialogLayout& layout);

  // Controls: a slider along `rect` (its track) with a fill and a knob, showing `value`; and
  // an on/off switch covering `rect`.
  Slider* MakeSlider(const std::string& name, GameObject* parent, const Rect& rect, float value);
  Toggle* MakeSwitch(const std::string& name, GameObject* parent, const Rect& rect, bool on);
  // A bar that only shows a value: the wooden frame with `fillSprite` filling it from the
  // left as far as the value goes. It takes no pointer.
  Slider* MakeBar(const std::string& name, GameObject* parent, const Rect& rect,
                  const std::string& fillSprite);

  // An amount chooser, hidden.
  AmountChooser MakeAmountChooser(GameObject* parent, const ChooserLayout& layout);

  // Tabs: a strip holding them, where one tab is on at a time, and a tab of the strip with its
  // translated label. A tab that is on lights up and its label turns dark on it, the most
  // readable of the strip; `onSwitch` is called with the tab's state when it is made and
  // whenever it changes. A locked tab cannot be used and shows a lock instead of its label
  // until the game unlocks it; while it is locked and pointed at, it shows the translation of
  // `lockedHintKey` (how it is unlocked) beneath it.
  ToggleGroup* MakeTabStrip(const std::string& name, GameObject* parent, const Rect& rect);
  Tab MakeTab(const std::string& name, ToggleGroup& strip, const Rect& rect,
              const std::string& labelKey, bool on, bool locked, std::function<void(bool)> onSwitch,
              const std::string& lockedHintKey = {});

  // A hint box in the tooltip's colours, solid so that nothing under it shows through, with one
  // line of text (the translation of `key`; none for a text the caller writes), made hidden for
  // a HoverHint to show. Gives back its text, whose parent is the box.
  Text* MakeHintBox(const std::string& name, GameObject* parent, const Rect& rect,
                    const std::string& key = {});

  // Items: a slot (its background, the item's icon, the rarity frame and the amount), and a
  // grid of slots named `slotPrefix` + their index, numbered from `gridNum`, its top-left
  // corner at `topLeft`.
  ItemSlotManager* MakeItemSlot(const std::string& name, GameObject* parent, const Rect& rect);
  // A slot that only shows an item (notices, rewards, quest rows): it can be pointed at for
  // its tooltip but takes no drag, gives none and throws nothing away.
  ItemSlotManager* MakeDisplaySlot(const std::string& name, GameObject* parent, const Rect& rect);
  Assign* MakeGrid(const std::string& name, GameObject* parent, Vector2 topLeft,
                   const GridShape& shape, const std::string& slotPrefix, int gridNum);

  // Money: gold, silver and bronze, each coin followed by its amount (showing 0).
  MoneyDisplay::CoinTexts MakeCoinDisplay(GameObject* parent, const CoinRow& row);

 private:
  Scene& scene_;
};

}  // namespace anvil
