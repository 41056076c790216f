// Any bytes given to the property store as a file: no crash, and what it
// keeps of them saves to bytes that load back to the same values and save to
// the same bytes again (load, save, load).
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "app/PropertyStore.h"
#include "framework/Log.h"

namespace {

// A fresh store with every loaded value set, as a writer builds one.
PropertyStore Rewritten(const PropertyStore& loaded, bool checked) {
  PropertyStore store;
  store.SetChecked(checked);
  for (const auto& entry : loaded.Strings()) store.SetString(entry.first, entry.second);
  for (const auto& entry : loaded.Numbers()) store.SetFloat(entry.first, entry.second);
  return store;
}

bool SameNumbers(const std::map<std::string, float>& a, const std::map<std::string, float>& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
    if (i->first != j->first || std::memcmp(&i->second, &j->second, sizeof(float)) != 0) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Damaged input is logged; the log is not what is tested.
  Engine::SetLogListener([](Engine::LogLevel, const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  PropertyStore first;
  first.Parse(bytes);
  for (bool checked : {false, true}) {
    const std::string saved = Rewritten(first, checked).Serialize();
    PropertyStore second;
    if (!second.Parse(saved) || !second.LoadedWhole()) __builtin_trap();
    // Empty values and zeros are not written, and texts longer than a record
    // are cut: the second load has what the first save could hold.
    const std::string again = Rewritten(second, checked).Serialize();
    if (again != saved) __builtin_trap();
    PropertyStore third;
    if (!third.Parse(again) || third.Strings() != second.Strings() || !SameNumbers(third.Numbers(), second.Numbers()))
      __builtin_trap();
  }
  return 0;
}
