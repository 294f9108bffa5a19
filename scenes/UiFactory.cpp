/*
 * Builds the game's widgets as objects of one scene and hands back pointers to the parts that
 * callers change later. The larger widgets are put together from the smaller: windows, dialogs and
 * choosers call the image, label and button methods, which go through MakeObject and so through
 * Place, where the caller's top-left rectangles become positions from the parent's pivot. A parent
 * therefore needs its final size and pivot before its children are made. Click handlers are passed
 * down and end up as listeners of the button. Windows, dialogs, choosers and hint boxes come back
 * hidden.
 */
#include "scenes/UiFactory.h"

#include <algorithm>
#include <array>

#include "items/Assign.h"
#include "items/ItemSlotManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoverHint.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIWindow.h"

namespace anvil {

namespace {

// Windows and dialogs fade in and out this fast.
constexpr float kFadeDuration = 0.15f;

// A window's title and close button, along its top edge.
constexpr float kTitleMargin = 40.0f;
constexpr float kTitleTop = 20.0f;
constexpr float kTitleHeight = 44.0f;
constexpr float kCloseSize = 48.0f;
constexpr float kCloseInset = 16.0f;

// A button's label keeps this far from the button's sides.
constexpr float kLabelInset = 10.0f;

// A dialog's message.
constexpr UiFactory::TextLook kDialogMessage{24, UiFactory::kInk, TextAnchor::MiddleCenter, false};

// The wooden plank of text buttons and the plain wooden button.
constexpr const char* kWoodButton = "art/ui/button_wood_normal";
constexpr Image::SliceBorder kPlankBorder{18.0f, 18.0f, 18.0f, 18.0f};

// A slider's knob, centred on the end of its fill.
constexpr float kKnobWidth = 36.0f;
constexpr float kKnobHeight = 38.0f;
constexpr Image::SliceBorder kTrackBorder{10.0f, 8.0f, 10.0f, 8.0f};
// A display bar's frame and the fill inside its inset.
constexpr Image::SliceBorder kBarFrameBorder{16.0f, 16.0f, 16.0f, 16.0f};
constexpr Image::SliceBorder kBarFillBorder{10.0f, 10.0f, 10.0f, 10.0f};
constexpr float kBarInset = 6.0f;

// A tab that is on lights up; one that is off is greyed.
constexpr const char* kTabOn = "art/ui/tab_active";
constexpr const char* kTabOff = "art/ui/tab_inactive";
constexpr Color kTabOffColor = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kLockSize = 36.0f;
constexpr float kLockTop = 8.0f;
constexpr UiFactory::TextLook kTabLabel{22, UiFactory::kLabel, TextAnchor::MiddleCenter, false};
// The hint of a locked tab: a dark note centred under the tab.
constexpr float kHintWidth = 300.0f;
constexpr float kHintHeight = 64.0f;
constexpr float kHintGap = 6.0f;
constexpr float kHintPadding = 10.0f;
constexpr float kHintBorderWidth = 2.0f;
constexpr Color kHintBorderColor{0.66f, 0.45f, 0.11f, 1.0f};
constexpr Color kHintBackColor{0.09f, 0.07f, 0.06f, 1.0f};
constexpr UiFactory::TextLook kHintText{17, UiFactory::kLabel, TextAnchor::MiddleCenter, false};

// A slot pointed at shows its hover frame.
constexpr const char* kSlotHover = "art/ui/slot_hover";

// An item slot's icon sits inside its frame; the amount in its lower right corner.
constexpr float kIconInset = 10.0f;
constexpr UiFactory::TextLook kSlotAmount{18, Color::White(), TextAnchor::LowerRight, true};

// The coins, and each amount just right of its coin.
constexpr std::array<const char*, 3> kCoins = {"art/ui/coin_gold", "art/ui/coin_silver",
                                               "art/ui/coin_bronze"};
constexpr float kAmountGap = 6.0f;
constexpr float kAmountWidth = 86.0f;

// Sets the whole look of a tab from its state alone, so MakeTab can use it for the first state and
// for each later change.
void ShowTabState(Image& back, Text& label, bool on) {
  back.sprite = on ? kTabOn : kTabOff;
  back.color = on ? Color::White() : kTabOffColor;
  // Dark ink on the bright tab that is on; light letters on the greyed ones.
  label.color = on ? UiFactory::kInk : UiFactory::kLabel;
  label.bold = on;
}

}  // namespace

Vector2 UiFactory::GridShape::Size() const {
  // A grid without columns or rows would otherwise come out at minus one gap.
  if (columns <= 0 || rows <= 0) return {0.0f, 0.0f};
  // Each slot brings a gap and the last one's is taken off again: 5 columns of 76 with gaps of 8
  // are 5 * 84 - 8 = 412 wide.
  const float step = slotSize + slotGap;
  return {static_cast<float>(columns) * step - slotGap, static_cast<float>(rows) * step - slotGap};
}

// ---- canvases and plain objects -----------------------------------------------------------

GameObject* UiFactory::MakeCanvas(const std::string& name, int sortOrder,
                                  Localization* localization) {
  GameObject* object = scene_.CreateObject(name);
  object->transform.size = Canvas::kScreenSize;
  // With the pivot in the top-left corner, Place subtracts nothing for children of the canvas, and
  // their positions count from the screen's corner.
  object->transform.pivot = {0.0f, 0.0f};
  auto* canvas = object->AddComponent<Canvas>();
  canvas->sortOrder = sortOrder;
  canvas->localization = localization;
  return object;
}

// Works from the parent's size and pivot as they are now. If the parent is resized later, its
// children keep their old positions until they are placed again. An object without a parent is
// placed from the origin.
void UiFactory::Place(GameObject& object, const Rect& rect) {
  object.transform.size = {rect.width, rect.height};
  object.transform.pivot = {0.5f, 0.5f};
  const GameObject* parent = object.parent();
  // Children are placed relative to the parent's pivot point.
  const float originX = parent ? parent->transform.size.x * parent->transform.pivot.x : 0.0f;
  const float originY = parent ? parent->transform.size.y * parent->transform.pivot.y : 0.0f;
  // The object's centre, seen from the parent's pivot. In a 400x200 parent with a centred pivot,
  // the rectangle {0, 0, 100, 50} gives 50 - 200 = -150 and 25 - 100 = -75.
  object.transform.localPosition = {rect.x + rect.width * 0.5f - originX,
                                    rect.y + rect.height * 0.5f - originY, 0.0f};
}

GameObject* UiFactory::MakeObject(const std::string& name, GameObject* parent, const Rect& rect) {
  GameObject* object = scene_.CreateObject(name, parent);
  Place(*object, rect);
  return object;
}

// ---- pictures and texts -------------------------------------------------------------------

Image* UiFactory::MakeImage(const std::string& name, GameObject* parent, const Rect& rect,
                            const std::string& sprite, Color color) {
  auto* image = MakeObject(name, parent, rect)->AddComponent<Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

Image* UiFactory::MakeSlicedImage(const std::string& name, GameObject* parent, const Rect& rect,
                                  const std::string& sprite, const Image::SliceBorder& border) {
  Image* image = MakeImage(name, parent, rect, sprite);
  image->type = Image::Type::Sliced;
  image->border = border;
  return image;
}

Text* UiFactory::MakeText(const std::string& name, GameObject* parent, const Rect& rect,
                          int fontSize, const std::string& key, Color color) {
  auto* text = MakeObject(name, parent, rect)->AddComponent<Text>();
  text->fontSize = fontSize;
  text->color = color;
  // Texts let the pointer through, so a label on a button or tab does not take the click meant for
  // what lies under it.
  text->raycastTarget = false;
  // Without a key no translation is attached, and the text is the caller's to write, as for the
  // chooser's amount and the coins.
  if (!key.empty()) text->SetTextKey(key);
  return text;
}

Text* UiFactory::MakeLabel(const std::string& name, GameObject* parent, const Rect& rect,
                           const TextLook& look, const std::string& key) {
  Text* text = MakeText(name, parent, rect, look.fontSize, key, look.color);
  text->alignment = look.alignment;
  text->bold = look.bold;
  return text;
}

// ---- buttons, windows and dialogs ---------------------------------------------------------

Button* UiFactory::MakeButton(const std::string& name, GameObject* parent, const Rect& rect,
                              const std::string& sprite, const std::string& labelKey,
                              std::function<void()> onClick) {
  GameObject* object = MakeObject(name, parent, rect);
  auto* image = object->AddComponent<Image>();
  image->sprite = sprite;
  auto* button = object->AddComponent<Button>();
  button->targetGraphic = image;
  // A button made without a handler gets no listener at all; the caller can still add one to
  // onClick.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  if (!labelKey.empty()) {
    // Clear of the plank's ends, so a long translation shrinks before it reaches them.
    const float inset = std::min(kLabelInset, rect.width * 0.1f);
    // The inset is 10 pixels, but at most a tenth of the width on each side, so small buttons keep
    // room for their text: 60 wide gives 6, 200 wide gives 10.
    MakeLabel("Label", object, {inset, 0.0f, rect.width - 2 * inset, rect.height},
              {22, kLabel, TextAnchor::MiddleCenter, false}, labelKey)
        ->shrinkToFit = true;
  }
  return button;
}

Button* UiFactory::MakeTextButton(const std::string& name, GameObject* parent, const Rect& rect,
                                  const std::string& labelKey, std::function<void()> onClick) {
  Button* button = MakeButton(name, parent, rect, kWoodButton, labelKey, std::move(onClick));
  // MakeButton leaves its image unsliced, so the plank's border is put on afterwards, on the same
  // image the button uses as its target graphic.
  if (auto* image = button->gameObject().GetComponent<Image>()) {
    image->type = Image::Type::Sliced;
    image->border = kPlankBorder;
  }
  return button;
}

UIWindow* UiFactory::MakeWindow(const std::string& name, GameObject* canvas, const Rect& rect,
                                const std::string& titleKey, const std::string& closeButton,
                                float frameBorder) {
  GameObject* object = MakeObject(name, canvas, rect);
  object->SetActive(false);
  auto* window = object->AddComponent<UIWindow>();
  window->fadeDuration = kFadeDuration;
  MakeSlicedImage("Frame", object, {0.0f, 0.0f, rect.width, rect.height}, "art/ui/window_panel",
                  {frameBorder, frameBorder, frameBorder, frameBorder});
  MakeLabel("Title", object, {kTitleMargin, kTitleTop, rect.width - 2 * kTitleMargin, kTitleHeight},
            kTitle, titleKey);
  // Sits 16 pixels in from the top and right edges: in a window 800 wide its left edge is at 800 -
  // 48 - 16 = 736. It has no label key, so no label is made. The handler holds the window's
  // pointer, and the button is a child of that window.
  Button* close =
      MakeButton(closeButton, object,
                 {rect.width - kCloseSize - kCloseInset, kCloseInset, kCloseSize, kCloseSize},
                 "art/ui/button_close", {}, [window] { window->Hide(); });
  // The back key is tied to the same button, so both ways of closing run the one handler and fade
  // the window out alike.
  object->AddComponent<BackAction>()->button = close;
  return window;
}

UiFactory::AmountChooser UiFactory::MakeAmountChooser(GameObject* parent,
                                                      const ChooserLayout& layout) {
  constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.45f};
  constexpr TextLook kCaption{18, kInk, TextAnchor::MiddleCenter, true};
  constexpr TextLook kAmount{28, kInk, TextAnchor::MiddleCenter, true};
  constexpr TextLook kTotal{20, kInk, TextAnchor::MiddleCenter, false};
  constexpr Image::SliceBorder kBorder{40.0f, 40.0f, 40.0f, 40.0f};
  const std::string& name = layout.name;
  const float width = layout.panel.width;
  AmountChooser chooser;
  // The shade is the chooser's outermost object and the panel hangs under it, so showing or hiding
  // the shade takes the whole chooser along. Without a sprite it is drawn as a flat colour.
  chooser.panel = &MakeImage(name, parent, layout.area, {}, kShade)->gameObject();
  GameObject* panel =
      &MakeSlicedImage("Panel", chooser.panel, layout.panel, "art/ui/window_panel", kBorder)
           ->gameObject();
  MakeLabel("Caption", panel, {40.0f, 28.0f, width - 80.0f, 32.0f}, kCaption, layout.captionKey);
  // Slider, amount and total are not connected to each other here. The caller gets all three and
  // keeps them in step, from the slider's changes and from the minus and plus handlers.
  chooser.slider = MakeSlider(ChooserPart(name, kChooserSlider), panel,
                              {60.0f, 76.0f, width - 120.0f, 22.0f}, 1.0f);
  MakeTextButton(ChooserPart(name, kChooserMinus), panel, {60.0f, 112.0f, 56.0f, 48.0f},
                 "UI_Vendor_Minus", layout.minus);
  // Fills the space between the two step buttons with 8 pixels to spare on either side: in a panel
  // 500 wide, minus ends at 116, the amount runs from 124 to 376 and plus starts at 384.
  chooser.amount = MakeLabel(ChooserPart(name, kChooserAmount), panel,
                             {124.0f, 112.0f, width - 248.0f, 48.0f}, kAmount);
  chooser.amount->SetText("1");
  MakeTextButton(ChooserPart(name, kChooserPlus), panel, {width - 116.0f, 112.0f, 56.0f, 48.0f},
                 "UI_Vendor_Plus", layout.plus);
  chooser.total = MakeLabel("Total", panel, {40.0f, 164.0f, width - 80.0f, 28.0f}, kTotal);
  MakeTextButton(ChooserPart(name, kChooserConfirm), panel, {60.0f, 200.0f, 150.0f, 46.0f},
                 layout.confirmKey, layout.confirm);
  // Confirm covers 60 to 210 and cancel starts at the width less 210, so the panel has to be at
  // least 420 wide for the two not to overlap.
  Button* cancel =
      MakeTextButton(ChooserPart(name, kChooserCancel), panel,
                     {width - 210.0f, 200.0f, 150.0f, 46.0f}, layout.cancelKey, layout.cancel);
  // The back key runs the cancel handler, so the caller's own clearing up happens on that path
  // too. Hiding the chooser is also left to that handler.
  if (layout.closesOnBack) chooser.panel->AddComponent<BackAction>()->button = cancel;
  chooser.panel->SetActive(false);
  return chooser;
}

