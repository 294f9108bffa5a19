// Serialize and deserialize of the player record, for a fresh record and for one of 200
// entries. bench/record_vs_mono.sh runs these next to Mono's BinaryFormatter.

#include <benchmark/benchmark.h>

#include "core/save/PlayerDataSerializer.h"
#include "unit/core/save/RecordCases.h"

namespace {

// The record is built before the loop, so its making is not timed, while allocating and freeing
// the byte vector is. The two calls on the result keep the optimizer from dropping the work.
void Serialize(benchmark::State& state, const char* caseName) {
  const anvil::PlayerData data = anvil::test::RecordCase(caseName);
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes = anvil::PlayerDataSerializer::Serialize(data);
    benchmark::DoNotOptimize(bytes.data());
    benchmark::ClobberMemory();
  }
}

void Deserialize(benchmark::State& state, const char* caseName) {
  const std::vector<std::uint8_t> bytes =
      anvil::PlayerDataSerializer::Serialize(anvil::test::RecordCase(caseName));
  for (auto _ : state) {
    auto read = anvil::PlayerDataSerializer::Deserialize(bytes);
    if (!read.ok()) {
      // SkipWithError does not leave the loop by itself, hence the break; the run is then reported
      // as an error, not a time.
      state.SkipWithError(read.error().c_str());
      break;
    }
    benchmark::DoNotOptimize(&read);
    benchmark::ClobberMemory();
  }
}

}  // namespace

// The second argument only names the benchmark in the output; the string picks the record.
BENCHMARK_CAPTURE(Serialize, fresh, "fresh")->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(Deserialize, fresh, "fresh")->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(Serialize, entries200, "entries200")->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(Deserialize, entries200, "entries200")->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
