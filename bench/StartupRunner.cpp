// Starts two programs in turn, A B A B ..., each with the start-up probe,
// and reports for each the median time from process start to its first
// painted window, and the median peak resident memory.
//   bench_startup PLATFORM RUNS PROGRAM_A PROGRAM_B
//
// The probe inside the program tells when it has painted. On xcb the runner
// also watches the X server as any other client can: the window is painted
// at the first damage to it (DAMAGE extension), and it answers input when it
// replies to a _NET_WM_PING sent after that damage was seen, the window
// manager's way of asking whether a program still takes input.

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr long long kWatchNs = 20'000'000'000LL; // a window that takes longer has failed

long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "bench_startup: %s\n", message.c_str());
    std::exit(1);
}

struct TLaunch {
    const char* Program;
    pid_t Pid;
    int Output; // the read end of the program's standard output
    long long Start;
};

TLaunch Launch(const char* program) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        Fail("pipe failed");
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
    return {program, pid, pipeFds[0], start};
}

// What the probe wrote, and the program's peak memory, once it has ended.
struct TProbeReport {
    long long Painted = 0;
    double PeakMiB = 0;
};

TProbeReport Finish(const TLaunch& launch) {
    std::string output;
    char buffer[256];
    ssize_t n;
    while ((n = read(launch.Output, buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(launch.Output);
    int status = 0;
    rusage usage{};
    wait4(launch.Pid, &status, 0, &usage);
    TProbeReport report;
    std::istringstream words(output);
    std::string painted;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !(words >> painted >> report.Painted) ||
        painted != "painted") {
        Fail(std::string(launch.Program) + " did not paint its window (status " +
             std::to_string(status) + ")");
    }
    report.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
    return report;
}

template <typename T> using TReply = std::unique_ptr<T, decltype(&std::free)>;

// A client of the X server that sees top-level windows come, get painted
// and answer pings.
class TXWatcher {
public:
    TXWatcher() : Connection(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(Connection)) {
            Fail("cannot connect to the X server");
        }
        Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(Connection, &xcb_damage_id);
        if (!damage || !damage->present) {
            Fail("the X server has no DAMAGE extension");
        }
        DamageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        TReply<xcb_damage_query_version_reply_t> version(
            xcb_damage_query_version_reply(Connection, xcb_damage_query_version(Connection, 1, 1),
                                           nullptr),
            &std::free);
        if (!version) {
            Fail("the DAMAGE extension does not answer");
        }
        Protocols = Atom("WM_PROTOCOLS");
        Ping = Atom("_NET_WM_PING");
        // New top-level windows, their reparenting by the window manager,
        // and the pongs, which a client sends to the root window.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(Connection, Root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(Connection);
    }
    ~TXWatcher() { xcb_disconnect(Connection); }
    TXWatcher(const TXWatcher&) = delete;
    TXWatcher& operator=(const TXWatcher&) = delete;

    struct TSeen {
        long long Painted = 0;
        long long Answered = 0;
    };

    // Watches the next program's window from its creation until it answers
    // a ping sent after its first paint.
    TSeen Watch(const char* program);

private:
    xcb_atom_t Atom(const char* name) {
        TReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(Connection,
                                  xcb_intern_atom(Connection, 0, std::strlen(name), name), nullptr),
            &std::free);
        if (!reply) {
            Fail(std::string("no atom ") + name);
        }
        return reply->atom;
    }

    uint32_t SendPing(xcb_window_t window) {
        xcb_client_message_event_t ping{};
        ping.response_type = XCB_CLIENT_MESSAGE;
        ping.format = 32;
        ping.window = window;
        ping.type = Protocols;
        ping.data.data32[0] = Ping;
        ping.data.data32[1] = ++PingSerial; // in the timestamp's place; the reply echoes it
        ping.data.data32[2] = window;
        xcb_send_event(Connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&ping));
        xcb_flush(Connection);
        return PingSerial;
    }

    TReply<xcb_generic_event_t> NextEvent(long long deadline, const char* program) {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(Connection)) {
                return {event, &std::free};
            }
            if (xcb_connection_has_error(Connection)) {
                Fail("lost the X server");
            }
            const long long left = deadline - Now();
            if (left <= 0) {
                Fail(std::string(program) + ": no painted and answering window seen");
            }
            pollfd fd{xcb_get_file_descriptor(Connection), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left / 1000000) + 1);
        }
    }

    xcb_connection_t* Connection;
    xcb_window_t Root = 0;
    uint8_t DamageNotify = 0;
    xcb_atom_t Protocols = 0;
    xcb_atom_t Ping = 0;
    uint32_t PingSerial = 0;
};

