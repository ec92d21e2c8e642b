// An all-data file goes through the data-file loader as the user opens one
// and goes on with it: the file is read into the loader's store, the load-
// mode question's counts are taken, a kind is listed, one of its objects is
// picked (a multi or a program with the arrangement of every object it
// uses), an option of the arrangement list is run and a send tick set, the
// dependency tables are drawn up, and then the file is sent: to the original
// locations, the object picked through its kind's write dialog, or several
// selected objects each to its own number. The first byte picks the kind,
// the option, the row and the send, the second the object and the number the
// write dialog chooses, the rest is the file. Whatever the file, nothing
// reads or writes out of bounds and nothing is thrown; a refused file is
// told in one message and lists nothing; a file taken in part is told in
// one message that names what was left out, one taken whole in none; every
// listed object holds data; every arrangement row names a zone and a layer
// the arrangement has; every dependency row is numbered in order; a send to
// the original locations queues exactly the objects its plan (what the
// question before it names) holds; and every message sent or queued is a
// whole system-exclusive message. With the
// first byte's top bit the file is chosen in the open dialog, or the dialog
// is cancelled (nothing is said or taken), or a folder stands where the file
// was chosen (one message, nothing taken).
#include "app/Declaration_Module.h"
#include "device/BulkStore.h"
#include "device/StoreGate.h"
#include "device/IOClass.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "device/Write_Module_Queues.h"
#include "device/Write_Module_Walks.h"
#include "effects/FXWindows.h"
#include "app/Declaration_Module_Objects.h"
#include "files/DataFileLoader.h"
#include "files/NQ4_File_Module.h"
#include "files/NQ4LoadCont.h"
#include "files/NQ4LoadContView.h"
#include "library/SetupArrangeClass.h"
#include "library/WriteDialogs.h"
#include "library/WritePRG.h"
#include "library/WriteSTP.h"

#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace {

using fuzz::fail;

std::unique_ptr<fuzz::ChosenFile> chosen;
// A folder where the user chose a file, beside it.
QString folderChosen;
// The loader window the store belongs to, opened once: each input's objects
// are cleaned out of the store after it, which costs far less than a new
// store of every kind's numbers.
const int loaderWindow = 0;

// What the input chose beyond the file.
struct Choice {
    int kind = 0;     // the kind listed: multis, programs, FX chains, algorithms
    int option = 0;   // the arrangement list's option run
    int send = 0;     // 0 original locations, 1 the picked object, 2 several
    int pick = 0;     // the listed row picked
    int number = 0;   // where the write dialog sends
    QList<int> selected;
};
Choice choice;

void checkRows(const SetupArrangeClass& a)
{
    const DependencyList& list = a.DepList;
    for (int row = 0; row < list.Count(); ++row) {
        const DependencyList::Row& r = list.At(row);
        if (r.zone < 0 || r.zone >= SetupArrangeClass::Zones || r.layer < 0 || r.layer > SetupArrangeClass::Layers)
            fail("a row outside the zones and layers", row);
    }
}

void checkListing(const NQ4Class& store)
{
    const int type = NQ4LoadCont::TypeOfRow(choice.kind);
    int last = 0;
    for (const NQ4LoadCont::Listed& listed : NQ4LoadCont::Listing) {
        const StoredObject* object = store.Entry(type, listed.number);
        if (!object || !object->OK() || listed.number <= last)
            fail("a listed object that holds no data, or out of order", listed.number);
        last = listed.number;
    }
}

// The dependency table as the loader window draws it: a heading and a width
// for each of its columns, and a row of them for each entry of the walk.
void checkDependencyRows(const QStringList& entries, const char* widths)
{
    if (DataFileLoader::DependencyHeadings().size() != DataFileLoader::DependencyColumns
        || DataFileLoader::ColumnWidths(QLatin1String(widths)).size() != DataFileLoader::DependencyColumns)
        fail("a dependency table without a heading and a width for each column", 0);
    const std::vector<DataFileLoader::DependencyRow> rows = DataFileLoader::DependencyRows(entries);
    if (rows.size() != std::size_t(entries.size()))
        fail("a dependency table of other rows than the walk", qsizetype(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i][0] != QString::number(i + 1))
            fail("a dependency row numbered out of order", qsizetype(i));
    }
}

void checkQueue()
{
    if (Write_Module::SendSpool)
        fuzz::CheckSentMessages(Write_Module::SendSpool->Item);
    fuzz::CheckSentMessages(fuzz::KeyboardPort().sent());
    fuzz::KeyboardPort().clearSent();
}

