// Object bank files: every stored kind's bank written from the device image,
// read back into a fresh store object for object, the record rules of each
// kind, and the files that are refused without touching the store.
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"
#include "support/WholeImages.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace NQ4_File_Module;

QByteArray number4(int n) { return TaggedText::Number4(n); }

// An image running through every byte value, zero and 0xFF among them, so a
// step that treats it as text shows.
QByteArray image(int size, int seed)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 37 + seed * 11) & 0xFF);
    return data;
}

struct BankCase {
    int code;            // dialog kind code
    int type;            // object-transfer type of the store's array
    const char* bankOpen;
    const char* recordOpen;
    int lastWritten;     // the writer's last number
    int imageSize;       // a size each kind keeps unaltered; 0: laid out whole as its kind (chains, algorithms)
    std::function<QByteArray()> writer;
};

// An image the case's kind keeps unaltered, told apart by seed.
QByteArray imageOf(const BankCase& c, int seed)
{
    if (c.imageSize)
        return image(c.imageSize, seed);
    return c.type == 149 ? WholeImages::algorithm(seed) : WholeImages::chain(seed);
}

const std::vector<BankCase>& bankCases()
{
    static const std::vector<BankCase> cases{
        {1, 149, "Alg**Bank>", "Alg**Data>", 2560, 0, S_Format_NQ4_Alg_Bank},
        {3, 156, "FX***Bank>", "FX***Data>", 8100, 0, S_Format_NQ4_FX_Chain_Bank},
        {17, 133, "KeyM*Bank>", "KeyM*Dat*>", 5120, 60, S_Format_NQ4_KeyMap_Bank},
        {18, 103, "IntT*Bank>", "IntT*Dat*>", 2560, 33, S_Format_NQ4_PatInt_Bank},
        {19, 163, "PatS*Bank>", "PatS*Dat*>", 2560, 1, S_Format_NQ4_PatShift_Bank},
        {20, 164, "PatV*Bank>", "PatV*Dat*>", 2560, 41, S_Format_NQ4_PatVel_Bank},
        {21, 112, "Song*Bank>", "Song*Dat*>", 2560, 300, S_Format_NQ4_Song_Bank},
        {22, 158, "Samp*Bank>", "Samp*Dat*>", 2560, 50, S_Format_NQ4_Sample_Bank},
        {195, 168, "Arp *Bank>", "Arp *Dat*>", 2560, 77, S_Format_NQ4_Arp_Bank},
    };
    return cases;
}

class BankFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        HLQ_FileM_Module::FILEMANData.clear();
    }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }

    static NQ4Class& device() { return *Declaration_Module::NQ4OBJ; }
    static QByteArray& data(NQ4Class& store, int type, int number) { return store.EntryToWrite(type, number)->DATA; }
    QString path(const char* name) const { return folders.appDir() + QLatin1String(name); }
    static void write(const QString& file, const QByteArray& text) { ASSERT_TRUE(MacModule::Save_File(file, text)); }
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    TempFolders folders;
    ScriptedDialogs dialogs;
};

TEST_F(BankFiles, EveryKindRoundTripsThroughItsBankFileIntoAFreshStore)
{
    for (const BankCase& c : bankCases()) {
        SCOPED_TRACE(c.code);
        // The first and last numbers of the range and the edges of a group.
        const std::vector<int> numbers{1, 128, 129, 1000, c.lastWritten};
        for (int n : numbers)
            data(device(), c.type, n) = imageOf(c, n);

        const QString file = path("bank.bin");
        if (c.code == 22) // sample settings are read, never saved, by this operation
            write(file, c.writer());
        else
            ASSERT_TRUE(Save_Bank_Obj(c.code, false, file));
        EXPECT_TRUE(read(file).startsWith(c.bankOpen));
        EXPECT_EQ(read(file), c.writer());

        NQ4Class fresh;
        ASSERT_TRUE(LoadTo_Bank_Obj(c.code, fresh, false, file));
        for (int n = 1; n <= c.lastWritten; ++n)
            ASSERT_EQ(data(fresh, c.type, n), data(device(), c.type, n)) << "object " << n;
        EXPECT_TRUE(dialogs.asked.isEmpty() && dialogs.messages.isEmpty());
    }
    EXPECT_TRUE(dialogs.proposedNames.isEmpty()) << "no dialog with a path and ask false";
}

