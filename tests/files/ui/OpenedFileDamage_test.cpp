// Every kind of file the user opens, whole and under every damage a disk, a
// copy or a wrong choice brings: cut short, a tag's byte flipped, a run of
// bytes zeroed, 300 MB, a pipe that no read finishes, a folder in its place,
// a foreign text, a picture, a file of another kind, an empty file. A
// damaged file either loads what can be read and says what could not, or is
// refused whole with one message; what the user holds stays as it was
// unless the file could be read in part, and the file on disk is never
// written over by the attempt. The recent-files list is read at start
// without a word whatever it holds, and is never written.
#include "device/MultiImageFixture.h"
#include "model/FXChainFixture.h"
#include "model/ProgramImageFixture.h"
#include "model/ProgramRefsFixture.h"
#include "support/FileBytes.h"
#include "support/LibraryEntries.h"
#include "support/ShellFixture.h"
#include "support/WholeImages.h"
#include "template_kit/KitFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "files/DataFileLoader.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "library/ArrangementFiles.h"
#include "library/Lib_Prg_Module.h"
#include "library/ProgCont.h"
#include "library/SetProgCont.h"
#include "library/SetupArrangeClass.h"
#include "library/ui/LibControl.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "mixer/ui/MixerNQ4Class.h"
#include "mixer/ui/MixerP.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "program/New_ProgramModule.h"
#include "template_kit/KitFileCommands.h"
#include "template_kit/TemplateFile.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include <sys/stat.h>

