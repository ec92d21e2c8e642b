// The road of a multi arrangement into the keyboard over the virtual back
// end: a two-zone multi gathered with its user programs, chain and
// algorithm, given free numbers and stored; the keyboard then holds each
// object under its new number with every reference rewritten, read from the
// keyboard's own images at the keyboard's offsets. A store refused on the way
// and a reply that never comes leave the editor's store claiming only what the
// keyboard holds, and sending again completes.
#include "device/MultiImageFixture.h"
#include "library/ArrangementFixture.h"
#include "model/AlgorithmFixture.h"
#include "model/ProgramRecordDamage.h"
#include "model/ProgramRefsFixture.h"
#include "support/RecordDamage.h"
#include "support/StoreChecks.h"
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/MultiImage.h"
#include "emulator/ObjectServer.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/ObjectModule.h"
#include "device/ReceptionControls.h"
#include "device/SpoolClass.h"
#include "library/ArrangementCommands.h"
#include "library/ArrangementFiles.h"
#include "library/SetupArrangeClass.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "support/ScriptedSeams.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace rt9emu;
using ArrangementFixture::algImage;
using ArrangementFixture::chainImage;
using emulator_testing::sameBytes;
using emulator_testing::waitFor;

constexpr int MultiType = 155, ProgramType = 138, ChainType = 156, AlgType = 149;

int word(const QByteArray& image, qsizetype at)
{
    return static_cast<unsigned char>(image[at]) * 256 + static_cast<unsigned char>(image[at + 1]);
}

class ArrangementRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpoolON = false;
        Global_Module::Bank_USER_Prg_end = 2048;
        ObjectModule::Chunk_Size_OUT = 1024;
        emulator.attach(backend);

        // Zone 1 plays user program 1030: user insert chain 7, factory aux 1
        // chain 5, its layer user algorithm 300; zone 2 user program 1031,
        // its layer on algorithm 300 too.
        factory.FXXChain[5].CopyFrom(chainImage("Factory Hall"));
        store().FXXChain[5].CopyFrom(chainImage("Factory Hall"));
        store().FXXChain[7].CopyFrom(chainImage("My Chain"));
        store().Alg[300].CopyFrom(algImage(30));
        store().ProgramsToWrite()[1030].DATA = ProgramRefsFixture::image({.insert = 7, .aux1 = 5, .layers = {{.algorithm = 300}}, .name = "Piano"});
        store().ProgramsToWrite()[1031].DATA = ProgramRefsFixture::image({.layers = {{.algorithm = 300}}, .name = "Strings"});
        store().MultisToWrite()[1100].CopyFrom(multi_image::multiImage("Split Multi", {{.program = 1030}, {.program = 1031}}, true));
        emulator.objects().setFactoryLast(ChainType, 5);
        emulator.objects().put(ChainType, 5, chainImage("Factory Hall"));

        a.Factory = &factory;
        a.GatherSetup(store(), 1100);
        a.AssignUnused(store(), ArrangementKind::Program);
        a.AssignUnused(store(), ArrangementKind::LayerAlg);
        // The user chain to chain 1 through the destination chooser; the
        // factory chain keeps its number.
        a.DestObj(store(), ArrangementKind::Insert, 7, 0, 0, 1, QStringLiteral("      - My Chain"),
                  [](const SetupArrangeClass&, const QString&, int, const QString&) { return 1; });
        a.SetNo = 1200;
        // Every send here stores more than the multi: it asks what the
        // keyboard holds under each number first (nothing, as a fresh
        // keyboard says it), and each of its questions is answered Yes.
        installEmptyNumberStandIn(this);
        dialogs.answers = QList<int>(8, Dialogs::Yes);
    }
    void TearDown() override
    {
        M_BAR_PNView::Slot.remove(this);
        QCoreApplication::processEvents();
        SpoolClass::AckTimeoutMs = 3000;
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        MIDI_Module::setBackend(nullptr);
    }

    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    QByteArray held(int type, int number) { return emulator.objects().hasUser(type, number) ? emulator.objects().get(type, number) : QByteArray(); }
    static bool runOver() { return !Write_Module::SendSpoolON; }

    // Every destination the arrangement stores to, with the editor's store
    // entry for it.
    struct Stored {
        int type, number;
        const QByteArray& inStore;
    };
    std::vector<Stored> destinations()
    {
        return {{MultiType, 1200, store().Multi[1200].DATA},   {ProgramType, 1025, store().Program[1025].DATA},
                {ProgramType, 1026, store().Program[1026].DATA}, {ChainType, 1, store().FXXChain[1].DATA},
                {AlgType, 2, store().Alg[2].DATA},             {AlgType, 3, store().Alg[3].DATA}};
    }
    // What the editor's store claims the keyboard holds.
    ::testing::AssertionResult storeClaimsOnlyWhatTheKeyboardHolds()
    {
        for (const Stored& d : destinations()) {
            if (!d.inStore.isEmpty() && d.inStore != held(d.type, d.number))
                return ::testing::AssertionFailure() << "the store claims " << d.type << " " << d.number;
        }
        return ::testing::AssertionSuccess();
    }
    void expectTheWholeArrangementHeld()
    {
        // The multi, its zones on the new program numbers.
        const MultiImage multi(held(MultiType, 1200));
        ASSERT_EQ(multi.zones().size(), 2);
        EXPECT_EQ(word(multi.image(), multi.zones()[0].programAt), 1025);
        EXPECT_EQ(word(multi.image(), multi.zones()[1].programAt), 1026);
        EXPECT_TRUE(sameBytes(held(MultiType, 1200), a.ObjSet.DATA));
        // The programs: insert chain at 109, aux 1 at 121, the layer's
        // algorithm at bytes 249 + 158 and 249 + 160.
        const QByteArray piano = held(ProgramType, 1025);
        ASSERT_GT(piano.size(), 249 + 160);
        EXPECT_EQ(word(piano, 109), 1);
        EXPECT_EQ(word(piano, 121), 5) << "the factory chain keeps its number";
        EXPECT_EQ(static_cast<unsigned char>(piano[249 + 158]) * 256 + static_cast<unsigned char>(piano[249 + 160]), 2);
        const QByteArray strings = held(ProgramType, 1026);
        ASSERT_GT(strings.size(), 249 + 160);
        EXPECT_EQ(static_cast<unsigned char>(strings[249 + 158]) * 256 + static_cast<unsigned char>(strings[249 + 160]), 3);
        // Everything else as it was, byte for byte.
        QByteArray expectedPiano = store().Program[1030].DATA;
        expectedPiano[110] = 1;
        expectedPiano[109] = 0;
        expectedPiano[249 + 160] = 2;
        expectedPiano[249 + 158] = 0;
        EXPECT_TRUE(sameBytes(piano, expectedPiano));
        EXPECT_TRUE(sameBytes(held(ChainType, 1), store().FXXChain[7].DATA));
        EXPECT_TRUE(sameBytes(held(AlgType, 2), store().Alg[300].DATA));
        EXPECT_TRUE(sameBytes(held(AlgType, 3), store().Alg[300].DATA));
        EXPECT_TRUE(sameBytes(emulator.keyboard().storedAlgorithm(2), store().Alg[300].DATA)) << "the dump side's view";
        EXPECT_FALSE(emulator.objects().hasUser(ChainType, 5)) << "a factory chain is not stored";
        EXPECT_TRUE(storeClaimsOnlyWhatTheKeyboardHolds());
        for (const Stored& d : destinations())
            EXPECT_FALSE(d.inStore.isEmpty()) << d.type << " " << d.number;
    }

    VirtualMidiBackend backend;
    Emulator emulator;
    NQ4Class factory;
    SetupArrangeClass a;
    ScriptedDialogs dialogs;
};

