#pragma once

#include "device/AnswerWatch.h"
#include "program/PrgCOMMView.h"
#include "speech_front_end/QIVFXClass.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivCommands.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class QvSVirPRGCont;

// The speaking front end's navigation tree.
class QivClass {
public:
    // The tree follows the edited programs and multi (EditFollowers) from
    // its making to its end: the current channel's layer summary and the
    // edited multi's zone summary fill their rows (ADD_LAYERS, ADD_ZONES), a
    // channel's program named is that channel's caption (ChanName), a zone
    // that arrives finishes a zone step, and a program given to a zone
    // rewrites that zone's row.
    QivClass();
    ~QivClass();
    QivClass(const QivClass&) = delete;
    QivClass& operator=(const QivClass&) = delete;

    // A zone summary of the edited multi: the zone rows "Zone ", j + 1, a
    // blank and names(j) for zones 0 to last, kept and written into the
    // first column whose Mode is "Edit Setup", refilled as the multi column
    // with them (a non-empty text replaces its first row). While
    // SetListIndex is set, that column's first row is then chosen and
    // focused; after the zone menu added or removed a zone (ZoneToChoose)
    // the row of the zone to choose instead. Without such a column only the
    // kept rows change.
    void ADD_ZONES(const QString& text, const QStringList& names, int last);
    // One zone's row rewritten in every column whose Mode is "Edit Setup",
    // their selections kept; a zone outside 0 to 15 changes nothing. A
    // program given to a zone of the edited multi rewrites its row so, with
    // the program's name as the zone strip shows it, and the zone step then
    // says it too.
    void ADD_upZONE(const QString& text, int zone);
    // The "Edit Program" column's layer rows (row 4 onward, at most 32):
    // "Layer ", i + 1, a blank and names(i) for layers 0 to last; a
    // non-empty text replaces the column's first row, an empty one leaves
    // the program's name. The first column whose Mode is "Edit Program" is
    // rebuilt; after the jump to the program column (SetListIndex) its
    // first row is chosen and focused.
    void ADD_LAYERS(const QString& text, const QStringList& names, int last);
    // One layer row rewritten in every column whose Mode is "Edit Program".
    void ADD_upLAYER(const QString& name, int layer);
    void SetControlFocus() {}

    QStringList SetupZoneRows;
    // How many zone summaries have filled the rows since start-up: a watch
    // over a request tells from it whether the answer came. Counted for the
    // whole run, not per tree, so that a watch that outlives its tree (a
    // test's) reads no fresh count as no answer.
    static inline int ZoneSummaries = 0;
    // The zone (0-based) the zone menu added, or the one that stands in the
    // place of the zone it removed (the last zone when that was the last),
    // -1 for none: the next zone summary chooses its row in the setup column
    // as the user would (spoken, the zone's items opened, what was open for
    // the zone before closed) and focuses the column.
    int ZoneToChoose = -1;
    QString EditProgramHeading;
    // The caption of each channel's program in the channel list.
    std::array<QString, 16> ChanName;
    QStringList EditProgramLayers;
    // How many layer summaries have filled the rows since start-up, counted
    // as ZoneSummaries is.
    static inline int LayerSummaryCount = 0;
    // The layer summary last received, layer by layer, as the program common
    // page's strips show it; the front end's layer information reads it.
    QList<PrgCOMMView::LayerSummary> LayerSummaries;

    // The name row (row 0) of every shown or hidden column whose Mode is
    // "Edit Program" rewritten with the current channel's program name, of
    // every "Edit Setup" column with the multi's number and name; nothing
    // else changes.
    void ADD_upPROGRAMname();
    void ADD_upSETUPname();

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

    // The effects chain chooser, made by the first EDIT_FXCHAIN; the front
    // end's own (QIVS_Module::QIVC's) then follows the edited chain: a
    // chain set hands it the chain's boxes (OrganizeChain), a box set that
    // box (ChainMapSetCaption).
    std::unique_ptr<QIVFXClass> VFX;
    // With a parameter control armed (New_ProgramModule::QVSACT): makes
    // VFX when there is none, and when the control is the current channel's
    // program insert (common 84), Aux 1 (96) or Aux 2 (108) chain, records
    // that slot's choice in VFX with the channel's chain and gives true.
    // Any other control, or none, gives false.
    bool EDIT_FXCHAIN();

