#include "files/DataFileLoader.h"

#include "device/BulkStore.h"
#include "device/Write_Module_Queues.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/ROM_Obj_Module.h"
#include "files/RecordsLeftOut.h"
#include "main/KMAINView.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <QDir>

namespace DataFileLoader {

bool LoadTo_ALLarr(NQ4Class& store, bool ask, const QString& name)
{
    if (!HLQ_FileM_Module::LoadKindFile(FileKinds::AllData, ask, name))
        return false;
    // A file that is there but could not be read (too big, no permission, a
    // folder or a pipe in its place) is not the same as a short file.
    if (HLQ_FileM_Module::NotRead())
        return false;
    const QString shown = QDir::toNativeSeparators(HLQ_FileM_Module::FILEMANReadPath);
    const QByteArray& text = HLQ_FileM_Module::FILEMANData;
    ROM_Obj_Module::Initialize_ROM_Obj();
    using Load_Obj_from_File_Module::AllDataLoad;
    RecordsLeftOut::LeftOut leftOut;
    switch (Load_Obj_from_File_Module::LoadAllData(store, *ROM_Obj_Module::rom_OBJECT, text, &leftOut)) {
    case AllDataLoad::Loaded: return true;
    // Told before anything can be sent: what could not be read is not in
    // the store, so no road of the loader sends it, and a program or multi
    // that uses it lists it as missing.
    case AllDataLoad::Partly:
        Dialogs::message(PartlyReadText.arg(shown) + leftOut.Lines().join(QLatin1Char('\n')));
        return true;
    // A file too short to hold all data (an empty one among them) was
    // chosen all the same: it is told, as a file of another kind is.
    case AllDataLoad::TooShort:
    case AllDataLoad::Foreign:
        Dialogs::message(QStringLiteral("The file \"%1\" holds no RT9 All Data. Nothing was loaded from it.").arg(shown));
        return false;
    case AllDataLoad::Damaged: break;
    }
    Dialogs::message(
        QStringLiteral("The file \"%1\" is damaged and could not be read whole. Nothing was loaded from it.").arg(shown));
    return false;
}

void SendToOriginalLocations(const std::function<NQ4Class*()>& store)
{
    BulkStore::Send([&store] {
        if (NQ4Class* loaded = store())
            Write_Module::Spool_USER_ALL(*loaded);
    });
    KMAINView::ShowInBankList(KMAINView::BankList::Programs);
    KMAINView::ShowInBankList(KMAINView::BankList::Multis);
}

const QStringList& DependencyHeadings()
{
    static const QStringList headings{QStringLiteral("No."), QStringLiteral("ID"),        QStringLiteral("Setups"),
                                      QStringLiteral("ID"),  QStringLiteral("Programs"),  QStringLiteral("ID"),
                                      QStringLiteral("FX Chains"), QStringLiteral("ID"),  QStringLiteral("Algs"),
                                      QStringLiteral("ID"),  QStringLiteral("Keymaps"),   QStringLiteral("ID"),
                                      QStringLiteral("Samples")};
    return headings;
}

std::vector<int> ColumnWidths(const QString& widths)
{
    std::vector<int> result;
    for (const QString& width : widths.split(QLatin1Char(',')))
        result.push_back(width.trimmed().toInt());
    return result;
}

std::vector<DependencyRow> DependencyRows(const QStringList& entries)
{
    std::vector<DependencyRow> rows;
    rows.reserve(std::size_t(entries.size()));
    for (const QString& entry : entries) {
        DependencyRow row;
        row[0] = QString::number(rows.size() + 1);
        const QString kind = entry.left(3).toUpper();
        const int pair = kind == QLatin1String("SET")   ? 1
                         : kind == QLatin1String("PRG") ? 3
                         : kind == QLatin1String("FXC") ? 5
                         : kind == QLatin1String("ALG") ? 7
                                                        : 0;
        if (pair == 7) {
            // "Alg ID# 1100": the number ends the entry; an algorithm has no name.
            row[std::size_t(pair)] = entry.right(4);
        } else if (pair) {
            row[std::size_t(pair)] = entry.mid(4, 4);
            row[std::size_t(pair + 1)] = entry.mid(9);
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace DataFileLoader