TEST_F(ArrangementRoad, TheKeyboardHoldsEveryObjectUnderItsNewNumberWithTheReferencesRewritten)
{
    a.SendSetupArr(false);
    ASSERT_TRUE(waitFor(runOver));
    EXPECT_TRUE(Write_Module::SendSpool->Completed());
    EXPECT_EQ(emulator.objects().savesStored(), 6);
    expectTheWholeArrangementHeld();
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ArrangementRoad, ARefusedStoreStopsTheRunAndSendingAgainStoresTheRest)
{
    emulator.objects().faults.refuseSaveOfType = ChainType;
    emulator.objects().faults.refuseSaveOfNumber = 1;
    a.SendSetupArr(false);
    SpoolClass& queue = *Write_Module::SendSpool;
    // The progress window's status line and bar.
    StaticText status;
    ProgressBar bar;
    queue.Attach(&status, &bar);
    ASSERT_TRUE(waitFor([&] { return queue.Refused(); }));
    EXPECT_FALSE(queue.Running()) << "the refusal ends the run";
    EXPECT_TRUE(runOver());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("The keyboard did not store FX Chain: 0001 My Chain (")))
        << dialogs.messages[0].toStdString();
    dialogs.messages.clear();
    EXPECT_FALSE(queue.Completed());
    EXPECT_FALSE(held(MultiType, 1200).isEmpty());
    EXPECT_FALSE(held(ProgramType, 1025).isEmpty());
    EXPECT_TRUE(held(ChainType, 1).isEmpty());
    EXPECT_TRUE(store().FXXChain[1].DATA.isEmpty()) << "refused, so not claimed";
    EXPECT_TRUE(store().Alg[2].DATA.isEmpty()) << "never sent, so not claimed";
    EXPECT_TRUE(storeClaimsOnlyWhatTheKeyboardHolds());

    // Sending again leaves out what the keyboard acknowledged.
    const int before = emulator.objects().savesStored();
    a.SendSetupArr(true);
    ASSERT_TRUE(waitFor(runOver));
    EXPECT_EQ(emulator.objects().savesStored() - before, 4) << "chain 1, algorithm 2, program 1026, algorithm 3";
    expectTheWholeArrangementHeld();
}

TEST_F(ArrangementRoad, ARunWhoseReplyNeverComesCanBeStoppedAndClaimsNothingUnheld)
{
    // No repeat overtakes the stop.
    SpoolClass::AckTimeoutMs = 600000;
    // The keyboard stores chain 1 (the third save), but its answer is lost.
    emulator.lostAcknowledgements.lose(AckedKind::Save, 3, LostAcknowledgements::Forever);
    a.SendSetupArr(false);
    ASSERT_TRUE(waitFor([&] { return emulator.lostAcknowledgements.lost() == 1; }));
    EXPECT_TRUE(Write_Module::SendSpool->Running());
    EXPECT_FALSE(held(ChainType, 1).isEmpty());
    Write_Module::SendSpool->Finish();
    EXPECT_TRUE(runOver());
    EXPECT_TRUE(storeClaimsOnlyWhatTheKeyboardHolds());
    EXPECT_TRUE(store().FXXChain[1].DATA.isEmpty()) << "never acknowledged";
    EXPECT_TRUE(store().Program[1026].DATA.isEmpty());

    emulator.lostAcknowledgements.clear();
    a.SendSetupArr(true);
    ASSERT_TRUE(waitFor(runOver));
    expectTheWholeArrangementHeld();
}


