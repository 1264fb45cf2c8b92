// Framework services read the start-up settings again and again: after the first call, info()
// must only hand out the stored object. Prints the time and the allocations per call.

#include "Movie.h"
#include "_Brellavo_mx_managers_SystemManager.h"
#include "backends/headless/HeadlessBackend.h"
#include "flash/system/ApplicationDomain.h"
#include "runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

namespace {
std::size_t g_allocations = 0;
}

// A counting replacement of the global allocator: GCC takes its free() for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void BM_info_after_the_first_call(benchmark::State& state)
{
    backends::headless::HeadlessBackend backend;
    runtime::Runtime run(backend);
    brellavo::defineMovie(*run.currentDomain());
    auto manager = as3::make<_Brellavo_mx_managers_SystemManager>();
    manager->info();

    std::size_t before = g_allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(manager->info());
    state.counters["allocations/call"]
        = benchmark::Counter(double(g_allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_info_after_the_first_call);

void BM_info_first_call(benchmark::State& state)
{
    backends::headless::HeadlessBackend backend;
    runtime::Runtime run(backend);
    brellavo::defineMovie(*run.currentDomain());
    for (auto _ : state) {
        auto manager = as3::make<_Brellavo_mx_managers_SystemManager>();
        benchmark::DoNotOptimize(manager->info());
    }
}
BENCHMARK(BM_info_first_call);

}

BENCHMARK_MAIN();
