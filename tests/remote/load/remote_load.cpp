// A load on the remote service: many clients polling /api/object at once, while a probe
// measures how long the GUI thread takes to come to a posted call.
//
//   remote_load [--clients N] [--seconds S] [--max-latency-ms MS]
//
// Ends with 1 when a request failed or, with --max-latency-ms, when a posted call waited
// longer than that; prints the requests, their rate and the probe's latencies. The suite
// runs a short load; docs/remote.md has the figures of a full one.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "headless/headless.h"
#include "remote/remote_service.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The values here hold for each option that the command line does not give.
struct TLoadOptions {
    int Clients = 50;
    double Seconds = 10;
    double MaxLatencyMs = 0;  // 0: measured, not checked
};

// Takes the arguments in pairs: "--clients 8 --seconds 2" is read at i = 1 and i = 3. An unknown
// name is passed over with its value, and a last name without a value is not read.
TLoadOptions ReadOptions(int argc, char** argv) {
    TLoadOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const double value = std::atof(argv[i + 1]);
        if (name == "--clients")
            options.Clients = static_cast<int>(value);
        else if (name == "--seconds")
            options.Seconds = value;
        else if (name == "--max-latency-ms")
            options.MaxLatencyMs = value;
    }
    return options;
}

// A form as programs have them: panels of labelled edits, 20 by 5.
vcl::TForm* MakeForm() {
    auto* form = new vcl::TForm(vcl::Application, vcl::TForm::CreateNewTag{});
    form->SetName("LoadForm");
    for (int p = 0; p < 20; ++p) {
        auto* panel = new vcl::TPanel(form);
        panel->SetName("Panel" + std::to_string(p));
        panel->SetParent(form);
        for (int e = 0; e < 5; ++e) {
            // Runs from 0 to 99 over the whole form: panel 3, edit 2 gives Edit17. The clients
            // count on this range when they ask for n % 100, and on the text starting with "value
            // ".
            const std::string suffix = std::to_string(p * 5 + e);
            auto* label = new vcl::TLabel(form);
            label->SetName("Label" + suffix);
            label->SetParent(panel);
            auto* edit = new vcl::TEdit(form);
            edit->SetName("Edit" + suffix);
            edit->SetParent(panel);
            edit->SetText("value " + suffix);
        }
    }
    return form;
}

// Takes the values by copy because it sorts them. With 50 values, 0.99 gives 49.5 and so index 49,
// the largest; the std::min keeps a fraction of 1 from reaching past the end.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()))];
}

}  // namespace

// This thread is the GUI thread: it starts the clients, the probe and a finisher, then runs the
// message loop until the finisher reports the others done. Only after that are the service and the
// form taken down and the figures judged.
int main(int argc, char** argv) {
    const TLoadOptions options = ReadOptions(argc, argv);
    vcl::THeadlessWidgetSet& headless = vcl::UseHeadlessWidgetSet();
    headless.SetRealClock(true);
    vcl::TForm* form = MakeForm();
    orvex::remote::TRemoteOptions serviceOptions;
    // Shorter than the 30 s the clients wait, so a call that is stuck comes back as a failed
    // answer of the service before the client gives up.
    serviceOptions.CallTimeout = 10s;
    auto service = std::make_unique<orvex::remote::TRemoteService>(serviceOptions);

    // Counted in milliseconds so that fractions hold: 0.5 gives 500 ms.
    const Clock::time_point end =
        Clock::now() + std::chrono::milliseconds(static_cast<int64_t>(options.Seconds * 1000));
    std::atomic<long> requests = 0;
    std::atomic<long> errors = 0;
    std::vector<std::thread> clients;
    for (int c = 0; c < options.Clients; ++c)
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", service->Port());
            client.set_bearer_token_auth(service->Token());
            client.set_read_timeout(30, 0);
            // Each client starts at its own number, so they read different edits at one time:
            // client 7 begins with Edit7 and goes on to Edit99, then Edit0.
            for (int n = c; Clock::now() < end; ++n) {
                const httplib::Result result =
                    client.Get("/api/object?path=LoadForm.Edit" + std::to_string(n % 100));
                ++requests;
                // A 200 is not enough: the body has to hold a JSON string that starts with "value
                // ", the text MakeForm gave the edit.
                if (!result || result->status != 200 ||
                    result->body.find("\"value ") == std::string::npos) {
                    // The counter is shared by the clients, so five messages are printed in all,
                    // not five for each.
                    if (errors++ < 5)
                        std::fprintf(stderr, "request failed: %s\n",
                                     result ? result->body.substr(0, 200).c_str()
                                            : httplib::to_string(result.error()).c_str());
                }
            }
        });

    std::mutex latenciesLock;
    std::vector<double> latencies;
    std::thread probe([&] {
        while (Clock::now() < end) {
            const Clock::time_point posted = Clock::now();
            // `posted` is captured by value, as the probe's loop has moved on by the time the call
            // runs. The probe does not wait for it, so probes keep coming every 5 ms even when the
            // loop is behind.
            headless.PostFromThread([&, posted] {
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - posted).count();
                const std::lock_guard lock(latenciesLock);
                latencies.push_back(ms);
            });
            std::this_thread::sleep_for(5ms);
        }
    });

    std::atomic<bool> done = false;
    // The clients' requests are answered through the message loop, so this thread cannot join them
    // before running it. The finisher joins them instead and posts the end, which makes the loop
    // itself set `done`.
    std::thread finisher([&] {
        for (std::thread& client : clients) client.join();
        probe.join();
        headless.PostFromThread([&] { done = true; });
    });
    headless.Run([&] { return done.load(); });
    // The clients use `service` and the counters by reference, so all threads have to be over
    // before anything is taken down.
    finisher.join();
    // Goes before the form, so that no request can reach a form that is being deleted.
    service.reset();
    delete form;

    const double maxLatency =
        latencies.empty() ? 0 : *std::max_element(latencies.begin(), latencies.end());
    std::printf("%d clients, %.1f s: %ld requests (%.0f a second), %ld failed\n", options.Clients,
                options.Seconds, requests.load(), requests / options.Seconds, errors.load());
    std::printf(
        "GUI loop latency of a posted call, %zu probes: median %.2f ms, 99th %.2f ms, "
        "max %.2f ms\n",
        latencies.size(), Percentile(latencies, 0.5), Percentile(latencies, 0.99), maxLatency);
    // A run without one request has measured nothing, so it fails as well.
    if (errors > 0 || requests == 0) return 1;
    if (options.MaxLatencyMs > 0 && maxLatency > options.MaxLatencyMs) {
        std::printf("the latency is over %.0f ms\n", options.MaxLatencyMs);
        return 1;
    }
    return 0;
}
