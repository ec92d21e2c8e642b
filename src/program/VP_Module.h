#pragma once

#include "model/ObjProgramClass.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

// A program's virtual parameter (VP) list on one channel: per entry its
// subsystem, control id, value and MIDI controller, a short and a long
// description, and the counts and versions of the program's VP block, its
// INFO block and the FX info blocks of its effects chains. The table decoders
// fill the entries and counts; Set_Program fills them, with the
// descriptions, from a stored program.
//
// The arrays hold the 257 entries a block can carry into the tables; every
// count kept here stays within them. Entries past a count keep what an
// earlier program left there.
class PVP_Class {
public:
    static constexpr int Entries = 257;
    // The subsystems of the aux 1, aux 2 and insert effects chains.
    static constexpr int AuxOneSubsystem = 2;
    static constexpr int AuxTwoSubsystem = 3;
    static constexpr int InsertSubsystem = 4;
    // A count as the tables can hold it.
    static int InTables(int count) { return std::clamp(count, 0, Entries); }

    std::array<int, Entries> vp_control_id{};
    // Every description entry with the entry's control id, " + " between them.
    std::array<QString, Entries> vp_DescriptionLg{};
    std::array<int, Entries> vp_subsystem{};
    // The MIDI controller assigned to each entry; 255 for none.
    std::array<int, Entries> vp_MidiCC{};
    // 0 to 127; 255 for no value.
    std::array<int, Entries> vp_value{};
    // The rows the info window shows: the larger of the INFO and VP counts,
    // set when a VP block is decoded or a program is set.
    int MostCount = 0;
    // The program's insert, aux 1 and aux 2 effects chains; 0 for none.
    int IDP_Ins = 0;
    int IDP_Aux1 = 0;
    int IDP_Aux2 = 0;
    int Item_Count_IP = 0;
    int Item_Count_VP = 0;
    // The program last set, as it was then.
    std::optional<ObjProgramClass> ObjP;
    // One description entry's text per entry.
    std::array<QString, Entries> vp_DescriptionSh{};
    int Version_IP = 0;
    int Version_VP = 0;
    int Version_FX_aux1 = 0;
    int Version_FX_aux2 = 0;
    int Version_FX_ins = 0;
    int Item_Count_FX_ins = 0;
    int Item_Count_FX_aux1 = 0;
    int Item_Count_FX_aux2 = 0;
    int Subsystem_ins = 0;

    // Copies the program's VP entries, counts and versions and describes
    // every row from its INFO entries and its chains' FX info entries. No
    // program changes nothing.
    void Set_Program(const ObjProgramClass* program);
    void Set_ProgramPN(const ObjProgramClass* program) { Set_Program(program); }

    // The developer list of a program's rows (after Set_Program): the number
    // from 1, control id, short description, an empty column, the subsystem
    // name, the controller and the value.
    static constexpr const char* DebugColumnWidths = "60, 60, 100, 60 ,60, 60";
    QList<QStringList> Debug(const ObjProgramClass* program);
    // Compares the current channel's table descriptions with this list's
    // short descriptions, blanks and letter case aside: the developer
    // window's title, "OK " and the number, or "BAD  ", the number, a blank
    // and the first row that differs.
    QString Compare(int number) const;

    // The short (long) description of the lowest row in use bound to the
    // controller; the empty text when none is.
    QString VP_DestinationSh(int controller) const;
    QString VP_DestinationLG(int controller) const;

private:
    int rowsInUse() const;
    // The lowest row in use bound to the controller; -1 for none.
    int rowWith(int controller) const;
};

// The virtual parameter table of the program on one channel: the decoded INFO
// block and the FX info blocks of the program's three effects chains beside
// the program's VP list (PVP), the block codecs, the queries the info window
// asks per row, and the sending of an entry's edits.
//
// A VP block: version (2 bytes), count n (2), then 4 bytes per entry:
// subsystem, control id, value (255 none), MIDI controller (255 none).
// An INFO or FX info block: version (2), count n (2), then n records of a
// 2-byte reserved pair (in an FX info block the first one is its subsystem),
// control number (2), value (2; 128 and above none), text length L (2) and L
// text bytes. 16-bit fields are high byte first.
class VPTClass {
public:
    static constexpr int Entries = PVP_Class::Entries;
    // The value controls of VP entries 0 to 100 are program-common controls
    // 200 to 300.
    static constexpr int FirstValueControl = 200;
    static constexpr int LastValueEntry = 100;
    // Field selectors of a VP entry's parameter message.
    static constexpr int ValueField = 1;
    static constexpr int ControllerField = 2;

    // An empty table on the organ map's default entries.
    VPTClass() { Set_DW6_Map(); }

    QByteArray Data_IP;
    std::array<int, Entries> ip_Cnt_No{};
    // 0 to 127, or -1 for none.
    std::array<int, Entries> ip_Cnt_Val{};
    std::array<QString, Entries> ip_String{};
    QByteArray Data_VP;
    QByteArray Data_FX_INS;
    std::array<int, Entries> fx_ins_Cnt_No{};
    std::array<int, Entries> fx_aux1_Cnt_Val{};
    std::array<QString, Entries> fx_aux2_String{};
    QByteArray Data_FX_AUX1;
    QByteArray Data_FX_AUX2;
    std::array<int, Entries> fx_aux1_Cnt_No{};
    std::array<int, Entries> fx_aux2_Cnt_No{};
    std::array<int, Entries> fx_aux2_Cnt_Val{};
    std::array<int, Entries> fx_ins_Cnt_Val{};
    std::array<QString, Entries> fx_ins_String{};
    std::array<QString, Entries> fx_aux1_String{};
    // The organ control map: for each organ parameter 0 to 100, the VP entry
    // that carries it.
    std::array<int, 101> DW6_Control{};
    PVP_Class PVP;

