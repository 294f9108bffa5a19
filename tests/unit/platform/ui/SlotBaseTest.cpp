/*
 * Runs SlotBase through whole pointer gestures and checks which of its operations are called, in
 * what order, and which picture ends up in each slot. The test slot notes a call first and then,
 * for drops, ends of drags and throw-aways, lets the base act, so the real rules still run. The
 * fixture owns the journal that both slots write to, and adds a tagged top canvas that carries the
 * dragged icon.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/SlotBase.h"
#include "tests/unit/platform/ui/UiTestScene.h"

namespace anvil {
namespace {

// A slot that writes the operations the base calls into a shared journal, and keeps what
// the end of a drag saw.
class JournalSlot : public SlotBase {
 public:
  // Keeps a reference to the caller's journal, which must outlive the slot's last call.
  explicit JournalSlot(std::vector<std::string>& journal) : journal_(journal) {}

  void OnClick(PointerButton button) override {
    Note(button == PointerButton::Left ? "OnClick(left)" : "OnClick(other)");
  }
  void OnBeginDrag(const PointerEventData& /*eventData*/) override { Note("OnBeginDrag"); }
  // Noted before the base runs, so a refusal reported through OnAssignFailed lands after the drop
  // in the journal.
  void OnDrop(SlotBase* source) override {
    Note("OnDrop(" + (source ? source->gameObject().name : std::string("none")) + ")");
    SlotBase::OnDrop(source);
  }
  // Copies what the pointer saw before the base acts; a null hit object means the release was over
  // no widget.
  void OnEndDrag(const PointerEventData& eventData) override {
    Note("OnEndDrag");
    endPosition = eventData.position;
    endHitObject = eventData.hitObject;
    SlotBase::OnEndDrag(eventData);
  }
  void OnAssignFailed(SlotBase* source) override {
    Note("OnAssignFailed(" + source->gameObject().name + ")");
  }
  // The base call stays in so that the slot really gives up its picture, which the throw-away test
  // checks.
  void OnThrowAway() override {
    Note("OnThrowAway");
    SlotBase::OnThrowAway();
  }
  void OnThrowAwayDenied() override { Note("OnThrowAwayDenied"); }

  Vector2 endPosition;
  GameObject* endHitObject = nullptr;

 private:
  void Note(const std::string& call) { journal_.push_back(gameObject().name + "." + call); }
  std::vector<std::string>& journal_;
};

class SlotBaseTest : public testing::UiTestScene {
 protected:
  // Slot1 holds iron and is centred on (140, 140); Slot2 is free and centred on (340, 140). No
  // slot is handed the top canvas here: the tag marks it.
  SlotBaseTest() {
    topCanvasObject = scene->CreateObject("TopCanvas");
    topCanvasObject->tag = std::string(Canvas::kTopCanvasTag);
    topCanvasObject->AddComponent<Canvas>()->sortOrder = 10;
    first = &AddSlot("Slot1", {100, 100, 80, 80}, "Items/Iron");
    second = &AddSlot("Slot2", {300, 100, 80, 80}, "");
  }

  // A slot with a background and an icon child; an empty sprite leaves it free.
  JournalSlot& AddSlot(const std::string& name, Rect rect, const std::string& sprite) {
    GameObject& object = PlaceImage(name, rect).gameObject();
    auto* slot = object.AddComponent<JournalSlot>(journal);
    slot->iconImage = &PlaceImage(name + "Icon", {rect.x + 10, rect.y + 10, 60, 60}, &object);
    slot->iconImage->sprite = sprite;
    slot->iconImage->SetEnabled(!sprite.empty());
    return *slot;
  }

  std::vector<GameObject*> LiveChildrenOfTopCanvas() const {
    std::vector<GameObject*> live;
    for (const auto& child : topCanvasObject->children()) {
      // Inactive children are skipped, so an icon that is merely switched off does not count as
      // live.
      if (child->activeSelf()) live.push_back(child.get());
    }
    return live;
  }

