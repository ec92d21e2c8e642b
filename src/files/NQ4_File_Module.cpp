#include "files/NQ4_File_Module.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <QFile>

namespace {

struct Kind {
    const char* file;
    QByteArray bankOpen, bankClose, recordOpen, recordClose;
    // Programs, multis and FX chains wrap the image in an inner pair of tags.
    QByteArray innerOpen, innerClose;
    int threshold; // a bank text of this many bytes or fewer is not written
};

const Kind& programs()
{
    static const Kind k{NQ4_File_Module::ProgramFile, "Prog*Bank>", "<Prog*Bank", "Prog*Dat*>", "<Prog*Dat*",
                        "Prog_Dat*>", "<Prog_Dat*", 100};
    return k;
}
const Kind& multis()
{
    static const Kind k{NQ4_File_Module::MultiFile, "Set**Bank>", "<Set**Bank", "Set**Dat*>", "<Set**Dat*",
                        "Set*-Dat*>", "<Set*-Dat*", 50};
    return k;
}
const Kind& fxChains()
{
    static const Kind k{NQ4_File_Module::FXChainFile, "FX***Bank>", "<FX***Bank", "FX***Data>", "<FX***Data",
                        "FX*-*Data>", "<FX*-*Data", 50};
    return k;
}
const Kind& algorithms()
{
    static const Kind k{NQ4_File_Module::AlgFile, "Alg**Bank>", "<Alg**Bank", "Alg**Data>", "<Alg**Data", {}, {}, 50};
    return k;
}

template <typename Objects>
QByteArray bankText(const Kind& kind, const Objects& objects, int last)
{
    QByteArray text = kind.bankOpen;
    for (int number = 1; number <= last && number < int(objects.size()); ++number) {
        const QByteArray& image = objects[number].DATA;
        if (image.isEmpty())
            continue;
        text += TaggedText::Record(kind.recordOpen, kind.recordClose, number,
                                   kind.innerOpen + image + kind.innerClose);
    }
    text += kind.bankClose;
    return text;
}

QByteArray unwrapInner(const Kind& kind, const QByteArray& record)
{
    if (kind.innerOpen.isEmpty() || !record.startsWith(kind.innerOpen) || !record.endsWith(kind.innerClose)
        || record.size() < kind.innerOpen.size() + kind.innerClose.size())
        return record;
    return record.mid(kind.innerOpen.size(), record.size() - kind.innerOpen.size() - kind.innerClose.size());
}

// Each kind's record goes through that kind's own reader, which leaves an
// object whose record cannot be read as it was; body is the text between the
// record's outer tags, its number in front.
void readRecord(const Kind&, ObjProgramClass& program, const QByteArray& body) { program.U_Format_PRG(body); }
void readRecord(const Kind&, ObjFXChainClass& chain, const QByteArray& body) { chain.U_Format_FXC(body); }
void readRecord(const Kind&, ObjAlgClass& alg, const QByteArray& body) { alg.CopyFrom(body.mid(4)); }
void readRecord(const Kind& kind, ObjMultiClass& multi, const QByteArray& body)
{
    multi.DATA = unwrapInner(kind, body.mid(4));
}

template <typename Objects>
void loadBank(const Kind& kind, Objects& objects, int last)
{
    QFile file(MacModule::app_App_Path + QLatin1String(MacModule::DataFolderName) + QLatin1Char('/')
               + QLatin1String(kind.file));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    // One pass over the records in the order they stand, each found by its
    // opening tag and number and ended by the closing tag with the same number.
    qsizetype position = 0;
    while ((position = text.indexOf(kind.recordOpen, position)) >= 0) {
        const qsizetype imageStart = position + kind.recordOpen.size() + 4;
        if (imageStart > text.size())
            break;
        const QByteArray number4 = text.mid(position + kind.recordOpen.size(), 4);
        const qsizetype close = text.indexOf(kind.recordClose + number4, imageStart);
        if (close < 0) {
            position = imageStart;
            continue;
        }
        bool ok = false;
        const int number = number4.toInt(&ok);
        if (ok && number >= 1 && number <= last && number < int(objects.size()))
            readRecord(kind, objects[number], text.mid(imageStart - 4, close - imageStart + 4));
        position = close + kind.recordClose.size() + 4;
    }
}

void save(const Kind& kind, const QByteArray& text)
{
    if (text.size() <= kind.threshold)
        return;
    MacModule::Save_File_Folder(QLatin1String(MacModule::DataFolderName), QLatin1String(kind.file), text);
}

} // namespace

namespace NQ4_File_Module {

QByteArray ProgramBank() { return bankText(programs(), Declaration_Module::NQ4OBJ->Program, 2048); }
QByteArray AlgBank() { return bankText(algorithms(), Declaration_Module::NQ4OBJ->Alg, 2560); }
QByteArray FXChainBank() { return bankText(fxChains(), Declaration_Module::NQ4OBJ->FXXChain, 8100); }
QByteArray MultiBank() { return bankText(multis(), Declaration_Module::NQ4OBJ->Multi, 2048); }

void PreLoad_NQ4()
{
    if (!Declaration_Module::NQ4OBJ)
        return;
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    loadBank(programs(), store.Program, 2048);
    loadBank(multis(), store.Multi, 2048);
    loadBank(fxChains(), store.FXXChain, 8100);
    loadBank(algorithms(), store.Alg, 2560);
}

void PreSave_App()
{
    if (!Declaration_Module::NQ4OBJ)
        return;
    save(programs(), ProgramBank());
    save(algorithms(), AlgBank());
    save(fxChains(), FXChainBank());
    save(multis(), MultiBank());
}

} // namespace NQ4_File_Module

namespace NQ4_File_Module {

QByteArray AllDataText()
{
    if (!Declaration_Module::NQ4OBJ)
        return QByteArray();
    return ProgramBank() + MultiBank() + FXChainBank() + AlgBank();
}

bool Save_All_As(bool ask, const QString& name)
{
    const QByteArray text = AllDataText();
    QString path = name;
    if (ask || name.isEmpty()) {
        path = Dialogs::backend().saveFile(QStringLiteral("Save RT9 All Data As"), name,
                                           QStringLiteral("RT9 All Data (*.rt9all)"));
        if (path.isEmpty())
            return false;
    }
    return MacModule::Save_File(path, text);
}

} // namespace NQ4_File_Module