UiFactory::Dialog UiFactory::MakeDialog(GameObject* canvas, const DialogLayout& layout) {
  Dialog dialog;
  dialog.object = MakeObject(layout.name, canvas, layout.rect);
  // For a dialog that is no window the pointer stays null, and the closing handler below decides
  // by it.
  if (layout.window) {
    dialog.window = dialog.object->AddComponent<UIWindow>();
    dialog.window->fadeDuration = kFadeDuration;
  }
  // Made before the panel, so the panel and its buttons lie on top of it. The negative offset
  // undoes the dialog's own position: for a dialog at {340, 210} the veil starts at {-340, -210},
  // which is the canvas's corner.
  if (layout.dimBehind) {
    // The whole screen, from the dialog's corner: clicks that miss the panel land on it.
    MakeImage("Dim", dialog.object,
              {-layout.rect.x, -layout.rect.y, Canvas::kScreenSize.x, Canvas::kScreenSize.y}, "",
              kDim);
  }
  MakeSlicedImage("Back", dialog.object, {0.0f, 0.0f, layout.rect.width, layout.rect.height},
                  layout.panel, layout.border);
  // Size, alignment and weight are the same for all dialogs; the colour comes from the layout,
  // since panels differ in how dark they are.
  dialog.message = MakeLabel(
      layout.messageName, dialog.object, layout.messageRect,
      {kDialogMessage.fontSize, layout.messageColor, kDialogMessage.alignment, kDialogMessage.bold},
      layout.messageKey);
  // Plain copies for the closing handlers to capture: the local `dialog` is gone once this method
  // returns, while the objects it points to stay in the scene.
  GameObject* object = dialog.object;
  UIWindow* window = dialog.window;
  for (const DialogButton& button : layout.buttons) {
    // Copied because the layout is const and may be used again; the copy is then moved into the
    // button.
    std::function<void()> onClick = button.onClick;
    // The closing handler stands in only where none was given. A button with its own handler does
    // not close the dialog by itself, so that handler has to do it.
    if (!onClick) {
      onClick = [object, window] {
        if (window) {
          window->Hide();
        } else {
          object->SetActive(false);
        }
      };
    }
    dialog.buttons.push_back(
        layout.plankButtons
            ? MakeTextButton(button.name, object, button.rect, button.labelKey, std::move(onClick))
            : MakeButton(button.name, object, button.rect, kWoodButton, button.labelKey,
                         std::move(onClick)));
  }
  // The back key answers with the last button: the question's "no".
  if (layout.closesOnBack) {
    // The order of the layout's buttons matters here: with "yes" first and "no" second, the back
    // key answers "no". Putting a new button at the end changes what the back key does.
    object->AddComponent<BackAction>()->button =
        dialog.buttons.empty() ? nullptr : dialog.buttons.back();
  }
  object->SetActive(false);
  return dialog;
}