TEST_F(BankFiles, EmptyImagesStillWriteOneRecordPerNumber)
{
    QByteArray velocity = "PatV*Bank>";
    for (int n = 1; n <= 2560; ++n)
        velocity += "PatV*Dat*>" + number4(n) + "<PatV*Dat*" + number4(n);
    velocity += "<PatV*Bank";
    EXPECT_EQ(S_Format_NQ4_PatVel_Bank(), velocity);

    QByteArray chains = "FX***Bank>";
    for (int n = 1; n <= 8100; ++n)
        chains += "FX***Data>" + number4(n) + "FX*-*Data><FX*-*Data<FX***Data" + number4(n);
    chains += "<FX***Bank";
    EXPECT_EQ(S_Format_NQ4_FX_Chain_Bank(), chains);

    EXPECT_EQ(S_Format_NQ4_Alg_Bank(), "Alg**Bank><Alg**Bank");

    const QByteArray alg = image(24, 7);
    device().Alg[7].DATA = alg;
    EXPECT_EQ(S_Format_NQ4_Alg_Bank(), "Alg**Bank>Alg**Data>0007" + alg + "<Alg**Data0007<Alg**Bank");

    // Multis and programs reach 2304; sample settings and FX presets every
    // number the store keeps for them, as far as they are read; no bank
    // holds a number its writer does not cover.
    const struct {
        QByteArray text;
        const char* last;
        const char* beyond;
    } ranges[] = {
        {S_Format_NQ4_Setup_Bank(), "Set**Dat*>2304", "Set**Dat*>2305"},
        {S_Format_NQ4_Program_All(), "Prog*Dat*>2304", "Prog*Dat*>2305"},
        {S_Format_NQ4_KeyMap_Bank(), "KeyM*Dat*>5120", "KeyM*Dat*>5121"},
        {S_Format_NQ4_Sample_Bank(), "Samp*Dat*>5120", "Samp*Dat*>5121"},
        {S_Format_NQ4_FXPreset_Bank(), "FXps*Dat*>5120", "FXps*Dat*>5121"},
    };
    for (const auto& r : ranges) {
        EXPECT_TRUE(r.text.contains(r.last)) << r.last;
        EXPECT_FALSE(r.text.contains(r.beyond)) << r.beyond;
    }
    EXPECT_TRUE(S_Format_NQ4_FXPreset_Bank().startsWith("FXpr*Bank>FXps*Dat*>0001"));
}

TEST_F(BankFiles, NumbersBeyondTheWritersRangeAreReadWhenAFileCarriesThem)
{
    const QByteArray sample = image(40, 1);
    const QByteArray chain = WholeImages::chain(2);
    const QString samples = path("samples.bin");
    write(samples, "Samp*Bank>" + TaggedText::Record("Samp*Dat*>", "<Samp*Dat*", 5120, sample) + "<Samp*Bank");
    const QString chains = path("chains.bin");
    write(chains, "FX***Bank>" + TaggedText::Record("FX***Data>", "<FX***Data", 8100, "FX*-*Data>" + chain + "<FX*-*Data")
                      + "<FX***Bank");
    NQ4Class fresh;
    ASSERT_TRUE(LoadTo_Bank_Obj(22, fresh, false, samples));
    ASSERT_TRUE(LoadTo_Bank_Obj(3, fresh, false, chains));
    EXPECT_EQ(fresh.Sample[5120].DATA, sample);
    EXPECT_EQ(fresh.FXXChain[8100].DATA, chain);
}

