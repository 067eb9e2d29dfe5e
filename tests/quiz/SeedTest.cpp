// Thirty programs started on one word, as in a classroom: each seeds its
// random source at the same instant, and no two may draw alike.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kPrograms = 30;
constexpr auto kDeadline = std::chrono::seconds(60);

struct Program {
    pid_t Pid = -1;
    int Output = -1; // read end of its standard output
    std::string Printed;
};

// Starts FirstDraws with `start` as its standard input.
Program Spawn(int start) {
    int output[2];
    // Close-on-exec keeps both ends out of programs spawned later. The copies made by dup2 below
    // lose that flag, so the child keeps its standard input and output.
    EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, start, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    char path[] = FQ_FIRST_DRAWS;
    char* argv[] = {path, nullptr};
    Program program;
    EXPECT_EQ(posix_spawn(&program.Pid, path, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // If this copy stayed open, the pipe would still have a writer after the program exits, and
    // ReadAll would never see its end.
    close(output[1]);
    program.Output = output[0];
    return program;
}

// Reads every program's output to its end, or until the deadline.
void ReadAll(std::vector<Program>& programs) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    int open = static_cast<int>(programs.size());
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        ASSERT_GT(left.count(), 0) << open << " programs printed nothing in time";
        std::vector<pollfd> waiting;
        for (const Program& program : programs) {
            if (program.Output >= 0) {
                waiting.push_back({program.Output, POLLIN, 0});
            }
        }
        const int ready = poll(waiting.data(), waiting.size(), static_cast<int>(left.count()));
        // An interrupted poll returns -1 and leaves each revents at the 0 set above, so the loop
        // below skips them all and the next round polls for the time still left.
        ASSERT_TRUE(ready >= 0 || errno == EINTR);
        for (const pollfd& polled : waiting) {
            // A hang-up sets revents although only POLLIN was asked for, so a program that exits
            // without printing is still read and closed.
            if (polled.revents == 0) {
                continue;
            }
            for (Program& program : programs) {
                if (program.Output != polled.fd) {
                    continue;
                }
                char buffer[256];
                const ssize_t got = read(program.Output, buffer, sizeof buffer);
                // One read takes at most 256 bytes, and any rest makes the descriptor ready again
                // in the next round. Both 0, the end of the output, and -1 close it.
                if (got > 0) {
                    program.Printed.append(buffer, static_cast<size_t>(got));
                } else {
                    close(program.Output);
                    program.Output = -1;
                    --open;
                }
            }
        }
    }
}

TEST(SeedRandom, ProgramsStartedTogetherAllDrawDifferently) {
    int start[2];
    // Nothing is written to this pipe: a read of its other end waits until the last write end
    // closes. A child that inherited start[1] would hold it open for all the others, hence
    // close-on-exec.
    ASSERT_EQ(pipe2(start, O_CLOEXEC), 0);
    std::vector<Program> programs;
    for (int i = 0; i < kPrograms; ++i) {
        programs.push_back(Spawn(start[0]));
    }
    close(start[0]);
    close(start[1]); // every program seeds now

    ReadAll(programs);
    std::set<std::string> distinct;
    for (const Program& program : programs) {
        int status = 0;
        ASSERT_EQ(waitpid(program.Pid, &status, 0), program.Pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(program.Printed.size(), 4u * 9 + 1) << "«" << program.Printed << "»";
        // Equal texts merge in the set: if two of the thirty programs printed the same, it would
        // hold 29.
        distinct.insert(program.Printed);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kPrograms)) << "programs drew alike";
}

} // namespace