namespace {

enum class Damage { Whole, CutShort, Flipped, Zeroed, Huge, NoRead, Folder, Foreign, Picture, OtherKind, Empty };

struct DamageCase {
    const char* name;
    Damage damage;
    // Whether a reader can still find whole parts in what is left.
    bool readableInPart;
};

constexpr DamageCase Damages[] = {
    {"whole", Damage::Whole, true},
    {"cut short", Damage::CutShort, true},
    {"a tag's byte flipped", Damage::Flipped, true},
    {"bytes zeroed", Damage::Zeroed, true},
    {"300 MB", Damage::Huge, false},
    {"a pipe no read finishes", Damage::NoRead, false},
    {"a folder in its place", Damage::Folder, false},
    {"a foreign text", Damage::Foreign, false},
    {"a picture", Damage::Picture, false},
    {"a file of another kind", Damage::OtherKind, false},
    {"empty", Damage::Empty, false},
};

// One kind of file and the road by which the user opens it.
struct Road {
    const char* kind;
    QString extension;
    // The file as the editor writes it.
    std::function<QByteArray()> file;
    // Puts in place what the user holds before the open, unlike the file.
    std::function<void()> hold;
    // Opens the file as the user does; its open dialog answers the path.
    std::function<void()> open;
    // What the user holds that the open may replace.
    std::function<QByteArray()> held;
    // A tag the reader goes by: the flip damages its first occurrence, the
    // zeroed run starts inside its second one.
    QByteArray tag;
    // A file of another kind than this one.
    std::function<QByteArray()> otherKind;
    // May load what it can read of a damaged file.
    bool loadsInPart = false;
    // What a load in part shows of what it could not read, besides saying
    // it in a message (the arrangement windows mark the row of each object
    // not found "!").
    std::function<bool()> marksWhatItLacks;
    // Read without a word whatever it holds (the recent-files list, which
    // nothing shows).
    bool silent = false;
};

// The words a road is due for each damage it can read something of or
// tell apart; %1 stands for the file's path as the user sees it. A file no
// read could take (300 MB, a pipe, a folder) is told alike on every road.
struct Words {
    // Cut short, a tag's byte flipped, bytes zeroed.
    QString damaged;
    // A foreign text, a picture, a file of another kind, an empty file.
    QString none;
    // A damage a road tells in words of its own.
    std::map<Damage, QString> instead = {};
};

const std::map<std::string, Words>& wordsOfEachRoad()
{
    // Every road names the file.
    const QString damaged = QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.");
    const QString damagedFile = damaged;
    const QString notAllRead = QStringLiteral("These records of the file \"%1\" could not be read. They are marked "
                                              "\"!\" and nothing is sent while they are missing:\n");
    const auto bank = [&](const char* of) { return Words{damaged, QStringLiteral("This file holds no bank of %1.").arg(QLatin1String(of))}; };
    const QString notAMixer = QStringLiteral("This is not a mixer: no mixer channels were found, and no channel was changed.");
    const QString noLibrary = QStringLiteral("The file holds no program library: nothing was added.");
    const QString allDataInPart = QStringLiteral(
        "The file \"%1\" is damaged. What could be read was loaded; these parts could not be read and were left out, "
        "so nothing of them is sent:\n");
    const QString libraryInPart = QStringLiteral(
        "The program library file could not be read whole: only the programs that could be read were added.");
    static const std::map<std::string, Words> words{
        // What it could read loaded, what it could not named: cut half way,
        // in the songs the loader does not read; the user program's record
        // damaged.
        {"an all-data file in the data-file loader",
         {QString(), QStringLiteral("The file \"%1\" holds no RT9 All Data. Nothing was loaded from it."),
          {{Damage::CutShort, allDataInPart + QStringLiteral("the end of the Song section")},
           {Damage::Flipped, allDataInPart + QStringLiteral("Program 1030")},
           {Damage::Zeroed, allDataInPart + QStringLiteral("Program 1030")}}}},
        {"an algorithm bank in its browser", bank("Algs")},
        {"an FX chain bank in its browser", bank("FX Chains")},
        {"a key map bank", bank("Key Maps")},
        {"an intonation table bank", bank("Intonation Table")},
        {"a shift pattern bank", bank("Shifts Patterns")},
        {"a velocity pattern bank", bank("Velocity Patterns")},
        {"a song bank", bank("Songs and Riffs")},
        {"a sample bank", bank("Samples")},
        {"an arpeggiator preset bank", bank("Arp Presets")},
        {"a multi bank", {damaged, QStringLiteral("This file holds no multi bank.")}},
        {"an algorithm bank from the algorithm menu", {damaged, QStringLiteral("This file holds no algorithm bank.")}},
        {"a user program bank",
         {damaged, QStringLiteral("This file holds no user program bank. Nothing was loaded from it.")}},
        {"a program bank imported into the library",
         {damaged, QStringLiteral("This file holds no program bank. Nothing was imported.")}},
        // Cut behind its multi, the arrangement is listed with the program
        // it lacks marked.
        {"a multi arrangement",
         {damagedFile, QStringLiteral("This file holds no multi arrangement."),
          {{Damage::CutShort, notAllRead + QStringLiteral("PROG_1 1030 ")}}}},
        // Cut inside the first chain, behind the program: listed with the
        // objects it lacks marked.
        {"a program arrangement",
         {damagedFile, QStringLiteral("This file holds no program arrangement."),
          {{Damage::CutShort,
            notAllRead + QStringLiteral("INSRT 7000 \nLr INS 1 7000 \nLr ALG 1 2000 ")}}}},
        {"a template",
         {QString(), QStringLiteral("\"%1\" holds no template. Nothing was loaded."),
          {{Damage::CutShort, QStringLiteral("\"%1\" ends inside control 1: the file is cut short. Nothing was loaded.")},
           {Damage::Flipped,
            QStringLiteral("Control 0 in \"%1\" is damaged: a tag of its settings was lost. Nothing was loaded.")},
           {Damage::Zeroed,
            QStringLiteral("Control 1 in \"%1\" is damaged: a tag of its settings was lost. Nothing was loaded.")}}}},
        // The flip and the zeroed run both fall in the file's one opening
        // tag, without which nothing tells a mixer.
        {"a mixer file",
         {notAMixer, notAMixer,
          {{Damage::CutShort, QStringLiteral("The mixer is cut short: channels 9 to 16 were not applied.")},
           {Damage::Empty, QStringLiteral("The file \"%1\" holds no mixer; no channel was changed.")}}}},
        {"a library file",
         {libraryInPart, noLibrary, {{Damage::Flipped, noLibrary}}}},
    };
    return words;
}

// The one message the damage is due on the road of that kind.
QString dueWords(const std::string& kind, Damage damage, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    switch (damage) {
    case Damage::Huge:
        return QStringLiteral("The file \"%1\" could not be read: it is larger than 256 MB, more than any file of the "
                              "editor holds. Nothing was loaded.")
            .arg(shown);
    case Damage::NoRead:
    case Damage::Folder:
        return QStringLiteral("The file \"%1\" could not be read: it is not a file (a folder, a pipe or a device stands "
                              "in its place). Nothing was loaded.")
            .arg(shown);
    default: break;
    }
    const Words& words = wordsOfEachRoad().at(kind);
    if (const auto own = words.instead.find(damage); own != words.instead.end())
        return QString(own->second).replace(QLatin1String("%1"), shown);
    const bool partly = damage == Damage::CutShort || damage == Damage::Flipped || damage == Damage::Zeroed;
    return QString(partly ? words.damaged : words.none).replace(QLatin1String("%1"), shown);
}

QByteArray digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1); }

