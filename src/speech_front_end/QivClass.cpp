#include "speech_front_end/QivClass.h"

#include "main/Program_Banks_Module.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/SearchViews.h"

namespace {

constexpr int ProgramBanks = 16;
constexpr int MainCategories = 21;

QStringList longBankNames()
{
    QStringList names;
    for (int bank = 0; bank < ProgramBanks; ++bank)
        names.append(Program_Banks_Module::BankNameLG(bank));
    return names;
}

QStringList mainCategoryNames()
{
    return Program_Banks_Module::CategoryPrg_M.mid(0, MainCategories);
}

// The index of text among names, letter case ignored; -1 when absent.
int indexOfName(const QStringList& names, const QString& text)
{
    for (int i = 0; i < names.size(); ++i) {
        if (SearchViews::Same(names[i], text))
            return i;
    }
    return -1;
}

} // namespace

QStringList QivClass::BY_MAKESEARCH(const QString& view)
{
    if (SearchViews::Same(view, SearchViews::ProgramBank))
        return longBankNames();
    if (SearchViews::Same(view, SearchViews::Category))
        return mainCategoryNames();
    return {};
}

void QivClass::Z_SEARCH(int index, const QString& view)
{
    QIVSView::Slot.run(&QIVSView::Hooks::PrepareSearch, index, view);
}

bool QivClass::BY_PRGBANK(const QString& text) { return prepareNamed(longBankNames(), text, SearchViews::ProgramBank); }

bool QivClass::BY_CATEGORY(const QString& text)
{
    return prepareNamed(mainCategoryNames(), text, SearchViews::Category);
}

bool QivClass::prepareNamed(const QStringList& names, const QString& text, const QString& view)
{
    const int index = text.isEmpty() ? -1 : indexOfName(names, text);
    if (index < 0)
        return false;
    Z_SEARCH(index, view);
    return true;
}
