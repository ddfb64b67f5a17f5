#include <benchmark/benchmark.h>

#include <QByteArray>

#include <iomanip>

namespace {

/// Each benchmark is one long experiment whose results are its counters; each of those is a row.
class TTableReporter final : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context& /*context*/) override
    {
        GetOutputStream() << "Measured on a simulated chip, with a USB round trip of 250 us:\n";
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            for (const auto& [figure, counter] : run.counters)
                GetOutputStream() << std::left << std::setw(74) << figure << std::setprecision(4)
                                  << counter.value << std::endl;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    TTableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
}