    // --- pages and the parameter shown ---
    // The title of the page the parameter list shows: every page builder
    // stores it, and the parameter dispatch picks the page's caption map by
    // it.
    QString xCOMMAND;
    // The opening item of the effects, EQ or compressor column shown last.
    QString OpCodeType;
    // The family code (QivFamily) of the parameter shown; empty after an
    // empty caption or a title no page has.
    QString EditType;
    // The channel and the layer (or zone) the shown control is drawn and set
    // for; the master families keep the last ones.
    int VCH = 0;
    int VLR = 0;

    // What the front end says of a parameter row: the caption (an empty row
    // said as SpokenRow says it), a blank and the value the chooser the
    // preference picks shows (the list's text with its minus made audible).
    // A parameter whose held value the chooser lists no row for is said with
    // that value's text, or its number when it has none; a global setting
    // the master holds but no control shows, with the number held; a caption
    // with nothing behind it is said alone.
    QString SpokenParameter(const QString& caption) const;
    // The value part of it; empty while no parameter or held setting is
    // shown.
    QString SpokenValue() const;
    // What the front end says of a row of list (a column, or
    // QIVSView::ParameterList): the row's text; an empty row, which would be
    // silent, is said as what it is: past the last zone of the multi column
    // "No Zone " and its number, past the last layer of the program column
    // "No Layer " and its number (not for an organ-mode program, whose column
    // lists its organ pages there), any other "Empty row " and the row's
    // number, counted from 1.
    QString SpokenRow(int list, int row, const QString& text) const;
    // A value was chosen for control in the value list or combo: when it is
    // the parameter shown, the parameter display draws it again, with the
    // value chosen.
    void ValueChosen(const QvSVirPRGCont& control);

    // The parameter dispatch: the id the caption names on the page shown, -1
    // for none; stores the family code and writes the status line
    // "Parameter: ", line end, caption (not for an empty caption). The id is
    // no number the user has any use for, and beside the caption it reads
    // as the parameter's value: the line shows none.
    int Z_PAR(const QString& caption);
    // The caption's parameter made the active control, drawn, its values
    // offered in the value chooser the preference picks and the value
    // spoken. A caption that names no parameter of the page, and an empty
    // row, hide the display and both value choosers, which then let go of
    // the parameter shown before; the caption also disarms it, and an empty
    // row puts the status line back to "-", as no parameter is shown.
    void PARAM_DISPLAY(const QString& name);
    // The status line with no parameter shown: at the window's opening and
    // whenever the parameter list is hidden.
    static inline const QString NoParameterStatus = QStringLiteral("-");
    // The control's picture for the channel and layer in the parameter
    // display, its value brought up to date first.
    void DSPL_STPPAR(QvSVirPRGCont& control, int channel, int layer);

    // --- program common and layer pages ---
    // Each page builder gives the page's captions in row order and stores
    // the page title; an item that names no page gives nothing and leaves
    // the title. Each caption map gives the id of a caption of its pages in
    // the family's table, -1 for any other caption.
    QStringList EDIT_PROG_COMMON(const QString& item);
    QStringList EDIT_LAYER(const QString& item);
    int CHG_PROG_COMMON(const QString& caption);
    int CHG_LAYER(const QString& caption);
    // Opens the program column at once (program mode first, when another
    // mode is shown) with its first row selected and focused; a layer
    // summary that arrives next chooses that row again.
    void CHANGE_TO_PROGRAM_COMMON();
    // Starts the editing of the current channel's program, its common data
    // asked for (the front end's command StartProgramEdit).
    void Poke_ProgCom();

    // --- multi common and zone pages ---
    static QStringList STP_COMMON();
    QStringList EDIT_SETUP_COMMONSET();
    QStringList EDIT_STP_TEMPO();
    QStringList EDIT_SETUP_RIBCONFIG();
    QStringList EDIT_ZON_PRGCHN();
    QStringList EDIT_ZON_ARP();
    QStringList EDIT_ZON_RIFF();
    static QStringList ZON_CONTROLS();
    static QStringList ZON_SLIDERS();
    static QStringList ZON_SWITCHES();
    static QStringList ZON_PROGRAMSW();
    int CHG_SETUP_COMMONSET(const QString& caption);
    int CHG_SETUP_TEMPO(const QString& caption);
    int CHG_SETUP_RIBCONFIG(const QString& caption);
    int CHG_ZON_PRGCHN(const QString& caption);
    int CHG_ZON_ARP(const QString& caption);
    int CHG_ZON_RIFF(const QString& caption);
    // Opens the multi column from the setup mode's column (the mode started
    // first when none is shown) and focuses its first row; the zone summary
    // it asks for chooses that row again when it comes.
    void CHANGE_TO_SETUP_COMMON();
    // Asks the keyboard for the edited multi's base block and current zone,
    // the multi editor left as it is.
    void Poke_SetupWin();

