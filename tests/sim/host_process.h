// The run's program started as a person starts it from a shell: in a folder of one's choosing,
// with arguments, its output read line by line as it comes, its errors kept in a file.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

class HostProcess {
  public:
    struct Ended {
        int exitCode = -1;  // -1 when a signal ended it
        std::string out;    // what was not read line by line
        std::string errors;
    };

    // `asOtherUser`: started as user and group 65534 when the tests run as root, whom no
    // folder's permissions stop.
    HostProcess(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                bool asOtherUser = false)
        : errorFile_(folder / ".host-errors") {
        std::vector<std::string> words{QUORLE_DESKTOP_PROGRAM};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) return;
        const int errors = open(errorFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_ = fork();
        if (pid_ == 0) {
            // Only calls that are safe between fork and exec.
            if (chdir(folder.c_str()) != 0) _exit(126);
            dup2(out[1], STDOUT_FILENO);
            dup2(errors, STDERR_FILENO);
            close(out[0]);
            if (asOtherUser && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(126);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        close(errors);
        out_ = out[0];
    }
    ~HostProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // The next line of output without its end; nothing once the output has ended.
    std::optional<std::string> ReadLine() {
        std::string line;
        char c;
        while (read(out_, &c, 1) == 1) {
            if (c == '\n') return line;
            line += c;
        }
        if (line.empty()) return std::nullopt;
        return line;
    }

    // Reads the first line containing `text`, and every line before it; false when the output
    // ends without one.
    bool ReadUntil(const std::string& text) {
        while (const std::optional<std::string> line = ReadLine()) {
            if (line->find(text) != std::string::npos) return true;
        }
        return false;
    }

    void Signal(int signal) { kill(pid_, signal); }

    Ended Wait() {
        Ended ended;
        while (const std::optional<std::string> line = ReadLine())
            ended.out += *line + "\n";
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        if (WIFEXITED(status)) ended.exitCode = WEXITSTATUS(status);
        std::ifstream file(errorFile_);
        std::ostringstream errors;
        errors << file.rdbuf();
        ended.errors = errors.str();
        return ended;
    }

  private:
    std::filesystem::path errorFile_;
    pid_t pid_ = -1;
    int out_ = -1;
};
