// SIGTERM through a pipe to the GUI thread.
#include "remote/terminate_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "vcl/forms.h"
#include "vcl/sysutils.h"

namespace orvex::remote {

namespace {

// The pipe's end that the handler writes to; -1 while no watch lives. One at a time.
std::atomic<int> signalPipe = -1;
struct sigaction previousHandler {};

constexpr char SignalByte = 'T';
constexpr char StopByte = 'S';

void OnTerminate(int) {
    const int saved = errno;
    if (const int fd = signalPipe.load(); fd >= 0) (void)!write(fd, &SignalByte, 1);
    errno = saved;
}

}  // namespace

TTerminateWatch::TTerminateWatch(vcl::TWidgetSet& widgetSet) {
    if (pipe2(pipe_, O_CLOEXEC) != 0)
        throw vcl::Exception(vcl::String("no pipe for SIGTERM: ") + std::strerror(errno));
    int expected = -1;
    if (!signalPipe.compare_exchange_strong(expected, pipe_[1])) {
        close(pipe_[0]);
        close(pipe_[1]);
        throw vcl::Exception("SIGTERM is watched already");
    }
    reader_ = std::thread([this, &widgetSet] {
        char byte = 0;
        while (true) {
            const ssize_t got = read(pipe_[0], &byte, 1);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0 || byte == StopByte) return;
            widgetSet.PostFromThread([] { vcl::Application->Terminate(); });
        }
    });
    struct sigaction handler {};
    handler.sa_handler = OnTerminate;
    sigemptyset(&handler.sa_mask);
    handler.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &handler, &previousHandler);
}

TTerminateWatch::~TTerminateWatch() {
    sigaction(SIGTERM, &previousHandler, nullptr);
    signalPipe = -1;
    (void)!write(pipe_[1], &StopByte, 1);
    reader_.join();
    close(pipe_[0]);
    close(pipe_[1]);
}

}  // namespace orvex::remote
