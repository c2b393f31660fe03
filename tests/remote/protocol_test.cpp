// The service's requests and their answers, over a small form on the headless back end.
#include <gtest/gtest.h>

#include "remote_fixture.h"

namespace orvex::remote {
namespace {

using nlohmann::json;
using testing::RemoteTest;

// The node of the tree (or of a list of nodes) with that name, else null.
const json* FindNode(const json& nodes, const std::string& name, const char* list) {
    // Searches depth first, testing a node before its own list; `list` chooses the hierarchy,
    // "components" for owners or "controls" for parents. Each node needs a "name", which is empty
    // for a nameless object, so searching for "" finds the first of those. The pointer leads into
    // `nodes`, which has to outlive it.
    for (const json& node : nodes) {
        if (node["name"] == name) return &node;
        if (node.contains(list))
            if (const json* found = FindNode(node[list], name, list)) return found;
    }
    return nullptr;
}

// Looks at the given rows only, not inside them: a property of Font is found by a second call with
// Font's own rows. The pointer is good as long as `rows` is.
const json* FindRow(const json& rows, const std::string& name) {
    for (const json& row : rows)
        if (row["name"] == name) return &row;
    return nullptr;
}

class Protocol : public RemoteTest {};

TEST_F(Protocol, TheTreeHoldsTheOwnerAndParentHierarchiesOfEveryRoot) {
    const httplib::Result result = Get("/api/tree");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200) << result->body;
    // A copy of its own, since the parsed answer is a temporary; the references and pointers below
    // lead into it.
    const json roots = Json(result)["roots"];
    ASSERT_EQ(roots.size(), 2u) << roots;
    EXPECT_EQ(roots[0]["name"], "RemoteForm");
    EXPECT_EQ(roots[0]["class"], "TForm");
    EXPECT_EQ(roots[1]["name"], "RemoteData");

    // Edit1 is owned by Panel1 but sits on the form; Button1 the other way round.
    const json& owned = roots[0]["components"];
    const json* edit = FindNode(owned, "Edit1", "components");
    ASSERT_NE(edit, nullptr) << owned;
    EXPECT_EQ((*edit)["path"], "RemoteForm.Panel1.Edit1");
    EXPECT_EQ((*edit)["class"], "TEdit");
    ASSERT_NE(FindNode(owned, "Panel1", "components"), nullptr);
    // The search above finds Edit1 at any depth; this one starts inside Panel1 and so proves who
    // owns it.
    EXPECT_NE(
        FindNode((*FindNode(owned, "Panel1", "components"))["components"], "Edit1", "components"),
        nullptr);
    const json& controls = roots[0]["controls"];
    const json* panelControl = FindNode(controls, "Panel1", "controls");
    ASSERT_NE(panelControl, nullptr) << controls;
    // Button1 is listed below Panel1, its parent, yet its path leaves the panel out because the
    // form owns it.
    const json* buttonControl = FindNode((*panelControl)["controls"], "Button1", "controls");
    ASSERT_NE(buttonControl, nullptr);
    EXPECT_EQ((*buttonControl)["path"], "RemoteForm.Button1");
    const json* editControl = FindNode(controls, "Edit1", "controls");
    ASSERT_NE(editControl, nullptr);
    EXPECT_EQ((*editControl)["path"], "RemoteForm.Panel1.Edit1")
        << "a control is named by its owners, where a path finds it";
    // The nameless label has an id and no path.
    const json* label = FindNode(owned, "", "components");
    // The fixture gives every object but this label a name, so the empty name finds it.
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->contains("path"));
    EXPECT_EQ((*label)["class"], "TLabel");
    // A timer is no control, so it is looked for among the components.
    EXPECT_NE(FindNode(roots[1]["components"], "Timer1", "components"), nullptr);
}

// The path is asked for in mixed case and answered in the case of the real names, which shows that
// lookup ignores case.
TEST_F(Protocol, AnObjectHasItsPropertyEventAndDataRowsWithSubObjectsExpanded) {
    edit->SetText("typed");
    const httplib::Result result = Get("/api/object?path=remoteform.panel1.EDIT1");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200) << result->body;
    const json object = Json(result);
    EXPECT_EQ(object["name"], "Edit1");
    EXPECT_EQ(object["path"], "RemoteForm.Panel1.Edit1");
    const json* text = FindRow(object["properties"], "Text");
    ASSERT_NE(text, nullptr) << object["properties"];
    // Compares the whole row, so a key too many fails as much as a wrong value.
    EXPECT_EQ(
        *text,
        (json{{"name", "Text"}, {"kind", "tkLString"}, {"type", "String"}, {"text", "typed"}}));
    const json* font = FindRow(object["properties"], "Font");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ((*font)["kind"], "tkClass");
    ASSERT_TRUE(font->contains("properties")) << *font;
    EXPECT_NE(FindRow((*font)["properties"], "Name"), nullptr);
    EXPECT_EQ(FindRow(object["properties"], "OnChange"), nullptr) << "events are apart";
    const json* onChange = FindRow(object["events"], "OnChange");
    ASSERT_NE(onChange, nullptr) << object["events"];
    EXPECT_EQ((*onChange)["kind"], "tkMethod");
    // Owner comes among the data rows, not the properties, and its text is the owner's name: the
    // fixture made Edit1 with Panel1 as owner and the form as parent.
    const json* owner = FindRow(object["data"], "Owner");
    ASSERT_NE(owner, nullptr) << object["data"];
    EXPECT_EQ((*owner)["text"], "Panel1");
}