// ---- controls and tabs --------------------------------------------------------------------

Slider* UiFactory::MakeSlider(const std::string& name, GameObject* parent, const Rect& rect,
                              float value) {
  GameObject* object = MakeObject(name, parent, rect);
  const Rect whole{0.0f, 0.0f, rect.width, rect.height};
  Image* track = MakeSlicedImage("Track", object, whole, "art/ui/slider_track", kTrackBorder);
  // The fill covers the whole track and is cut off from the right by its Filled type, so its
  // rectangle does not change with the value.
  Image* fill = MakeImage("Fill", object, whole, "art/ui/slider_fill");
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->fillOrigin = Image::FillOrigin::Left;
  fill->raycastTarget = false;
  // Starts centred on the track's left end, its own left edge at -18. On a track 22 high its top
  // is at (22 - 38) / 2 = -8, so it stands out 8 pixels above and below.
  Image* knob =
      MakeImage("Knob", object,
                {-kKnobWidth * 0.5f, (rect.height - kKnobHeight) * 0.5f, kKnobWidth, kKnobHeight},
                "art/ui/slider_knob");
  auto* slider = object->AddComponent<Slider>();
  slider->track = &track->gameObject();
  slider->fillImage = fill;
  slider->handle = &knob->gameObject();
  slider->targetGraphic = knob;
  // Set last, when the fill and the knob are already connected, and without calling listeners.
  slider->SetValueWithoutNotify(value);
  return slider;
}

