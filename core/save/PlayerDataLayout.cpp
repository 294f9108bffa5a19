/*
 * Matches the class names a stream gives to the known record classes, and supplies each class's
 * member table and display name. ClassNamed compares the plain names exactly and leaves the rest
 * to IsListOfItemList, which takes a generic list name apart.
 */
#include "core/save/PlayerDataLayout.h"

#include <algorithm>

namespace anvil {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

bool IsListOfItemList(std::string_view name) {
  if (name == PlayerDataLayout::kListClass) {
    return true;
  }
  constexpr std::string_view kPrefix = "System.Collections.Generic.List`1[[";
  constexpr std::string_view kSuffix = "]]";
  // The size test keeps prefix and suffix from overlapping and the length subtraction below from
  // wrapping.
  if (name.size() < kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix)) {
    return false;
  }
  const std::string_view argument =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  // The first comma ends the type name; later ones belong to the library part.
  const auto comma = argument.find(',');
  if (comma == std::string_view::npos) {
    return false;
  }
  const std::string_view library = Trimmed(argument.substr(comma + 1));
  // Brackets here mean a further type argument: "ItemList, A],[Other, B" leaves "A],[Other, B" as
  // the library and is refused.
  const bool bracketed =
      std::any_of(library.begin(), library.end(), [](char c) { return c == '[' || c == ']'; });
  return Trimmed(argument.substr(0, comma)) == PlayerDataLayout::kItemListClass &&
         !library.empty() && !bracketed;
}

}  // namespace

std::optional<RecordClass> PlayerDataLayout::ClassNamed(std::string_view name) {
  if (name == kPlayerDataClass) {
    return RecordClass::PlayerData;
  }
  if (name == kItemListClass) {
    return RecordClass::ItemList;
  }
  if (IsListOfItemList(name)) {
    return RecordClass::ItemListList;
  }
  return std::nullopt;
}

std::span<const RecordMember> PlayerDataLayout::MembersOf(RecordClass recordClass) {
  switch (recordClass) {
    case RecordClass::PlayerData:
      return kPlayerDataMembers;
    case RecordClass::ItemList:
      return kItemListMembers;
    case RecordClass::ItemListList:
      return kListMembers;
  }
  return {};
}

std::string_view PlayerDataLayout::NameOf(RecordClass recordClass) {
  switch (recordClass) {
    case RecordClass::PlayerData:
      return kPlayerDataClass;
    case RecordClass::ItemList:
      return kItemListClass;
    case RecordClass::ItemListList:
      // A short form for display; ClassNamed does not recognise it.
      return "List<ItemList>";
  }
  return {};
}

}  // namespace anvil
