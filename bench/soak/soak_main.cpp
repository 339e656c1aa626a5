// SPDX-License-Identifier: GPL-3.0-or-later
// Soak of the device exchange (a benchmark, not a test): alternating uploads and reads through
// the main window against the virtual device, which now and then vanishes in the middle of a read
// or an upload and comes back at the same port name, holding whatever it held before. Checks that
// every successful read returns exactly the settings last uploaded, that every failure is shown
// as a failure and leaves the window ready for the next attempt, and prints the resident memory
// at rounds 10 and 50 so that growth across rounds shows.
//   bench_soak [rounds]     (default 50; one round takes 3 to 6 seconds)
#include "bench/soak/soak.h"

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 50;
    QTemporaryDir folder;
    if (!folder.isValid() || rounds < 1) {
        std::fprintf(stderr, "usage: bench_soak [rounds]\n");
        return 2;
    }
    Soak soak(folder.path());
    // Disturbed rounds: every fifth from round 7, taking the four ways of vanishing in turn.
    const Vanish uploadWays[] = { Vanish::WhileSending, Vanish::DuringHandshake };
    const Vanish readWays[] = { Vanish::MidRecord, Vanish::BeforeRecord };
    int disturbedUploads = 0, disturbedReads = 0;
    long rss10 = -1, rss50 = -1, rss1 = -1;
    const auto started = std::chrono::steady_clock::now();
    for (int n = 1; n <= rounds; ++n) {
        Vanish vanish = Vanish::None;
        if (n >= 7 && (n - 7) % 5 == 0)
            vanish
                = n % 2 == 1 ? uploadWays[disturbedUploads++ % 2] : readWays[disturbedReads++ % 2];
        soak.round(n, vanish);
        if (n == 1)
            rss1 = residentKiB();
        if (n == 10)
            rss10 = residentKiB();
        if (n == 50)
            rss50 = residentKiB();
    }
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf(
        "\n%d rounds in %.0f s; the device vanished %d times\n", rounds, seconds, soak.vanishings);
    std::printf(
        "uploads: %d (%d done, %d failed)\n", soak.uploads, soak.uploadsDone, soak.uploadsFailed);
    std::printf(
        "reads:   %d (%d loaded, %d failed)\n", soak.reads, soak.readsLoaded, soak.readsFailed);
    std::printf("resident memory: round 1 %ld KiB, round 10 %ld KiB, round 50 %ld KiB\n", rss1,
        rss10, rss50);
    if (rss10 > 0 && rss50 > 0)
        std::printf("growth from round 10 to 50: %ld KiB\n", rss50 - rss10);
    std::printf("%s: %d broken checks\n", soak.failures ? "FAILED" : "passed", soak.failures);
    return soak.failures ? 1 : 0;
}