Slider* UiFactory::MakeBar(const std::string& name, GameObject* parent, const Rect& rect,
                           const std::string& fillSprite) {
  GameObject* object = MakeObject(name, parent, rect);
  Image* frame = MakeSlicedImage("Frame", object, {0.0f, 0.0f, rect.width, rect.height},
                                 "art/ui/bar_frame", kBarFrameBorder);
  frame->raycastTarget = false;
  Image* fill = MakeSlicedImage(
      "Fill", object,
      {kBarInset, kBarInset, rect.width - 2 * kBarInset, rect.height - 2 * kBarInset}, fillSprite,
      kBarFillBorder);
  // Replaces the Sliced type that MakeSlicedImage has just set, while the border it gave stays on
  // the image.
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->fillOrigin = Image::FillOrigin::Left;
  fill->raycastTarget = false;
  // Only the fill is connected: with no track or knob, and not interactable, the slider serves
  // purely to turn a value into a filled length. Callers set the value through it.
  auto* bar = object->AddComponent<Slider>();
  bar->fillImage = fill;
  bar->interactable = false;
  bar->SetValueWithoutNotify(0.0f);
  return bar;
}

Toggle* UiFactory::MakeSwitch(const std::string& name, GameObject* parent, const Rect& rect,
                              bool on) {
  // The "off" picture is the switch itself and stays in place; the "on" picture covers it exactly
  // and is the graphic the toggle shows for its state. As the upper picture lets the pointer
  // through, clicks reach the lower one.
  Image* back = MakeImage(name, parent, rect, "art/ui/toggle_off");
  Image* shownOn = MakeImage("On", &back->gameObject(), {0.0f, 0.0f, rect.width, rect.height},
                             "art/ui/toggle_on");
  shownOn->raycastTarget = false;
  auto* toggle = back->gameObject().AddComponent<Toggle>();
  toggle->targetGraphic = back;
  toggle->graphic = shownOn;
  toggle->SetIsOnWithoutNotify(on);
  return toggle;
}

