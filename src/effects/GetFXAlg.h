#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTimer;

// The effect algorithm capture, a developer tool: it asks the keyboard,
// number by number, for its effect algorithm tables (dump requests of object
// type 12), keeps what comes back and writes the tables the built-in
// catalogue is made from into the data folder. The capture window
// (GetFXAlgWindow) is a view over the state kept here, which lives from the
// window's opening to its closing.
namespace GetFXAlg {

// The part byte of a type-12 request and its reply.
enum Part : int {
    AlgorithmInfo = 0, // name, category, parameter count and offsets of algorithm n
    Parameter = 1,     // one parameter definition of algorithm n, index = parameter
    PresetName = 2,    // the name of effect preset n
};

// Numbers 0 to LastNumber have a row in each list and a record.
constexpr int LastNumber = 1500;
constexpr int Rows = LastNumber + 1;
// Parameter indices kept per algorithm, and those the parameter file holds.
constexpr int LastParameter = 100;
constexpr int LastWrittenParameter = 50;
// The pause before the parameter sweep asks for the next record.
constexpr int ParameterPauseMs = 100;

// What one algorithm's replies filled in.
struct getFXAlgClass {
    using PerParameter = std::array<int, LastParameter + 1>;
    int Para_Count = 0;
    int Para_Offset_2 = 0;
    std::array<QByteArray, LastParameter + 1> param_name;
    PerParameter param_min{};
    PerParameter param_max{};
    PerParameter param_display_type{};
    PerParameter param_unit_type{};
    PerParameter param_flags{};
    PerParameter depth_min{};
    PerParameter depth_max{};
    PerParameter depth_display_type{};
    PerParameter depth_unit_type{};
    PerParameter nfx7_page_pos{};
    int Para_Offset_1 = 0;
    QByteArray cat;
    QByteArray Name;
};

// The window's state. Texts taken from replies are raw bytes; the lists and
// status fields show them byte for byte (Latin-1).
struct Capture {
    Capture(); // Form_Load: every record empty, every list row its number

    int ProgNo = 0;
    int BankNo = 0;
    int Seg = 0;
    int Instance = 0; // the scroll bar's value
    std::vector<getFXAlgClass> FXNQ4ALG;
    std::vector<QByteArray> FXPreset_Name;
    // Whole parameter records by (algorithm, parameter index); absent = never received.
    std::map<std::pair<int, int>, QByteArray> FXAlgPar;

    // Row texts of List1 (algorithm information) and List3 (preset names);
    // List2's rows stay the numbers.
    QStringList List1;
    QStringList List3;
    QString statA;
    QString StatB = QStringLiteral("Label2");
    QString statC;
    // The byte values of the last parameter record from its 21st byte on.
    std::vector<int> RecordValues;
    // Information replies with data taken since the window opened: only such
    // a capture holds offsets that can stand in for the catalogue's.
    int InfoReplies = 0;
};

// The state of the open window; nullptr while it is closed.
Capture* Existing();
// The state, made (and the window opened through Opener) when there is none.
Capture& Shared();
// The state, made without opening anything when there is none: the window
// takes it as it is built.
Capture& Form_Load();
// The window closes: everything captured is gone, and the sweep with it:
// nothing more is asked, and a reply still on its way finds no window.
void Close();

// Opening the window (GetFXAlgWindow; no open flag, no Edit-menu code of its
// own) from the widget-free code; installed at start-up.
struct OpenerHooks {
    std::function<void()> Show;
};
inline ViewSlot<OpenerHooks> Opener;

// The window, told what changed; it holds the hooks from its opening to its
// closing.
struct Hooks {
    std::function<void(int row)> List1RowChanged;
    std::function<void(int row)> List3RowChanged;
    std::function<void()> StatusChanged; // statA, StatB, statC or Instance
};
inline ViewSlot<Hooks> Slot;

// The receive engine hands over every type-12 data reply and every type-12
// refusal while no send queue runs, as a reply block (four zero bytes, then
// the message from its type byte to its F7), and whether it answers a
// request. While the window is open, an answer is stored and asks for the
// sweep's next item. The window opens from its menu item only: a reply
// nobody asked for, or one arriving after the window was closed, continues
// no sweep, changes nothing and opens nothing.
void MidiExclRec(const QByteArray& block, bool asked);

// The sweeps' first requests: number 1, part 0, 1 or 2, index 0.
void GetAlgInfo();
void GetAlgParam();
void GetPresetName();

// A new selection in List2 or List3 (row -1: none) asks for part 1 or 2 of
// that number and so starts the sweep there.
void List2_Click(int row);
void List3_Click(int row);
// The scroll bar changed by the user: its value kept, then List2's
// request again for List2's selected row.
void Instance_Change(int value, int list2Selected);
// The Start button beyond the window's edge: number 1 (List1's row 1, which
// the window selects first) asked as object type 0 from source 12.
void Command1_Click();
// The row after the selected one (-1: none selected gives row 0); nothing
// when the last row is selected.
std::optional<int> NextRow(int selected);

// The catalogue listing of algorithm 1, lines ended by Declaration_Module::NL.
QString AlgorithmListing();

// The parameter sweep's requests waiting out their pause, one at a time;
// nullptr until the first one.
QTimer* PauseTimer();

// ---- Table files ----------------------------------------------------------
// Each writes one file into the data folder; a file that cannot be written is
// reported. The fixed-width tables put blanks in place of every text that
// does not have the width, and keep the blanks.
inline const char* ParamNumFile = "FXAlg_ParamNum.bin";
inline const char* CategoriesFile = "FXAlg_Categories.bin";
inline const char* NamesFile = "FXAlg_Names.bin";
inline const char* ParOffsetFile = "FXAlg_ParOffset.bin";
inline const char* ParametersFile = "FXAlg_ParametersDat.bin";
inline const char* PresetNamesFile = "FX_Preset_Names.bin";
inline const char* NameListFile = "FXAlg_Names.dat";
inline const char* AlgPresetNamesFile = "FXAlgPreset_Names.bin";
inline const char* ReceivePresetsFirst = "Receive FX PRESET OBJECTS First";

// The table contents (the blanks put in as for a save).
QByteArray ParamNumTable();
QByteArray CategoriesTable(Capture& capture);
QByteArray NamesTable(Capture& capture);
QByteArray OffsetTable(const Capture& capture);
QByteArray ParametersTable(const Capture& capture);
QByteArray PresetNamesTable(Capture& capture);
QByteArray NameList(const Capture& capture);

void Save_FXAlgParamNum();
void Save_FXAlgCategories();
void Save_FXAlgNames();
// After a successful write of a capture that holds offsets, the catalogue
// answers parameter offsets from it.
void Save_FXAlgOffsets();
void Save_FXAlgPar();
inline void SaveFXAlgPar() { Save_FXAlgPar(); }
void Save_FXPreset_Names();
void SaveFXAlgName();
void Save_AlgPresetNames();
// "Save Alg Info": counts, categories, names and offsets, in this order, the
// failed ones reported together.
void SaveAlgInfo();

} // namespace GetFXAlg
