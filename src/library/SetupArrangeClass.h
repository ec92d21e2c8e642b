#pragma once

#include "library/DependencyList.h"
#include "model/ObjAlgClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class NQ4Class;

// The kinds of the dependency list's rows, as their tags name them (the two
// layer kinds with their trailing blank).
namespace ArrangementKind {
inline const QString Program = QStringLiteral("PROG_");
inline const QString Insert = QStringLiteral("INSRT");
inline const QString Aux1 = QStringLiteral("AUX1");
inline const QString Aux2 = QStringLiteral("AUX2");
inline const QString LayerInsert = QStringLiteral("Lr INS ");
inline const QString LayerAlg = QStringLiteral("Lr ALG ");
// What a chain's or an algorithm's row shows before the object's name.
inline const QString Dash = QStringLiteral("      - ");
} // namespace ArrangementKind

// One multi, or one program, together with the objects it uses, as the
// arrangement windows and the data-file loader hold it while the user chooses
// where it goes. The arrangement works on its own copies of the objects and
// never changes the store it was filled from.
//
// For each zone (a program arrangement uses the one slot mCHAN) it keeps a
// copy of the zone's program, of the program's insert and two aux chains and
// of each layer's insert chain and algorithm, each with the number it was
// found under (its old number, 0 for none) and the number it is to be stored
// under (its new number, 0 while none is chosen: the old number then stands).
// The dependency list shows one row per gathered object.
//
// A write dialog opened for an arrangement stores nothing itself: its host
// clears WriteON, opens the dialog, and sends the arrangement only when the
// dialog set WriteON and left SetNo between 1 and 2048.
//
// Nothing here yields to the event loop: every walk is short (16 zones of at
// most 32 layers) and leaves no half-built arrangement behind it.
class SetupArrangeClass {
public:
    static constexpr int Zones = 16;
    static constexpr int Layers = 32;
    // The number spaces of an arrangement; the four FX chain kinds share one.
    static constexpr int LastProgram = 2048;
    static constexpr int LastChain = 8100;
    static constexpr int LastAlg = 2560;
    // Programs up to this number are the keyboard's own.
    static constexpr int LastFactoryProgram = 1024;
    // What the destination chooser answers besides a number.
    static constexpr int ChooserAssignUnused = 777777;
    static constexpr int ChooserSequential = 10000;

    template <class T> using PerZone = std::array<T, Zones>;
    template <class T> using PerLayer = std::array<std::array<T, Layers>, Zones>;

    // The destination chooser: given the arrangement, the row's kind, its
    // current number and its object text, the number chosen, -1 for
    // "Cancel", the number + 10000 for numbering in sequence from it, and
    // 777777 for free numbers of the store.
    using DestinationChooser
        = std::function<int(const SetupArrangeClass&, const QString& kind, int current, const QString& text)>;

    SetupArrangeClass() = default;
    SetupArrangeClass(const SetupArrangeClass&) = delete;
    SetupArrangeClass& operator=(const SetupArrangeClass&) = delete;

    // ---- Old numbers and copies ----------------------------------------------
    PerLayer<int> IDL_Alg{};
    // Once the zone is gathered, 0 for every layer not in FX mode 1.
    PerLayer<int> IDL_Ins{};
    // 0 program FX, 1 the layer's own chain, 2 another layer's.
    PerLayer<int> IDL_FXMode{};
    PerZone<int> IDP_Aux1{};
    PerZone<int> IDP_Aux2{};
    PerZone<int> IDP_Ins{};
    // 0 for a zone not in use.
    PerZone<int> IDP_PN{};
    // The last layer index of the zone's program; -1 without layers.
    PerZone<int> IDP_PNLAYS{};
    PerLayer<ObjAlgClass> Obj_Alg;
    PerZone<ObjFXChainClass> ObjFXaux1;
    PerZone<ObjFXChainClass> ObjFXaux2;
    PerZone<ObjFXChainClass> ObjFXins;
    std::array<std::array<ObjFXChainClass, Layers + 1>, Zones> ObjFXinsLR;
    // Each zone's program copy; a program arrangement uses the slot mCHAN.
    PerZone<ObjProgramClass> ObjPrg;
    // The multi copy.
    ObjMultiClass ObjSet;
    DependencyList DepList;
    // The arrangement text being read back.
    QByteArray ArrData;

    // ---- New numbers and send flags ------------------------------------------
    PerLayer<int> nIDL_Alg{};
    PerLayer<int> nIDL_Ins{};
    PerZone<int> nIDP_Aux1{};
    PerZone<int> nIDP_Aux2{};
    PerZone<int> nIDP_PN{};
    PerZone<int> nIDP_Ins{};
    PerLayer<bool> okIDL_Alg{};
    PerLayer<bool> okIDL_Ins{};
    PerZone<bool> okIDP_Aux1{};
    PerZone<bool> okIDP_Aux2{};
    PerZone<bool> okIDP_Ins{};
    PerZone<bool> okIDP_PN{};

