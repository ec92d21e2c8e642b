// The core's modules call each other directly, with no order among them, so
// their includes form one large cycle; what is guarded here is that it does
// not grow, and that no two core folders come to include each other, unseen:
// a new include that ties more of the core together is noticed when it is
// made, and the message names the include lines to look at.
//
// A component is a header's stem with its .cpp and its part files (X_Part.cpp
// belongs to X.h when X.h exists: trailing _Suffix parts are dropped until a
// header matches); the core is every file in a folder of src/ outside a ui/ or
// rtmidi/ folder (files directly in src/ stand outside it). A component
// includes another when any of its files includes one of the other's.
#include "support/SourceIncludes.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The largest cycle's size today. A change that cuts ties may lower it; one
// that raises it ties the core tighter: cut the new tie instead (a small
// header of its own for a constant, a view hook instead of a call upward, a
// function moved to the module that owns its data). The store gate
// (device/StoreGate) is one of it by design: every message leaves through
// the MIDI module, and the gate it passes reads the store's read marks.
constexpr int LargestCycle = 134;

// The pairs of core folders that include each other today. The list is to
// shrink: a pair that no longer includes each other may be dropped, and none
// is added.
const std::set<std::pair<QString, QString>> TwoWayFolders = {
    {"algorithm", "device"}, {"algorithm", "files"}, {"algorithm", "model"}, {"algorithm", "program"},
    {"app", "device"}, {"app", "main"}, {"app", "midi"}, {"app", "model"}, {"app", "performance"}, {"app", "program"},
    {"arpeggiator", "device"}, {"arpeggiator", "main"}, {"arpeggiator", "model"}, {"arpeggiator", "program"},
    {"controls", "speech_front_end"}, {"device", "effects"}, {"device", "files"}, {"device", "library"},
    {"device", "main"}, {"device", "master"}, {"device", "midi"}, {"device", "model"}, {"device", "multi"},
    {"device", "performance"}, {"device", "program"}, {"device", "texts"}, {"device", "tools"}, {"effects", "files"},
    {"effects", "library"}, {"effects", "model"}, {"effects", "multi"}, {"effects", "texts"}, {"files", "library"},
    {"files", "model"}, {"files", "program"}, {"library", "main"}, {"library", "model"}, {"library", "multi"},
    {"library", "patterns"}, {"library", "program"}, {"main", "midi"}, {"main", "model"}, {"main", "multi"},
    {"main", "program"}, {"master", "model"}, {"master", "program"}, {"midi", "performance"}, {"midi", "program"},
    {"model", "multi"}, {"model", "organ"}, {"model", "program"}, {"model", "texts"}, {"organ", "program"},
    {"program", "texts"},
};

using Edge = std::pair<int, int>;

struct CoreGraph {
    // The components by name ("main/Win_Manage_Module"), sorted.
    QStringList components;
    // For each component, the components it includes.
    std::vector<std::vector<int>> includes;
    // For each include between components, its lines: "a/X_Part.cpp includes b/Y.h".
    std::map<Edge, QStringList> lines;

    QString folder(int component) const { return components[component].section('/', 0, 0); }
};

bool inCore(const QString& file)
{
    const QStringList folders = QFileInfo(file).path().split('/');
    return file.contains('/') && !folders.contains(QStringLiteral("ui")) && !folders.contains(QStringLiteral("rtmidi"));
}

QString stemOf(const QString& file) { return file.left(file.lastIndexOf('.')); }

QString componentOf(const QString& file, const QSet<QString>& headerStems)
{
    const QString stem = stemOf(file);
    QString name = stem;
    while (!headerStems.contains(name) && name.mid(name.lastIndexOf('/') + 1).contains('_'))
        name.truncate(name.lastIndexOf('_'));
    return headerStems.contains(name) ? name : stem;
}