ToggleGroup* UiFactory::MakeTabStrip(const std::string& name, GameObject* parent,
                                     const Rect& rect) {
  return MakeObject(name, parent, rect)->AddComponent<ToggleGroup>();
}

UiFactory::Tab UiFactory::MakeTab(const std::string& name, ToggleGroup& strip, const Rect& rect,
                                  const std::string& labelKey, bool on, bool locked,
                                  std::function<void(bool)> onSwitch,
                                  const std::string& lockedHintKey) {
  Tab tab;
  GameObject* object = MakeObject(name, &strip.gameObject(), rect);
  tab.back = object->AddComponent<Image>();
  tab.toggle = object->AddComponent<Toggle>();
  tab.toggle->targetGraphic = tab.back;
  // Joined before the state is set, so the tab is already a member of the strip when it is turned
  // on.
  tab.toggle->SetGroup(&strip);
  const Rect whole{0.0f, 0.0f, rect.width, rect.height};
  // Holds the label, so that hiding this one object hides the label on a locked tab.
  tab.number = MakeObject("Number", object, whole);
  tab.label = MakeLabel("Label", tab.number, whole, kTabLabel, labelKey);
  tab.label->shrinkToFit = true;
  // Called here by hand because the state is set below without notifying and before the listener
  // exists, which makes it exactly one call while the tab is built. It also has to come before
  // onSwitch is moved into the listener.
  if (onSwitch) onSwitch(on);
  // Comes after onSwitch, here and in the listener, so the tab's look has the last word over
  // colours or sprites the callback may have set.
  ShowTabState(*tab.back, *tab.label, on);
  tab.toggle->SetIsOnWithoutNotify(on);
  // The listener outlives this method's local Tab, so it captures the two component pointers and
  // not the struct.
  Image* back = tab.back;
  Text* label = tab.label;
  tab.toggle->onValueChanged.AddListener([back, label, onSwitch = std::move(onSwitch)](bool nowOn) {
    if (onSwitch) onSwitch(nowOn);
    ShowTabState(*back, *label, nowOn);
  });
  // An unlocked tab goes back with `lock` and `lockedHint` null, so callers have to check them
  // before use.
  if (!locked) return tab;
  Image* lock =
      MakeImage("Lock", object, {(rect.width - kLockSize) * 0.5f, kLockTop, kLockSize, kLockSize},
                "art/ui/padlock");
  lock->raycastTarget = false;
  tab.lock = &lock->gameObject();
  // Unlocking means undoing all of this: hide the lock, show `number` again and make the toggle
  // interactable.
  tab.number->SetActive(false);
  tab.toggle->interactable = false;
  if (!lockedHintKey.empty()) {
    // Wider than most tabs, so it hangs over on both sides: under a tab 120 wide and 60 high it
    // starts at x = (120 - 300) / 2 = -90 and y = 60 + 6 = 66.
    const Rect hintRect{(rect.width - kHintWidth) * 0.5f, rect.height + kHintGap, kHintWidth,
                        kHintHeight};
    Text* note = MakeHintBox("LockedHint", object, hintRect, lockedHintKey);
    tab.lockedHint = note->gameObject().parent();
    auto* hint = object->AddComponent<HoverHint>();
    hint->widget = tab.toggle;
    hint->hint = tab.lockedHint;
    // Tied to the lock mark, so hiding the lock when the tab is unlocked also puts an end to the
    // hint.
    hint->onlyWhile = tab.lock;
  }
  return tab;
}

