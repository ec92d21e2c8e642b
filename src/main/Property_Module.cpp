#include "main/Property_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "app/ObjectNumbers.h"
#include "model/NQ4Class.h"
#include "model/STCollection.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace Property_Module {

namespace {

// One place of an object that may use the searched number: its table column,
// the suffix of its line and, when read from the image, the number it holds.
struct Slot {
    int column;
    QString suffix;
    int value = 0;
};

// What sets one kind of search apart.
struct Kind {
    int last;                                   // objects 1 to last
    bool& flag;
    std::shared_ptr<const DoubleIntClass>& table;
    // The object's name, or null when the store holds no object at n.
    std::function<const StoredObject*(const NQ4Class&, int n)> object;
    // The object's places by its current counts; with the values read from
    // the image when readValues is set.
    std::function<QList<Slot>(const NQ4Class&, int n, bool readValues)> placesOf;
};

// Bumped by CancelSearches: a search that sees it change stops.
int g_cancelEpoch = 0;

// A search under way, for the one it reports to.
struct Running {
    const void* owner;
    bool cancelled = false;
};
// The searches under way, the innermost (run from another's yield) last.
std::vector<Running*> g_running;

// Keeps a search in g_running for as long as it runs.
class RunningSearch {
public:
    explicit RunningSearch(const void* owner) : me_{owner} { g_running.push_back(&me_); }
    ~RunningSearch() { g_running.erase(std::find(g_running.begin(), g_running.end(), &me_)); }
    RunningSearch(const RunningSearch&) = delete;
    RunningSearch& operator=(const RunningSearch&) = delete;
    bool cancelled() const { return me_.cancelled; }

private:
    Running me_;
};
// Bumped by each build, so that a build that ran nested inside another's
// yield is not overwritten by the older one finishing after it.
int g_buildSerial = 0;

QString zoneSuffix(int zone) { return QStringLiteral(":  Zone ") + QString::number(zone + 1); }
QString layerSuffix(int layer) { return QStringLiteral(":  Layer ") + QString::number(layer + 1); }

const StoredObject* presentProgram(const NQ4Class& store, int n)
{
    const ObjProgramClass* p = store.Program.find(n);
    return p && p->OK() ? p : nullptr;
}

const StoredObject* presentMulti(const NQ4Class& store, int n)
{
    const ObjMultiClass* m = store.Multi.find(n);
    return m && m->OK() ? m : nullptr;
}

int layerCount(const ObjProgramClass& program) { return std::clamp(program.FUN_Layer_Count(), 0, MostLayers); }

QList<Slot> zoneSlots(const NQ4Class& store, int n, bool readValues)
{
    QList<Slot> places;
    const ObjMultiClass* multi = store.Multi.find(n);
    if (!multi)
        return places;
    const int zones = std::clamp(multi->FUN_Zone_Count(), 0, MostZones);
    const QList<int> programs = readValues ? multi->Get_ObjDep_Setup() : QList<int>();
    for (int z = 0; z < zones; ++z)
        places.append({z, zoneSuffix(z), programs.value(z)});
    return places;
}

QList<Slot> chainSlots(const NQ4Class& store, int n, bool readValues)
{
    QList<Slot> places;
    const ObjProgramClass* program = store.Program.find(n);
    if (!program)
        return places;
    // The program's own chains, by their common parameter ids.
    const std::pair<int, const char*> own[] = {{84, ":  FX Insert"}, {96, ":  Aux 1"}, {108, ":  Aux 2"}};
    for (int i = 0; i < 3; ++i)
        places.append({i, QString::fromLatin1(own[i].second), readValues ? program->PAR_GET_Common(own[i].first) : 0});
    const int layers = layerCount(*program);
    for (int k = 0; k < layers; ++k) {
        // A layer's insert chain counts only while the layer is in FX mode 1;
        // otherwise its slot stays 0, which no search matches.
        const int chain = readValues && program->FUN_FX_Layer_ON(k) ? program->FUN_FX_Layer_ID(k) : 0;
        places.append({3 + k, layerSuffix(k), chain});
    }
    return places;
}

QList<Slot> algorithmSlots(const NQ4Class& store, int n, bool readValues)
{
    QList<Slot> places;
    const ObjProgramClass* program = store.Program.find(n);
    if (!program)
        return places;
    const int layers = layerCount(*program);
    for (int k = 0; k < layers; ++k)
        places.append({k, layerSuffix(k), readValues ? program->FUN_Alg_Layer_ID(k) : 0});
    return places;
}

// Lets the event loop run; false when the search must stop: cancelled, its
// window closed, or the store it reads was replaced or dropped meanwhile.
bool yieldAndGoOn(int epoch, const NQ4Class* store, const RunningSearch& running)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    return epoch == g_cancelEpoch && !running.cancelled() && Declaration_Module::NQ4OBJ.get() == store;
}

