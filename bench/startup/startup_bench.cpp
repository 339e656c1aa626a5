// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: runs vantrel and a bare Qt Widgets program in turn, several times, and
// compares the time from process start to the first paint of the shown window, and the peak
// resident memory up to that moment.
//
// The programs are run unchanged. Qt's "qt.widgets.painting" log reports when a top-level
// window's content is first flushed to the screen; each child's log goes to a pipe, and the
// first "Flushing" line marks the first paint (at start-up only one window is shown). The child
// is then stopped and its peak resident set size and processor time read from wait4(). The
// processor time (user + system) up to the first paint depends far less on what else the machine
// is doing than the wall-clock time does.
//
// Usage: bench_startup [runs]   (default 7; the first round is a warm-up and not counted)
// Runs under QT_QPA_PLATFORM=offscreen unless another platform is set, e.g. under xvfb-run
// with QT_QPA_PLATFORM=xcb.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double firstPaintMs;
    long peakRssKiB;
    double cpuMs;
};

double Milliseconds(const timeval &t)
{
    return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0;
}

constexpr int paintTimeoutMs = 20000;

// Reads the child's log from fd until its first "Flushing" line; the milliseconds from start to
// that line, or nothing when the child ended or the time ran out first.
std::optional<double> waitForFirstPaint(int fd, Clock::time_point start)
{
    std::optional<double> paintMs;
    std::string pending;
    char buffer[4096];
    while (!paintMs) {
        const auto waited
            = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        const int left = paintTimeoutMs - int(waited.count());
        if (left <= 0)
            break;
        pollfd p { fd, POLLIN, 0 };
        const int ready = poll(&p, 1, left);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break; // the child ended without painting
        const Clock::time_point now = Clock::now();
        pending.append(buffer, size_t(got));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.rfind("qt.widgets.painting: Flushing ", 0) == 0) {
                paintMs = std::chrono::duration<double, std::milli>(now - start).count();
                break;
            }
        }
    }
    return paintMs;
}

// Starts program with its log on a pipe; returns the figures, or nothing when no paint was seen.
std::optional<Sample> measure(const char *program, const char *argument)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        return std::nullopt;
    }
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return std::nullopt;
    }
    if (child == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0)
            dup2(devNull, STDOUT_FILENO);
        setenv("QT_LOGGING_RULES", "qt.widgets.painting=true", 1);
        setenv("QT_MESSAGE_PATTERN", "%{category}: %{message}", 1);
        execl(program, program, argument, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);

    const std::optional<double> paintMs = waitForFirstPaint(pipeFds[0], start);
    kill(child, SIGKILL);
    close(pipeFds[0]);
    int status = 0;
    rusage usage {};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) { }
    if (!paintMs)
        return std::nullopt;
    return Sample { *paintMs, usage.ru_maxrss,
        Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime) };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::printf(
        "platform %s, %d runs each (after one warm-up)\n", std::getenv("QT_QPA_PLATFORM"), runs);

    // The empty window is the yardstick; the window with one line of text shows how much of the
    // difference any window with text pays.
    const struct
    {
        const char *name;
        const char *path;
        const char *argument;
    } programs[] = { { "vantrel", VANTREL_PROGRAM, nullptr }, { "bare", BARE_PROGRAM, nullptr },
        { "bare+text", BARE_PROGRAM, "--text" } };
    constexpr int programCount = int(std::size(programs));
    std::vector<double> paint[programCount], rss[programCount], cpu[programCount];

    // Alternate the programs so that a busy moment of the machine hits all of them alike.
    for (int run = 0; run <= runs; ++run) {
        for (int i = 0; i < programCount; ++i) {
            const std::optional<Sample> s = measure(programs[i].path, programs[i].argument);
            if (!s) {
                std::fprintf(
                    stderr, "%s: no first paint within %d ms\n", programs[i].name, paintTimeoutMs);
                return 1;
            }
            if (run == 0)
                continue;
            std::printf("run %d  %-9s first paint %8.1f ms   CPU %7.1f ms   peak RSS %7ld KiB\n",
                run, programs[i].name, s->firstPaintMs, s->cpuMs, s->peakRssKiB);
            paint[i].push_back(s->firstPaintMs);
            rss[i].push_back(double(s->peakRssKiB));
            cpu[i].push_back(s->cpuMs);
        }
    }

    for (int i = 0; i < programCount; ++i)
        std::printf("\nmedian   %-9s first paint %6.1f ms   CPU %6.1f ms   peak RSS %6.0f KiB",
            programs[i].name, median(paint[i]), median(cpu[i]), median(rss[i]));
    const double paintV = median(paint[0]), rssV = median(rss[0]), cpuV = median(cpu[0]);
    std::printf("\n\n| against   | first paint | CPU to first paint | peak RSS |\n"
                "|-----------|-------------|--------------------|----------|\n");
    for (int i = 1; i < programCount; ++i)
        std::printf("| %-9s | %10.2fx | %17.2fx | %7.2fx |\n", programs[i].name,
            paintV / median(paint[i]), cpuV / median(cpu[i]), rssV / median(rss[i]));
    std::printf("aims: first paint at most 1.15x and peak RSS at most 1.2x bare+text\n");
    return 0;
}
