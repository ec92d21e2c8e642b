#include "effects/GetFXAlg.h"

#include "app/MacModule.h"
#include "files/NQ4_File_Module.h"
#include "model/FX_Alg_Class.h"
#include "platform/Dialogs.h"

// The table files of the capture, in the layouts the catalogue reads.

namespace GetFXAlg {

namespace {

constexpr int NameWidth = 20;
constexpr int CategoryWidth = 4;
// The offset table covers numbers 0 to 1499, two bytes each.
constexpr int OffsetEntries = 1500;

// Blanks in place of a text without the width, kept in the record.
const QByteArray& fixedWidth(QByteArray& text, int width)
{
    if (text.size() != width)
        text = QByteArray(width, ' ');
    return text;
}

QByteArray digits(int value, int atLeast) { return QByteArray::number(value).rightJustified(atLeast, '0'); }

bool write(const char* fileName, const QByteArray& bytes, QList<MacModule::Unwritten>& failed)
{
    const QString name = QLatin1String(fileName);
    QString why;
    if (MacModule::Save_File_Folder(QLatin1String(MacModule::DataFolderName), name, bytes, &why))
        return true;
    failed.append({name, why});
    return false;
}

// Writes one file and says so, and why, when it could not be written.
void save(const char* fileName, const QByteArray& bytes)
{
    QList<MacModule::Unwritten> failed;
    write(fileName, bytes, failed);
    NQ4_File_Module::ReportFailedWrites(failed);
}

// The offset table written, and put in the catalogue only when the file was
// written and the capture holds offsets: a table of zeros would make every
// box read its values from the wrong place.
void saveOffsets(QList<MacModule::Unwritten>& failed)
{
    Capture& capture = Shared();
    const QByteArray table = OffsetTable(capture);
    if (!write(ParOffsetFile, table, failed) || capture.InfoReplies == 0)
        return;
    if (!FXALGModule::FX_Alg_Obj)
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>();
    FXALGModule::FX_Alg_Obj->fx_alg_param_pOffset = table;
}

} // namespace

QByteArray ParamNumTable() { return FXALGModule::Catalogue().fx_alg_param_count; }

QByteArray CategoriesTable(Capture& capture)
{
    QByteArray table;
    for (getFXAlgClass& r : capture.FXNQ4ALG)
        table += fixedWidth(r.cat, CategoryWidth);
    return table;
}

QByteArray NamesTable(Capture& capture)
{
    QByteArray table;
    for (getFXAlgClass& r : capture.FXNQ4ALG)
        table += fixedWidth(r.Name, NameWidth);
    return table;
}

QByteArray OffsetTable(const Capture& capture)
{
    QByteArray table(2 * OffsetEntries, '\0');
    for (int n = 0; n < OffsetEntries; ++n) {
        const getFXAlgClass& r = capture.FXNQ4ALG[std::size_t(n)];
        table[2 * n] = char(r.Para_Offset_1);
        table[2 * n + 1] = char(r.Para_Offset_2);
    }
    return table;
}

QByteArray ParametersTable(const Capture& capture)
{
    QByteArray table;
    for (int n = 0; n <= LastNumber; ++n) {
        QByteArray body;
        for (int i = 0; i <= LastWrittenParameter; ++i) {
            const auto record = capture.FXAlgPar.find({n, i});
            if (record != capture.FXAlgPar.end() && !record->second.isEmpty())
                body += digits(i, 2) + record->second;
        }
        if (!body.isEmpty())
            table += "<FXP" + digits(n, 3) + body + ">FXP" + digits(n, 3);
    }
    return table;
}

QByteArray PresetNamesTable(Capture& capture)
{
    QByteArray table;
    for (QByteArray& name : capture.FXPreset_Name)
        table += fixedWidth(name, NameWidth);
    return table;
}

QByteArray NameList(const Capture& capture)
{
    QByteArray list;
    for (int n = 0; n <= LastNumber; ++n) {
        const getFXAlgClass& r = capture.FXNQ4ALG[std::size_t(n)];
        if (!r.Name.isEmpty())
            list += digits(n, 5) + ' ' + r.Name + digits(r.Para_Count, 2) + digits(r.Para_Offset_2, 2) + r.cat;
    }
    return list;
}

void Save_FXAlgParamNum() { save(ParamNumFile, ParamNumTable()); }
void Save_FXAlgCategories() { save(CategoriesFile, CategoriesTable(Shared())); }
void Save_FXAlgNames() { save(NamesFile, NamesTable(Shared())); }
void Save_FXAlgPar() { save(ParametersFile, ParametersTable(Shared())); }
void Save_FXPreset_Names() { save(PresetNamesFile, PresetNamesTable(Shared())); }
void SaveFXAlgName() { save(NameListFile, NameList(Shared())); }

void Save_FXAlgOffsets()
{
    QList<MacModule::Unwritten> failed;
    saveOffsets(failed);
    NQ4_File_Module::ReportFailedWrites(failed);
}

void Save_AlgPresetNames()
{
    Dialogs::message(QLatin1String(ReceivePresetsFirst));
    save(AlgPresetNamesFile, NamesTable(Shared()));
}

void SaveAlgInfo()
{
    QList<MacModule::Unwritten> failed;
    write(ParamNumFile, ParamNumTable(), failed);
    write(CategoriesFile, CategoriesTable(Shared()), failed);
    write(NamesFile, NamesTable(Shared()), failed);
    saveOffsets(failed);
    NQ4_File_Module::ReportFailedWrites(failed);
}

} // namespace GetFXAlg