// The objects the send queued, by their prepare messages, are those its plan
// holds, in its order.
void checkPlan(const std::vector<BulkStore::Target>& plan)
{
    std::vector<std::pair<int, int>> planned, queued;
    for (const BulkStore::Target& target : plan)
        planned.emplace_back(target.type, target.number);
    if (Write_Module::SendSpool) {
        for (const QByteArray& message : Write_Module::SendSpool->Item) {
            const std::optional<IOClass::Message> parsed = IOClass::ParseMessage(message);
            if (parsed && parsed->code == IOClass::CodePrepare)
                queued.emplace_back(parsed->type, parsed->number);
        }
    }
    if (planned != queued)
        fail("a send queued other objects than its plan names", int(queued.size()));
}

// The write dialogs and the loader window's own hooks, as the user answers
// them: every write goes to the number the input chose, the window's
// selection is the rows the input chose.
void installDialogs()
{
    static const int owner = 0;
    WriteSTP::Slot.install(&owner, {[](const WriteSTP::Request& r) {
                               WriteSTP::Write_Action(r.mode, choice.number, QString::fromLatin1(r.name));
                           }});
    WritePRG::Slot.install(&owner, {[](const WritePRG::Request& r) {
                               WritePRG::Write_Action(r.mode, choice.number, QString::fromLatin1(r.name));
                           }});
    FXWindows::Openers.install(&owner, {.ShowWriteFX = [](int, int, int, const QString&) {
                                   NQ4LoadCont::FXcID_DST = choice.number;
                               }});
    NQ4LoadContView::Slot.install(&owner, {.SelectedNumbers = [] { return choice.selected; },
                                           .ShowWriteAlg = [](int) { NQ4LoadCont::algcID_DST = choice.number; }});
}

void goOn(NQ4Class& store)
{
    using namespace NQ4LoadCont;
    // The load-mode question's counts, as the loader window asks for them.
    for (const int kind : {Multis, Programs, FXChains, Algorithms})
        (void)Display_NofO(store, TypeOfRow(kind));
    Loaded = true;
    DisplayObj(store, choice.kind);
    checkListing(store);
    if (!Listing.isEmpty()) {
        LoadObject(Listing[choice.pick % Listing.size()].number);
        for (int i = 1; i < Listing.size() && choice.selected.size() < 3; i += 1 + choice.pick % 7)
            choice.selected.append(Listing[i].number);
    }
    if (SAX) {
        checkRows(*SAX);
        RunOption(choice.option);
        if (SAX->DepList.Count() > 0)
            SetSend(choice.pick % SAX->DepList.Count(), choice.pick & 1);
        checkRows(*SAX);
    }
    checkDependencyRows(Write_Module::DisplaylSetup_ALL_obj(store, nullptr), DataFileLoader::MultiWidths);
    checkDependencyRows(Write_Module::DisplayProgram_ALL_obj(store, nullptr), DataFileLoader::ProgramsWidths);

    switch (choice.send) {
    case 0: {
        // Planned first, as the road asks before it sends; the question's and
        // the end's words are drawn up from the plan.
        const std::vector<BulkStore::Target> plan = BulkStore::Plan([&store] { Write_Module::Spool_USER_ALL(store); });
        (void)BulkStore::Question(plan, std::vector<BulkStore::Occupant>(plan.size()));
        (void)BulkStore::StoredText(plan);
        // The user's Yes to the question covers every number it named.
        StoreGate::Clearance cleared;
        for (const BulkStore::Target& target : plan)
            cleared.Cover(target.type, target.number);
        Write_Module::Spool_USER_ALL(store);
        checkPlan(plan);
        break;
    }
    case 1: SendSelected(); break;
    default:
        if (choice.selected.size() < 2)
            choice.selected.append(choice.selected.value(0) + 1);
        SendSelected();
        break;
    }
    checkQueue();
}

