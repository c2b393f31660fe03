// What the service's requests answer, worked out on the GUI thread: each function here
// reads the model, so only work that TGuiCalls runs calls it. docs/remote.md shows the
// answers.
#pragma once

#include <nlohmann/json.hpp>

#include "remote/object_names.h"

namespace orvex::remote {

// An HTTP status with a JSON body, or with the bytes of a PNG picture.
struct TAnswer {
    int Status = 200;
    nlohmann::json Json = nlohmann::json::object();
    std::string Png;
};

// GET /api/tree: every form and data module of Screen but the inspector's own, each
// with the components it owns ("components", nested by owner) and its controls
// ("controls", nested by parent). A node has "name", "class", "id" and, where every
// step has a name, "path".
TAnswer TreeAnswer();

// GET /api/object: the component's "properties", "events" and "data" rows as the
// inspector's grids list them; 404 when nothing lives by that name.
TAnswer ObjectAnswer(const TObjectName& name);

// POST /api/script: the script runner's "output" and the count of lines that "failed",
// with the rules of --script; 501 with the runner's reason where the program does not
// run on the headless back end.
TAnswer ScriptAnswer(const vcl::String& script, bool strict);

// GET /api/screenshot: a PNG of a form or control; 501 "not available on this back
// end" where the back end draws nothing.
TAnswer ScreenshotAnswer(const TObjectName& name);

// POST /api/quit: the message loop ends, as with Application->Terminate.
TAnswer QuitAnswer();

// An answer that is only {"error": text}; 404 for a name that finds nothing.
TAnswer ErrorAnswer(int status, const vcl::String& text);
TAnswer UnknownObjectAnswer(const TObjectName& name);

}  // namespace orvex::remote