// A record damaged on disk is never stored: the load says which records
// could not be read before anything can be sent, their rows are not ticked,
// and a send stores nothing of them. A program arrangement whose one
// program record is damaged is refused whole as a damaged file.
TEST_F(ArrangementRoad, ADamagedRecordIsToldOnLoadAndNothingOfItReachesTheKeyboard)
{
    SetupArrangeClass multi;
    multi.Factory = &factory;
    multi.GatherSetup(store(), 1100);
    const QByteArray multiText = multi.RenderSTP(1100);
    SetupArrangeClass program;
    program.Factory = &factory;
    program.GatherProgram(store(), store().Program[1031].DATA, 0);
    const QByteArray programText = program.RenderPRG(1031);
    ASSERT_TRUE(multiText.contains("Prog*Dat*>1031"));
    ASSERT_TRUE(programText.contains("Prog*Dat*>1031"));

    // A record of each kind in either text: its image cut with its tags kept
    // or a count of its layout damaged, its opening tag, its number and its
    // closing digits.
    const auto cutImage = [](const QByteArray& t) { return ProgramRecordDamage::cutImage(t, 1031, 300); };
    const auto layers200 = [](const QByteArray& t) { return ProgramRecordDamage::layerCount(t, 1031, 200); };
    const auto cutInside = [](QByteArray t) { return t.left(t.indexOf("Prog*Dat*>1031") + 200); };
    const auto replace = [](const char* from, const char* to) {
        return [=](QByteArray t) { return t.replace(from, to); };
    };
    const auto cut = [](int type, int number, qsizetype bytes) {
        return [=](const QByteArray& t) { return RecordDamage::cutImage(t, type, number, bytes); };
    };
    const auto setByte = [](int type, int number, qsizetype at, int value) {
        return [=](const QByteArray& t) { return RecordDamage::setByte(t, type, number, at, value); };
    };
    const qsizetype chainTo100 = chainImage("My Chain").size() - 100;
    // A damaged file is named by its path.
    const auto damagedFile = [](const QString& path) {
        return QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.")
            .arg(QDir::toNativeSeparators(path));
    };
    const auto notAllRead = [](const QString& path) {
        return QStringLiteral("These records of the file \"%1\" could not be read. They are marked \"!\" and "
                              "nothing is sent while they are missing:\n")
            .arg(QDir::toNativeSeparators(path));
    };
    struct Case {
        std::string damage;
        std::function<QByteArray(QByteArray)> damaged;
        bool multiForm;
        // The rows marked "!", as the load's message names them; none: the
        // file is refused whole as damaged.
        QStringList missing;
    };
    std::vector<Case> cases = {
        {"a program image cut 300 bytes short", cutImage, true, {"PROG_2 1031 "}},
        {"a layer count of 200", layers200, true, {"PROG_2 1031 "}},
        {"cut inside the second program", cutInside, true, {"PROG_2 1031 "}},
        {"a record tag damaged", replace("Prog*Dat*>1031", "Prog#Dat*>1031"), true, {"PROG_2 1031 "}},
        {"a record number damaged", replace("Prog*Dat*>1031", "Prog*Dat*>1032"), true, {"PROG_2 1031 "}},
        {"the closing number's digits damaged", replace("<Prog*Dat*1031", "<Prog*Dat*10?1"), true, {"PROG_2 1031 "}},
        {"the multi image cut 30 bytes short", cut(MultiType, 1100, 30), true, {}},
        {"the multi's zone count 17", setByte(MultiType, 1100, 67, 17), true, {}},
        {"the insert chain cut to 100 bytes", cut(ChainType, 7, chainTo100), true, {"INSRT 0007 "}},
        {"the insert chain's box count 17", setByte(ChainType, 7, 371, 17), true, {"INSRT 0007 "}},
        // Read from there to the factory chain's end, the two would make one
        // chain of 7's bytes with 5's behind them: neither is read.
        {"the insert chain renumbered to the next record's number", replace("FX***Data>0007", "FX***Data>0005"), true,
         {"INSRT 0007 ", "AUX1 0005 "}},
        // Both zones' layers play algorithm 300, read from its first record.
        {"the algorithm cut by 4 bytes", cut(AlgType, 300, 4), true, {"Lr ALG 1 0300 ", "Lr ALG 1 0300 "}},
        {"the program's image cut 300 bytes short", cutImage, false, {}},
        {"the program's layer count 200", layers200, false, {}},
        {"the program's tag damaged", replace("Prog*Dat*>1031", "Prog#Dat*>1031"), false, {}},
        {"the program's number damaged", replace("Prog*Dat*>1031", "Prog*Dat*>9999"), false, {}},
        {"the program's digits damaged", replace("Prog*Dat*>1031", "Prog*Dat*>1O31"), false, {}},
        {"its algorithm cut by 4 bytes", cut(AlgType, 300, 4), false, {"Lr ALG 1 0300 "}},
    };
    // The algorithm with a field one past what its record allows there, in
    // either form.
    for (const algorithm_fixture::FieldCase& field : algorithm_fixture::FieldCases) {
        if (field.whole)
            continue;
        cases.push_back({std::string("the algorithm with ") + field.field, setByte(AlgType, 300, field.at, field.value),
                         true, {"Lr ALG 1 0300 ", "Lr ALG 1 0300 "}});
        cases.push_back({std::string("its algorithm with ") + field.field, setByte(AlgType, 300, field.at, field.value),
                         false, {"Lr ALG 1 0300 "}});
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        const QString path = folder.filePath(c.multiForm ? QStringLiteral("split.tmlt") : QStringLiteral("piano.tprg"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray& text = c.multiForm ? multiText : programText;
        const QByteArray damaged = c.damaged(text);
        ASSERT_NE(damaged, text);
        file.write(damaged);
        file.close();
        dialogs.messages.clear();
        const int saves = emulator.objects().savesStored();

        const ArrangementFiles::Loaded loaded
            = c.multiForm ? ArrangementFiles::LoadMulti(false, path) : ArrangementFiles::LoadProgram(false, path, 0);
        if (c.missing.isEmpty()) {
            EXPECT_FALSE(loaded.arrangement);
            EXPECT_EQ(dialogs.messages, QStringList{damagedFile(path)});
            continue;
        }
        ASSERT_TRUE(loaded.arrangement);
        SetupArrangeClass& read = *loaded.arrangement;
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
        EXPECT_EQ(dialogs.messages[0], notAllRead(path) + c.missing.join(QLatin1Char('\n')));
        // The rows that could not be read show "!" and are not ticked; the
        // others are.
        int missing = 0;
        for (int row = 0; row < read.DepList.Count(); ++row) {
            const DependencyList::Row& r = read.DepList.At(row);
            const bool lacks = r.status == DependencyList::Missing;
            missing += lacks;
            EXPECT_EQ(r.send, !lacks) << r.label.toStdString();
        }
        EXPECT_EQ(missing, c.missing.size());
        // Nor can a click tick them.
        for (int row = 0; row < read.DepList.Count(); ++row) {
            ArrangementCommands::SetSend(read, row, true);
            EXPECT_EQ(read.DepList.At(row).send, read.DepList.At(row).status != DependencyList::Missing);
        }

        dialogs.messages.clear();
        emulator.received.clear();
        read.SetNo = 1200;
        if (c.multiForm)
            read.SendSetupArr(false);
        else
            read.SendProgramArr(false);
        QCoreApplication::processEvents();
        EXPECT_TRUE(emulator.received.isEmpty()) << "no byte reaches the keyboard";
        EXPECT_EQ(emulator.objects().savesStored(), saves) << "nothing is stored";
        EXPECT_FALSE(emulator.objects().hasUser(ProgramType, 1031));
        EXPECT_FALSE(emulator.objects().hasUser(MultiType, 1200));
        EXPECT_FALSE(emulator.objects().hasUser(ChainType, 7));
        EXPECT_TRUE(store().Program[1031].DATA == ProgramRefsFixture::image({.layers = {{.algorithm = 300}}, .name = "Strings"}))
            << "the editor's store keeps its own program";
        EXPECT_EQ(store().FXXChain[7].DATA, chainImage("My Chain"));
        EXPECT_EQ(store().Alg[300].DATA, algImage(30));
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Missing object data: ") + c.missing[0].trimmed()))
            << dialogs.messages[0].toStdString();
    }

    // The whole files load without a word and store everything.
    for (const auto& [name, text] : {std::pair{"split.tmlt", multiText}}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        dialogs.messages.clear();
        const ArrangementFiles::Loaded loaded = ArrangementFiles::LoadMulti(false, path);
        ASSERT_TRUE(loaded.arrangement);
        EXPECT_TRUE(dialogs.messages.isEmpty());
        loaded.arrangement->SetNo = 1200;
        loaded.arrangement->SendSetupArr(false);
        ASSERT_TRUE(waitFor(runOver));
        EXPECT_TRUE(sameBytes(held(ProgramType, 1031), store().Program[1031].DATA));
        EXPECT_FALSE(held(MultiType, 1200).isEmpty());
    }
    const ArrangementFiles::Loaded whole = [&] {
        const QString path = folder.filePath(QStringLiteral("piano.tprg"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(programText);
        file.close();
        return ArrangementFiles::LoadProgram(false, path, 0);
    }();
    ASSERT_TRUE(whole.arrangement);
    EXPECT_EQ(whole.arrangement->ObjPrg[0].DATA, store().Program[1031].DATA);
}

// An algorithm whose fields hold the last values its record allows there
// loads from a program arrangement without a word, as it stands.
TEST_F(ArrangementRoad, AnAlgorithmWhoseFieldsHoldWhatTheRecordAllowsLoadsWithoutAWord)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const algorithm_fixture::FieldCase& field : algorithm_fixture::FieldCases) {
        if (!field.whole)
            continue;
        SCOPED_TRACE(field.field);
        const QByteArray image = algorithm_fixture::withField(field);
        store().Alg[300].CopyFrom(image);
        ASSERT_EQ(store().Alg[300].DATA, image);
        SetupArrangeClass program;
        program.Factory = &factory;
        program.GatherProgram(store(), store().Program[1031].DATA, 0);
        const QString path = folder.filePath(QStringLiteral("piano.tprg"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(program.RenderPRG(1031));
        file.close();
        dialogs.messages.clear();
        const ArrangementFiles::Loaded loaded = ArrangementFiles::LoadProgram(false, path, 0);
        ASSERT_TRUE(loaded.arrangement);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        EXPECT_EQ(loaded.arrangement->Obj_Alg[0][0].DATA, image);
    }
}

} // namespace
