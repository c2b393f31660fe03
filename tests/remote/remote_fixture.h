// A running service over a small form on the headless back end, and a client for it.
//
// The test's thread is the GUI thread: a request runs on a thread of its own while the
// test's thread runs the message loop's posted calls, so the service's work reaches the
// model as it does in a program.
#pragma once

#include <httplib.h>

#include <chrono>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>

#include "remote/remote_service.h"
#include "support/headless_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

namespace orvex::remote::testing {

// A form RemoteForm with Panel1, Button1 on it, Edit1 owned by Panel1, and a nameless
// label, and a data module RemoteData with Timer1.
class RemoteTest : public vcl::testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        form = new vcl::TForm(vcl::Application, vcl::TForm::CreateNewTag{});
        form->SetName("RemoteForm");
        panel = new vcl::TPanel(form);
        panel->SetName("Panel1");
        panel->SetParent(form);
        button = new vcl::TButton(form);
        button->SetName("Button1");
        button->SetParent(panel);
        edit = new vcl::TEdit(panel);
        edit->SetName("Edit1");
        edit->SetParent(form);
        nameless = new vcl::TLabel(form);
        nameless->SetParent(panel);
        data = new vcl::TDataModule(vcl::Application, vcl::TDataModule::CreateNewTag{});
        data->SetName("RemoteData");
        timer = new vcl::TTimer(data);
        timer->SetName("Timer1");
        service = std::make_unique<TRemoteService>(Options());
    }

    void TearDown() override {
        service.reset();
        delete form;
        delete data;
    }

    // Short limits, so that the tests that reach them end soon.
    virtual TRemoteOptions Options() const {
        TRemoteOptions options;
        options.ReadTimeout = std::chrono::milliseconds(300);
        options.CallTimeout = std::chrono::milliseconds(2000);
        options.MaxBody = 4096;
        return options;
    }

    // What `request` returns, run on a thread of its own while this thread runs the
    // posted calls.
    template <class F>
    auto WhileLooping(F request) {
        auto answer = std::async(std::launch::async, std::move(request));
        while (answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            headless.ProcessMessages();
        return answer.get();
    }

    httplib::Client Client(bool withToken = true) const {
        httplib::Client client("127.0.0.1", service->Port());
        client.set_read_timeout(10, 0);
        if (withToken) client.set_bearer_token_auth(service->Token());
        return client;
    }

    httplib::Result Get(const std::string& path, bool withToken = true) {
        return WhileLooping([this, path, withToken] { return Client(withToken).Get(path); });
    }

    httplib::Result Post(const std::string& path, const std::string& body, bool withToken = true) {
        return WhileLooping([this, path, body, withToken] {
            return Client(withToken).Post(path, body, "application/json");
        });
    }

    static nlohmann::json Json(const httplib::Result& result) {
        return nlohmann::json::parse(result->body);
    }

    vcl::TForm* form = nullptr;
    vcl::TPanel* panel = nullptr;
    vcl::TButton* button = nullptr;
    vcl::TEdit* edit = nullptr;
    vcl::TLabel* nameless = nullptr;
    vcl::TDataModule* data = nullptr;
    vcl::TTimer* timer = nullptr;
    std::unique_ptr<TRemoteService> service;
};

}  // namespace orvex::remote::testing
