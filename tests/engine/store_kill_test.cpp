// The store against a killed process: a writer saves in a loop in a child process and is
// killed at a random point, round after round. Every reopen must open the file cleanly and
// hold at least the last save the writer confirmed, and each save whole or not at all.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_pref_store.h"

namespace fs = std::filesystem;

namespace {

// Reads one confirmed count; false at the end of the pipe.
bool read_count(int fd, int& n) {
    char* p = reinterpret_cast<char*>(&n);
    std::size_t got = 0;
    while (got < sizeof n) {
        ssize_t r = read(fd, p + got, sizeof n - got);
        if (r <= 0) return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

TEST(StoreKill, EverySaveTheWriterConfirmedSurvivesAKill) {
    const fs::path dir = fs::temp_directory_path() / "snack-store-kill";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.sqlite";
    std::mt19937 random(20261224);  // fixed: the same rounds every run
    int confirmed = 0;
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            dup2(pipe_fds[1], STDOUT_FILENO);
            close(pipe_fds[0]);
            close(pipe_fds[1]);
            execl(SNACK_STORE_WRITER, "store_writer", file.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipe_fds[1]);
        // Let it confirm a few saves (none, sometimes: killed while opening), then a little
        // more so the kill falls somewhere inside a save rather than just after one.
        const int wanted = std::uniform_int_distribution<int>(0, 40)(random);
        int got = 0, n = 0;
        while (got < wanted && read_count(pipe_fds[0], n)) {
            confirmed = n;
            ++got;
        }
        const auto spin =
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(random));
        for (auto until = std::chrono::steady_clock::now() + spin;
             std::chrono::steady_clock::now() < until;) {
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Saves confirmed just before the kill are still in the pipe.
        while (read_count(pipe_fds[0], n))
            confirmed = n;
        close(pipe_fds[0]);
        ASSERT_EQ(got, wanted) << "the writer stopped by itself";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer exited with " << WEXITSTATUS(status);

        engine::log::Capture cap;
        engine::SqlitePrefStore store(file);
        ASSERT_TRUE(store.persistent()) << cap.text();
        ASSERT_FALSE(store.read_only());
        ASSERT_TRUE(store.moved_aside().empty()) << cap.text();
        EXPECT_TRUE(store.log_kept().empty()) << cap.text();
        const int count = store.get_int("Count");
        EXPECT_GE(count, confirmed);
        EXPECT_EQ(store.get_int("Check"), count % 1000 * 7);
    }
    EXPECT_GT(confirmed, 0);
    fs::remove_all(dir);
}

}  // namespace
