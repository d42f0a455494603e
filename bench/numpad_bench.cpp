// Parse and evaluate of texts the number pad produces, per call: the pad evaluates after
// every key press with a fresh evaluator.
#include "numpad/CMathParser.h"
#include "numpad/NumPadEditor.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

double parseAndEvaluate(const std::string& text) {
    pk::CMathParser parser;
    parser.setExpression(text);
    return parser.evaluate();
}

void BM_ShortExpression(benchmark::State& state) {
    const std::string text = "12.5*(3+4)";
    for (auto _ : state) benchmark::DoNotOptimize(parseAndEvaluate(text));
}
BENCHMARK(BM_ShortExpression);

void BM_FortyCharacterExpression(benchmark::State& state) {
    const std::string text = "(1250.75+320.5)*12/100-(45.25*3)+(-17.5)";  // 40 characters
    for (auto _ : state) benchmark::DoNotOptimize(parseAndEvaluate(text));
}
BENCHMARK(BM_FortyCharacterExpression);

void BM_FunctionsAndVariables(benchmark::State& state) {
    const std::string text = "POW(2,10)+MIN(3,1,2)*SQR(PI)-MOD(17,5)";
    for (auto _ : state) benchmark::DoNotOptimize(parseAndEvaluate(text));
}
BENCHMARK(BM_FunctionsAndVariables);

// Evaluating an already parsed tree again (what a variable change costs).
void BM_EvaluateParsedTree(benchmark::State& state) {
    pk::CMathParser parser;
    parser.setExpression("(1250.75+320.5)*12/100-(45.25*3)+(-17.5)");
    parser.evaluate();
    for (auto _ : state) benchmark::DoNotOptimize(parser.evaluate());
}
BENCHMARK(BM_EvaluateParsedTree);

// One digit key on the pad: append, evaluate, format the target text in the region's style.
void BM_PadDigitKey(benchmark::State& state) {
    pk::NumPadEditor pad(nullptr, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        pad.setText("12.5x(3+4)+");
        state.ResumeTiming();
        pad.respondToNumbers("7");
    }
}
BENCHMARK(BM_PadDigitKey);

}  // namespace

BENCHMARK_MAIN();
