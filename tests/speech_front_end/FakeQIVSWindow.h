#pragma once

// The speaking front end's window as plain lists, for the tests of the
// navigation tree: the tree reaches it through the window's slot, as it
// reaches the real one.
#include "app/Declaration_Module.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/QivCommands.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace fake_qivs {

using Command = std::pair<QString, int>;
using QIVSView::Box;
using QIVSView::ParameterList;

// The window's lists and boxes as plain arrays. A selection that is not
// silent runs what the window's handlers run: a column's choice resets the
// columns after it and runs the tree, a parameter's shows it.
class FakeQIVSWindow {
public:
    struct List {
        QStringList rows;
        int selected = -1;
        QString mode, editType;
        bool visible = false;
    };
    std::array<List, QIVSView::ColumnCount + 1> lists;
    // What the tree hid or reset, in order.
    QStringList hidden;
    QList<Command> commands;
    QList<std::pair<int, QString>> searches;
    QList<std::pair<int, int>> silentSelections;
    QList<int> focused;
    QString pathLine;
    QString parameterStatus;
    // The channel "Edit Program" makes current, as it does from a zone in
    // multi mode; -1 leaves the channel.
    int channelOnEditProgram = -1;

    explicit FakeQIVSWindow(QivClass& tree) : tree_(tree)
    {
        QIVSView::Slot.install(
            this, {
                      .SetRows =
                          [this](int list, const QStringList& rows) {
                              lists[list].rows = rows;
                              lists[list].selected = -1;
                          },
                      .Rows = [this](int list) { return lists[list].rows; },
                      .SetRowText =
                          [this](int list, int row, const QString& text) {
                              if (row >= 0 && row < lists[list].rows.size())
                                  lists[list].rows[row] = text;
                          },
                      .SelectedRow = [this](int list) { return lists[list].selected; },
                      .SelectRow = [this](int list, int row, bool silently) { select(list, row, silently); },
                      .Mode = [this](int list) { return lists[list].mode; },
                      .SetMode = [this](int list, const QString& mode) { lists[list].mode = mode; },
                      .EditType = [this](int list) { return lists[list].editType; },
                      .SetEditType = [this](int list, const QString& editType) { lists[list].editType = editType; },
                      .IsVisible = [this](int list) { return lists[list].visible; },
                      .SetVisible =
                          [this](int list, bool visible) {
                              lists[list].visible = visible;
                              if (list == ParameterList && !visible)
                                  hidden.append("parameter list");
                          },
                      .ResetList =
                          [this](int list) {
                              lists[list] = List{{}, -1, {}, lists[list].editType, false};
                              hidden.append(QStringLiteral("column %1").arg(list));
                          },
                      .Focus = [this](int list) { focused.append(list); },
                      .SetBoxVisible =
                          [this](Box box, bool visible) {
                              if (!visible)
                                  hidden.append(box == Box::ParameterDisplay ? "display"
                                                : box == Box::ValueList      ? "value list"
                                                                             : "value combo");
                          },
                      .SetParameterStatus = [this](const QString& text) { parameterStatus = text; },
                      .SetPathLine = [this](const QString& text) { pathLine = text; },
                      .PrepareSearch =
                          [this](int index, const QString& view) {
                              searches.append({index, view});
                          },
                      .HideSearch = [this] { hidden.append("search"); },
                      .RunCommand =
                          [this](const QString& command, int number) {
                              commands.append({command, number});
                              // What the window's layer and zone commands change.
                              if (command == QivCommands::ChangeLayer)
                                  Declaration_Module::CUR_LAYER = number;
                              if (command == QivCommands::ChangeZone)
                                  Declaration_Module::CUR_Zone = number;
                              if (command == QivCommands::EditProgram && channelOnEditProgram >= 0)
                                  Declaration_Module::CUR_CHANNEL = channelOnEditProgram;
                          },
                      .LayerInfo =
                          [](int layer) {
                              return QStringList{QStringLiteral(" Layer %1").arg(layer + 1), "Stereo No "};
                          },
                  });
    }
    ~FakeQIVSWindow() { QIVSView::Slot.remove(this); }

    // The user moves the selection of a list onto the row holding text.
    void choose(int list, const QString& text)
    {
        const int row = int(lists[list].rows.indexOf(text));
        ASSERT_GE(row, 0) << text.toStdString() << " not in list " << list;
        select(list, row, false);
    }

private:
    void select(int list, int row, bool silently)
    {
        lists[list].selected = row;
        if (silently) {
            silentSelections.append({list, row});
            return;
        }
        if (row < 0 || row >= lists[list].rows.size())
            return;
        const QString text = lists[list].rows[row];
        if (list == ParameterList) {
            tree_.PARAM_DISPLAY(text);
            return;
        }
        tree_.ResetBoxes(list);
        tree_.Z_TREE(list, text);
    }

    QivClass& tree_;
};

} // namespace fake_qivs