TXWatcher::TSeen TXWatcher::Watch(const char* program) {
    const long long deadline = Now() + kWatchNs;
    std::vector<xcb_window_t> created;
    std::vector<xcb_damage_damage_t> damages;
    xcb_window_t window = 0; // the program's window, once the window manager takes it
    uint32_t pingAfterPaint = 0;
    TSeen seen;
    while (!seen.Answered) {
        const auto event = NextEvent(deadline, program);
        const long long now = Now();
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Tracked from its creation, before anything can draw in it.
            const auto* create = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
            if (create->parent != Root) {
                continue;
            }
            created.push_back(create->window);
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(Connection, create->window, XCB_CW_EVENT_MASK, &mask);
            damages.push_back(xcb_generate_id(Connection));
            xcb_damage_create(Connection, damages.back(), create->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(Connection);
        } else if (type == XCB_REPARENT_NOTIFY) {
            // The window manager frames the program's main window only.
            const auto* reparent =
                reinterpret_cast<const xcb_reparent_notify_event_t*>(event.get());
            if (!window && reparent->event == Root &&
                std::find(created.begin(), created.end(), reparent->window) != created.end()) {
                window = reparent->window;
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (window && map->window == window && !seen.Painted) {
                SendPing(window); // polling starts with the map
            }
        } else if (type == DamageNotify) {
            const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
            if (window && damage->drawable == window && !seen.Painted) {
                seen.Painted = now;
                pingAfterPaint = SendPing(window);
            }
        } else if (type == XCB_CLIENT_MESSAGE) {
            const auto* pong = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (!window || pong->type != Protocols || pong->data.data32[0] != Ping ||
                pong->data.data32[2] != window) {
                continue;
            }
            if (pingAfterPaint && pong->data.data32[1] >= pingAfterPaint) {
                seen.Answered = now;
            } else if (!seen.Painted) {
                SendPing(window);
            }
        }
    }
    for (const xcb_damage_damage_t damage : damages) {
        xcb_damage_destroy(Connection, damage);
    }
    xcb_flush(Connection);
    return seen;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Milliseconds(long long from, long long to) {
    return static_cast<double>(to - from) / 1e6;
}

// One figure of both programs, a value per run.
struct TFigure {
    const char* Name;
    std::vector<double> Values[2];
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PLATFORM RUNS PROGRAM_A PROGRAM_B\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", argv[1], 1);
    const int runs = std::atoi(argv[2]);
    const char* programs[2] = {argv[3], argv[4]};
    std::unique_ptr<TXWatcher> watcher;
    if (std::strcmp(argv[1], "xcb") == 0) {
        watcher = std::make_unique<TXWatcher>();
    }
    TFigure painted{"painted_ms", {}}, peak{"peak_mib", {}};
    TFigure seenPainted{"seen_painted_ms", {}}, seenAnswered{"seen_answered_ms", {}};
    for (int i = -1; i < runs; ++i) { // the first round warms the file cache for both
        for (int p = 0; p < 2; ++p) {
            const TLaunch launch = Launch(programs[p]);
            const TXWatcher::TSeen seen =
                watcher ? watcher->Watch(programs[p]) : TXWatcher::TSeen{};
            const TProbeReport report = Finish(launch);
            if (i < 0) {
                continue;
            }
            painted.Values[p].push_back(Milliseconds(launch.Start, report.Painted));
            peak.Values[p].push_back(report.PeakMiB);
            if (watcher) {
                seenPainted.Values[p].push_back(Milliseconds(launch.Start, seen.Painted));
                seenAnswered.Values[p].push_back(Milliseconds(launch.Start, seen.Answered));
            }
        }
    }
    for (const TFigure* figure : {&painted, &seenPainted, &seenAnswered, &peak}) {
        if (!figure->Values[0].empty()) {
            std::printf("%s %.1f %.1f\n", figure->Name, Median(figure->Values[0]),
                        Median(figure->Values[1]));
        }
    }
    return 0;
}
