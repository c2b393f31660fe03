// The boundaries between the folders of vcl/ and orvex/, as docs/architecture.md draws
// them in the "Depends on" columns of its tables, against the includes of the sources.
//
// A unit of a table is a folder (`vcl/src/`), which holds the files below it that no
// deeper unit holds, or a single file (`orvex/VesOrvex.h`). An include is found as the
// build finds it: beside the including file, else under one of the include folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = ARCHITECTURE_SOURCE_DIR;
const char* const kSourceFolders[] = {"vcl", "orvex"};
const char* const kIncludeFolders[] = {"vcl/include", "vcl/widgetsets", "orvex"};
const char* const kQtFolder = "vcl/widgetsets/qt/";

using Graph = std::map<std::string, std::set<std::string>>;

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) cells.push_back(cell);
    return cells;
}

// The names in backquotes of a cell that are paths of vcl/ or orvex/.
std::vector<std::string> Paths(const std::string& cell) {
    static const std::regex quoted("`([^`]+)`");
    std::vector<std::string> paths;
    for (std::sregex_iterator it(cell.begin(), cell.end(), quoted), end; it != end; ++it) {
        const std::string path = (*it)[1];
        if (path.starts_with("vcl/") || path.starts_with("orvex/")) paths.push_back(path);
    }
    return paths;
}

// The units of the page's tables with a "Depends on" column, and what each may include.
Graph ReadPage(const fs::path& page) {
    std::ifstream in(page);
    Graph allowed;
    int dependsOn = -1;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("|")) {
            dependsOn = -1;
            continue;
        }
        const std::vector<std::string> cells = Cells(line);
        if (dependsOn < 0) {
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i].find("Depends on") != std::string::npos)
                    dependsOn = static_cast<int>(i);
            continue;
        }
        if (static_cast<size_t>(dependsOn) >= cells.size()) continue;
        for (const std::string& unit : Paths(cells[0]))
            for (const std::string& used : Paths(cells[static_cast<size_t>(dependsOn)]))
                allowed[unit].insert(used);
        for (const std::string& unit : Paths(cells[0])) allowed[unit];
    }
    return allowed;
}

// The unit that holds `file` (a path relative to the source folder): the file itself, or
// the deepest folder above it.
std::optional<std::string> UnitOf(const Graph& units, const std::string& file) {
    std::optional<std::string> best;
    for (const auto& [unit, used] : units) {
        const bool holds = unit.ends_with("/") ? file.starts_with(unit) : file == unit;
        if (holds && (!best || unit.size() > best->size())) best = unit;
    }
    return best;
}

std::optional<fs::path> Resolve(const fs::path& from, const std::string& name) {
    if (fs::is_regular_file(from.parent_path() / name)) return from.parent_path() / name;
    for (const char* folder : kIncludeFolders)
        if (fs::is_regular_file(kSource / folder / name)) return kSource / folder / name;
    return std::nullopt;
}

std::string Relative(const fs::path& file) {
    return fs::relative(file, kSource).lexically_normal().generic_string();
}

struct Include {
    std::string File;  // relative to the source folder
    int Line = 0;
    std::string Name;
    bool Angled = false;
};

std::vector<Include> SourceIncludes() {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    for (const char* top : kSourceFolders)
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            std::ifstream in(entry.path());
            int number = 0;
            std::smatch match;
            for (std::string line; std::getline(in, line);)
                if (++number, std::regex_search(line, match, include))
                    includes.push_back({Relative(entry.path()), number, match[2], match[1] == "<"});
        }
    return includes;
}

// The dependences between units that the includes make; what does not fit the page's
// units goes to `faults`.
Graph IncludedGraph(const Graph& units, std::vector<std::string>& faults) {
    Graph used;
    for (const Include& include : SourceIncludes()) {
        if (include.Angled) continue;
        const std::string where = include.File + ":" + std::to_string(include.Line);
        const std::optional<std::string> from = UnitOf(units, include.File);
        if (!from) {
            faults.push_back(include.File + " is in no folder of the page");
            continue;
        }
        const std::optional<fs::path> target = Resolve(kSource / include.File, include.Name);
        if (!target) {
            faults.push_back(where + ": \"" + include.Name + "\" is no file of the sources");
            continue;
        }
        const std::optional<std::string> to = UnitOf(units, Relative(*target));
        if (!to) {
            faults.push_back(where + ": " + Relative(*target) + " is in no folder of the page");
        } else if (*to != *from) {
            used[*from].insert(*to);
            if (!units.at(*from).contains(*to))
                faults.push_back(where + ": " + *from + " includes " + include.Name + " of " + *to +
                                 ", which the page does not allow");
        }
    }
    return used;
}

class Boundaries : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(kSource / "orvex")) << kSource;
        units = ReadPage(kSource / "docs/architecture.md");
        for (const char* unit : {"vcl/include/vcl/", "vcl/src/", "orvex/rows/", "orvex/window/"})
            ASSERT_TRUE(units.contains(unit)) << "the page's tables have no row " << unit;
    }

    Graph units;
};

TEST_F(Boundaries, EveryIncludeBetweenFoldersIsOneThePageAllows) {
    std::vector<std::string> faults;
    IncludedGraph(units, faults);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST_F(Boundaries, ThePageDrawsOnlyDependencesThatIncludesHave) {
    std::vector<std::string> faults;
    const Graph used = IncludedGraph(units, faults);
    for (const auto& [unit, allowed] : units)
        for (const std::string& other : allowed) {
            EXPECT_TRUE(units.contains(other))
                << unit << " depends on " << other << ", which has no row of its own";
            EXPECT_TRUE(used.contains(unit) && used.at(unit).contains(other))
                << "the page says " << unit << " depends on " << other << ", but nothing of "
                << unit << " includes a file of it";
        }
}

// Depth-first, with the units on the way: a unit met again on the way closes a cycle.
TEST_F(Boundaries, TheFoldersDependOneWay) {
    std::map<std::string, int> state;  // 0 not seen, 1 on the way, 2 done
    std::vector<std::string> way;
    std::function<void(const std::string&)> visit = [&](const std::string& unit) {
        state[unit] = 1;
        way.push_back(unit);
        if (units.contains(unit))
            for (const std::string& next : units.at(unit)) {
                if (state[next] == 1) {
                    std::string cycle;
                    for (auto it = std::find(way.begin(), way.end(), next); it != way.end(); ++it)
                        cycle += *it + " -> ";
                    ADD_FAILURE() << "a cycle: " << cycle << next;
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
        way.pop_back();
        state[unit] = 2;
    };
    for (const auto& [unit, allowed] : units)
        if (state[unit] == 0) visit(unit);
}

TEST_F(Boundaries, QtHeadersAreIncludedUnderTheQtBackEndOnly) {
    for (const Include& include : SourceIncludes()) {
        if (!include.Angled || !include.Name.starts_with("Q")) continue;
        EXPECT_TRUE(include.File.starts_with(kQtFolder))
            << include.File << ":" << include.Line << " includes <" << include.Name << ">";
    }
}

}  // namespace
