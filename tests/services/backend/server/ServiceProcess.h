/*
 * Starts programs as child processes and runs the backend executable through them, either as a
 * long-lived server or as a one-shot tool. ServiceProcess owns a ChildProcess, which holds the pid
 * and the read end of a pipe on the child's standard output. Construction of a service returns
 * only once its output has named the port, so the URL is usable from then on. Waiting for a child
 * gives up its pid, so stop each one once.
 */
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace vellora::test {

// A child process with its standard output read through a pipe.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        // The child keeps only the duplicate on its standard output; both original pipe
        // descriptors are closed in it.
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        // The pointers refer to the strings in args, which outlive the spawn call, and the list
        // must end with a null pointer.
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its write end, or reads would never reach end of file after the
        // child exits.
        close(fds[1]);
        out_ = fds[0];
        if (spawned != 0) {
            // The destructor does not run when the constructor throws, so the read end is closed
            // here.
            close(out_);
            throw std::runtime_error("cannot start " + args[0]);
        }
    }
    ~ChildProcess() {
        // A child already waited for has pid_ -1 and is left alone; any other is killed and then
        // reaped, so no zombie remains.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(out_);
    }
    // A copy would kill the same pid and close the same descriptor a second time.
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }

    // One line of output, waiting at most the deadline; empty when none came.
    std::string ReadLine(std::chrono::milliseconds deadline) {
        // The deadline covers the whole line: each poll gets only the time that is left, so slow
        // single bytes cannot extend it.
        const auto end = std::chrono::steady_clock::now() + deadline;
        std::string line;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd p{out_, POLLIN, 0};
            if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
            char c;
            // Reading byte by byte leaves whatever follows the newline in the pipe for the next
            // read. At end of file a partial line is dropped.
            if (read(out_, &c, 1) != 1) return {};
            if (c == '\n') return line;
            line.push_back(c);
        }
    }
    std::string ReadAll() {
        std::string all;
        char buffer[4096];
        ssize_t n;
        while ((n = read(out_, buffer, sizeof buffer)) > 0) all.append(buffer, static_cast<size_t>(n));
        return all;
    }
    // Sends the signal and answers the exit status (128 + signal when killed by one).
    int Stop(int signal) {
        kill(pid_, signal);
        return Wait();
    }
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        // An exit with 3 gives 3, while death by SIGKILL (9) gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

// `vellora-backend serve` on a store, on a free port of 127.0.0.1.
class ServiceProcess {
public:
    explicit ServiceProcess(const std::string& db, std::vector<std::string> extra = {})
        : process_(Args(db, std::move(extra))) {
        const std::string line = process_.ReadLine(std::chrono::seconds(20));
        const size_t colon = line.rfind(':');
        if (line.find("listening on 127.0.0.1:") == std::string::npos || colon == std::string::npos)
            throw std::runtime_error("the service did not start: '" + line + "'");
        port_ = std::stoi(line.substr(colon + 1));
    }
    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int Stop(int signal) { return process_.Stop(signal); }

    // One admin subcommand of vellora-backend: its exit code and output.
    static std::pair<int, std::string> Tool(std::vector<std::string> args) {
        args.insert(args.begin(), VELLORA_BACKEND_EXE);
        ChildProcess tool(args);
        // Output is read to its end before the wait; a tool that filled the pipe while nobody read
        // it would never exit.
        std::string out = tool.ReadAll();
        return {tool.Wait(), out};
    }

private:
    static std::vector<std::string> Args(const std::string& db, std::vector<std::string> extra) {
        // Port 0 lets the system pick a free port, so several services can run at once.
        std::vector<std::string> args = {VELLORA_BACKEND_EXE, "serve", "--db", db, "--port", "0"};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
    ChildProcess process_;
    int port_ = 0;
};

} // namespace vellora::test
