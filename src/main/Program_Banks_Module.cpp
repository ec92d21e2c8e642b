#include "main/Program_Banks_Module.h"

#include "app/PopUpMenu.h"

namespace Program_Banks_Module {

void FillCategoryNames()
{
    const int names = LastCategory + 1;
    CategoryPrg_M = QStringList(names);
    CategoryPrg_S = QList<QStringList>(LastMainWithSubs + 1, QStringList(names));
    CategoryPrg_L = QStringList(names);

    // Main category 0 stands for "no category"; sub-category 0 is always
    // unnamed, so a program without a sub-category shows nothing.
    struct Main {
        const char* name;
        QStringList subs;
    };
    const Main mains[] = {
        {"-----------", {}},
        {"PIANO", {"German", "Japanese", "Triple"}},
        {"E. PIANO", {"77 Rhodes", "73 Rhodes", "Wurly"}},
        {"CLAV", {"Clavier", "Harpsichord", "Celeste"}},
        {"ORGAN", {"B3", "Farsifa", "Vox", "Pipe"}},
        {"STRINGS / PADS", {}},
        {"BRASS / WINDS", {}},
        {"VOICES / MISC", {}},
        {"LEADS / SYNTH", {}},
        {"GUITAR / BASS", {}},
        {"DRUMS / PERC", {}},
    };
    for (int m = 0; m < int(std::size(mains)); ++m) {
        CategoryPrg_M[m] = QString::fromLatin1(mains[m].name);
        for (int s = 0; s < mains[m].subs.size(); ++s)
            CategoryPrg_S[m][s + 1] = mains[m].subs[s];
    }
    for (int i = 0; i < 128; ++i)
        CategoryPrg_L[i] = QStringLiteral("Layer Category ") + QString::number(i + 1);
}

QString BankNameSM(int bank)
{
    // The keyboard's user banks skip the letter Q.
    static const char* const names[] = {"F-A", "F-B", "U-A", "U-B", "U-C", "U-D", "U-E",
                                        "U-F", "U-G", "U-H", "U-I", "U-J", "U-K", "U-L",
                                        "U-M", "U-N", "U-O", "U-P", "U-R", "U-S", "U-T"};
    if (bank < 0 || bank >= int(std::size(names)))
        return QString();
    return QString::fromLatin1(names[bank]);
}

QString BankNameLG(int bank)
{
    if (bank >= 0 && bank <= 7)
        return QStringLiteral("ROM Bank ") + QString::number(bank + 1);
    if (bank >= 8 && bank <= 15)
        return QStringLiteral("USER Bank ") + QString::number(bank - 7);
    return QString();
}

QString BankNameLGx(int user)
{
    return user == 0 ? QStringLiteral("ROM Bank") : QStringLiteral("USER Bank");
}

namespace {

// The seam's tags count from 1 (0 marks a separator) and show() gives back
// tag - 1, so each entry carries its item's own tag + 1.
int showTagged(const QList<PopUpMenu::Entry>& entries, int x, int y)
{
    if (entries.isEmpty())
        return -1; // an empty menu offers no choice
    return PopUpMenu::show(entries, x, y);
}

// A menu of count items "<word> 1" to "<word> count" at (x, y); the chosen
// item's index or -1.
int numberedMenu(const QString& word, int count, int x, int y)
{
    QList<PopUpMenu::Entry> entries;
    for (int i = 0; i < count; ++i)
        entries.append({word + QString::number(i + 1), i + 1});
    return showTagged(entries, x, y);
}

} // namespace

int PopProgramCatMain(int x, int y)
{
    QList<PopUpMenu::Entry> entries;
    // The names end at the first empty one; a name after a gap is never offered.
    for (int i = 0; i < 128 && i < CategoryPrg_M.size(); ++i) {
        if (CategoryPrg_M[i].isEmpty())
            break;
        entries.append({CategoryPrg_M[i], i + 1});
    }
    return showTagged(entries, x, y);
}

int PopProgramLayers(int count, int x, int y) { return numberedMenu(QStringLiteral("Layer "), count, x, y); }

int PopSetupZones(int count, int x, int y) { return numberedMenu(QStringLiteral("Zone "), count, x, y); }

} // namespace Program_Banks_Module