Text* UiFactory::MakeHintBox(const std::string& name, GameObject* parent, const Rect& rect,
                             const std::string& key) {
  // Solid, in the tooltip's colours, so whatever is under it does not show through.
  Image* note = MakeImage(name, parent, rect, {}, kHintBorderColor);
  note->raycastTarget = false;
  // The border is simply the larger picture showing around this smaller one: a box of 300x64 gets
  // a back of 296x60, leaving 2 pixels on each side. Neither takes the pointer, so the box does
  // not come between it and the widgets below.
  MakeImage("Back", &note->gameObject(),
            {kHintBorderWidth, kHintBorderWidth, rect.width - 2 * kHintBorderWidth,
             rect.height - 2 * kHintBorderWidth},
            {}, kHintBackColor)
      ->raycastTarget = false;
  Text* text =
      MakeLabel("Text", &note->gameObject(),
                {kHintPadding, 0.0f, rect.width - 2 * kHintPadding, rect.height}, kHintText, key);
  note->gameObject().SetActive(false);
  return text;
}

// ---- items and money ----------------------------------------------------------------------

ItemSlotManager* UiFactory::MakeItemSlot(const std::string& name, GameObject* parent,
                                         const Rect& rect) {
  Image* back = MakeImage(name, parent, rect, "art/ui/slot_empty");
  GameObject* object = &back->gameObject();

  Image* icon = MakeImage(
      "Icon", object,
      {kIconInset, kIconInset, rect.width - 2 * kIconInset, rect.height - 2 * kIconInset}, {});
  icon->raycastTarget = false;
  icon->preserveAspect = true;
  // Icon and rarity frame have no sprite yet and would be drawn as flat white squares, so they
  // stay disabled until there is an item to show.
  icon->SetEnabled(false);
  Image* rarity = MakeImage("Rarity", object, {0.0f, 0.0f, rect.width, rect.height}, {});
  rarity->raycastTarget = false;
  rarity->SetEnabled(false);
  // Ends 6 pixels short of the right edge and 4 short of the bottom: in a slot of 76 it covers x
  // from 4 to 70 and y from 46 to 72.
  Text* amount = MakeLabel("Amount", object, {4.0f, rect.height - 30.0f, rect.width - 10.0f, 26.0f},
                           kSlotAmount);
  amount->SetEnabled(false);

  auto* slot = object->AddComponent<ItemSlotManager>();
  // The background is the one part of the slot that takes the pointer, since the pictures and the
  // text above it let it through.
  slot->targetGraphic = back;
  slot->highlightedOverlay = kSlotHover;
  slot->iconImage = icon;
  slot->rarityFrame = rarity;
  slot->amount_Text = amount;
  return slot;
}

