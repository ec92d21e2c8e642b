#include "main/Program_Banks_Module.h"

#include "app/PopUpMenu.h"

namespace Program_Banks_Module {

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

// A menu of count items "<word> 1" to "<word> count" at (x, y); the chosen
// item's index or -1.
int numberedMenu(const QString& word, int count, int x, int y)
{
    if (count <= 0)
        return -1; // an empty menu offers no choice
    QList<PopUpMenu::Entry> entries;
    for (int i = 0; i < count; ++i)
        entries.append({word + QString::number(i + 1), i + 1});
    return PopUpMenu::show(entries, x, y);
}

} // namespace

int PopProgramLayers(int count, int x, int y) { return numberedMenu(QStringLiteral("Layer "), count, x, y); }

int PopSetupZones(int count, int x, int y) { return numberedMenu(QStringLiteral("Zone "), count, x, y); }

} // namespace Program_Banks_Module