QByteArray storeDigest(const NQ4Class& store)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const TaggedText::TagKind& kind : TaggedText::Kinds()) {
        for (int number = 0; number <= NQ4Class::LastLongEntry; ++number) {
            if (const StoredObject* object = store.Entry(kind.type, number)) {
                hash.addData(QByteArray::number(kind.type) + ':' + QByteArray::number(number) + (object->ROM ? "R" : "-"));
                hash.addData(object->DATA);
            }
        }
    }
    return hash.result();
}

QByteArray libraryDigest()
{
    QByteArray all;
    for (const auto& [category, image] : libraryEntries())
        all += QByteArray::number(category) + ':' + digest(image);
    return all;
}

// An object's image named for what and number; an FX chain's (asked for
// by a size of 0) and an algorithm's (24) laid out whole, as every chain
// and algorithm a file gives is, an algorithm told apart by what and number
// alone, having no name.
QByteArray imageOf(const char* what, int number, int size)
{
    const QByteArray name = QByteArray(what) + QByteArray::number(number);
    if (size == 0)
        return FXChainFixture::Chain(name).box(number, 2, {number}).info(1, {}).image();
    if (size == 24)
        return WholeImages::algorithm(256 * static_cast<unsigned char>(what[0]) + number);
    return name.leftJustified(size, '.');
}

QByteArray picture()
{
    QImage image(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 5, y * 7, (x ^ y) * 3));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray foreignText()
{
    return QByteArray("<!DOCTYPE html>\n<html><head><title>Set list</title></head>\n<body>\n")
         + QByteArray("<p>Opening: strings swell, then the piano alone, bars 1 to 16.</p>\n").repeated(40)
         + "</body></html>\n";
}

class OpenedFileDamage : public ShellFixture {
protected:
    OpenedFileDamage()
    {
        startUp();
        Model_Module::SetRT9();
        midi.openOutput(QStringLiteral("RT9 Virtual In"));
        if (!Declaration_Module::NQ4OBJ)
            Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Program_Banks_Module::FillCategoryNames();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        factory = std::make_unique<NQ4Class>();
    }
    ~OpenedFileDamage() override
    {
        browser.reset();
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        SetProgCont::SA.reset();
        ProgCont::SA.reset();
        Lib_Prg_Module::Reset();
    }

    NQ4Class& device() { return *Declaration_Module::NQ4OBJ; }
    QString folder() const { return folders.appDir() + QStringLiteral("opened/"); }