ItemSlotManager* UiFactory::MakeDisplaySlot(const std::string& name, GameObject* parent,
                                            const Rect& rect) {
  // Built as an ordinary slot and then restricted, so both kinds keep the same look and a change
  // to MakeItemSlot reaches both.
  ItemSlotManager* slot = MakeItemSlot(name, parent, rect);
  slot->dragAndDropEnabled = false;
  slot->throwAwayEnabled = false;
  slot->isStatic = true;
  return slot;
}

Assign* UiFactory::MakeGrid(const std::string& name, GameObject* parent, Vector2 topLeft,
                            const GridShape& shape, const std::string& slotPrefix, int gridNum) {
  const Vector2 size = shape.Size();
  GameObject* container = MakeObject(name, parent, {topLeft.x, topLeft.y, size.x, size.y});
  const float step = shape.slotSize + shape.slotGap;
  // A count of 0 for an empty shape keeps the loop from running, and with it the division by
  // `columns`.
  const int count = shape.columns > 0 && shape.rows > 0 ? shape.columns * shape.rows : 0;
  for (int index = 0; index < count; ++index) {
    // Fills row by row: with 5 columns and a step of 84, slot 7 is in column 2 of row 1, at {168,
    // 84}. The index in the name runs on across rows.
    const float x = static_cast<float>(index % shape.columns) * step;
    const float y = static_cast<float>(index / shape.columns) * step;
    MakeItemSlot(slotPrefix + std::to_string(index), container,
                 {x, y, shape.slotSize, shape.slotSize});
  }
  auto* grid = container->AddComponent<Assign>();
  grid->m_Container = container;
  grid->gridNum = gridNum;
  // Has to come last: the slots must already be in the container, and the container and number
  // already set on the grid.
  grid->CollectSlots();
  return grid;
}

MoneyDisplay::CoinTexts UiFactory::MakeCoinDisplay(GameObject* parent, const CoinRow& row) {
  std::array<Text*, kCoins.size()> amounts{};
  for (std::size_t i = 0; i < kCoins.size(); ++i) {
    // With the default look, coin 0 ends at 32, its amount runs from 38 to 124 and coin 1 starts
    // at 130. A larger coin needs a larger pitch, or the amount runs into the next coin.
    const float x = row.firstCoin.x + static_cast<float>(i) * row.pitch;
    MakeImage("Coin_" + std::to_string(i), parent, {x, row.firstCoin.y, row.coinSize, row.coinSize},
              kCoins[i])
        ->raycastTarget = false;
    // Starts 2 pixels above the coin and is 4 taller, so the text stays centred on the coin's
    // middle.
    amounts[i] = MakeLabel("Amount_" + std::to_string(i), parent,
                           {x + (row.coinSize + kAmountGap), row.firstCoin.y - 2.0f, kAmountWidth,
                            row.coinSize + 4.0f},
                           {row.fontSize, row.color, TextAnchor::MiddleLeft, false});
    amounts[i]->SetText("0");
  }
  // The positions follow kCoins: gold, silver, bronze. Changing the order there changes which text
  // each amount is written to.
  return {amounts[0], amounts[1], amounts[2]};
}

}  // namespace anvil
