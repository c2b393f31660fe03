// The service as RunApplication starts it for --listen ADDRESS:PORT and ORVEX_LISTEN:
// the address and the token on standard error and in ORVEX_LISTEN_FILE, and SIGTERM
// ending the program as POST /api/quit does.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>

#include "app/listen.h"
#include "remote/listen_address.h"
#include "remote/remote_service.h"
#include "remote/terminate_watch.h"
#include "vcl/sysutils.h"

namespace orvex::remote {

namespace {

using vcl::String;

// Starts the remote service from a listen address and a few environment variables, and reports
// where it listens. vcl_listen_service reads the address, builds a TListening and prints the
// address and token; when that fails it prints the reason and returns null. TListening holds the
// server, the termination watch and the name of the address file together, so their lifetimes end
// with it. The file is written only once the server is bound, because a port asked for as 0 is not
// known before.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && String(value) == "1";
}

// Writes `line` into `file` readable by its owner alone, whole or not at all: a reader
// that polls for the file never sees half of it.
void WriteAddressFile(const String& file, const String& line) {
    // mkstemp replaces the X's in place, so `temporary` holds the real name afterwards. The file
    // lies beside its target because rename can replace a file in one step only within one file
    // system.
    String temporary = file + ".XXXXXX";
    const int fd = mkstemp(temporary.data());  // mode 0600
    if (fd < 0) throw vcl::Exception("cannot write " + file + ": " + std::strerror(errno));
    const bool written = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    const bool closed = close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), file.c_str()) != 0) {
        // Saved first, since std::remove can overwrite errno.
        const int error = errno;
        std::remove(temporary.c_str());
        throw vcl::Exception("cannot write " + file + ": " + std::strerror(error));
    }
}

class TListening : public vcl::TListenService {
public:
    // If the address file cannot be written, the exception destroys watch_ and then service_,
    // which stops the server already running. The destructor's own body does not run in that case.
    TListening(const TRemoteOptions& options, String file)
        : service_(options), watch_(vcl::WidgetSet()), file_(std::move(file)) {
        const String address = ShownAddress(service_.Host(), service_.Port());
        if (!file_.empty()) WriteAddressFile(file_, address + " " + service_.Token() + "\n");
    }
    ~TListening() override {
        if (!file_.empty()) std::remove(file_.c_str());
    }

    const TRemoteService& Service() const { return service_; }

private:
    TRemoteService service_;
    TTerminateWatch watch_;
    String file_;
};

}  // namespace

}  // namespace orvex::remote

// Nothing here keeps the returned pointer, so the caller must delete it to stop the service and
// remove the address file.
extern "C" __attribute__((visibility("default"))) vcl::TListenService* vcl_listen_service(
    const char* text, std::ostream& errors) {
    using namespace orvex::remote;
    String error;
    const std::optional<TListenAddress> address = ReadListenAddress(text, error);
    if (!address) {
        errors << "Orvex remote: " << error << '\n';
        return nullptr;
    }
    TRemoteOptions options;
    options.Host = address->Host;
    options.Port = address->Port;
    options.AllowRemote = Set("ORVEX_LISTEN_ALLOW_REMOTE");
    const char* file = std::getenv("ORVEX_LISTEN_FILE");
    try {
        auto* listening = new TListening(options, file ? file : "");
        const TRemoteService& service = listening->Service();
        // Taken from the service, not from the options, where a free port still reads 0.
        const String shown = ShownAddress(service.Host(), service.Port());
        if (!address->Loopback)
            errors << "Orvex remote: warning: " << shown
                   << " is outside the loopback range: whoever reaches it and has the token "
                      "can read and drive this program\n";
        errors << "Orvex remote: " << shown << ' ' << service.Token() << '\n'
               << "Orvex remote: the page: http://" << shown << "/?token=" << service.Token()
               << '\n';
        return listening;
    } catch (const std::exception& failure) {
        errors << "Orvex remote: " << failure.what() << '\n';
        return nullptr;
    }
}