    // A bank file of a kind as the editor's own save writes it, from objects
    // 1 to 3 of a store of their own (sample banks, which no save writes,
    // as the bank writer renders them).
    QByteArray savedBank(int fileKind, int type, int size)
    {
        auto kept = std::exchange(Declaration_Module::NQ4OBJ, std::make_unique<NQ4Class>());
        for (int n = 1; n <= 3; ++n)
            device().EntryToWrite(type, n)->CopyFrom(imageOf("saved ", n, size));
        const QString path = folders.appDir() + QStringLiteral("saved-bank");
        if (fileKind == FileKinds::SampleBank)
            EXPECT_TRUE(FileBytes::write(path, NQ4_File_Module::S_Format_NQ4_Sample_Bank()));
        else
            EXPECT_TRUE(NQ4_File_Module::Save_Bank_Obj(fileKind, false, path)) << fileKind;
        Declaration_Module::NQ4OBJ = std::move(kept);
        return FileBytes::read(path);
    }
    QByteArray keyMapBank() { return savedBank(FileKinds::KeyMapBank, TransferType::KeyMap, 60); }
    QByteArray songBank() { return savedBank(FileKinds::SongBank, TransferType::Song, 60); }
    // A store that holds one object of its own at number 1 of a kind.
    static std::unique_ptr<NQ4Class> holding(int type, int size)
    {
        auto store = std::make_unique<NQ4Class>();
        store->EntryToWrite(type, 1)->CopyFrom(imageOf("held ", 1, size));
        return store;
    }

    // The object browser of a kind, its loaded file's store holding an
    // object of its own.
    Road browserRoad(const char* kind, int type, int fileKind, const char* extension, int size)
    {
        return Road{
            kind,
            QString::fromLatin1(extension),
            [=, this] { return savedBank(fileKind, type, size); },
            [=, this] {
                browser = std::make_unique<LibControl>();
                browser->InitializeLib(type);
                browser->LIBOBJ = holding(type, size);
            },
            [this] { browser->LoadTo_Library(true, QString()); },
            [this] { return storeDigest(*browser->LIBOBJ); },
            TaggedText::KindOf(type)->recordOpen,
            [=, this] { return type == TransferType::KeyMap ? songBank() : keyMapBank(); },
        };
    }

    std::vector<Road> roads()
    {
        std::vector<Road> all;

        // The data-file loader's store, holding a file loaded before.
        all.push_back(Road{
            "an all-data file in the data-file loader",
            QStringLiteral(".vrt9"),
            [this] {
                device().ProgramsToWrite()[1030].CopyFrom(ProgramImageFixture::named(ProgramImageFixture::oneLayer(), "Saved").image);
                device().MultisToWrite()[1030].CopyFrom(multi_image::multiImage("Saved Multi", {{.program = 1030}}, true));
                const QByteArray text = NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("SSS"));
                device().ProgramsToWrite()[1030].DATA.clear();
                device().MultisToWrite()[1030].DATA.clear();
                return text;
            },
            [this] {
                loaderStore = std::make_unique<NQ4Class>();
                loaderStore->ProgramsToWrite()[1040].CopyFrom(
                    ProgramImageFixture::named(ProgramImageFixture::oneLayer(), "Held").image);
            },
            [this] { DataFileLoader::LoadTo_ALLarr(*loaderStore, true, QString()); },
            [this] { return storeDigest(*loaderStore); },
            // The user program the loader reads: the keyboard's own banks,
            // which it never reads, would be left out of nothing.
            "Prog*Dat*>1030",
            // A bank of any kind is a part of all data, shown as nothing to
            // load: a template is of another kind altogether.
            [] { return TemplateFile::Kit_CollectAll(std::vector<KitControl>{kit_fixture::Control("Vol", 0, 127, 3)}); },
            true,
        });

