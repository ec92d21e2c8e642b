#pragma once

#include "program/PrgCOMMView.h"
#include "speech_front_end/QIVFXClass.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivCommands.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

// The speaking front end's navigation tree.
class QivClass {
public:
    // The multi page's zone rows: "Zone ", j + 1, a blank and names(j) for
    // zones 0 to last; a non-empty text replaces the page's first row.
    void ADD_ZONES(const QString& text, const QStringList& names, int last)
    {
        if (!text.isEmpty())
            SetupHeading = text;
        ++ZoneSummaries;
        SetupZoneRows.clear();
        for (int j = 0; j <= last && j < names.size(); ++j)
            SetupZoneRows.append(QStringLiteral("Zone %1 %2").arg(j + 1).arg(names[j]));
        refreshEditColumn(QivCommands::EditSetup);
    }
    // The "Edit Program" column's layer rows (row 4 onward): "Layer ", i + 1,
    // a blank and names(i) for layers 0 to last; a non-empty text replaces
    // the column's first row, an empty one leaves the column's own.
    void ADD_LAYERS(const QString& text, const QStringList& names, int last)
    {
        EditProgramHeading = text;
        EditProgramLayers.clear();
        for (int i = 0; i <= last && i < names.size(); ++i)
            EditProgramLayers.append(QStringLiteral("Layer %1 %2").arg(i + 1).arg(names[i]));
        refreshEditColumn(QivCommands::EditProgram);
    }
    void SetControlFocus() {}

    QString SetupHeading;
    QStringList SetupZoneRows;
    // How many zone summaries have filled the rows: a watch over a request
    // tells from it whether the answer came.
    int ZoneSummaries = 0;
    QString EditProgramHeading;
    // The caption of each channel's program in the channel list.
    std::array<QString, 16> ChanName;
    QStringList EditProgramLayers;
    // The layer summary last received, layer by layer, as the program common
    // page's strips show it; the front end's layer information reads it.
    QList<PrgCOMMView::LayerSummary> LayerSummaries;

    // --- search views and effects chain chooser ---
    // The items that follow a view in the next column: the 16 long bank
    // names for "By Program Bank", the 21 main category names for "By
    // Category", nothing for any other view.
    static QStringList BY_MAKESEARCH(const QString& view);
    // The window's search combo prepared for a view (through the window's
    // slot; nothing while the window is closed).
    void Z_SEARCH(int index, const QString& view);
    // A long bank name (banks 0 to 15) or a main category name (0 to 20),
    // letter case ignored, prepares the combo for that bank or category and
    // gives true; any other text gives false.
    bool BY_PRGBANK(const QString& text);
    bool BY_CATEGORY(const QString& text);

    // The effects chain chooser, made by the first EDIT_FXCHAIN.
    std::unique_ptr<QIVFXClass> VFX;
    // With a parameter control armed (New_ProgramModule::QVSACT): makes
    // VFX when there is none, and when the control is the current channel's
    // program insert (common 84), Aux 1 (96) or Aux 2 (108) chain, records
    // that slot's choice in VFX with the channel's chain and gives true.
    // Any other control, or none, gives false.
    bool EDIT_FXCHAIN();

    // --- navigation ---
    // The six mode items, the top nodes the mode commands start from.
    static const QStringList A_Start;
    // Hides the parameter list, the parameter display, the search combo and
    // both value choosers, then resets every column after column (hidden,
    // Mode emptied, rows deleted).
    void ResetBoxes(int column);
    // A choice of text in column: fills the next column (or the parameter
    // list) with what follows from it, or runs the front-end command it
    // stands for, then rewrites the path line. Moves no focus, speaks
    // nothing.
    void Z_TREE(int column, const QString& text);
    // The parameter of that name on the page the parameter list shows: its
    // status line, its picture, its value chooser filled and spoken.
    void PARAM_DISPLAY(const QString& name);
    // Steps the edited zone (layer) by delta when the columns on show edit a
    // zone (layer) and the new one exists; otherwise nothing.
    void CHANGE_ZONE(int delta);
    void CHANGE_LAYER(int delta);
    // Restart at a top node: reset below column 0, fill column 1 from the
    // node, give column 1 the focus.
    void CHANGE_MODE_PROGRAM();
    void CHANGE_MODE_SETUP();
    void CHANGE_MODE_MIDI();
    void CHANGE_MODE_MASTER();
    void CHANGE_MODE_EFFECTS();
    void CHANGE_MODE_EQCOMP();

    // The list of the last choice, by its QIVSView number: the column of
    // every column choice, the parameter list (QIVSView::ParameterList) of
    // every parameter choice; -1 before the first.
    int LastControl = -1;
    // While set, a summary that arrives is to focus its column (the jump
    // commands that set it come with the pages); every choice clears it.
    bool SetListIndex = false;
    // The rows FindMode found selected: per column (-1 for a hidden one)
    // and in the parameter list (-1 while hidden).
    std::array<int, QIVSView::ColumnCount> LBOXvalue{};
    int ParBoxValue = 0;

    // The first shown column opened by text, -1 when none is; records the
    // selected rows first (LBOXvalue, ParBoxValue).
    int FindMode(const QString& text);
    // A column's rows replaced by items, opened by opening, shown.
    void Z_FILLLIST(int column, const QStringList& items, const QString& opening);

    // --- the columns' items ---
    // "Select Channel", "Select Program", "Edit Program", the main window
    // switched to program mode; "Select Setup", "Edit Setup", switched to
    // multi mode.
    QStringList PRG_PROGRAM_SEL();
    QStringList STP_SETUP_SEL();
    // "Channel 1 " to "Channel 16 ".
    static QStringList PRG_CHANNEL();
    // The program views, the multi views.
    static QStringList PRG_SELPROGRAM();
    static QStringList STP_SELSETUP();
    // The channel's program caption, "Select Program".
    QStringList PRG_CHANNEL_SEL(int channel) const;
    // The program column: the current channel's program name, its three
    // pages, the layer rows in rows 4 to 35, 37 rows in all.
    QStringList PRG_PROGRAMCOM() const;
    // The multi column: number and name of the edited multi, its three
    // pages, the zone rows in rows 4 to 19, 21 rows in all.
    QStringList STP_SETUP() const;
    // What a layer row and a zone row open.
    static QStringList LAYER_FUN();
    static QStringList STP_ZONEFUN();
    // The nineteen layer page groups; the zone's groups.
    static QStringList LAYER_GROUP();
    static QStringList STP_ZONEGROUP();

private:
    // Rewrites the first shown column whose Mode is mode with the rows it is
    // built from, once a summary has brought its layers or zones.
    void refreshEditColumn(const QString& mode);
    // A column choice the item table holds; false for any other text.
    bool dispatchItem(int column, const QString& text);
    // A choice no item holds: a channel, layer or zone row, a category or
    // bank name.
    void applyPrefixRules(int column, const QString& text);
    void writePathLine();
    // The step after a zone or layer choice: the rows recorded by FindMode
    // re-selected in the columns after column, then the focus.
    void restoreSelections(int column);
    // The combo prepared for the view with the index of text among names.
    bool prepareNamed(const QStringList& names, const QString& text, const QString& view);
};

namespace QIVS_Module {
inline std::unique_ptr<QivClass> QIVC;
}
