// The child processes speak through a pipe: "L line" before each line is run, "F rule"
// when an invariant breaks. What they print of their own stays on their standard error.
#include "monkey_runs.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>

#include "monkey_actions.h"
#include "monkey_session.h"

namespace monkey {

namespace {

constexpr int BrokeARule = 3;

void Send(int fd, char tag, const String& text) {
    String message = String(1, tag) + " " + text + "\n";
    for (size_t sent = 0; sent < message.size();) {
        const ssize_t n = write(fd, message.data() + sent, message.size() - sent);
        if (n <= 0) std::_Exit(EXIT_FAILURE);
        sent += static_cast<size_t>(n);
    }
}

// Runs `session` in a child that reports to the parent; `next` gives the lines, empty
// when there are no more.
TOutcome InChild(const std::function<std::optional<String>(int)>& next, bool quiet) {
    int channel[2];
    if (pipe(channel) != 0) std::abort();
    const pid_t child = fork();
    if (child < 0) std::abort();
    if (child == 0) {
        close(channel[0]);
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            dup2(null, STDOUT_FILENO);
        }
        TSession session;
        for (int index = 0;; ++index) {
            const std::optional<String> line = next(index);
            if (!line) break;
            Send(channel[1], 'L', *line);
            if (std::optional<String> broken = session.Run(*line)) {
                Send(channel[1], 'F', *broken);
                std::_Exit(BrokeARule);
            }
        }
        // The program ends as the demo does, freeing its forms on the way out.
        std::exit(EXIT_SUCCESS);
    }

    close(channel[1]);
    String received;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);

    TOutcome outcome;
    size_t start = 0;
    for (size_t end; (end = received.find('\n', start)) != String::npos; start = end + 1) {
        const String message = received.substr(start, end - start);
        if (message.starts_with("L ")) outcome.Lines.push_back(message.substr(2));
        if (message.starts_with("F ")) outcome.What = message.substr(2);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return outcome;
    outcome.Failed = true;
    if (WIFSIGNALED(status))
        outcome.What = "the session crashed with signal " + std::to_string(WTERMSIG(status));
    else if (WEXITSTATUS(status) != BrokeARule)
        outcome.What = "the session ended with exit code " + std::to_string(WEXITSTATUS(status)) +
                       " (a sanitizer's report, if any, is above)";
    return outcome;
}

// A failure's kind: its text without the numbers and addresses that a shorter script
// may change.
String KindOf(const String& what) {
    static const std::regex numbers("0x[0-9a-fA-F]+|[0-9]+");
    return std::regex_replace(what, numbers, "#");
}

}  // namespace

TOutcome RunSeed(uint64_t seed, int actions) {
    TActionGenerator generator(seed);
    return InChild(
        [&](int index) -> std::optional<String> {
            // The debugger window shows itself two seconds after the start.
            if (index == 0) return String("wait 2100");
            if (index > actions) return std::nullopt;
            return generator.Next();
        },
        false);
}

TOutcome Replay(const std::vector<String>& lines, bool quiet) {
    return InChild(
        [&](int index) -> std::optional<String> {
            if (index >= static_cast<int>(lines.size())) return std::nullopt;
            return lines[index];
        },
        quiet);
}

std::vector<String> Shrink(const TOutcome& failed, int attempts) {
    const String kind = KindOf(failed.What);
    std::vector<String> lines = failed.Lines;
    // The lines up to where the candidate fails as the session did, or nothing.
    auto failsAlike = [&](const std::vector<String>& candidate) -> std::optional<std::vector<String>> {
        TOutcome outcome = Replay(candidate, true);
        if (!outcome.Failed || KindOf(outcome.What) != kind) return std::nullopt;
        return std::move(outcome.Lines);
    };
    // Drops chunks of lines, halving the chunk whenever no chunk of its size can go.
    for (size_t chunk = lines.size() / 2; chunk >= 1 && attempts > 0;) {
        bool dropped = false;
        for (size_t at = 0; at < lines.size() && attempts > 0; --attempts) {
            std::vector<String> candidate(lines.begin(), lines.begin() + at);
            candidate.insert(candidate.end(),
                             lines.begin() + std::min(lines.size(), at + chunk), lines.end());
            if (std::optional<std::vector<String>> shorter = failsAlike(candidate)) {
                lines = std::move(*shorter);
                dropped = true;
            } else {
                at += chunk;
            }
        }
        if (!dropped) chunk /= 2;
    }
    return lines;
}

}  // namespace monkey