        all.push_back(browserRoad("an algorithm bank in its browser", TransferType::Algorithm, FileKinds::AlgBank, ".t_ab", 24));
        all.push_back(browserRoad("an FX chain bank in its browser", TransferType::FXChain, FileKinds::FXChainBank, ".t_xb", 0));
        all.push_back(browserRoad("a key map bank", TransferType::KeyMap, FileKinds::KeyMapBank, ".zmap", 60));
        all.push_back(browserRoad("an intonation table bank", TransferType::IntonationTable, FileKinds::IntonationBank, ".zint", 60));
        all.push_back(browserRoad("a shift pattern bank", TransferType::ShiftPattern, FileKinds::ShiftPatternBank, ".zshf", 60));
        all.push_back(browserRoad("a velocity pattern bank", TransferType::VelocityPattern, FileKinds::VelocityPatternBank, ".zvel", 60));
        all.push_back(browserRoad("a song bank", TransferType::Song, FileKinds::SongBank, ".zsng", 60));
        all.push_back(browserRoad("a sample bank", TransferType::SampleSetting, FileKinds::SampleBank, ".zsmp", 60));
        all.push_back(browserRoad("an arpeggiator preset bank", TransferType::ArpPreset, FileKinds::ArpPresetBank, ".zarp", 60));

        // The keyboard's own banks in the store, each holding an object the
        // file does not.
        all.push_back(Road{
            "a multi bank",
            QStringLiteral(".t_mb"),
            [this] {
                auto kept = std::exchange(Declaration_Module::NQ4OBJ, std::make_unique<NQ4Class>());
                for (int n = 1; n <= 3; ++n)
                    device().MultisToWrite()[std::size_t(n)].CopyFrom(
                        multi_image::multiImage("Saved " + QByteArray::number(n), {{.program = 1030 + n}}, true));
                const QByteArray text = NQ4_File_Module::S_Format_NQ4_Setup_Bank();
                Declaration_Module::NQ4OBJ = std::move(kept);
                return text;
            },
            [this] {
                Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
                device().MultisToWrite()[1].CopyFrom(multi_image::multiImage("Held", {{.program = 1040}}, true));
            },
            [] { NQ4_File_Module::LoadTo_Bank_Setup(true, QString(), true); },
            [this] { return storeDigest(device()); },
            "Set**Dat*>",
            [this] { return keyMapBank(); },
        });
        all.push_back(Road{
            "an algorithm bank from the algorithm menu",
            QStringLiteral(".t_ab"),
            [this] { return savedBank(FileKinds::AlgBank, TransferType::Algorithm, 24); },
            [this] { Declaration_Module::NQ4OBJ = holding(TransferType::Algorithm, 24); },
            [] { NQ4_File_Module::LoadTo_Bank_Alg_File(true, QString()); },
            [this] { return storeDigest(device()); },
            "Alg**Data>",
            [this] { return keyMapBank(); },
        });
        all.push_back(Road{
            "a user program bank",
            QStringLiteral(".t_pb"),
            [this] {
                auto kept = std::exchange(Declaration_Module::NQ4OBJ, std::make_unique<NQ4Class>());
                for (int n = 1; n <= 3; ++n)
                    device().ProgramsToWrite()[std::size_t(1024 + n)].CopyFrom(
                        ProgramImageFixture::named(ProgramImageFixture::oneLayer(), "Saved " + QByteArray::number(n)).image);
                const QByteArray text = NQ4_File_Module::S_Format_NQ4_Program_Bank_USER_Prg();
                Declaration_Module::NQ4OBJ = std::move(kept);
                return text;
            },
            [this] {
                Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
                device().ProgramsToWrite()[1025].CopyFrom(ProgramImageFixture::named(ProgramImageFixture::oneLayer(), "Held").image);
            },
            [] { NQ4_File_Module::LoadTo_Bank_Program_USER(true, QString(), true); },
            [this] { return storeDigest(device()); },
            "Prog*Dat*>",
            [this] { return keyMapBank(); },
        });
        all.push_back(Road{
            "a program bank imported into the library",
            QStringLiteral(".t_pb"),
            [] {
                QByteArray records;
                for (int n = 1; n <= 3; ++n)
                    records += programOf(ProgramImageFixture::named(ProgramImageFixture::oneLayer(),
                                                                    "Saved " + QByteArray::number(n), 2)
                                             .image)
                                   .Format_PRG(1024 + n);
                return "Prog*Bank>008" + records + "<Prog*Bank";
            },
            [] {
                Lib_Prg_Module::Reset();
                Lib_Prg_Module::AppendCopy(
                    programOf(ProgramImageFixture::named(ProgramImageFixture::oneLayer(), "Held", 1).image), 1);
            },
            [] {
                if (HLQ_FileM_Module::SetFileDial(FileKinds::ProgramBank, HLQ_FileM_Module::Open, QString()))
                    NQ4_File_Module::LoadTo_Bank_Program_Data_To_Lib();
            },
            [] { return libraryDigest(); },
            "Prog*Dat*>",
            [this] { return keyMapBank(); },
        });