void search(const Kind& kind, int number, STCollection& list, const Progress& progress, bool yielding = true)
{
    if (number == 0)
        return;
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return;
    const int epoch = g_cancelEpoch;
    const RunningSearch running(progress.owner);
    const bool build = !kind.flag || !kind.table;
    // A nested search (run from a yield) may replace the table; this one
    // keeps reading the table it started with.
    const std::shared_ptr<const DoubleIntClass> cached = build ? nullptr : kind.table;
    const auto built = build ? std::make_shared<DoubleIntClass>() : nullptr;
    const int serial = build ? ++g_buildSerial : 0;

    // Erases the bar, when this is a build, as the walk starts and ends.
    const auto eraseBar = [&] {
        if (build && progress.erase)
            progress.erase();
    };
    eraseBar();

    QStringList lines;
    for (int n = 1; n <= kind.last; ++n) {
        // Objects are looked up afresh after every yield: a handler that ran
        // meanwhile may have changed the store's contents.
        if (const StoredObject* object = kind.object(*store, n)) {
            const QString head = ObjectNumbers::FourDigits(n) + QStringLiteral("  ") + object->DisplayName();
            for (const Slot& slot : kind.placesOf(*store, n, build)) {
                int value = 0;
                if (build) {
                    value = slot.value;
                    built->Values(n, slot.column) = value;
                } else {
                    value = cached->Values(n, slot.column);
                }
                if (value == number)
                    lines.append(head + slot.suffix);
            }
        }
        if (build && progress.value)
            progress.value(n / 16);
        if (yielding && !yieldAndGoOn(epoch, store, running)) {
            // A closing window is told nothing more.
            if (!running.cancelled())
                eraseBar();
            return;
        }
    }
    eraseBar();

    if (build && serial == g_buildSerial) {
        kind.table = built;
        kind.flag = true;
    }
    for (const QString& line : lines)
        list.Add(line);
}

void programSearch(int number, STCollection& list, const Progress& progress, bool yielding)
{
    // Zone programs are signed 16-bit values; only the store's own numbers
    // name a program.
    if (number < 1 || number > NQ4Class::LastEntry)
        return;
    search({LastSearchedMulti, ResetProgamInSetups, ProgInSetup, presentMulti, zoneSlots}, number, list, progress,
           yielding);
}

} // namespace

void FindProgamInSetups(int number, STCollection& list, const Progress& progress)
{
    programSearch(number, list, progress, true);
}

void FindProgamInSetupsAtOnce(int number, STCollection& list, const Progress& progress)
{
    programSearch(number, list, progress, false);
}

void FindFXChainInPrograms(int chain, STCollection& list, const Progress& progress)
{
    if (chain < 0)
        return;
    search({LastFXSearchedProgram, ResetFXChainInPrograms, FXChainInProg, presentProgram, chainSlots}, chain, list,
           progress);
}

void FindAlgInPrograms(int algorithm, STCollection& list, const Progress& progress)
{
    if (algorithm < 0)
        return;
    search({LastAlgSearchedProgram, ResetAlgInPrograms, AlgInPrograms, presentProgram, algorithmSlots}, algorithm,
           list, progress);
}

void CancelSearches() { ++g_cancelEpoch; }

void CancelSearches(const void* owner)
{
    if (!owner)
        return;
    for (Running* search : g_running)
        if (search->owner == owner)
            search->cancelled = true;
}

} // namespace Property_Module
