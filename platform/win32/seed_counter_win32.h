// The seed counter on Windows, with its two system calls replaceable so
// that tests can make the first one fail.
#ifndef QUORRIN_PLATFORM_WIN32_SEED_COUNTER_WIN32_H_
#define QUORRIN_PLATFORM_WIN32_SEED_COUNTER_WIN32_H_

#include <windows.h>

#include <cstdint>

namespace quorrin {

struct SeedSources {
  BOOL(WINAPI* performance_counter)(LARGE_INTEGER*) = QueryPerformanceCounter;
  DWORD(WINAPI* tick_count)() = GetTickCount;
};

// The low 32 bits of the performance counter; the milliseconds since the
// system started when the counter cannot be read.
uint32_t ReadSeedCounter(const SeedSources& sources);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_SEED_COUNTER_WIN32_H_