        // The arrangement windows, each showing an arrangement of its own.
        all.push_back(Road{
            "a multi arrangement",
            QStringLiteral(".tmlt"),
            [this] { return multiArrangement("Saved Split", 1030); },
            [this] {
                SetProgCont::SA = std::make_shared<SetupArrangeClass>();
                SetProgCont::SA->ArrData = multiArrangement("Held Split", 1040);
            },
            [] { SetProgCont::Load_Setup_Arrangement(true, QString()); },
            [] { return SetProgCont::SA ? digest(SetProgCont::SA->ArrData) + SetProgCont::SA->ObjSet.DATA : QByteArray(); },
            "Set*-Dat*>",
            [this] { return keyMapBank(); },
            true,
            [] { return SetProgCont::SA && missingRows(*SetProgCont::SA); },
        });
        all.push_back(Road{
            "a program arrangement",
            QStringLiteral(".tprg"),
            [this] { return programArrangement("Saved Piano", 1030); },
            [this] {
                ProgCont::SA = std::make_shared<SetupArrangeClass>();
                ProgCont::SA->ArrData = programArrangement("Held Piano", 1040);
            },
            [] { ProgCont::Load_Program_Arrangement(true, QString()); },
            [] { return ProgCont::SA ? digest(ProgCont::SA->ArrData) : QByteArray(); },
            "Prog_Dat*>",
            [this] { return keyMapBank(); },
            true,
            [] { return ProgCont::SA && missingRows(*ProgCont::SA); },
        });

        all.push_back(Road{
            "a template",
            QStringLiteral(".q4t"),
            [] {
                using kit_fixture::Control;
                using kit_fixture::Row;
                const KitControl saved[] = {Control("Cutoff", 0, 100, 3, {Row(40, 0, 0, 127), Row(40, 1, 127, 0)}),
                                            Control("Res", 0, 127, 4, {Row(41, 0, 0, 127)}),
                                            Control("Drive", 0, 99, 1)};
                return TemplateFile::Kit_CollectAll(saved);
            },
            [this] {
                kit = KitPanel{};
                kit.ParK = {kit_fixture::Control("Held", 0, 50, 2, {kit_fixture::Row(12, 2, 0, 50)})};
                kit.CntCount = 1;
            },
            [this] { KitFileCommands(kit).Kit_Load_As(); },
            [this] { return TemplateFile::Kit_CollectAll(kit.placed()) + QByteArray::number(kit.CntCount); },
            "<ControlType",
            [this] { return keyMapBank(); },
        });

        all.push_back(Road{
            "a mixer file",
            QStringLiteral(".tmix"),
            [this] {
                setChannels(-10, 1030);
                return mixer().Mix->PackMixer(0);
            },
            [this] { setChannels(-70, 1040); },
            [this] { mixer().LoadMIXER(); },
            [this] { return mixer().Mix->PackMixer(0); },
            "<NQ4MixerCh",
            [this] { return keyMapBank(); },
            true,
        });

