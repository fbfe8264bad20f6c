// Each figure is measured in turn with its reference; the columns to read are the counters. It uses the display if
// there is one.

#include "Tour.h"

#include <host/drafting/ZYBSketcherSettings.h>
#include <host/options/ZYBPlugIn.h>
#include <host/options/ZYBSession.h>
#include <host/options/qt/ZYBOptionsWindow.h>

#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {
// Counted per thread, so what other threads allocate stays out of the figure.
thread_local long allocations = 0;
}

// Both `new` and Qt's containers end here.
extern "C" void* __libc_malloc(std::size_t size);
// Takes the place of the C library's malloc for the whole program and passes the request on to
// glibc's own entry. Calls to calloc and realloc are not counted.
extern "C" void* malloc(std::size_t size) noexcept
{
    ++allocations;
    return __libc_malloc(size);
}

namespace {

// Set by main before the benchmarks run, because a benchmark function receives only its State.
ZYBSession* session = nullptr;

double MillisecondsOf(auto work)
{
    auto const start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's samples in order. There must be at least one
// sample; of 21, it returns index 10, the eleventh smallest.
double Median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

/// Takes samples of both in turn, and reports the medians.
void Compare(benchmark::State& state, char const* label, auto ours, auto reference)
{
    std::vector<double> ourSamples, referenceSamples;
    while (state.KeepRunning()) {
        ourSamples.push_back(ours());
        referenceSamples.push_back(reference());
    }
    state.SetLabel(label);
    state.counters["ours"] = Median(ourSamples);
    state.counters["reference"] = Median(referenceSamples);
    state.counters["ratio"] = Median(ourSamples) / Median(referenceSamples);
}

// Runs a helper program that sits beside this one, and ends the whole run if the helper does not
// finish in time or exits with an error.
struct Probe {
    explicit Probe(char const* name)
    {
        QProcess process;
        milliseconds = MillisecondsOf([&] {
            process.start(QCoreApplication::applicationDirPath() + "/" + name, {});
            // The first output is the line the probe prints once it has painted, so the time stops
            // there and leaves out its later work.
            process.waitForReadyRead();
        });
        if (!process.waitForFinished() || process.exitCode() != 0)
            qFatal("%s failed: %s", name, process.readAllStandardError().constData());
        // The last line is the peak in kilobytes, so 51200 becomes 50.
        megabytes = process.readAll().trimmed().split('\n').last().toDouble() / 1024;
    }

    double milliseconds;
    double megabytes;
};

/// Fills a QSettings with as many keys as the store has.
void Fill(QSettings& settings)
{
    for (auto const& [key, value] : session->Settings().UserValues())
        settings.setValue(QString::fromStdString(key), 1);
    // Writes the file now, so that this cost does not fall into a later measurement.
    settings.sync();
}

void StartToFirstPaint(benchmark::State& state)
{
    Compare(
        state, "ms; a bare window; at most 1.5", [] { return Probe("probe-options").milliseconds; },
        [] { return Probe("probe-bare").milliseconds; });
}

void PeakMemory(benchmark::State& state)
{
    Compare(
        state, "MB; a bare window; at most 1.5", [] { return Probe("probe-options").megabytes; },
        [] { return Probe("probe-bare").megabytes; });
}

/// Builds, initialises and paints a page. The first page comes with the window, so its time includes the window's.
void ShowPage(benchmark::State& state)
{
    int const row = static_cast<int>(state.range(0));
    std::vector<double> samples;
    while (state.KeepRunning()) {
        std::optional<ZYBOptionsWindow> window;
        double const opening = MillisecondsOf([&] {
            window.emplace(*session).show();
            // Grabbing renders the window at once, so painting is in the time without waiting for
            // the display.
            window->grab();
        });
        if (!QTest::qWaitForWindowExposed(&*window))
            return state.SkipWithError("the window does not show");
        Settle();
        double const turning = MillisecondsOf([&] {
            PageList(*window).setCurrentRow(row);
            Settle();
        });
        samples.push_back(row == 0 ? opening : turning);
        state.SetLabel("ms; " + PageList(*window).item(row)->text().toStdString() + "; at most 16");
    }
    state.counters["first"] = samples.front();
    state.counters["median"] = Median(samples);
}

void SketcherGet(benchmark::State& state)
{
    constexpr int calls = 100'000;
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "reference");
    Fill(settings);
    QString const key = "Drw_settings_GridPrimarySpacing";
    auto const nanosecondsOf = [](auto get) {
        // Turns the milliseconds of all calls into nanoseconds for one: 2 ms for 100,000 calls
        // gives 10 * 2 = 20.
        return 1e6 / calls * MillisecondsOf([&] {
                   for (int call = 0; call < calls; ++call)
                       benchmark::DoNotOptimize(get());
               });
    };
    auto const ours = [&] {
        return nanosecondsOf([] { return ZYBSketcherSettings::GetSketcherSettings()->GetGridPrimSpac(); });
    };
    Compare(state, "ns; QSettings::value; at most 0.5", ours,
            [&] { return nanosecondsOf([&] { return settings.value(key).toDouble(); }); });

    // Counted after the timed runs, so that one-off allocations of a first call are over. The
    // figure is the total for 100,000 calls, not the number per call.
    long const before = allocations;
    ours();
    long const made = allocations - before;
    state.counters["allocations"] = static_cast<double>(made);
}

void OkWithOneChange(benchmark::State& state)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "reference");
    Fill(settings);
    ZYBOptionsWindow window(*session);
    auto const ours = [&] {
        // The click is outside the timing. It flips the box, so that each accept has a change to
        // store.
        window.findChild<QCheckBox*>("checkRuler_dialog")->click();
        return MillisecondsOf([&] { window.accept(); });
    };
    auto const reference = [&] {
        // Alternates between 1 and 0, so that each sync has something to write. A missing key
        // counts as 0.
        settings.setValue("Ruler", 1 - settings.value("Ruler").toInt());
        return MillisecondsOf([&] { settings.sync(); });
    };
    Compare(state, "ms; QSettings::sync; at most 1.2", ours, reference);
}

// The iteration counts here are odd, so a median is a real middle sample.
BENCHMARK(StartToFirstPaint)->Iterations(21);
BENCHMARK(PeakMemory)->Iterations(3);
BENCHMARK(ShowPage)->DenseRange(0, 9)->Iterations(15);
BENCHMARK(SketcherGet)->Iterations(11);
BENCHMARK(OkWithOneChange)->Iterations(201);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    ScratchSettings const settings;
    // The platform has to be settled before the QApplication is constructed, since Qt loads it
    // there.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        UseOffscreenPlatform();

    ZYBSession host;
    session = &host;
    ZYBPlugIn const plugIn(ZYBPlugIn::DefaultPath(), host);
    QApplication const application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