CoreGraph coreGraph(const QString& sourceDir = SourceIncludes::SourceDir)
{
    const QDir root(sourceDir);
    QStringList files;
    for (QDirIterator it(sourceDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString file = root.relativeFilePath(it.next());
        if (inCore(file))
            files.append(file);
    }
    QSet<QString> headerStems;
    for (const QString& file : files)
        if (file.endsWith(QStringLiteral(".h")))
            headerStems.insert(stemOf(file));
    QHash<QString, QString> componentOfFile;
    for (const QString& file : files)
        componentOfFile.insert(file, componentOf(file, headerStems));

    CoreGraph graph;
    graph.components = QSet<QString>(componentOfFile.cbegin(), componentOfFile.cend()).values();
    graph.components.sort();
    QHash<QString, int> number;
    for (int i = 0; i < graph.components.size(); ++i)
        number.insert(graph.components[i], i);
    graph.includes.resize(std::size_t(graph.components.size()));
    files.sort();
    for (const QString& file : files) {
        const int from = number.value(componentOfFile.value(file));
        for (const QString& included : SourceIncludes::quoted(file, sourceDir)) {
            if (!componentOfFile.contains(included))
                continue;
            const int to = number.value(componentOfFile.value(included));
            if (to == from)
                continue;
            QStringList& lines = graph.lines[{from, to}];
            if (lines.isEmpty())
                graph.includes[std::size_t(from)].push_back(to);
            lines.append(file + QStringLiteral(" includes ") + included);
        }
    }
    return graph;
}

// The members of the largest strongly connected set of components (each
// reaches every other through includes), by number; without one include
// between components when asked.
std::vector<int> largestCycle(const CoreGraph& graph, Edge without = {-1, -1})
{
    const std::size_t count = graph.includes.size();
    std::vector<int> index(count, -1);
    std::vector<int> low(count, 0);
    std::vector<bool> onStack(count, false);
    std::vector<int> stack;
    std::vector<int> largest;
    int next = 0;
    const std::function<void(int)> visit = [&](int v) {
        index[std::size_t(v)] = low[std::size_t(v)] = next++;
        stack.push_back(v);
        onStack[std::size_t(v)] = true;
        for (const int w : graph.includes[std::size_t(v)]) {
            if (Edge{v, w} == without)
                continue;
            if (index[std::size_t(w)] < 0) {
                visit(w);
                low[std::size_t(v)] = std::min(low[std::size_t(v)], low[std::size_t(w)]);
            } else if (onStack[std::size_t(w)]) {
                low[std::size_t(v)] = std::min(low[std::size_t(v)], index[std::size_t(w)]);
            }
        }
        if (low[std::size_t(v)] != index[std::size_t(v)])
            return;
        std::vector<int> members;
        int w = -1;
        do {
            w = stack.back();
            stack.pop_back();
            onStack[std::size_t(w)] = false;
            members.push_back(w);
        } while (w != v);
        if (members.size() > largest.size())
            largest = std::move(members);
    };
    for (int v = 0; v < int(count); ++v)
        if (index[std::size_t(v)] < 0)
            visit(v);
    std::sort(largest.begin(), largest.end());
    return largest;
}

QStringList namesOf(const CoreGraph& graph, const std::vector<int>& members)
{
    QStringList names;
    for (const int member : members)
        names.append(graph.components[member]);
    return names;
}

// What the message of a cycle grown past limit says: the includes inside it
// that, each left out alone, bring it back within the limit (a new tie is
// among them), or else those whose leaving out shrinks it most; each with
// the cycle's size without it; then its members.
std::string grownCycleHint(const CoreGraph& graph, const std::vector<int>& cycle, int limit)
{
    const std::set<int> members(cycle.begin(), cycle.end());
    std::vector<std::pair<int, Edge>> without;
    for (const int from : cycle)
        for (const int to : graph.includes[std::size_t(from)])
            if (members.count(to))
                without.push_back({int(largestCycle(graph, {from, to}).size()), {from, to}});
    std::sort(without.begin(), without.end());
    const std::size_t within = std::size_t(
        std::count_if(without.begin(), without.end(), [&](const auto& w) { return w.first <= limit; }));
    constexpr std::size_t MostWithin = 15;
    constexpr std::size_t MostShrinking = 5;
    QString text = within > 0
                       ? QStringLiteral("Each of these includes inside it, left out alone, brings it back within %1:\n")
                       : QStringLiteral("No include inside it brings it back within %1 alone; these shrink it most:\n");
    text = text.arg(limit);
    const std::size_t shown = std::min(without.size(), within > 0 ? std::min(within, MostWithin) : MostShrinking);
    for (std::size_t i = 0; i < shown; ++i)
        text += QStringLiteral("  %1 (leaves %2)\n")
                    .arg(graph.lines.at(without[i].second).join(QStringLiteral("; ")))
                    .arg(without[i].first);
    text += QStringLiteral("Its members: ") + namesOf(graph, cycle).join(QStringLiteral(", "));
    return text.toStdString();
}

// The pairs of folders that include each other, each with the include lines
// that make it so, a direction at a time (the first few of each).
std::map<std::pair<QString, QString>, QString> twoWayFolders(const CoreGraph& graph)
{
    std::map<std::pair<QString, QString>, QStringList> across;
    for (const auto& [edge, lines] : graph.lines)
        if (graph.folder(edge.first) != graph.folder(edge.second))
            across[{graph.folder(edge.first), graph.folder(edge.second)}] += lines;
    const auto said = [](const QStringList& lines) {
        constexpr int Shown = 3;
        return lines.mid(0, Shown).join(QStringLiteral("; "))
               + (lines.size() > Shown ? QStringLiteral("; and %1 more").arg(lines.size() - Shown) : QString());
    };
    std::map<std::pair<QString, QString>, QString> pairs;
    for (const auto& [folders, lines] : across) {
        const auto back = across.find({folders.second, folders.first});
        if (folders.first < folders.second && back != across.end())
            pairs[folders] = said(lines) + QStringLiteral(" | ") + said(back->second);
    }
    return pairs;
}

TEST(CoreStructure, TheLargestIncludeCycleGrowsNoFurther)
{
    const CoreGraph graph = coreGraph();
    ASSERT_TRUE(graph.components.contains(QStringLiteral("app/Declaration_Module")))
        << "the walk would pass on a tree it cannot read";
    const std::vector<int> cycle = largestCycle(graph);
    EXPECT_LE(int(cycle.size()), LargestCycle)
        << "The largest include cycle among core components grew to " << cycle.size() << " of "
        << graph.components.size() << ".\n"
        << grownCycleHint(graph, cycle, LargestCycle);
}

TEST(CoreStructure, NoNewPairOfCoreFoldersIncludesEachOther)
{
    const CoreGraph graph = coreGraph();
    ASSERT_TRUE(graph.components.contains(QStringLiteral("app/Declaration_Module")))
        << "the walk would pass on a tree it cannot read";
    std::vector<std::string> added;
    for (const auto& [folders, lines] : twoWayFolders(graph))
        if (!TwoWayFolders.count(folders))
            added.push_back((folders.first + QStringLiteral(" and ") + folders.second
                             + QStringLiteral(" now include each other: ") + lines)
                                .toStdString());
    EXPECT_EQ(added, std::vector<std::string>{});
}

// A small tree: a cycle through a part file, past a ui/ and an rtmidi/
// folder and a file directly in src/, none of which counts, beside a
// two-way folder pair whose components form no cycle and a cycle of two.
TEST(CoreStructure, TheWalkFollowsComponentsAndFoldersAsDefined)
{
    const SourceIncludes::MadeUpTree tree;
    ASSERT_TRUE(tree.valid());
    // a -> b -> c -> a, the second through a part file two suffixes deep.
    tree.write("a/Alpha.h", "#pragma once\n#include \"b/Beta.h\"\n");
    tree.write("a/Alpha.cpp", "#include \"Alpha.h\"\n#include \"Main.h\"\n#include \"a/rtmidi/Port.h\"\n");
    tree.write("b/Beta.h", "#pragma once\n");
    tree.write("b/Beta_Send_Now.cpp", "#include \"b/Beta.h\"\n#include \"c/Gamma.h\"\n#include \"ui/Panel.h\"\n");
    tree.write("c/Gamma.h", "#pragma once\n");
    tree.write("c/Gamma.cpp", "#include \"c/Gamma.h\"\n  #  include \"a/Alpha.h\"\n");
    // A part file with a header of its own is a component of its own.
    tree.write("c/Gamma_Tables.h", "#pragma once\n#include \"c/Gamma.h\"\n");
    // Outside the core, though each would close a cycle with it.
    tree.write("b/ui/Panel.h", "#pragma once\n#include \"b/Beta.h\"\n");
    tree.write("a/rtmidi/Port.h", "#pragma once\n#include \"a/Alpha.h\"\n");
    tree.write("Main.h", "#pragma once\n#include \"a/Alpha.h\"\n");
    // f and g include each other; their components do not.
    tree.write("f/One.h", "#pragma once\n#include \"g/Two.h\"\n");
    tree.write("g/Two.h", "#pragma once\n");
    tree.write("g/Three.h", "#pragma once\n#include \"f/Four.h\"\n// #include \"f/One.h\"\n");
    tree.write("f/Four.h", "#pragma once\n");
    // A part file whose stem has no header at any length is a component of
    // its own.
    tree.write("g/Lone_Part.cpp", "#include \"g/Two.h\"\n");
    // A cycle of two, smaller than the largest.
    tree.write("h/Left.h", "#pragma once\n#include \"h/Right.h\"\n");
    tree.write("h/Right.cpp", "#include \"h/Left.h\"\n");
    tree.write("h/Right.h", "#pragma once\n");

    const CoreGraph graph = coreGraph(tree.root());
    EXPECT_EQ(graph.components, QStringList({"a/Alpha", "b/Beta", "c/Gamma", "c/Gamma_Tables", "f/Four", "f/One",
                                             "g/Lone_Part", "g/Three", "g/Two", "h/Left", "h/Right"}));
    const std::vector<int> cycle = largestCycle(graph);
    EXPECT_EQ(namesOf(graph, cycle), QStringList({"a/Alpha", "b/Beta", "c/Gamma"}));
    const auto pairs = twoWayFolders(graph);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs.begin()->first, std::make_pair(QStringLiteral("f"), QStringLiteral("g")));
    EXPECT_EQ(pairs.begin()->second, QStringLiteral("f/One.h includes g/Two.h | g/Three.h includes f/Four.h"));
    // Any include of the cycle breaks it, leaving the cycle of two; nothing
    // leaves less.
    EXPECT_EQ(grownCycleHint(graph, cycle, 2),
              "Each of these includes inside it, left out alone, brings it back within 2:\n"
              "  a/Alpha.h includes b/Beta.h (leaves 2)\n"
              "  b/Beta_Send_Now.cpp includes c/Gamma.h (leaves 2)\n"
              "  c/Gamma.cpp includes a/Alpha.h (leaves 2)\n"
              "Its members: a/Alpha, b/Beta, c/Gamma");
    EXPECT_EQ(grownCycleHint(graph, cycle, 1),
              "No include inside it brings it back within 1 alone; these shrink it most:\n"
              "  a/Alpha.h includes b/Beta.h (leaves 2)\n"
              "  b/Beta_Send_Now.cpp includes c/Gamma.h (leaves 2)\n"
              "  c/Gamma.cpp includes a/Alpha.h (leaves 2)\n"
              "Its members: a/Alpha, b/Beta, c/Gamma");
}

} // namespace
