// The editing state that nearly every file reads names no model class: a
// file that reads the selection, a flag, a setting or a bank name must not
// recompile when a model class changes, and neither must a file that only
// holds or hands on one of the shared or edited objects. Their headers are
// walked here through every project header they include, however deep.
#include "support/SourceIncludes.h"

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SourceIncludes::SourceDir;

// Every project header the header reaches by its quoted includes, each with
// the chain of includes that leads to it from the header; paths are relative
// to sourceDir (ending in '/').
QMap<QString, QStringList> reachedFrom(const QString& header, const QString& sourceDir = SourceDir)
{
    QMap<QString, QStringList> reached{{header, {header}}};
    QStringList todo{header};
    while (!todo.isEmpty()) {
        const QString file = todo.takeFirst();
        for (const QString& found : SourceIncludes::quoted(file, sourceDir)) {
            if (reached.contains(found))
                continue;
            reached.insert(found, reached.value(file) + QStringList{found});
            todo.append(found);
        }
    }
    return reached;
}

// The chains by which the header reaches a model header.
std::vector<std::string> modelChains(const QString& header, const QString& sourceDir = SourceDir)
{
    std::vector<std::string> chains;
    const auto reached = reachedFrom(header, sourceDir);
    for (auto it = reached.cbegin(); it != reached.cend(); ++it)
        if (it.key().startsWith(QStringLiteral("model/")))
            chains.push_back(it.value().join(QStringLiteral(" -> ")).toStdString());
    return chains;
}

TEST(StateHeaders, ReachNoModelHeader)
{
    const char* const headers[] = {
        "app/Declaration_Module.h",
        "main/Program_Banks_Module.h",
        // The objects' own headers only name their classes.
        "app/Declaration_Module_Objects.h",
        "main/Program_Banks_Module_Edited.h",
    };
    for (const char* header : headers) {
        SCOPED_TRACE(header);
        ASSERT_TRUE(QFile::exists(SourceDir + header)) << "the walk would pass on a header it cannot read";
        EXPECT_EQ(modelChains(QString::fromUtf8(header)), std::vector<std::string>{});
    }
}

// The walk finds a model header behind other headers, by a path named
// beside the including file as well as from src/, and passes a model class
// that is only declared.
TEST(StateHeaders, WalkFindsModelHeadersBehindOtherHeaders)
{
    const SourceIncludes::MadeUpTree tree;
    ASSERT_TRUE(tree.valid());
    tree.write("app/State.h", "#pragma once\n#include \"app/Near.h\"\n#include <memory>\nclass Thing;\n");
    tree.write("app/Near.h", "#pragma once\n  #  include \"Far.h\"\n");
    tree.write("app/Far.h", "#pragma once\n#include \"model/Thing.h\"\n");
    tree.write("app/Clean.h", "#pragma once\n// #include \"model/Thing.h\" stands in a comment\nclass Thing;\n");
    tree.write("model/Thing.h", "#pragma once\nclass Thing {};\n");

    EXPECT_EQ(modelChains("app/State.h", tree.root()),
              std::vector<std::string>{"app/State.h -> app/Near.h -> app/Far.h -> model/Thing.h"});
    EXPECT_EQ(modelChains("app/Clean.h", tree.root()), std::vector<std::string>{});
}

} // namespace
