// The remote service: an HTTP service inside the running program that answers other
// processes and the web page at "/" (docs/remote.md has the protocol).
//
// Its threads read requests and write answers and never touch the model: whatever a
// request reads or does runs on the GUI thread, through the widget set's posted calls,
// and a request whose work does not run within the call timeout is answered 503. Every
// request under /api/ carries the token (Authorization: Bearer TOKEN), else it is
// answered 401 and nothing runs; the page's own files hold nothing of the program and
// are served to any request.
//
//   orvex::remote::TRemoteService service({.Port = 0});   // on the GUI thread
//   std::cerr << service.Port() << ' ' << service.Token() << '\n';
//   vcl::Application->Run();
#pragma once

#include <chrono>
#include <memory>

#include "vcl/system.h"

namespace orvex::remote {

struct TRemoteOptions {
    vcl::String Host = "127.0.0.1";  // numeric, IPv4 or IPv6
    int Port = 0;                    // 0 for a free one
    bool AllowRemote = false;        // whether a host outside the loopback range is taken
    vcl::String Token;               // empty for a fresh random one
    size_t MaxBody = 1 << 20;        // a longer request body is answered 413
    // A client that sends nothing for this long, within a request or between requests
    // on one connection, is cut off.
    std::chrono::milliseconds ReadTimeout{5000};
    std::chrono::milliseconds CallTimeout{10000};  // the longest wait for the GUI thread
    int Threads = 8;                               // connections served at once
};

class TRemoteService {
public:
    // Listens and answers from now on. Call it on the GUI thread with the widget set
    // installed. Raises vcl::Exception with the reason when it cannot: a host outside
    // the loopback range without AllowRemote, an address it cannot listen at.
    explicit TRemoteService(const TRemoteOptions& options);
    // On the GUI thread: stops listening, answers 503 to the requests still waiting for
    // the GUI thread, and returns once none of its threads runs.
    ~TRemoteService();
    TRemoteService(const TRemoteService&) = delete;
    TRemoteService& operator=(const TRemoteService&) = delete;

    const vcl::String& Host() const;
    int Port() const;  // the one it listens at, also when Port 0 took a free one
    const vcl::String& Token() const;

private:
    class TServer;
    std::unique_ptr<TServer> server_;
};

}  // namespace orvex::remote
