/*
 * Walks object numbers 1 to 2048 of a store and either queues what it finds for sending or lists
 * it as text lines. The multi walks go from a multi through its zones to programs, the program
 * walks start at the programs, and both hand each program to one shared helper that adds its FX
 * chains and user algorithms. The sending walks replace the shared SendSpool before queuing
 * anything and start that queue once the bar is hidden; the listing walks leave SendSpool alone.
 */
#include "device/Write_Module_Walks.h"

#include "app/ObjectNumbers.h"
#include "device/SpoolClass.h"
#include "main/KMAINView.h"
#include "model/NQ4Class.h"

namespace {

constexpr int LastWalkedProgram = 2048;
constexpr int LastWalkedMulti = 2048;
constexpr int AlgorithmFirst = 1025;
// Inclusive: 2560 itself still counts as a user algorithm.
constexpr int AlgorithmEnd = 2560;

// Shows the bar for the walk and hides it however the walk ends.
class BarShown {
public:
    // A null bar is allowed and turns showing, stepping and hiding into no-ops.
    explicit BarShown(WalkProgress* bar)
        : bar(bar)
    {
        if (bar)
            bar->setVisible(true);
    }
    ~BarShown()
    {
        if (bar)
            bar->setVisible(false);
    }
    // A copy would hide the bar when it was destroyed, while the walk was still running.
    BarShown(const BarShown&) = delete;
    BarShown& operator=(const BarShown&) = delete;
    void step(int value) const
    {
        if (bar)
            bar->SetValue(value);
    }

private:
    WalkProgress* bar;
};

// The object at number when it exists; null for an empty number or one
// beyond the store.
template <typename T>
const T* existing(const ObjectArray<T>& objects, int number)
{
    // The result points into the store's own array, so it must not outlive the object there. With
    // 2049 entries, 0 to 2048 are looked up, while -1 and 2049 give null.
    if (number < 0 || std::size_t(number) >= objects.size())
        return nullptr;
    const T& object = objects[std::size_t(number)];
    return object.OK() ? &object : nullptr;
}

// A layer's algorithm counts only inside the user algorithm bank.
const ObjAlgClass* userAlgorithm(const NQ4Class& store, int number)
{
    // 1024 gives null without a look at the store; 1025 goes on to the existence check.
    return number >= AlgorithmFirst && number <= AlgorithmEnd ? existing(store.Alg, number) : nullptr;
}


QString nameText(const StoredObject& object) { return object.DisplayName(); }

void queueWithDependencies(const NQ4Class& store, const ObjProgramClass& program, int number, bool gridRefresh,
                           bool skipEqual)
{
    // Nothing here depends on whether the program was really queued, so its chains and algorithms
    // follow even when skipEqual leaves it out. Repeats are not filtered: a chain used by two
    // programs is spooled for both.
    program.Spool_Object(number, gridRefresh, skipEqual);
    for (const int chain : program.Get_ObjDep_PrgFX()) {
        if (const ObjFXChainClass* object = existing(store.FXXChain, chain))
            object->Spool_Object(chain, skipEqual);
    }
    for (const int algorithm : program.Get_ObjDep_PrgAlg()) {
        if (const ObjAlgClass* object = userAlgorithm(store, algorithm))
            object->Spool_Object(algorithm, skipEqual);
    }
}

void listWithDependencies(const NQ4Class& store, const ObjProgramClass& program, int number, QStringList& lines)
{
    lines << QStringLiteral("PRG ") + ObjectNumbers::FourDigits(number) + QLatin1Char(' ') + nameText(program);
    for (const int chain : program.Get_ObjDep_PrgFX()) {
        if (const ObjFXChainClass* object = existing(store.FXXChain, chain))
            lines << QStringLiteral("FXC ") + ObjectNumbers::FourDigits(chain) + QLatin1Char(' ') + nameText(*object);
    }
    for (const int algorithm : program.Get_ObjDep_PrgAlg()) {
        // The object serves only as a test, as the line carries no name.
        if (userAlgorithm(store, algorithm))
            lines << QStringLiteral("Alg ID# ") + ObjectNumbers::FourDigits(algorithm);
    }
}

} // namespace

namespace Write_Module {

void SpoolSetup_ALL_obj(NQ4Class& store, WalkProgress* bar, bool skipEqual)
{
    SendSpool = std::make_shared<SpoolClass>();
    // Holding the queue locally keeps it alive and makes the final Start reach the queue made
    // here, even if SendSpool is replaced meanwhile.
    const std::shared_ptr<SpoolClass> queue = SendSpool;
    {
        // The inner block ends the bar's life before Start runs.
        const BarShown shown(bar);
        for (int number = 1; number <= LastWalkedMulti; ++number) {
            shown.step(number);
            if (const ObjMultiClass* multi = existing(store.Multi, number)) {
                multi->Spool_Object(number, skipEqual);
                // A program played by three zones is passed on three times, each time with its
                // dependencies.
                for (const int zoneProgram : multi->Get_ObjDep_Setup()) {
                    if (const ObjProgramClass* program = existing(store.Program, zoneProgram))
                        queueWithDependencies(store, *program, zoneProgram, true, skipEqual);
                }
            }
        }
    }
    queue->Start(SpoolClass::Large);
}

QStringList DisplaylSetup_ALL_obj(NQ4Class& store, WalkProgress* bar)
{
    QStringList lines;
    const BarShown shown(bar);
    for (int number = 1; number <= LastWalkedMulti; ++number) {
        shown.step(number);
        if (const ObjMultiClass* multi = existing(store.Multi, number)) {
            lines << QStringLiteral("SET ") + ObjectNumbers::FourDigits(number) + QLatin1Char(' ') + nameText(*multi);
            for (const int zoneProgram : multi->Get_ObjDep_Setup()) {
                if (const ObjProgramClass* program = existing(store.Program, zoneProgram))
                    listWithDependencies(store, *program, zoneProgram, lines);
            }
        }
    }
    return lines;
}

void SpoolProgram_ALL_obj(NQ4Class& store, WalkProgress* bar, bool skipEqual)
{
    SendSpool = std::make_shared<SpoolClass>();
    const std::shared_ptr<SpoolClass> queue = SendSpool;
    {
        const BarShown shown(bar);
        for (int number = 1; number <= LastWalkedProgram; ++number) {
            shown.step(number);
            if (const ObjProgramClass* program = existing(store.Program, number))
                queueWithDependencies(store, *program, number, false, skipEqual);
        }
        // The programs were spooled with gridRefresh false, so this single repaint stands in for
        // one per program.
        KMAINView::Slot.run(&KMAINView::Hooks::RepaintProgramGrid);
    }
    queue->Start(SpoolClass::Large);
}

QStringList DisplayProgram_ALL_obj(NQ4Class& store, WalkProgress* bar)
{
    QStringList lines;
    const BarShown shown(bar);
    for (int number = 1; number <= LastWalkedProgram; ++number) {
        shown.step(number);
        if (const ObjProgramClass* program = existing(store.Program, number))
            listWithDependencies(store, *program, number, lines);
    }
    return lines;
}

} // namespace Write_Module
