// The remote service's server: its routes, the token check, the limits, and how a
// request's work reaches the GUI thread.
#include "remote/remote_service.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include "remote/access_token.h"
#include "remote/answers.h"
#include "remote/gui_calls.h"
#include "remote/listen_address.h"
#include "remote/page_files.h"
#include "vcl/sysutils.h"

namespace orvex::remote {

namespace {

using nlohmann::json;
using vcl::String;

// What the service writes never fails on a text that is not UTF-8: the platform's
// strings are bytes, and a byte that no UTF-8 sequence holds becomes U+FFFD.
std::string JsonText(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

void Reply(httplib::Response& response, const TAnswer& answer) {
    response.status = answer.Status;
    // An answer carries either JSON or a picture, and the absence of PNG bytes is what selects
    // JSON.
    if (answer.Png.empty())
        response.set_content(JsonText(answer.Json), "application/json");
    else
        response.set_content(answer.Png, "image/png");
}

void ReplyError(httplib::Response& response, int status, const String& text) {
    Reply(response, ErrorAnswer(status, text));
}

// The line of the body where a parse error lies: `byte` counts from 1.
int LineOf(const std::string& body, size_t byte) {
    const size_t end = std::min(byte > 0 ? byte - 1 : 0, body.size());
    return 1 + static_cast<int>(std::count(body.begin(), body.begin() + end, '\n'));
}

// The body as a JSON object; nothing, with the response written (400 and the line of
// the error), for a body that is not one.
std::optional<json> JsonBody(const httplib::Request& request, httplib::Response& response) {
    try {
        json body = json::parse(request.body);
        if (body.is_object()) return body;
        ReplyError(response, 400, "the request's body is not a JSON object");
    } catch (const json::parse_error& error) {
        // The library's message names the place as it counts it, then the reason.
        std::string_view reason = error.what();
        if (const size_t column = reason.find("column "); column != std::string_view::npos)
            reason.remove_prefix(std::min(reason.size(), reason.find(": ", column) + 2));
        const int line = LineOf(request.body, error.byte);
        TAnswer answer = ErrorAnswer(
            400, "malformed JSON at line " + std::to_string(line) + ": " + String(reason));
        answer.Json["line"] = line;
        Reply(response, answer);
    }
    return std::nullopt;
}

TObjectName NameOf(const httplib::Request& request) {
    // A missing parameter reads as an empty string, and TObjectName turns to the id when the path
    // is empty.
    return {request.get_param_value("path"), request.get_param_value("id")};
}

}  // namespace

// Runs the HTTP server and links its threads to the GUI thread. The listener thread accepts
// connections, pool threads run the handlers, and a handler that needs the model passes its work
// to calls_ and waits. The handlers hold `this`, so the listener must have ended before the
// members go.
class TRemoteService::TServer {
public:
    explicit TServer(const TRemoteOptions& options)
        : host_(options.Host),
          token_(options.Token.empty() ? MakeAccessToken() : options.Token),
          calls_(vcl::WidgetSet(), options.CallTimeout) {
        String error;
        // Host and port pass through the text form so that ReadListenAddress checks them by the
        // same rules as a typed address, whoever filled in the options.
        const std::optional<TListenAddress> address =
            ReadListenAddress(ShownAddress(options.Host, options.Port), error);
        if (!address) throw vcl::Exception(error);
        // Tested before binding, so a refused address never opens a socket.
        if (!address->Loopback && !options.AllowRemote)
            throw vcl::Exception(ShownAddress(options.Host, options.Port) +
                                 " is outside the loopback range: the service listens there "
                                 "only with ORVEX_LISTEN_ALLOW_REMOTE=1");
        Configure(options);
        Route(options.MaxBody);
        // Cleared so that the message below adds a system reason only if the binding attempt set
        // one.
        errno = 0;
        // Either way port_ becomes the port really bound, or -1 on failure. Binding here rather
        // than in the thread lets the constructor raise the error and Port() be right as soon as
        // it returns.
        port_ = options.Port == 0
                    ? server_.bind_to_any_port(address->Host)
                    : (server_.bind_to_port(address->Host, options.Port) ? options.Port : -1);
        if (port_ < 0)
            throw vcl::Exception("cannot listen at " + ShownAddress(options.Host, options.Port) +
                                 (errno ? String(": ") + std::strerror(errno) : String()));
        // listenerEnded_ releases the loop below if listening ends at once; otherwise the
        // constructor could wait forever for a server that no longer runs.
        listener_ = std::thread([this] {
            server_.listen_after_bind();
            listenerEnded_ = true;
        });
        // Until it runs, a stop would not reach it.
        while (!server_.is_running() && !listenerEnded_)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // The order matters. Close comes first to wake handlers waiting for the GUI thread, which may
    // be the very thread running this destructor; otherwise they would hold up the end until their
    // timeout. Then the server stops, and the join keeps the members alive until the listener has
    // left them.
    ~TServer() {
        calls_.Close();
        server_.stop();
        listener_.join();
    }

    const String host_;
    const String token_;
    int port_ = -1;

private:
    void Configure(const TRemoteOptions& options) {
        // Splits the timeout into the two parts the library takes: 1.5 seconds become 1 second and
        // 500000 microseconds.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(options.ReadTimeout);
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(options.ReadTimeout - seconds);
        server_.set_read_timeout(seconds.count(), micros.count());
        // This limit takes whole seconds, so a read timeout of 300 ms, which gives 0 here, is
        // raised to 1.
        server_.set_keep_alive_timeout(std::max<time_t>(1, seconds.count()));
        server_.set_payload_max_length(options.MaxBody);
        const int threads = std::max(1, options.Threads);
        server_.new_task_queue = [threads] {
            // The server takes ownership of the pool and deletes it. At least one thread is
            // needed, or no request would be handled.
            return new httplib::ThreadPool(static_cast<size_t>(threads));
        };
    }

    // The work of a request on the GUI thread, and its answer written here.
    void Answer(httplib::Response& response, std::function<TAnswer()> work) {
        // No value means that the work did not finish in time or the calls were closed, and both
        // give 503. An exception raised by the work comes out of Run here and goes on to the
        // exception handler.
        if (std::optional<TAnswer> answer = calls_.Run(std::move(work)))
            Reply(response, *answer);
        else
            ReplyError(response, 503,
                       "the program did not answer within " +
                           vcl::IntToStr(static_cast<int>(calls_.Timeout().count())) + " ms");
    }

    void Route(size_t maxBody) {
        server_.set_pre_routing_handler(
            [this](const httplib::Request& request, httplib::Response& response) {
                // Runs before any route. Paths outside "/api/" pass without a token, so the page
                // itself can load; an API path without the right one is answered here and reaches
                // no handler.
                if (!request.path.starts_with("/api/") ||
                    CarriesToken(request.get_header_value("Authorization"), token_))
                    return httplib::Server::HandlerResponse::Unhandled;
                response.set_header("WWW-Authenticate", "Bearer");
                ReplyError(response, 401,
                           "this needs the service's token: Authorization: Bearer TOKEN");
                return httplib::Server::HandlerResponse::Handled;
            });
        server_.Post(
            "/api/script", [this](const httplib::Request& request, httplib::Response& response) {
                std::optional<json> body = JsonBody(request, response);
                if (!body) return;
                // A missing "script" becomes null here and fails the string test below, so it gets
                // the same 400 as one of the wrong type.
                const json& script = (*body)["script"];
                const json& strict = body->value("strict", json(false));
                if (!script.is_string() || !strict.is_boolean())
                    return ReplyError(response, 400,
                                      "the body is {\"script\": \"LINES\"}, with \"strict\": "
                                      "true or false if wanted");
                // Copies the text and the flag into the work, because after a timeout the work may
                // still run when the request and its body are gone.
                Answer(response, [text = script.get<String>(), strict = strict.get<bool>()] {
                    return ScriptAnswer(text, strict);
                });
            });
        server_.Get("/api/tree", [this](const httplib::Request&, httplib::Response& response) {
            Answer(response, [] { return TreeAnswer(); });
        });
        server_.Get("/api/object",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        // The name is held by value for the same reason: the request may be over
                        // before the work runs.
                        Answer(response, [name = NameOf(request)] { return ObjectAnswer(name); });
                    });
        server_.Get("/api/screenshot", [this](const httplib::Request& request,
                                              httplib::Response& response) {
            Answer(response, [name = NameOf(request)] { return ScreenshotAnswer(name); });
        });
        server_.Post("/api/quit", [this](const httplib::Request&, httplib::Response& response) {
            Answer(response, [] { return QuitAnswer(); });
        });
        // The pattern takes any path, and routes are tried in the order they were added, so this
        // one must stay after the other GET routes.
        server_.Get(".*", [](const httplib::Request& request, httplib::Response& response) {
            const TPageFile* file = FindPageFile(request.path);
            if (file == nullptr) return ReplyError(response, 404, "no such page");
            response.set_content(file->Bytes.data(), file->Bytes.size(), String(file->ContentType));
        });
        // What the routes leave without a body: a path or method that none takes, a
        // body over the limit.
        server_.set_error_handler([maxBody](const httplib::Request&, httplib::Response& response) {
            // Keeps the error texts that the handlers wrote; only responses without a body get a
            // general one.
            if (!response.body.empty()) return;
            const int status = response.status;
            ReplyError(
                response, status,
                status == 413 ? "the request's body is over " + std::to_string(maxBody) + " bytes"
                : status == 404
                    ? String("no such page or request")
                    : "the request cannot be answered (HTTP " + std::to_string(status) + ")");
        });
        // Turns an exception from a handler, including one passed on from the GUI thread, into a
        // JSON answer. It is raised again because an exception_ptr gives its text only through a
        // catch; a type outside std::exception keeps the general text.
        server_.set_exception_handler(
            [](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
                String text = "unknown exception";
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& raised) {
                    text = raised.what();
                } catch (...) {
                }
                ReplyError(response, 500, text);
            });
    }

    httplib::Server server_;
    TGuiCalls calls_;
    std::thread listener_;
    // Atomic because the listener thread sets it while the constructor reads it.
    std::atomic<bool> listenerEnded_ = false;
};

TRemoteService::TRemoteService(const TRemoteOptions& options)
    : server_(std::make_unique<TServer>(options)) {}

// Defined here because unique_ptr needs the complete TServer to delete it, and the class is
// complete only in this file.
TRemoteService::~TRemoteService() = default;

const String& TRemoteService::Host() const {
    return server_->host_;
}

int TRemoteService::Port() const {
    return server_->port_;
}

const String& TRemoteService::Token() const {
    return server_->token_;
}

}  // namespace orvex::remote
