#pragma once

#include <array>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/save/ItemList.h"
#include "core/save/PlayerDataLayout.h"

namespace anvil {

// The objects of one MS-NRBF stream as the record parser found them, before references are
// followed: the parser fills it in a single pass and the resolver then walks it from the
// root. It only ever holds the kinds a player record is made of. Texts and primitive arrays
// point into the stream's bytes, which must outlive the table.
class NrbfObjectTable {
 public:
  // What an object id stands for.
  enum class Kind : std::uint8_t {
    PlayerData,
    ItemList,
    ItemListList,
    String,
    Int32Array,
    BooleanArray,
    ObjectArray,
  };

  // A member or element that holds an object: null, or the id of an object that may only
  // appear later in the stream. offset is where the reference (or inline object) begins.
  struct Reference {
    std::int32_t id = 0;
    bool isNull = true;
    std::uint32_t offset = 0;
  };

  // One member value of a class object: the raw bits of a primitive or a reference.
  struct Value {
    std::uint32_t bits = 0;
    Reference reference;
  };

  // The member layout a class record defined, shared by ClassWithId records that name it.
  struct ClassMetadata {
    RecordClass recordClass;
    std::uint8_t memberCount;
    std::array<std::uint8_t, PlayerDataLayout::kPlayerDataMembers.size()>
        fieldOfMember;  // by member position in the stream
  };

  struct PlayerDataObject {
    std::array<Value, PlayerDataLayout::kPlayerDataMembers.size()> fields;
  };
  struct ListObject {
    Reference items;
    std::int32_t size = 0;
  };
  struct PrimitiveArray {
    const std::uint8_t* data = nullptr;
    std::int32_t length = 0;
  };
  // Places of an object array that hold an object, one after another from place `first`:
  // `count` member references back to back from byte `offset` (five bytes each), or one
  // reference or inline object at `offset`. Every such record begins with its type byte and
  // then the id it names or defines, so the stream itself keeps the ids. A run of references
  // costs the table one entry however long it is.
  struct ElementRun {
    std::int32_t first = 0;
    std::int32_t count = 0;
    std::uint32_t offset = 0;
    bool references = false;  // a run of member references, else one element
  };
  struct ObjectArray {
    std::int32_t length = 0;
    std::pmr::vector<ElementRun> runs;  // the non-null places, by rising place
  };

  // Where an object id leads: its kind, its place in the list of that kind, the metadata it
  // defined (class records only, else -1) and the offset of its record.
  struct Entry {
    Kind kind;
    std::uint32_t index;
    std::int32_t metadata;
    std::uint32_t offset;
  };

  // The table of a stream of the given size; object ids up to that size are looked up
  // directly, others through a hash map. All its memory comes from `memory`.
  NrbfObjectTable(std::size_t streamSize, std::pmr::memory_resource* memory);

  [[nodiscard]] std::pmr::memory_resource* Memory() const { return memory_; }

  // Ids. Register fails when the id is already taken.
  [[nodiscard]] bool Register(std::int32_t id, const Entry& entry);
  [[nodiscard]] const Entry* Find(std::int32_t id) const;

  // The objects by kind, in stream order.
  std::pmr::vector<ClassMetadata> metadata;
  std::pmr::vector<PlayerDataObject> players;
  std::pmr::vector<ItemList> items;
  std::pmr::vector<ListObject> lists;
  std::pmr::vector<std::string_view> strings;
  std::pmr::vector<PrimitiveArray> primitiveArrays;
  std::pmr::vector<ObjectArray> objectArrays;

 private:
  std::pmr::memory_resource* memory_;
  std::pmr::vector<Entry> entries_;
  std::pmr::vector<std::uint32_t> denseSlots_;  // entry index + 1 by id, 0 when free
  std::pmr::unordered_map<std::int32_t, std::uint32_t> sparseSlots_;
  std::size_t denseLimit_;
};

}  // namespace anvil