    // --- zone controller pages ---
    // The controller, slider, switch and program switch pages by their item
    // ("Bend", "Slider A", "Foot Switch 2", "Program Switch 8", ...).
    QStringList EDIT_ZON_CONTROLLER(const QString& item);
    // The map of the page the parameter list shows.
    int CHG_ZON_CONTROLLER(const QString& caption);

    // --- master, MIDI and effects pages ---
    QStringList MST_MIDI();
    QStringList MST_EFFECT(const QString& item);
    QStringList STP_EFFECT(const QString& item);
    QStringList EDIT_MASTER_TAB();
    QStringList EDIT_MIDI_RECV();
    QStringList EDIT_MIDI_TRNT();
    QStringList EDIT_MST_EFFECT(const QString& item);
    QStringList EDIT_STP_EFFECT(const QString& item);
    int CHG_MASTER_TAB(const QString& caption);
    int CHG_MIDI_RECV(const QString& caption);
    int CHG_MIDI_TRNT(const QString& caption);
    int CHG_MST_EFFECT(const QString& caption);
    int CHG_STP_EFFECT(const QString& caption);
    // The requests for the block a branch shows; nothing waits for them.
    // The master MIDI block (asked by the master table page and the "Midi
    // Config" column) is watched: when it does not come, MasterMidiLost is
    // told once, spoken and shown.
    void Poke_MasterTAB();
    void Poke_MasterMID();
    void Poke_MasterFX();
    void Poke_SetupFX();
    // A late block is still shown, so the message promises nothing of it.
    static inline const QString MasterMidiLost =
        AnswerWatch::FetchUnansweredText(QStringLiteral("the master MIDI settings"));

    // --- EQ and compressor pages ---
    QStringList MST_EQnCOMP();
    QStringList MST_EQ(const QString& item);
    QStringList MST_COMPRESS(const QString& item);
    QStringList STP_SETUPEQCMP();
    QStringList STP_EQ(const QString& item);
    QStringList STP_COMPRESS(const QString& item);
    QStringList EDIT_MASTER_EQ(const QString& item);
    QStringList EDIT_MASTER_COMPRESS(const QString& item);
    QStringList EDIT_SETUP_EQ(const QString& item);
    QStringList EDIT_SETUP_COMPRESS(const QString& item);
    QStringList EDIT_SETUP_EQCMPMODE();
    int CHG_EQ(const QString& caption);
    int CHG_COMPRESS(const QString& caption);
    int CHG_SETUP_EQ(const QString& caption);
    int CHG_SETUP_COMPRESS(const QString& caption);
    int CHG_SETUP_EQCMPMODE(const QString& caption);
    void Poke_MasterEQ();

    // --- organ-mode pages ---
    // The eighteen organ page items.
    static QStringList PRG_PROGRAMDW6();
    // The organ page an item of the program column opens on an organ-mode
    // program; nothing (and the title left) for any other item.
    QStringList EDIT_DW6(const QString& item);
    // The organ page shown: the id of the caption (-1 for a caption of no
    // row) and the family code of the table it stands in ("DW6", "LAY" or
    // "PRG"; "DW6" for a caption of no row).
    int CHG_DW6(const QString& caption);
    QString DW6Family(const QString& caption) const;
    // Whether title is an organ page's title, letter case counting: two of
    // them equal a program and a layer title but for letter case.
    static bool IsOrganPageTitle(const QString& title);
    // Whether the current channel's program is in organ mode: its program
    // column then offers the organ page items after its layer rows.
    static bool IsOrganProgram();
    // Whether an item chosen in column opens an organ page (the column is
    // the program column of an organ-mode program).
    bool IsOrganPageItem(int column, const QString& item) const;