// Seeds: an all-data file of two user programs, a user multi, a chain and an
// algorithm copied from the factory data, as the editor saves it, for each
// kind listed and each way of sending.
void writeSeeds(const QString& folder)
{
    NQ4Class factory;
    for (const int type : {TransferType::Program, TransferType::Multi, TransferType::FXChain, TransferType::Algorithm})
        Preset_Module::Load_Factory_Presets(type, &factory);
    // The first object of a kind that the factory data holds.
    const auto first = [](const auto& objects) {
        for (const auto& object : objects) {
            if (!object.DATA.isEmpty())
                return object.DATA;
        }
        return QByteArray();
    };
    auto small = std::make_unique<NQ4Class>();
    small->ProgramsToWrite()[1025].DATA = first(factory.Program);
    small->ProgramsToWrite()[1026].DATA = factory.Program[999].DATA;
    small->MultisToWrite()[1025].DATA = first(factory.Multi);
    small->FXXChain[1000].DATA = first(factory.FXXChain);
    small->Alg[1100].DATA = first(factory.Alg);
    std::unique_ptr<NQ4Class>& device = Declaration_Module::NQ4OBJ;
    std::swap(device, small);
    QByteArray allData = NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("SSS"));
    std::swap(device, small);
    for (const TaggedText::TagKind& kind : TaggedText::Kinds())
        allData = fuzz::WithoutEmptyRecords(allData, kind.recordOpen, kind.recordClose);
    const struct {
        const char* name;
        int kind, send;
    } seeds[] = {{"multi-original", 0, 0}, {"multi-written", 0, 1}, {"program-written", 1, 1},
                 {"programs-selected", 1, 2}, {"chain-written", 2, 1}, {"algorithm-written", 3, 1}};
    for (const auto& seed : seeds) {
        fuzz::WriteSeed(folder, QLatin1String(seed.name),
                        QByteArray(1, char(seed.kind | seed.send << 5)) + char(3) + allData);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    fuzz::KeyboardPort();
    // The keyboard's store, empty: only the write dialogs read it, for the
    // names they show.
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    fuzz::WriteSeedsIfAsked(writeSeeds);
    chosen = std::make_unique<fuzz::ChosenFile>(QStringLiteral("chosen.t_ad"));
    folderChosen = chosen->folder() + QStringLiteral("/folder.t_ad");
    QDir().mkpath(folderChosen);
    NQ4LoadCont::Open(&loaderWindow);
    installDialogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    choice = Choice{};
    choice.kind = data[0] & 3;
    choice.option = (data[0] >> 2) & 7;
    choice.send = (data[0] >> 5) % 3;
    choice.pick = data[1];
    choice.number = 1000 + data[1] * 7;
    const QByteArray text(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    chosen->write(text);
    chosen->dialogs.take();

    NQ4Class& store = *NQ4LoadCont::NQ4mOBJ;
    // With the first byte's top bit the file comes another way: chosen in
    // the open dialog, the dialog cancelled, or a folder in its place.
    const int road = data[0] & 0x80 ? 1 + data[1] % 3 : 0;
    chosen->dialogs.cancelOpen = road == 2;
    const bool taken = DataFileLoader::LoadTo_ALLarr(store, road == 1 || road == 2,
                                                     road == 3 ? folderChosen : chosen->path());
    chosen->dialogs.cancelOpen = false;
    const int said = chosen->dialogs.take();
    // A file taken is told only when parts of it could not be read: then in
    // one message that names at least one of them.
    const QString partly = DataFileLoader::PartlyReadText.arg(QDir::toNativeSeparators(chosen->path()));
    const bool toldWhatWasLeftOut = said == 1 && chosen->dialogs.lastSaid.first().startsWith(partly)
                                 && chosen->dialogs.lastSaid.first().size() > partly.size();
    if ((taken ? said != 0 && !toldWhatWasLeftOut : said != (road == 2 ? 0 : 1)) || (taken && road >= 2)) {
        chosen->dialogs.show();
        fail("an all-data file taken with a message other than the one naming what was left out, or refused "
             "without one message",
             taken);
    }
    if (taken)
        goOn(store);
    chosen->checkUnwritten(text, "the all-data file was written by its load");

    // The next input starts from an empty loader: nothing queued, nothing
    // picked, no object of this file left in the store.
    Write_Module::SendSpool.reset();
    Write_Module::SendSpoolON = false;
    NQ4LoadCont::SAX.reset();
    NQ4LoadCont::Listing.clear();
    NQ4LoadCont::mSetID = NQ4LoadCont::mPrgId = NQ4LoadCont::mFXcID = NQ4LoadCont::mAlgID = 0;
    for (const TaggedText::TagKind& kind : TaggedText::Kinds()) {
        for (const int number : fuzz::NamedNumbers(kind, text))
            store.CleanToWrite(kind.type, number);
    }
    return 0;
}