        all.push_back(Road{
            "a library file",
            QStringLiteral(".tprl"),
            [] {
                Lib_Prg_Module::Reset();
                for (int n = 1; n <= 4; ++n)
                    Lib_Prg_Module::AppendCopy(programOf(ProgramImageFixture::named(ProgramImageFixture::oneLayer(),
                                                                                    "Saved " + QByteArray::number(n), n)
                                                             .image),
                                               n);
                const QByteArray text = Lib_Prg_Module::F_Collect_Library_Program();
                Lib_Prg_Module::Reset();
                return text;
            },
            [] {
                Lib_Prg_Module::Reset();
                Lib_Prg_Module::AppendCopy(
                    programOf(ProgramImageFixture::named(ProgramImageFixture::oneLayer(), "Held", 1).image), 1);
            },
            [] { Lib_Prg_Module::F_Load_Library_As(); },
            [] { return libraryDigest(); },
            "<NQ4Pr_Lib",
            [this] { return keyMapBank(); },
            true,
        });

        all.push_back(Road{
            "the recent-files list",
            QString(),
            [] { return QByteArray("/Users/player/Gig.t_pb\n/Users/player/Warm Pads.tmlt\n/Users/player/Mix.tmix\n"); },
            [] { Declaration_Module::NQ4_File_Hist = {QStringLiteral("held")}; },
            [] { MacModule::FileHistory(QStringLiteral("R")); },
            [] { return Declaration_Module::NQ4_File_Hist.join(QLatin1Char('\n')).toUtf8(); },
            "/Users",
            [this] { return keyMapBank(); },
            false,
            nullptr,
            true,
        });
        return all;
    }

    static bool missingRows(const SetupArrangeClass& arrangement)
    {
        for (int row = 0; row < arrangement.DepList.Count(); ++row) {
            if (arrangement.DepList.Text(row, DependencyList::Status) == QLatin1String("!"))
                return true;
        }
        return false;
    }
    QByteArray multiArrangement(const QByteArray& name, int program)
    {
        NQ4Class store;
        store.ProgramsToWrite()[std::size_t(program)].DATA = ProgramRefsFixture::image({.insert = 7000, .name = name});
        store.FXXChain[7000].CopyFrom(imageOf("Insert", 7000, 0));
        store.MultisToWrite()[1100].CopyFrom(multi_image::multiImage(name, {{.program = program}}, true));
        SetupArrangeClass multi;
        multi.Factory = factory.get();
        multi.GatherSetup(store, 1100);
        return multi.RenderSTP(1100);
    }
    QByteArray programArrangement(const QByteArray& name, int number)
    {
        NQ4Class store;
        store.FXXChain[7000].CopyFrom(imageOf("Insert", 7000, 0));
        store.Alg[2000].CopyFrom(WholeImages::algorithm(5));
        SetupArrangeClass program;
        program.Factory = factory.get();
        program.mCHAN = 0;
        program.ObjPrg[0].CopyFrom(ProgramRefsFixture::image(
            {.insert = 7000, .layers = {{.fxType = 1, .chain = 7000, .algorithm = 2000}}, .name = name}));
        program.Ad__ProgramEdit(store, 0);
        program.EditSelectAll(true);
        program.DepList.SetVisible(true);
        return program.RenderPRG(number);
    }
    MixerP& mixer()
    {
        if (!MixerP::existing())
            MixerP::showMe();
        return *MixerP::existing();
    }
    void setChannels(int gain, int program)
    {
        for (int c = 0; c < 16; ++c) {
            Declaration_Module::CUR_Prg[std::size_t(c)] = program + c;
            New_ProgramModule::PRG_COM[std::size_t(c)][55] = gain - c;
            mixer().Mix->xMIX_Parameter(c, 55, gain - c, false);
        }
    }

    // The damaged file at path; false when it could not be made.
    bool place(const QString& path, Damage damage, const QByteArray& whole, const Road& road)
    {
        QByteArray bytes = whole;
        switch (damage) {
        case Damage::Whole: break;
        // A few bytes past the half, so that the cut falls inside a record
        // rather than between two of a file of equal records.
        case Damage::CutShort: bytes = whole.left(whole.size() / 2 + 5); break;
        case Damage::Flipped: bytes = FileBytes::flipped(whole, road.tag, 1, 0x04); break;
        case Damage::Zeroed: {
            // Inside the tag's second occurrence, that of a record with data
            // of its own in the files of several records, else its first.
            const qsizetype first = whole.indexOf(road.tag);
            const qsizetype second = first >= 0 ? whole.indexOf(road.tag, first + 1) : -1;
            const qsizetype at = second >= 0 ? second : first;
            const qsizetype from = at >= 0 ? at + 4 : whole.size() / 3;
            bytes.replace(from, 24, QByteArray(24, '\0'));
            bytes.truncate(whole.size());
            break;
        }
        case Damage::Huge: break;
        case Damage::NoRead: return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        case Damage::Folder: return QDir().mkpath(path);
        case Damage::Foreign: bytes = foreignText(); break;
        case Damage::Picture: bytes = picture(); break;
        case Damage::OtherKind: bytes = road.otherKind(); break;
        case Damage::Empty: bytes.clear(); break;
        }
        if (!FileBytes::write(path, bytes))
            return false;
        return damage != Damage::Huge || QFile(path).resize(qint64(300) * 1024 * 1024);
    }
    // What stands at the path, as far as a read could change it.
    static QByteArray onDisk(const QString& path)
    {
        const QFileInfo info(path);
        if (info.isDir())
            return "<folder>";
        if (!info.isFile())
            return info.exists() ? "<not a file>" : "<missing>";
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "<unreadable>";
        return QByteArray::number(info.size()) + ':' + digest(file.read(qint64(1) << 20));
    }

    std::unique_ptr<NQ4Class> factory;
    std::unique_ptr<NQ4Class> loaderStore;
    std::unique_ptr<LibControl> browser;
    KitPanel kit;
};

