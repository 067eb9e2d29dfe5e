// Starts two programs in turn, A B A B ..., each with the start-up probe,
// and reports for each the median time from process start to the first
// painted window and the median peak resident memory.
//   bench_startup PLATFORM RUNS PROGRAM_A PROGRAM_B

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Run {
    double Milliseconds;
    double PeakMiB;
};

Run StartOnce(const char* program) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const long long start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    char buffer[64];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
        std::fprintf(stderr, "%s did not paint its window (status %d)\n", program, status);
        std::exit(1);
    }
    const long long painted = std::atoll(output.c_str());
    return {static_cast<double>(painted - start) / 1e6,
            static_cast<double>(usage.ru_maxrss) / 1024};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PLATFORM RUNS PROGRAM_A PROGRAM_B\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", argv[1], 1);
    const int runs = std::atoi(argv[2]);
    std::vector<double> times[2], peaks[2];
    StartOnce(argv[3]); // warm the file cache for both
    StartOnce(argv[4]);
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < 2; ++p) {
            const Run run = StartOnce(argv[3 + p]);
            times[p].push_back(run.Milliseconds);
            peaks[p].push_back(run.PeakMiB);
        }
    }
    std::printf("startup_ms %.1f %.1f\npeak_mib %.1f %.1f\n", Median(times[0]), Median(times[1]),
                Median(peaks[0]), Median(peaks[1]));
    return 0;
}
