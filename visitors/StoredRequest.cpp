/*
 * Loads a visitor's request from the preference store as it stands and judges it separately, so
 * Problem has to come back empty before the entries are used.
 */
#include "visitors/StoredRequest.h"

#include "platform/prefs/PreferenceStore.h"

namespace anvil {

StoredRequest StoredRequest::Read(const PreferenceStore& preferences) {
  StoredRequest request;
  request.count = preferences.GetInt(kAmount, 0);
  // All the slots are read whatever the count says; the count itself is judged only in Problem.
  for (std::size_t i = 0; i < request.ids.size(); ++i) {
    request.ids[i] = preferences.GetInt(kItemID[i], 0);
    request.amounts[i] = preferences.GetInt(kItemAmount[i], 1);
  }
  return request;
}

std::optional<std::string> StoredRequest::Problem(
    const std::function<const MA_Item*(int)>& itemOf) const {
  if (count < 1 || count > VisitorRules::kMostRequestItems) {
    return std::string(kAmount) + " is " + std::to_string(count) + ", not 1 to 3";
  }
  // The count is bounded above, so the index stays inside the arrays. With a count of 2, the third
  // slot is ignored.
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    if (!itemOf(ids[i])) {
      return std::string(kItemID[i]) + " names item " + std::to_string(ids[i]) +
             ", which the catalogue does not have";
    }
    if (amounts[i] < 1 || amounts[i] > kMostPieces) {
      return std::string(kItemAmount[i]) + " is " + std::to_string(amounts[i]) + ", not 1 to " +
             std::to_string(kMostPieces);
    }
  }
  return std::nullopt;
}

}  // namespace anvil
