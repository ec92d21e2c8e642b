// Random texts go through the arrangement import as an arrangement file would
// bring them: the multi form (".tmlt") or the program form (".tprg") into a
// slot, the first byte choosing which. Whatever the text, nothing reads or
// writes out of bounds and nothing is thrown; every row names a zone and a
// layer the arrangement has, carries the old number of the entry it names
// and reads "ROM", "USER" or "!"; every chain copied holds bytes that stood
// in the text, and every algorithm kept is laid out whole; new numbers in sequence and into free numbers stay inside
// their spaces; and rendering twice gives the same text. With the first
// byte's sixth bit the text is a file opened and saved by the arrangement
// file commands instead: a file gives an arrangement or is refused in one
// message, is never written by its opening, and an arrangement saved reads
// back from its file to the same text.
#include "library/ArrangementFiles.h"
#include "library/SetupArrangeClass.h"
#include "model/NQ4Class.h"

#include "FuzzSupport.h"

#include <QCoreApplication>

#include <memory>

namespace {

using fuzz::fail;

// An empty store for the free numbers, and a factory store of one chain and
// one algorithm that the seeds' objects match.
std::unique_ptr<NQ4Class> store;
std::unique_ptr<NQ4Class> factory;
// The file the open and save dialogs choose, and the one saved beside it.
std::unique_ptr<fuzz::ChosenFile> chosen;
QString savedPath;

QByteArray chainImage(const QByteArray& name) { return name.leftJustified(20, '\0') + QByteArray(120, '\x21'); }

// A whole algorithm: bytes 1 to 3 join flags (0 to 3), 5 to 14 connection
// codes (0 to 10), 15 to 23 flags (0 or 1); bytes 0 and 4 hold anything.
QByteArray algImage()
{
    QByteArray image(24, '\0');
    for (int i = 0; i < 24; ++i)
        image[i] = char(i * 3 % (i == 0 || i == 4 ? 256 : i <= 3 ? 4 : i <= 14 ? 11 : 2));
    return image;
}

// A program of two layers: insert chain 5, layer 1 in FX mode 1 on chain 6
// with algorithm 12, layer 2 on algorithm 300.
QByteArray programImage(const QByteArray& name)
{
    constexpr int LayersAt = 249;
    constexpr int LayerLength = 318;
    QByteArray image(LayersAt + 2 * LayerLength + 1, '\0');
    image.replace(0, name.size(), name);
    image[60] = 2;
    image[110] = 5;
    image[LayersAt + 160] = 12;
    image[LayersAt + 277] = 6;
    image[LayersAt + 280] = 1;
    image[LayersAt + LayerLength + 158] = char(300 / 256);
    image[LayersAt + LayerLength + 160] = char(300 % 256);
    return image;
}

// A multi of the older layout with two plain zones on programs 1030 and 1031
// (a zone of zero bytes is 261 long; its program field stands at 250).
QByteArray multiImage()
{
    QByteArray image(369, '\0');
    image.replace(0, 8, "Arranged");
    image[23] = 3;
    image[24] = 10;
    image[49] = 2;
    for (const int program : {1030, 1031}) {
        QByteArray zone(261, '\0');
        zone[250] = char(program / 256);
        zone[251] = char(program % 256);
        image += zone;
    }
    return image;
}

void writeSeeds(const QString& folder)
{
    SetupArrangeClass multi;
    multi.Factory = factory.get();
    NQ4Class seeds;
    seeds.MultisToWrite()[1].CopyFrom(multiImage());
    seeds.ProgramsToWrite()[1030].CopyFrom(programImage("Piano"));
    seeds.ProgramsToWrite()[1031].CopyFrom(programImage("Strings"));
    seeds.FXXChain[5].CopyFrom(chainImage("Hall"));
    seeds.FXXChain[6].CopyFrom(chainImage("Room"));
    seeds.Alg[12].CopyFrom(algImage());
    seeds.Alg[300].CopyFrom(algImage());
    multi.GatherSetup(seeds, 1);
    fuzz::WriteSeed(folder, QStringLiteral("seed-multi"), QByteArray(1, '\0') + multi.RenderSTP(1));
    fuzz::WriteSeed(folder, QStringLiteral("seed-multi-file"), QByteArray(1, '\x20') + multi.RenderSTP(1));

    SetupArrangeClass program;
    program.Factory = factory.get();
    program.Reset();
    program.mCHAN = 3;
    program.ObjPrg[3].CopyFrom(seeds.Program[1030].DATA);
    program.Ad__ProgramEdit(seeds, 3);
    program.EditSelectAll(true);
    program.DepList.SetVisible(true);
    fuzz::WriteSeed(folder, QStringLiteral("seed-program"), QByteArray(1, '\x07') + program.RenderPRG(1030));
    fuzz::WriteSeed(folder, QStringLiteral("seed-program-file"), QByteArray(1, '\x27') + program.RenderPRG(1030));
}

int oldNumberOf(const SetupArrangeClass& a, const DependencyList::Row& row)
{
    const auto z = std::size_t(row.zone);
    const auto l = std::size_t(row.layer);
    using namespace ArrangementKind;
    if (row.kindTag == Program)
        return a.IDP_PN[z];
    if (row.kindTag == Insert)
        return a.IDP_Ins[z];
    if (row.kindTag == Aux1)
        return a.IDP_Aux1[z];
    if (row.kindTag == Aux2)
        return a.IDP_Aux2[z];
    if (row.kindTag == LayerInsert)
        return a.IDL_Ins[z][l];
    if (row.kindTag == LayerAlg)
        return a.IDL_Alg[z][l];
    fail("a row of no kind", row.zone);
}

void checkRows(const SetupArrangeClass& a, const QByteArray& text)
{
    const DependencyList& list = a.DepList;
    if (list.Count() > SetupArrangeClass::Zones * (1 + 3 + 2 * SetupArrangeClass::Layers))
        fail("more rows than objects an arrangement holds", list.Count());
    for (int row = 0; row < list.Count(); ++row) {
        const DependencyList::Row& r = list.At(row);
        if (r.zone < 0 || r.zone >= SetupArrangeClass::Zones || r.layer < 0 || r.layer >= SetupArrangeClass::Layers)
            fail("a row outside the zones and layers", row);
        if (r.number != oldNumberOf(a, r))
            fail("a row that shows another number than its entry holds", row);
        if (r.status != QLatin1String("ROM") && r.status != QLatin1String("USER") && r.status != DependencyList::Missing)
            fail("a row without a status", row);
    }
    for (int z = 0; z < SetupArrangeClass::Zones; ++z) {
        const auto zi = std::size_t(z);
        for (const ObjFXChainClass* chain : {&a.ObjFXins[zi], &a.ObjFXaux1[zi], &a.ObjFXaux2[zi]}) {
            if (chain->OK() && !text.contains(chain->DATA))
                fail("a chain of bytes that never stood in the text", z);
        }
        for (const ObjFXChainClass& chain : a.ObjFXinsLR[zi]) {
            if (chain.OK() && !text.contains(chain.DATA))
                fail("a layer chain of bytes that never stood in the text", z);
        }
        // An algorithm is kept only when every field holds what its record
        // allows there.
        for (const ObjAlgClass& algorithm : a.Obj_Alg[zi]) {
            if (algorithm.OK() && !ObjAlgClass::Whole(algorithm.DATA))
                fail("an algorithm kept that is not laid out whole", z);
        }
    }
}

void checkNewNumbers(const SetupArrangeClass& a)
{
    for (std::size_t z = 0; z < std::size_t(SetupArrangeClass::Zones); ++z) {
        if (a.nIDP_PN[z] < 0 || a.nIDP_PN[z] > SetupArrangeClass::LastProgram)
            fail("a program number outside its space", long(z));
        for (const int n : {a.nIDP_Ins[z], a.nIDP_Aux1[z], a.nIDP_Aux2[z]}) {
            if (n < 0 || n > SetupArrangeClass::LastChain)
                fail("a chain number outside its space", n);
        }
        for (std::size_t l = 0; l < std::size_t(SetupArrangeClass::Layers); ++l) {
            if (a.nIDL_Ins[z][l] < 0 || a.nIDL_Ins[z][l] > SetupArrangeClass::LastChain
                || a.nIDL_Alg[z][l] < 0 || a.nIDL_Alg[z][l] > SetupArrangeClass::LastAlg)
                fail("a layer number outside its space", long(l));
        }
    }
}

// The file commands over the text as a file: opened, checked as an imported
// text is, saved under another name and opened again.
void openAndSave(bool programForm, int slot, const QByteArray& text)
{
    chosen->write(text);
    chosen->dialogs.take();
    const ArrangementFiles::Loaded loaded = programForm ? ArrangementFiles::LoadProgram(false, chosen->path(), slot)
                                                        : ArrangementFiles::LoadMulti(false, chosen->path());
    const int said = chosen->dialogs.take();
    // A refused file is told once; a read one only when some of its records
    // could not be read, and then once.
    const int due = !loaded.arrangement ? 1 : loaded.arrangement->MissingRows().isEmpty() ? 0 : 1;
    if (loaded.cancelled || said != due) {
        chosen->dialogs.show();
        fail("an arrangement file told in other than the messages it is due", said);
    }
    chosen->checkUnwritten(text, "the arrangement file was written by its opening");
    if (!loaded.arrangement)
        return;
    SetupArrangeClass& a = *loaded.arrangement;
    a.Factory = factory.get();
    checkRows(a, text);
    QFile::remove(savedPath);
    const bool saved = programForm ? ArrangementFiles::SaveProgram(a, 1030, false, savedPath)
                                   : ArrangementFiles::SaveMulti(a, 1, false, savedPath);
    // A save to a free file is written without a word, or refused (an
    // object without data) in one message.
    if (const int saidOnSave = chosen->dialogs.take(); saidOnSave > (saved ? 0 : 1)) {
        chosen->dialogs.show();
        fail("a save told in more messages than it is due", saidOnSave);
    }
    if (!saved)
        return;
    QFile file(savedPath);
    const QByteArray written = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (written != (programForm ? a.RenderPRG(1030) : a.RenderSTP(1)))
        fail("the saved file is not the arrangement's text", written.size());
    const ArrangementFiles::Loaded again = programForm ? ArrangementFiles::LoadProgram(false, savedPath, slot)
                                                       : ArrangementFiles::LoadMulti(false, savedPath);
    if (!again.arrangement)
        fail("a saved arrangement did not open again", written.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    store = std::make_unique<NQ4Class>();
    factory = std::make_unique<NQ4Class>();
    factory->FXXChain[5].CopyFrom(chainImage("Hall"));
    factory->Alg[12].CopyFrom(algImage());
    fuzz::WriteSeedsIfAsked(writeSeeds);
    chosen = std::make_unique<fuzz::ChosenFile>(QStringLiteral("chosen.tmlt"));
    savedPath = chosen->folder() + QStringLiteral("/saved.tmlt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool programForm = data[0] & 1;
    const int slot = (data[0] >> 1) & 0x0F;
    const QByteArray text(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] & 0x20) {
        openAndSave(programForm, slot, text);
        return 0;
    }

    SetupArrangeClass a;
    a.Factory = factory.get();
    a.ArrData = text;
    const bool taken = programForm ? a.ImportProgram(slot) : a.ImportSetup();
    if (!taken) {
        if (a.DepList.Count() != 0)
            fail("a refused text left rows", a.DepList.Count());
        return 0;
    }
    checkRows(a, text);

    const QByteArray first = programForm ? a.RenderPRG(1030) : a.RenderSTP(1);
    const QByteArray second = programForm ? a.RenderPRG(1030) : a.RenderSTP(1);
    if (first != second)
        fail("a second rendering differs from the first", first.size());

    a.MakeItSequential(ArrangementKind::Program, 0, 0, 2040);
    if (a.DepList.Count() > 0) {
        const DependencyList::Row& r = a.DepList.At(a.DepList.Count() - 1);
        a.MakeItSequential(r.kindTag, r.zone, r.layer, 8090);
    }
    for (const QString& group : {ArrangementKind::Program, ArrangementKind::Insert, ArrangementKind::LayerAlg})
        a.AssignUnused(*store, group);
    checkNewNumbers(a);
    const QByteArray renumbered = programForm ? a.RenderPRG(1030) : a.RenderSTP(1);
    if (renumbered != (programForm ? a.RenderPRG(1030) : a.RenderSTP(1)))
        fail("a renumbered arrangement renders differently twice", renumbered.size());
    return 0;
}
