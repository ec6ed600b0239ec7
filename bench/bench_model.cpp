/*
 * Times the force rule, a recalculation of the model and the number formatting separately.
 * DoNotOptimize keeps the compiler from dropping results that nothing reads.
 */
#include "model/chargemodel.h"
#include "model/forcerule.h"
#include "model/numbertext.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ForceRule(benchmark::State &state)
{
    int r = 15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model::forceRule(model::CoulombK, -100, r));
        r = r == 100 ? 15 : r + 1;
    }
}
BENCHMARK(BM_ForceRule);

void BM_Recalculate(benchmark::State &state)
{
    model::ChargeModel m;
    int q = -10;
    for (auto _ : state) {
        m.recalculate(q, 7, 45);
        benchmark::DoNotOptimize(m.ForceF);
        // q walks from -10 to 10, zero included, then starts over, so successive passes differ.
        q = q == 10 ? -10 : q + 1;
    }
}
BENCHMARK(BM_Recalculate);

void BM_NumberText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(model::numberText(-0.178));
}
BENCHMARK(BM_NumberText);

} // namespace

BENCHMARK_MAIN();