TEST_F(BankFiles, EachKindTakesARecordBodyInByItsOwnRule)
{
    const QByteArray alg = WholeImages::algorithm(3);
    const QByteArray chain = WholeImages::chain(4);
    const QByteArray before = image(24, 9);
    // What a record that could not be read is named by.
    const QString leftOutAlg = QStringLiteral("These records of the file \"%1\" could not be read and were left "
                                              "out:\nAlgorithm 0005")
                                   .arg(path("rule.bin"));
    const QString leftOutChain = QStringLiteral("These records of the file \"%1\" could not be read and were left "
                                                "out:\nFX Chain 0005")
                                     .arg(path("rule.bin"));
    const struct {
        const char* name;
        int code;
        int type;
        QByteArray body;
        QByteArray expected; // the object's image after the load; "before" when kept
        QString told;        // empty: nothing said
    } cases[] = {
        {"an algorithm of 24 bytes is stored as it is", 1, 149, alg, alg, {}},
        {"the older packed algorithm record is unpacked", 1, 149, MIDI_codec_Module::Data_Pack_NoF7(alg), alg, {}},
        {"an algorithm body of 15 bytes is left out", 1, 149, image(15, 1), before, leftOutAlg},
        {"an algorithm cut short is left out", 1, 149, alg.chopped(4), before, leftOutAlg},
        {"an algorithm whose first connection is 200 is left out", 1, 149,
         QByteArray(alg).replace(5, 1, QByteArray(1, char(200))), before, leftOutAlg},
        {"a chain's image stands between its inner tags", 3, 156, "FX*-*Data>" + chain + "<FX*-*Data", chain, {}},
        {"an empty chain's body keeps a chain", 3, 156, "FX*-*Data><FX*-*Data", before, {}},
        {"a chain body of 99 bytes is left out", 3, 156, "FX*-*Data>" + image(79, 1) + "<FX*-*Data", before,
         leftOutChain},
        {"a chain body without its inner tag is left out", 3, 156, image(120, 1), before, leftOutChain},
        {"a chain cut short, its tags kept, is left out", 3, 156, "FX*-*Data>" + chain.chopped(10) + "<FX*-*Data",
         before, leftOutChain},
        {"a chain whose box count runs past it is left out", 3, 156,
         "FX*-*Data>" + FXChainFixture::Chain("Counted").box(1, 2, {3}).boxCount(2).image() + "<FX*-*Data", before,
         leftOutChain},
        {"an empty body keeps a key map", 17, 133, "", before, {}},
        {"a one-byte shift pattern is an image", 19, 163, "\x05", "\x05", {}},
        {"an empty body keeps a song", 21, 112, "", before, {}},
    };
    const BankCase* kind = nullptr;
    for (const auto& c : cases) {
        for (const BankCase& b : bankCases())
            kind = b.code == c.code ? &b : kind;
        QByteArray open = kind->recordOpen;
        QByteArray close = "<" + open.chopped(1);
        const QString file = path("rule.bin");
        write(file, kind->bankOpen + TaggedText::Record(open, close, 5, c.body) + "<" + QByteArray(kind->bankOpen).chopped(1));
        NQ4Class store;
        data(store, c.type, 5) = before;
        dialogs.messages.clear();
        EXPECT_TRUE(LoadTo_Bank_Obj(c.code, store, false, file)) << c.name;
        EXPECT_EQ(data(store, c.type, 5), c.expected) << c.name;
        EXPECT_EQ(dialogs.messages, c.told.isEmpty() ? QStringList() : QStringList{c.told}) << c.name;
    }
}

TEST_F(BankFiles, RecordsAreReadInOneForwardPassAndAnyTextHoldingTheSectionLoads)
{
    const QByteArray a = image(10, 1), b = image(11, 2), c = image(12, 3);
    const auto rec = [](int n, const QByteArray& body) { return TaggedText::Record("Song*Dat*>", "<Song*Dat*", n, body); };
    // Record 3 stands before record 4, which is read first from 2 on: it is
    // not found. Around the section: another kind's bank and loose text.
    const QString file = path("mixed.rt9all");
    write(file, "header text PatV*Bank>" + rec(1, "x") + "<PatV*Bank Song*Bank>" + rec(2, a) + rec(3, b) + "junk" + rec(4, c)
                    + rec(3, c) + "<Song*Bank trailing");
    NQ4Class store;
    store.Song[3].DATA = "kept";
    store.Song[9].DATA = "untouched";
    ASSERT_TRUE(LoadTo_Bank_Obj(21, store, false, file));
    EXPECT_EQ(store.Song[2].DATA, a);
    EXPECT_EQ(store.Song[3].DATA, b);
    EXPECT_EQ(store.Song[4].DATA, c);
    EXPECT_EQ(store.Song[9].DATA, "untouched");
    EXPECT_TRUE(store.Patt_Vel[1].DATA.isEmpty()) << "only the kind's own section is read";

    // Out of order: 5 before 4; 4 is read, 5 then stands behind the cursor.
    write(file, "Song*Bank>" + rec(5, a) + rec(4, b) + "<Song*Bank");
    NQ4Class second;
    second.Song[5].DATA = "kept";
    ASSERT_TRUE(LoadTo_Bank_Obj(21, second, false, file));
    EXPECT_EQ(second.Song[4].DATA, b);
    EXPECT_EQ(second.Song[5].DATA, "kept");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "a record out of order is not damage";
}