    // ---- Blocks ---------------------------------------------------------------
    // Each decoder keeps a copy of the block and fills its tables. A block
    // from the keyboard or a file is not trusted: only whole entries and
    // records within the block are read, at most 257, and the count becomes
    // the number read. An INFO or FX info block under 20 bytes, or a VP block
    // under 6, only sets its count to 0.
    void Decode_IP(const QByteArray& block);
    // Also sets the value controls of entries 0 to 100 (without sending),
    // the row count and the organ map.
    void Decode_VP(const QByteArray& block);
    void Decode_FX_INS(const QByteArray& block);
    void Decode_FX_AUX1(const QByteArray& block);
    void Decode_FX_AUX2(const QByteArray& block);
    // The tables as blocks. The VP block goes out as version 3 or later; a
    // value outside 0 to 127 as 255 (VP) or FF FF (INFO); descriptions are
    // cut to 128 bytes, in the table too.
    QByteArray Collect_VP();
    QByteArray Collect_IP();
    void Set_Table(const QByteArray&) {}

    // ---- INFO entries ---------------------------------------------------------
    // Appends a described control with value 0 (the text cut to 256 bytes);
    // refused for an empty text, a control the table describes already, or a
    // full table.
    bool Add_Parameter(const QString& text, int control);
    bool NotAlreadyExist_Cntr_IP(int control) const;
    bool ItemExists_IP(int index) const;
    bool OK_IP() const { return !Data_IP.isEmpty(); }

    // ---- Row texts ------------------------------------------------------------
    // "----" above 127, else the number.
    QString Get_vpValue(int index) const;
    QString Get_SubSystem(int index) const;
    // "----" from 3200 on, else the number (-1 for none).
    QString Get_ip_Cnt_Val(int index) const;

    // ---- Rows of the info window ----------------------------------------------
    // One row per VP entry, then one per INFO entry that describes a control
    // no VP entry has (an entry just added is one until the keyboard lists a
    // virtual parameter for it): every entry stored is shown, and no row
    // shows what the VP lists only hold past their count.
    int ShownRows() const;
    // The INFO entry a row past the VP entries shows; -1 for a VP row and a
    // row past them all.
    int InfoOnlyEntry(int row) const;

    // ---- Descriptions of a row ------------------------------------------------
    // The name of a control or controller number.
    static QString Description_Control_RT9(int number);
    QString Description_CntInput(int row) const;
    // The controller the entry sends (up to 126), else its control id.
    QString Description_CntAssign(int row) const;
    // The row's description: an FX info entry of the chain of the row's
    // subsystem, else a program INFO entry, with the control id (a row past
    // the VP entries: the INFO entry it shows); and that entry's index in its
    // own table (0 for none).
    QString Description_Info(int row) const;
    int Description_Row_Info(int row) const;
    // The value of the first INFO, insert, aux 1 or aux 2 entry with the
    // row's control id; 0 for none. "---" for a value below 0.
    int Parameter_Value(int row) const;
    QString Description_Value(int row) const;
    // Renames the row's description where the program's own INFO entries
    // hold it; a description from an effects chain is the chain's and is left
    // alone, as is every INFO entry of another row.
    bool Rename_Description(int row, const QString& text);
    // Default entries, then the last VP entry with each organ control id.
    void Set_DW6_Map();

    // ---- Sending --------------------------------------------------------------
    // The parameter message of VP entry (id - 200): page 1, its subsystem,
    // 9, the entry, the field selector, number + 8192.
    void Send_NRPN_VPT(int channel, int id, int number, int field) const;
    // The value as a control change on the entry's controller (1 to 127),
    // for the value field and values 0 to 127 only.
    void Send_VP_CC(int channel, int id, int value, int field) const;

    // ---- Choosers of the VP entries (program/VP_Choosers.cpp) ----------------
    // Whether no VP entry has controller number n, or control id n; the
    // entry being edited counts like every other.
    bool NotAlreadyExist_MidiC_VP(int n) const;
    bool NotAlreadyExist_CntrID_VP(int n) const;
    // Menus at (x, y) of the controller numbers or control ids 1 to 127 that
    // no VP entry has yet: the chosen number, or 999 when nothing was chosen.
    int Pop_MidiCC_VP(int x, int y) const;
    int Pop_ControlID_VP(int x, int y) const;
    int Pop_Add_Parameter(int x, int y) const;
    // The INFO controls no INFO entry has yet, and the subsystems 1 to 12.
    int Pop_Control_IP(int x, int y) const;
    int Pop_Add_Parameter_Type(int x, int y) const;
    // Where the choosers read the VP entries: their count, control ids and
    // controller numbers.
    int VPEntryCount() const { return PVP.Item_Count_VP; }
    const std::array<int, 257>& VPControlIds() const { return PVP.vp_control_id; }
    const std::array<int, 257>& VPMidiCCs() const { return PVP.vp_MidiCC; }

private:
    enum class InfoSource { None, Program, Insert, Aux1, Aux2 };
    struct InfoMatch {
        InfoSource source = InfoSource::None;
        int index = 0;
    };
    InfoMatch findDescription(int row) const;
};

namespace VP_Module {

// One table per channel.
inline std::array<VPTClass, 16> INFOVP{};

// "Global", "Synth", "Aux 1", "Aux 2", "Prg Insert", "Layer Insert 1" to
// "Layer Insert 8"; the empty text for any other number.
QString Description_SubSystem(int subsystem);

} // namespace VP_Module