// Both ids are taken from one tree while the objects live. The label's still works later, while
// the button's has to stop once the button is deleted, instead of leading to freed memory.
TEST_F(Protocol, AnIdFindsANamelessObjectAndNothingOnceItIsFreed) {
    const json tree = Json(Get("/api/tree"));
    const std::string labelId = (*FindNode(tree["roots"][0]["components"], "", "components"))["id"];
    const std::string buttonId = (*FindNode(tree["roots"], "Button1", "components"))["id"];

    const httplib::Result label = Get("/api/object?id=" + labelId);
    ASSERT_EQ(label->status, 200) << label->body;
    EXPECT_EQ(Json(label)["class"], "TLabel");

    delete button;
    const httplib::Result freed = Get("/api/object?id=" + buttonId);
    EXPECT_EQ(freed->status, 404) << freed->body;
    EXPECT_EQ(Json(freed)["error"], "no live component is named '" + buttonId + "'");
}

TEST_F(Protocol, NamesThatFindNothingAreAnswered404) {
    // The doubled dot and the empty values ask for an object with an empty name; the nameless
    // label must not be taken for it.
    for (const std::string query :
         {"path=RemoteForm.Nothing", "path=Nowhere", "path=RemoteForm..Edit1", "id=1-deadbeef",
          "id=nonsense", "id=", "path="}) {
        SCOPED_TRACE(query);
        const httplib::Result result = Get("/api/object?" + query);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 404) << result->body;
    }
}

TEST_F(Protocol, AScriptAnswersTheRunnersOutputAndCountsTheFailedLines) {
    const json request{{"script",
                        "set RemoteForm.Panel1.Edit1.Text 'from afar'\n"
                        "print RemoteForm.Panel1.Edit1.Text\nbogus\nprint RemoteForm.Nothing\n"}};
    const httplib::Result result = Post("/api/script", request.dump());
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200) << result->body;
    const json answer = Json(result);
    EXPECT_EQ(answer["output"],
              "RemoteForm.Panel1.Edit1.Text = \"from afar\"\n"
              "error: line 3: unknown command 'bogus'\n"
              "error: line 4: no property 'Nothing' of TForm\n");
    EXPECT_EQ(answer["failed"], 2);
    EXPECT_EQ(edit->Text(), "from afar");
}

TEST_F(Protocol, AStrictScriptStopsAtTheFirstFailedLine) {
    const json request{{"script", "bogus\nset RemoteForm.Panel1.Edit1.Text 'no'\n"},
                       {"strict", true}};
    const json answer = Json(Post("/api/script", request.dump()));
    EXPECT_EQ(answer["output"], "error: line 1: unknown command 'bogus'\n");
    EXPECT_EQ(answer["failed"], 1);
    EXPECT_EQ(edit->Text(), "");
}

// Every body here parses as JSON, so the refusal has to come from the check of its shape: a script
// that is no string, one that is missing, a strict that is no boolean, and a body that is no
// object.
TEST_F(Protocol, AScriptRequestOfTheWrongShapeIsRefused) {
    for (const std::string body :
         {R"({"script": 5})", R"({"lines": "print x"})", R"({"script": "", "strict": "yes"})",
          R"(["script"])", R"("script")"}) {
        SCOPED_TRACE(body);
        const httplib::Result result = Post("/api/script", body);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << result->body;
        EXPECT_TRUE(Json(result).contains("error"));
    }
}

// Three answers show the order of the checks. A missing object gives 404, and a timer gives 400
// although this back end can draw nothing, so the kind of object is looked at before the back end
// is asked; only a form gets as far as 501.
TEST_F(Protocol, ScreenshotsAreNotAvailableHeadless) {
    const httplib::Result form = Get("/api/screenshot?path=RemoteForm");
    EXPECT_EQ(form->status, 501);
    EXPECT_EQ(Json(form)["error"], "not available on this back end");
    const httplib::Result timer = Get("/api/screenshot?path=RemoteData.Timer1");
    EXPECT_EQ(timer->status, 400);
    EXPECT_EQ(Json(timer)["error"], "'RemoteData.Timer1' is not a form or control");
    EXPECT_EQ(Get("/api/screenshot?path=RemoteForm.Gone")->status, 404);
}

TEST_F(Protocol, QuitEndsTheMessageLoop) {
    ASSERT_FALSE(vcl::Application->Terminated());
    const httplib::Result result = Post("/api/quit", "");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;
    EXPECT_TRUE(vcl::Application->Terminated());
    // Application is shared by the tests of the program and has just been terminated, so it is set
    // up again for those that follow.
    vcl::Application->Initialize();
}

// Asked without the token, as a browser has to load the page before it can send one. The expected
// text tells the files apart, beyond their content type.
TEST_F(Protocol, ThePageIsServedFromItsBuiltInFiles) {
    struct PageCase {
        std::string Path;
        std::string Type;
        std::string Holds;
    };
    for (const PageCase& page :
         {PageCase{"/", "text/html; charset=utf-8", "remote.js"},
          PageCase{"/index.html", "text/html; charset=utf-8", "<title>"},
          PageCase{"/remote.js", "text/javascript; charset=utf-8", "/api/tree"},
          PageCase{"/remote.css", "text/css; charset=utf-8", "#tree"}}) {
        SCOPED_TRACE(page.Path);
        const httplib::Result result = Get(page.Path, /*withToken=*/false);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(result->get_header_value("Content-Type"), page.Type);
        EXPECT_NE(result->body.find(page.Holds), std::string::npos);
    }
}

}  // namespace
}  // namespace orvex::remote