  std::vector<std::string> journal;
  GameObject* topCanvasObject = nullptr;
  JournalSlot* first = nullptr;
  JournalSlot* second = nullptr;
};

TEST_F(SlotBaseTest, DroppingOnAnotherSlotDropsThereThenEndsTheDragOnTheSource) {
  events->DragTo(first->gameObject(), second->gameObject());

  EXPECT_EQ(journal, (std::vector<std::string>{"Slot1.OnBeginDrag", "Slot2.OnDrop(Slot1)",
                                               "Slot1.OnEndDrag"}));
  // DragTo releases at the target's centre: 300 + 80 / 2 and 100 + 80 / 2.
  EXPECT_EQ(first->endPosition, (Vector2{340, 140}));
  ASSERT_NE(first->endHitObject, nullptr);
  EXPECT_TRUE(first->endHitObject->IsDescendantOf(&second->gameObject()));
  // The base rules moved the picture into the free slot.
  EXPECT_EQ(second->iconImage->sprite, "Items/Iron");
  EXPECT_FALSE(first->IsAssigned());
  EXPECT_FALSE(first->IsDragging());
}

TEST_F(SlotBaseTest, TheDraggedIconRidesOnTheTopCanvasUnderThePointer) {
  events->PointerDown({140, 140});
  events->PointerMove({180, 160});
  // One pixel right of Slot2's centre and two below it, so an icon that snapped to the slot
  // instead of following the pointer would fail the check.
  events->PointerMove({341, 142});

  ASSERT_TRUE(first->IsDragging());
  GameObject* icon = first->dragIcon();
  ASSERT_NE(icon, nullptr);
  const std::vector<GameObject*> live = LiveChildrenOfTopCanvas();
  ASSERT_FALSE(live.empty());
  EXPECT_EQ(live.back(), icon);
  EXPECT_EQ(icon->WorldRect().Center(), (Vector2{341, 142}));
  EXPECT_EQ(icon->GetComponent<Image>()->sprite, "Items/Iron");
  // The icon never hides the slot it is about to be dropped on.
  GameObject* under = events->TopmostAt({341, 142});
  ASSERT_NE(under, nullptr);
  EXPECT_TRUE(under->IsDescendantOf(&second->gameObject()));

  events->PointerUp({341, 142});
  EXPECT_TRUE(LiveChildrenOfTopCanvas().empty());
  EXPECT_EQ(first->dragIcon(), nullptr);
}

// A widget that is not a slot, with the name and tag the source must find when a drag ends over
// it.
struct EndCase {
  const char* name;
  const char* objectName;
  const char* tag;
};

TEST_F(SlotBaseTest, TheEndOfADragSeesTheObjectUnderThePointer) {
  const EndCase cases[] = {
      {"trash can", "Trash", "Untagged"},
      {"tab of grid 2", "Tab2", "InventorySlots_2"},
      {"tab of grid 3", "Tab3", "InventorySlots_3"},
  };
  // Targets stay in the scene after their pass, so each is placed 100 pixels further right to keep
  // the 60 pixel squares apart.
  float x = 500.0f;
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& target = PlaceImage(c.objectName, {x, 400, 60, 60}).gameObject();
    target.tag = c.tag;
    x += 100.0f;
    first->iconImage->sprite = "Items/Iron";
    journal.clear();

    events->DragTo(first->gameObject(), target);

    ASSERT_EQ(first->endHitObject, &target);
    EXPECT_EQ(first->endHitObject->name, c.objectName);
    EXPECT_EQ(first->endHitObject->tag, c.tag);
    // Not a slot: nothing was dropped, and the base throws away only outside every widget.
    EXPECT_EQ(journal, (std::vector<std::string>{"Slot1.OnBeginDrag", "Slot1.OnEndDrag"}));
    EXPECT_TRUE(first->IsAssigned());
  }
}

