/*
 * Keeps one generator state and a block of N tempered outputs: a refresh twists the whole state in
 * place and tempers it into the block, and draws walk next up to last. A script points next and
 * last into a vector and saves the block position in own_next; once the script is spent,
 * next_block restores that position and refreshes only if the block is spent too.
 */
#include "hasard.h"

#include <array>
#include <chrono>
#include <vector>

namespace {

constexpr int N = 624;
constexpr int M = 397;
using State = std::array<std::uint32_t, N>;

constexpr State seeded(std::uint32_t seed) {
  State s{};
  s[0] = seed;
  for (int i = 1; i < N; ++i) {
    s[i] = 1812433253u * (s[i - 1] ^ (s[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
  }
  return s;
}

// Branch-free so that the refresh loops vectorize.
constexpr std::uint32_t twist(std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
  const std::uint32_t y = (upper & 0x80000000u) | (lower & 0x7fffffffu);
  return far ^ (y >> 1) ^ (-(y & 1u) & 0x9908b0dfu);
}

constexpr std::uint32_t temper(std::uint32_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  return y ^ (y >> 18);
}

alignas(64) constinit State state = seeded(5489u);

// The tempered outputs of the current block, drawn from next up to last.
alignas(64) constinit State block{};
constinit const std::uint32_t* next = block.data() + N;
constinit const std::uint32_t* last = block.data() + N;

// While a script is drawn from, where the generator's own block stood.
bool scripted = false;
const std::uint32_t* own_next = nullptr;
std::vector<std::uint32_t> script;

// Split in three so that no index wraps by modulo; from N-M on, the reads see entries already
// rewritten in this pass, so the order of the loops matters.
void refresh() {
  for (int i = 0; i < N - M; ++i) state[i] = twist(state[i], state[i + 1], state[i + M]);
  for (int i = N - M; i < N - 1; ++i) state[i] = twist(state[i], state[i + 1], state[i + M - N]);
  state[N - 1] = twist(state[N - 1], state[0], state[M - 1]);
  for (int i = 0; i < N; ++i) block[i] = temper(state[i]);
}

void draw_from_own_block() {
  scripted = false;
  next = own_next;
  last = block.data() + N;
}

void next_block() {
  if (scripted) {
    draw_from_own_block();
    if (next != last) return;
  }
  refresh();
  next = block.data();
  last = block.data() + N;
}

std::uint32_t next_output() {
  if (next == last) [[unlikely]] {
    next_block();
  }
  return *next++;
}

}  // namespace

void Randomize() {
  // steady_clock counts from boot on Linux, like the system's tick count.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  SetRandSeed(static_cast<std::uint32_t>(ms.count()));
}

void SetRandSeed(std::uint32_t seed) {
  state = seeded(seed);
  if (scripted) {
    // The script stays pending; when it ends, the block is found spent and is refreshed from the
    // new seed.
    own_next = block.data() + N;
  } else {
    next = last = block.data() + N;
  }
}

std::uint32_t Random(std::uint32_t n) {
  return static_cast<std::uint32_t>((std::uint64_t{next_output()} * n) >> 32);
}

double Random() { return next_output() * 0x1p-32; }

void ScriptRandom(std::span<const std::uint32_t> outputs) {
  // Back to the block first, so that own_next below saves a block position, never one in the
  // vector about to be overwritten.
  if (scripted) draw_from_own_block();
  script.assign(outputs.begin(), outputs.end());
  // An empty span only ends any script, which is how SansScript clears one.
  if (script.empty()) return;
  own_next = next;
  scripted = true;
  next = script.data();
  last = script.data() + script.size();
}

std::size_t ScriptedLeft() { return scripted ? static_cast<std::size_t>(last - next) : 0; }