    // --- navigation ---
    // The six mode items, the top nodes the mode commands start from.
    static const QStringList A_Start;
    // Hides the parameter list, the parameter display, the search combo and
    // both value choosers and puts the status line back to "-", then resets
    // every column after column (hidden, Mode emptied, rows deleted).
    void ResetBoxes(int column);
    // A choice of text in column: fills the next column (or the parameter
    // list) with what follows from it, or runs the front-end command it
    // stands for, then rewrites the path line. Moves no focus, speaks
    // nothing.
    void Z_TREE(int column, const QString& text);
    // Steps the edited zone (layer) by delta when the columns on show edit a
    // zone (layer) and the new one exists, and says where the step landed:
    // the new zone's (layer's) row, then the parameter shown with its value,
    // or the row of the last column chosen again. A zone parameter's value
    // is said once the keyboard has sent the new zone, which the step asks
    // for (ZONE_ARRIVED): until then the editor may hold another value. A
    // step past the first or the last one moves nothing and says so ("No
    // Zone 5"); without a zone (layer) being edited, nothing is said.
    void CHANGE_ZONE(int delta);
    void CHANGE_LAYER(int delta);
    // A zone of the edited multi has come from the keyboard. When a zone
    // step waits for it and its parameter is still the one chosen, that
    // parameter is shown again for the zone and said with its value.
    void ZONE_ARRIVED(int zone);
    // Restart at a top node: reset below column 0, fill column 1 from the
    // node, give column 1 the focus. Where the mode key lands is said also
    // when it is the text said last (the same mode key again).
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
    // The parameter list's rows replaced by a page's captions, opened by
    // opening, shown.
    void Z_FILLPAR(const QStringList& captions, const QString& opening);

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
    // pages, the layer rows in rows 4 to 35, 37 rows in all; an organ-mode
    // program's organ page items follow its layer rows.
    QStringList PRG_PROGRAMCOM() const;
    // The multi column: number and name of the edited multi, its three
    // pages, then 17 empty rows; the zone summary that "Edit Setup" asks for
    // writes the zones into rows 4 to 19.
    QStringList STP_SETUP() const;
    // What a layer row and a zone row open.
    static QStringList LAYER_FUN();
    static QStringList STP_ZONEFUN();
    // The nineteen layer page groups; the zone's groups.
    static QStringList LAYER_GROUP();
    static QStringList STP_ZONEGROUP();

private:
    // The master MIDI block asked for and its answer watched.
    void askMasterMidi();
    // The table the ids of the page shown index, left by the last Z_PAR, and
    // the table entry of a page id where the page's ids are not the table's
    // (none: the id itself).
    std::vector<QvSVirPRGCont>* ShownTable = nullptr;
    int (*ShownEntry)(int id) = nullptr;
    // The control the parameter display shows, none while it shows nothing.
    QvSVirPRGCont* ShownControl = nullptr;
    // Whether the page shown holds global settings (left by the last Z_PAR),
    // and the one of them said with the value the master holds, though no
    // control shows it (-1 for none).
    bool ShownHeldByMaster = false;
    int ShownHeldId = -1;
    // A zone or layer step's answer: the new member's row of column, then
    // where the step left the focus (not the parameter's value while the
    // step waits for its zone).
    QString answerStep(int column, bool withParameter);
    // A step past either end: "No Zone 5", as the rows past the last zone say.
    static void sayNoMember(const QString& kind, int member);
    // The zone a step waits for, -1 for none, the caption it left chosen and
    // what the step said.
    int ZoneStepWaiting = -1;
    QString ZoneStepCaption;
    QString ZoneStepAnswer;
    // The arpeggiator zone page's values taken from the edited multi's
    // current zone.
    static void takeZoneArpeggiator();
    // The program and multi columns' member rows: from row 4, at most 32
    // layers and 16 zones, each "Layer 3 Name" or "Zone 2 Name" (the kind,
    // the index counted from 1, a blank, the name).
    static constexpr int FirstMemberRow = 4;
    static constexpr int ProgramLayerRowCount = 32;
    static constexpr int SetupZoneRowCount = 16;
    static QString memberRow(const QString& kind, int index, const QString& name);
    // Row of every column whose Mode is mode rewritten, the selections kept.
    static void rewriteRows(const QString& mode, int row, const QString& text);
    // The first column whose Mode is mode refilled with rows, its opening
    // item kept, once a summary has brought its layers or zones; after the
    // jump to the column (SetListIndex) its first row is chosen as the user
    // would and the column focused; otherwise, with keepChoice, the row that
    // was chosen stays chosen, silently, and in sight, where the column still
    // has a row there (the summary a zone menu asks for as it opens, a
    // removal refused). Nothing without such a column. The column refilled, -1 for
    // none.
    int refreshEditColumn(const QString& mode, const QStringList& rows, bool keepChoice = true);
    // The jump to the program or the multi column: the mode started unless
    // its column is open, edit chosen there (what stood after that column
    // reset first when resetBehind, as a user's choice would), its column's
    // first row selected silently and focused, the next summary to choose it
    // (SetListIndex).
    void jumpToEditColumn(const QString& mode, void (QivClass::*startMode)(), const QString& edit,
                          bool resetBehind);
    // The channel and program number the layer rows and summaries were
    // received for; {-1, -1} before the first summary.
    std::pair<int, int> LayersOf{-1, -1};
    // Layer rows and summaries of a program other than the one the current
    // channel edits are dropped, so that no column shows them.
    void forgetLayersOfAnotherProgram();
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