TEST_F(OpenedFileDamage, EachKindUnderEachDamageIsReadInPartOrRefusedWholeAndNeverWritten)
{
    for (const Road& road : roads()) {
        const QByteArray whole = road.file();
        ASSERT_FALSE(whole.isEmpty()) << road.kind;
        for (const DamageCase& d : Damages) {
            SCOPED_TRACE(std::string(road.kind) + ", " + d.name);
            QDir(folder()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(folder()));
            const QString path = road.silent ? MacModule::app_pref_path + QLatin1String(MacModule::RecentFilesName)
                                             : folder() + QStringLiteral("opened") + road.extension;
            QFile::remove(path);
            QDir(path).removeRecursively();
            ASSERT_TRUE(place(path, d.damage, whole, road));
            const QByteArray disk = onDisk(path);
            const QStringList entries = QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

            road.hold();
            const QByteArray before = road.held();
            dialogs.messages.clear();
            dialogs.chosenPath = path;
            road.open();
            const QByteArray after = road.held();

            EXPECT_EQ(onDisk(path), disk) << "the file was written over";
            EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
            if (road.silent) {
                EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
                EXPECT_LE(Declaration_Module::NQ4_File_Hist.size(), MacModule::MaxTextLines);
                continue;
            }
            if (d.damage == Damage::Whole) {
                EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
                EXPECT_NE(after, before) << "the whole file was not loaded";
                continue;
            }
            // Each damage its own words, once.
            EXPECT_EQ(dialogs.messages, QStringList{dueWords(road.kind, d.damage, path)});
            const bool inPart = road.loadsInPart && d.readableInPart && after != before;
            if (!inPart)
                EXPECT_EQ(after, before) << "what the user held was replaced";
            if (inPart && road.marksWhatItLacks)
                EXPECT_TRUE(road.marksWhatItLacks()) << "what it could not read is marked";
        }
        QDir(folder()).removeRecursively();
    }
}

} // namespace
