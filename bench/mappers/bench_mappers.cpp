// How long answers take from bytes to entities: one login answer, and a large list answer.
#include "features/auth/infrastructure/mappers/user_mapper.h"

#include <QList>

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

#include <string>

namespace {

// Same text apart from the id, so every element of the large array costs the same to parse and
// map.
std::string loginAnswer(int id)
{
    return R"({"idUsuario":)" + std::to_string(id)
        + R"(,"email":"ana@ferre.mx","nombre":"Ana Ruiz","fecha_alta":"2024-01-02T10:00:00",)"
          R"("fecha_mod":"2024-03-04T11:30:00","role":"interno","token":"eyJhbGciOiJIUzI1NiJ9.abc.def",)"
          R"("razon":"Ferretera del Bajío S.A. de C.V.","rfc":"FBA010101AB1"})";
}

std::string arrayOf(int count)
{
    std::string text = "[";
    // A comma goes before every element except the first.
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + loginAnswer(i);
    return text + "]";
}

void mapOneLoginAnswer(benchmark::State &state)
{
    const std::string text = loginAnswer(7);
    // Parsing sits inside the timed loop, so each iteration measures bytes to entity, not mapping
    // alone.
    for (auto _ : state)
        benchmark::DoNotOptimize(auth::UserMapper::userJsonToEntity(boost::json::parse(text)));
    // Throughput is iterations times text length, so bytes per second covers parse and map
    // together.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(mapOneLoginAnswer);

void mapArrayOfHundredThousand(benchmark::State &state)
{
    const std::string text = arrayOf(100000);
    for (auto _ : state) {
        const auto value = boost::json::parse(text);
        QList<auth::User> users;
        // Reserving the full count first keeps list growth out of the measured time.
        users.reserve(static_cast<qsizetype>(value.as_array().size()));
        for (const auto &element : value.as_array())
            users.append(auth::UserMapper::userJsonToEntity(element));
        benchmark::DoNotOptimize(users);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // Items processed reports users per second alongside bytes.
    state.SetItemsProcessed(state.iterations() * 100000);
}
// Each iteration parses a text of a hundred thousand objects, so results are shown in
// milliseconds.
BENCHMARK(mapArrayOfHundredThousand)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