    // Where the multi or the program as a whole is to be stored.
    int SetNo = 0;
    // Set by a write dialog when the user confirmed a destination.
    bool WriteON = false;
    // The program a program arrangement was loaded from (0 or less: the edit
    // buffer of the host's channel).
    int PrgId = 0;
    // The zone slot holding a program arrangement's program.
    int mCHAN = 0;
    // The multi a multi arrangement was loaded from.
    int SetID = 0;

    // The store of the keyboard's own chains and algorithms that tells
    // factory objects from user objects. Null: the run's one factory store,
    // built on first need.
    const NQ4Class* Factory = nullptr;

    // Hides and empties the list, empties the multi copy and sets every old
    // and new number to 0; everything else stays.
    void Reset();

    // ---- Gathering from a store ----------------------------------------------
    // A number the store has no entry for (only damaged data names one) is
    // gathered as an object without data: its row shows "!" and the rest goes
    // on. At most 32 layers are read, whatever a damaged count claims.
    //
    // Reads the dependency numbers of the zone's program copy and adds the
    // program row.
    void Ad_Program(int zone);
    void Ad_ProgInsert(const NQ4Class& store, int zone);
    void Ad_ProgAux1(const NQ4Class& store, int zone);
    void Ad_ProgAux2(const NQ4Class& store, int zone);
    // Only layers in FX mode 1 run an insert chain of their own; every other
    // layer's insert number becomes 0.
    void Ad_LayIns(const NQ4Class& store, int zone);
    void Ad_LayAlg(const NQ4Class& store, int zone);
    // The zone plays program number of the store.
    void Ad__Zone(const NQ4Class& store, int zone, int number);
    // The program at slot (already in ObjPrg) and its chains and algorithms,
    // with no row for the program itself.
    void Ad__ProgramEdit(const NQ4Class& store, int slot);
    // The arrangement of stored multi number: Reset, the multi's copy, each
    // of its zones (at most 16), every row ticked and the list shown. A
    // multi without data leaves the list empty and hidden.
    void GatherSetup(const NQ4Class& store, int number);
    // The same for a multi image that no store entry holds (the edited
    // multi), its zones' objects taken from the store; SetID := number.
    void GatherMulti(const NQ4Class& store, const QByteArray& image, int number);
    // The arrangement of a program image (a stored program's, or the one
    // rendered from a channel's edited program) in slot: Reset, the copy at
    // slot (mCHAN := slot), the rows of its chains and algorithms from the
    // store, every row ticked and the list shown. An image without data
    // leaves the list empty and hidden.
    void GatherProgram(const NQ4Class& store, const QByteArray& image, int slot);

    // ---- Reading back an arrangement text (ArrData) ---------------------------
    void Im__Zone(int zone, int number);
    void Im_ProgInsert(int zone);
    void Im_ProgAux1(int zone);
    void Im_ProgAux2(int zone);
    void Im_LayIns(int zone);
    void Im_LayAlg(int zone);
    void Im__ProgramEdit(int slot);
    // The multi of ArrData and every zone's objects, every row ticked and the
    // list shown; false, nothing changed, when the text holds no usable multi.
    bool ImportSetup();
    // The program of ArrData into slot (mCHAN) and its objects, every row
    // ticked and the list shown; false, nothing changed, when the text holds
    // no usable program.
    bool ImportProgram(int slot);

    // ---- Destination numbers ---------------------------------------------------
    // The row's new number through the chooser: a number taken within the
    // arrangement is refused with " ID# nnnn is already assigned."; a
    // number outside the row's space is ignored.
    void DestObj(const NQ4Class& store, const QString& kind, int current, int zone, int layer, int row,
                 const QString& text, const DestinationChooser& choose);
    // Whether number is already the destination of another entry of the
    // kind's number space. For the two layer kinds the entries of the whole
    // zone and of the same layer index in every zone are left out.
    bool CheckForObj(const QString& kind, int number, int zone, int layer) const;
    // Every entry of the group's space ("PROG_", "INSRT" for all four chain
    // kinds, "Lr ALG ") takes the next number the store holds nothing at:
    // user programs from 1025, chains from 1, algorithms from 2. Factory
    // programs, chains and algorithms keep their numbers.
    void AssignUnused(const NQ4Class& store, const QString& group);
    void MakeItSequential(const QString& kind, int zone, int layer, int first);
    void Reset_NewIDs();
    void ClearAllnewdest();
    void EditSelectAll(bool select);
    void ObjEnable(const QString& kind, int zone, int layer, bool enabled);
    // False for a list never gathered (hidden); false with "Missing object
    // data: " and the row for the first row without data. An empty list is a
    // program or multi that uses no other object: it verifies.
    bool VerifyMe() const;
    // Each row without data (a record of the text damaged or missing, an
    // object the store lacks): its kind, number and object text, separated
    // by single blanks, in list order.
    QStringList MissingRows() const;
    // The new chain and algorithm numbers into the program copies.
    void ApplyNewDest();

