// Runs the frame-decoder fuzz target without libFuzzer: every file of the
// corpus folders given on the command line, seed frames of every message
// kind, and a fixed number of deterministic mutations of each (byte flips,
// truncations, insertions, length fields set to extremes).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "platform/net/wire_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// The target's result is dropped because it returns 0 on both of its paths. A failure shows as the
// abort inside the target or as an exception nobody here catches, and either ends the process
// before the summary line.
void Run(const std::string& bytes) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The call frame carries nested arrays, a two-dimensional grid and a typed array, so mutations of
// it land in bounds and counts as well as in plain values.
std::vector<std::string> Seeds() {
  net::WireLimits limits;
  Variant nested = Variant::ArrayOf({Variant(1), Variant(u"wide"), Variant::ArrayOf({Variant::Null(), 2.5})});
  Variant grid = Variant::CreateArray2(1, 2, 0, 1);
  grid.At(1, 0) = "a";
  grid.At(2, 1) = Currency{12345};
  Variant typed = Variant::CreateArray(0, 2, varInteger);
  std::vector<std::string> seeds;
  seeds.push_back(net::EncodeFrame(net::HelloMessage{"Tallyqs.Class1"}, limits));
  seeds.push_back(net::EncodeFrame(net::WelcomeMessage{"Tallyqs.Class1"}, limits));
  seeds.push_back(net::EncodeFrame(
      net::CallMessage{7, DispatchKind::Method, "Connect", {nested, grid, typed, Variant::FromDate(45000.5), true}},
      limits));
  seeds.push_back(net::EncodeFrame(net::ResultMessage{7, Variant("ok"), {{0, Variant(42)}}}, limits));
  seeds.push_back(net::EncodeFrame(net::ErrorMessage{7, "EOleException", "no such table", "Tallyqs.Class1", -1}, limits));
  return seeds;
}

// A round starts again from the untouched seed and makes one to four edits, so changes do not pile
// up over the rounds.
void Mutate(const std::string& seed, std::mt19937& rng, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    std::string m = seed;
    int edits = 1 + static_cast<int>(rng() % 4);
    // A truncation at 0 or an erase can leave nothing, and the remainder by m.size() would then
    // divide by zero.
    for (int e = 0; e < edits && !m.empty(); ++e) {
      size_t at = rng() % m.size();
      switch (rng() % 5) {
        case 0: m[at] = static_cast<char>(rng()); break;
        case 1: m.resize(at); break;
        case 2: m.insert(at, 1, static_cast<char>(rng())); break;
        case 3:  // a length or count field at its extremes
          // The bytes are chosen one by one, so mixed values such as FF 00 00 FF come up too.
          for (size_t k = 0; k < 4 && at + k < m.size(); ++k) m[at + k] = (rng() & 1) ? '\xFF' : '\x00';
          break;
        default: m.erase(at, 1 + rng() % 8); break;
      }
    }
    Run(m);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The fixed start value makes a run repeatable for the same files read in the same order; an
  // added file shifts the mutations of whatever comes after it.
  std::mt19937 rng(20240301);
  size_t files = 0;
  for (int i = 1; i < argc; ++i) {
    if (!std::filesystem::is_directory(argv[i])) continue;
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      Run(bytes);
      Mutate(bytes, rng, 200);
      ++files;
    }
  }
  for (const auto& seed : Seeds()) {
    Run(seed);
    Mutate(seed, rng, 5000);
  }
  std::cout << "frame decoder: " << files << " corpus files and their mutations decoded or refused\n";
  return 0;
}