TEST_F(SlotBaseTest, ReleasingOutsideEveryWidgetThrowsAwayWhereAllowed) {
  events->DragToPoint(first->gameObject(), {900, 600});
  EXPECT_EQ(first->endHitObject, nullptr);
  EXPECT_EQ(journal.back(), "Slot1.OnThrowAway");
  EXPECT_FALSE(first->IsAssigned());

  // Slot2's image is still disabled from the setup; the sprite alone makes the slot count as
  // assigned and lets a drag start.
  second->iconImage->sprite = "Items/Sword";
  second->throwAwayEnabled = false;
  events->DragToPoint(second->gameObject(), {900, 600});
  EXPECT_EQ(journal.back(), "Slot2.OnThrowAwayDenied");
  EXPECT_TRUE(second->IsAssigned());
}

TEST_F(SlotBaseTest, AClickIsReportedOnlyWhenThePressDidNotBecomeADrag) {
  events->Click(first->gameObject());
  events->Click(first->gameObject(), PointerButton::Right);
  EXPECT_EQ(journal, (std::vector<std::string>{"Slot1.OnClick(left)", "Slot1.OnClick(other)"}));

  // Dragged away and back onto itself: a drag, not a click, and no drop onto itself.
  journal.clear();
  events->PointerDown({140, 140});
  // This 60 pixel move starts the drag, and coming back to within a pixel of the press does not
  // turn it into a click again.
  events->PointerMove({200, 140});
  events->PointerMove({141, 140});
  events->PointerUp({141, 140});
  EXPECT_EQ(journal, (std::vector<std::string>{"Slot1.OnBeginDrag", "Slot1.OnEndDrag"}));
  EXPECT_TRUE(first->IsAssigned());
}

TEST_F(SlotBaseTest, NoDragStartsFromAFreeSlotOrOneWithDragAndDropOff) {
  events->DragTo(second->gameObject(), first->gameObject());
  first->dragAndDropEnabled = false;
  events->DragTo(first->gameObject(), second->gameObject());
  // An empty journal also rules out a stray click or drop on either slot.
  EXPECT_EQ(journal, std::vector<std::string>{});
  EXPECT_TRUE(LiveChildrenOfTopCanvas().empty());
  EXPECT_EQ(first->iconImage->sprite, "Items/Iron");
}

// One drop of Items/Iron from Slot1 onto Slot2: what the target holds and which side is static,
// then the sprite expected in each slot and whether the target refuses.
struct DropCase {
  const char* name;
  const char* targetSprite;
  bool targetStatic;
  bool sourceStatic;
  const char* expectedSource;
  const char* expectedTarget;
  bool failed;
};

TEST_F(SlotBaseTest, TheBaseDropRulesMovesSwapsCopiesOrRefuses) {
  // A static slot keeps its sprite in these cases. As the target it refuses, so both sides stay as
  // they were; as the source it gives a copy, so the target's Sword is overwritten by Iron and
  // does not travel back.
  const DropCase cases[] = {
      {"onto a free slot: moves", "", false, false, "", "Items/Iron", false},
      {"onto a full slot: swaps", "Items/Sword", false, false, "Items/Sword", "Items/Iron", false},
      {"onto a static slot: refused", "Items/Sword", true, false, "Items/Iron", "Items/Sword",
       true},
      {"from a static slot: copies", "Items/Sword", false, true, "Items/Iron", "Items/Iron", false},
      {"from a static slot onto a free one", "", false, true, "Items/Iron", "Items/Iron", false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier passes changed the sprites and flags, so all four are set again before each drag.
    first->iconImage->sprite = "Items/Iron";
    first->isStatic = c.sourceStatic;
    second->iconImage->sprite = c.targetSprite;
    second->isStatic = c.targetStatic;
    journal.clear();

    events->DragTo(first->gameObject(), second->gameObject());

    EXPECT_EQ(first->iconImage->sprite, c.expectedSource);
    EXPECT_EQ(second->iconImage->sprite, c.expectedTarget);
    const bool failed =
        std::find(journal.begin(), journal.end(), "Slot2.OnAssignFailed(Slot1)") != journal.end();
    EXPECT_EQ(failed, c.failed);
  }
}

}  // namespace
}  // namespace anvil