    // ---- Arrangement text --------------------------------------------------------
    // The multi form, its multi record under number; empty when VerifyMe
    // refuses. Writes the new numbers into the copies for good, so a second
    // rendering gives the same text.
    QByteArray RenderSTP(int number);
    // The program form of slot mCHAN, its program record under number.
    QByteArray RenderPRG(int number);

    // The multi copy takes the name's first 20 bytes, zero bytes after a
    // shorter one; an empty copy stays empty.
    void RenameSet(const QByteArray& name) { ObjSet.ReName(name); }
    // The same for the program copy at mCHAN; nothing when mCHAN is no slot.
    void RenamePrg(const QByteArray& name)
    {
        if (mCHAN >= 0 && mCHAN < Zones)
            ObjPrg[static_cast<std::size_t>(mCHAN)].ReName(name);
    }

    // The object type of a row label: 149 algorithm, 156 FX chain, 138
    // program, 155 multi, 0 for anything else.
    static int Det_Type(const QString& label);
    // Asks the keyboard again for its stored algorithm, chain or program
    // (type 149, 156, 138) of number, and repaints the multi window's zone
    // summaries; nothing at all for number 0.
    void ReloadObj(int type, int number);

    // ---- Storing in the keyboard (SetupArrangeClass_Send.cpp) ------------------
    // Each fills a new send queue (Write_Module::SendSpool) with whole stored
    // objects and runs it with the small progress window; nothing is sent
    // while SetNo is below 1 or VerifyMe refuses. Every ticked dependency
    // goes once per (object type, destination), in the order of the zones
    // and, within a zone, program, insert, aux 1, aux 2, then each layer's
    // insert chain and algorithm; factory chains and algorithms and programs
    // outside 1025 to the last user program stay where they are. Two
    // different images under one (type, destination) queue nothing and show
    // " ID# nnnn is already assigned.". The store takes each object's image
    // as it is queued and gives back what the keyboard did not acknowledge
    // when the run ends. With skipEqual, an object whose image the store
    // already holds under its destination is left out.
    //
    // Each answers true only when something was queued and the keyboard
    // acknowledged every entry: a caller switches the keyboard to what was
    // written only then, never after a refusal, a stop or a send that
    // queued nothing.
    //
    // The multi under SetNo, its zones on their programs' new numbers, then
    // every zone's dependencies.
    bool SendSetupArr(bool skipEqual);
    // The program of slot mCHAN under its new number, else SetNo, whatever
    // its tick, then its dependencies.
    bool SendProgramArr(bool skipEqual);
    // Plays the program of slot mCHAN into the current channel's edit
    // buffer; nothing is stored and SetNo may be 0.
    void SendProgramAudit();
    // The main window's user list of the current mode lists again (none in
    // song mode).
    void UpdateUserLists();

    // The number an entry is stored under: the new one when chosen.
    static int Destination(int oldNumber, int newNumber) { return newNumber > 0 ? newNumber : oldNumber; }

private:
    enum class Entry { None, Program, Insert, Aux1, Aux2, LayerInsert, LayerAlg };
    enum class Chain { Insert, Aux1, Aux2 };
    struct EntryRef {
        int* old = nullptr;
        int* fresh = nullptr;
        bool* send = nullptr;
    };
    using ChainSource = std::function<void(int number, ObjFXChainClass& into)>;
    using AlgSource = std::function<void(int number, ObjAlgClass& into)>;

    static Entry EntryOf(const QString& kind);
    static bool ChainEntry(Entry kind) { return kind != Entry::None && kind != Entry::Program && kind != Entry::LayerAlg; }
    EntryRef entry(Entry kind, int zone, int layer);
    const NQ4Class& factory() const;

    void addChain(int zone, Chain which, const ChainSource& source);
    void addLayerChains(int zone, const ChainSource& source);
    void addLayerAlgs(int zone, const AlgSource& source);
    void readProgramNumbers(int slot);
    void tickAndShow();
    ChainSource chainsOfStore(const NQ4Class& store) const;
    AlgSource algsOfStore(const NQ4Class& store) const;
    ChainSource chainsOfText() const;
    AlgSource algsOfText() const;
    void appendZoneRecords(QByteArray& text, int zone, bool onlyAlgsWithData) const;
    bool refuseClash(const QList<int>& zones, int programDestination) const;
    // True, after one "Missing object data: " message, when an object with
    // no data would be stored under a number other than its own.
    bool refuseMovedWithoutData(const QList<int>& zones, int programDestination) const;
    void showMissing(int row) const;
    QString rowText(int row) const;
    // Runs the filled send queue; true when it held entries and the
    // keyboard acknowledged them all.
    bool runQueue();
};