TEST_F(BankFiles, RefusedLoadsLeaveTheStoreUntouched)
{
    const auto rec = [](int n, const QByteArray& body) { return TaggedText::Record("PatV*Dat*>", "<PatV*Dat*", n, body); };
    const QByteArray good = "PatV*Bank>" + rec(1, "one") + rec(2, "two") + rec(3, "three") + "<PatV*Bank";
    QByteArray cutRecord = good;
    cutRecord.replace("<PatV*Dat*0002", "");  // record 2's closing marker lost
    const struct {
        const char* name;
        int code;
        QByteArray text;     // null: no file at all
        bool damaged;        // refused with a message
    } cases[] = {
        {"no file", 20, QByteArray(), false},
        {"an empty file", 20, "", false},
        {"binary garbage", 20, QByteArray("\x00\xff\xf0\x7f<PatV", 9), false},
        {"truncated before the bank's closing tag", 20, good.left(good.size() - 20), true},
        {"another kind's bank only", 20, "Song*Bank>" + rec(1, "x") + "<Song*Bank", false},
        {"an empty section", 20, "PatV*Bank><PatV*Bank", false},
        {"multis are not read here", 15, "Set**Bank>Set**Dat*>0001abc<Set**Dat*0001<Set**Bank", false},
        {"a kind code outside the table", 4, good, false},
        {"a record cut in the middle", 20, cutRecord, true},
        {"a record's opening tag damaged", 20, QByteArray(good).replace("PatV*Dat*>0001", "PatW*Dat*>0001"), true},
    };
    for (const auto& c : cases) {
        const QString file = path("refused.bin");
        QFile::remove(file);
        if (!c.text.isNull())
            write(file, c.text);
        dialogs.messages.clear();
        NQ4Class store;
        store.Patt_Vel[1].DATA = "held 1";
        store.Patt_Vel[3].DATA = "held 3";
        EXPECT_FALSE(LoadTo_Bank_Obj(c.code, store, false, file)) << c.name;
        EXPECT_EQ(store.Patt_Vel[1].DATA, "held 1") << c.name << ": nothing half filled";
        EXPECT_EQ(store.Patt_Vel[3].DATA, "held 3") << c.name;
        EXPECT_TRUE(store.Patt_Vel[2].DATA.isEmpty()) << c.name;
        EXPECT_EQ(dialogs.messages,
                  c.damaged ? QStringList{QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.").arg(QDir::toNativeSeparators(file))} : QStringList())
            << c.name;
    }
}

TEST_F(BankFiles, DialogsAndDirectPaths)
{
    device().Song[1].DATA = "song";
    const QString file = path("songs.t_sb");
    write(file, "an older file");

    // Straight to a path: no dialog, FILEMANData as it was, the file replaced.
    HLQ_FileM_Module::FILEMANData = "kept";
    ASSERT_TRUE(Save_Bank_Obj(21, false, file));
    EXPECT_EQ(HLQ_FileM_Module::FILEMANData, "kept");
    EXPECT_EQ(read(file), S_Format_NQ4_Song_Bank());
    EXPECT_TRUE(dialogs.proposedNames.isEmpty());

    // Through the save dialog under a bare name: the bank text is handed over
    // and written under the name with the kind's extension, on every platform.
    dialogs.chosenPath = path("chosen");
    ASSERT_TRUE(Save_Bank_Obj(21, true, QString()));
    EXPECT_EQ(HLQ_FileM_Module::FILEMANData, S_Format_NQ4_Song_Bank());
    const QString saved = path("chosen.zsng");
    EXPECT_EQ(read(saved), S_Format_NQ4_Song_Bank());
    EXPECT_FALSE(QFile::exists(dialogs.chosenPath));
    EXPECT_FALSE(Save_Bank_Obj(22, true, QString())) << "sample settings are not saved by this operation";
    EXPECT_FALSE(Save_Bank_Obj(10, true, QString())) << "program banks are saved elsewhere";

    // The open dialog offers only the kind's extension; the saved bank is
    // among what it shows, and loads back by that name. Then a cancel.
    const QStringList offered =
        QDir(folders.appDir()).entryList({QLatin1Char('*') + FileTypesObj::SongBankData().Extensions}, QDir::Files);
    EXPECT_EQ(offered, QStringList{QStringLiteral("chosen.zsng")});
    dialogs.chosenPath = saved;
    NQ4Class store;
    ASSERT_TRUE(LoadTo_Bank_Obj(21, store, true, QString()));
    EXPECT_EQ(store.Song[1].DATA, "song");
    EXPECT_EQ(HLQ_FileM_Module::FILEMANData, read(saved));
    dialogs.chosenPath.clear();
    store.Song[1].DATA = "mine";
    EXPECT_FALSE(LoadTo_Bank_Obj(21, store, true, QString()));
    EXPECT_EQ(store.Song[1].DATA, "mine");

    // A save that cannot be written reports false and the image is untouched.
    EXPECT_FALSE(Save_Bank_Obj(21, false, folders.appDir() + QStringLiteral("no such folder/x.bin")));
    EXPECT_EQ(device().Song[1].DATA, "song");
}

} // namespace
