#include "speech_front_end/QivClass.h"

#include "main/SearchViews.h"
#include "model/MasterClass.h"
#include "speech_front_end/QivPages.h"

using namespace Qt::StringLiterals;

namespace {

using QivPages::CaptionRow;

// The EQ sections and compressor sections as the items name them after the
// side's word ("Master " or "Setup "), with what the page title adds to the
// item. Four titles end in a carriage return, the treble's and the
// compressor's do not, and the compressor's say "parameter": the parameter
// dispatch compares them byte for byte.
struct EQSection {
    QLatin1StringView section;
    QLatin1StringView titleEnd;
};
constexpr EQSection EQSections[] = {
    {"EQ Output"_L1, " Parameter\r"_L1}, {"EQ Bass"_L1, " Parameter\r"_L1},  {"EQ Treble"_L1, " Parameter"_L1},
    {"EQ Mid 1"_L1, " Parameter\r"_L1},  {"EQ Mid 2"_L1, " Parameter\r"_L1}, {"EQ Mid 3"_L1, " Parameter\r"_L1},
};
constexpr EQSection CompressorSections[] = {
    {"Compressor Output"_L1, " parameter"_L1},
    {"Low Band"_L1, " parameter"_L1},
    {"Mid Band"_L1, " parameter"_L1},
    {"High Band"_L1, " parameter"_L1},
};

// The captions by section with the effects-block position of each field;
// the master reaches a field by MasterClass::EQCompId of its position, the
// multi by the position plus 2000. The output gain and the bass and treble
// gains and frequencies are named as the multi EQ table names its fields, so
// each caption changes what it says.
constexpr CaptionRow EQRows[] = {
    {"EQ Output"_L1, "In / Out"_L1, 189},        {"EQ Output"_L1, "Out Gain"_L1, 195},
    {"EQ Bass"_L1, "Bass Out Gain"_L1, 191},     {"EQ Bass"_L1, "Bass Frequency"_L1, 193},
    {"EQ Treble"_L1, "Treble Out Gain"_L1, 197}, {"EQ Treble"_L1, "Treble Frequency"_L1, 199},
    {"EQ Mid 1"_L1, "Mid 1 Out Gain"_L1, 201},   {"EQ Mid 1"_L1, "Mid 1 Frequency"_L1, 203},
    {"EQ Mid 1"_L1, "Mid 1 Width"_L1, 205},      {"EQ Mid 2"_L1, "Mid 2 Out Gain"_L1, 207},
    {"EQ Mid 2"_L1, "Mid 2 Frequency"_L1, 209},  {"EQ Mid 2"_L1, "Mid 2 Width"_L1, 211},
    {"EQ Mid 3"_L1, "Mid 3 Out Gain"_L1, 213},   {"EQ Mid 3"_L1, "Mid 3 Frequency"_L1, 215},
    {"EQ Mid 3"_L1, "Mid 3 Width"_L1, 217},
};
// "In  / Out" has two blanks before the slash here, one on the EQ page.
constexpr CaptionRow CompressorRows[] = {
    {"Compressor Output"_L1, "In  / Out"_L1, 231},
    {"Compressor Output"_L1, "SC Input"_L1, 233},
    {"Compressor Output"_L1, "Feedback Comp Prs"_L1, 235},
    {"Compressor Output"_L1, "Out Gain"_L1, 237},
    {"Compressor Output"_L1, "Comp Prs Char"_L1, 239},
    {"Compressor Output"_L1, "Crossover 1"_L1, 241},
    {"Compressor Output"_L1, "Crossover 2"_L1, 243},
    {"Low Band"_L1, "Low Attack"_L1, 245},
    {"Low Band"_L1, "Low Release"_L1, 247},
    {"Low Band"_L1, "Low Smooth"_L1, 249},
    {"Low Band"_L1, "Low Ratio"_L1, 251},
    {"Low Band"_L1, "Low Threshold"_L1, 253},
    {"Low Band"_L1, "Low Make Up"_L1, 255},
    {"Mid Band"_L1, "Mid Attack"_L1, 257},
    {"Mid Band"_L1, "Mid Release"_L1, 259},
    {"Mid Band"_L1, "Mid Smooth"_L1, 261},
    {"Mid Band"_L1, "Mid Ratio"_L1, 263},
    {"Mid Band"_L1, "Mid Threshold"_L1, 265},
    {"Mid Band"_L1, "Mid Make Up"_L1, 267},
    {"High Band"_L1, "High Attack"_L1, 269},
    {"High Band"_L1, "High Release"_L1, 271},
    {"High Band"_L1, "High Smooth"_L1, 273},
    {"High Band"_L1, "High Ratio"_L1, 275},
    {"High Band"_L1, "High Threshold"_L1, 277},
    {"High Band"_L1, "High Make Up"_L1, 279},
};
// The multi's choice between the master's EQ and compressor and its own,
// their order and their bypass: ids of the multi EQ and compressor table.
constexpr auto EQModePage = "Setup EQ and Compressor Mode"_L1;
constexpr CaptionRow EQModeRows[] = {
    {EQModePage, "Master or Multi"_L1, 2284},
    {EQModePage, "EQ Compressor Order"_L1, 2282},
    {EQModePage, "EQ Compressor Bypass"_L1, 2283},
};

constexpr auto MasterWord = "Master "_L1;
constexpr auto SetupWord = "Setup "_L1;
constexpr int MultiEQOffset = 2000;

template <std::size_t N>
QStringList sectionItems(QLatin1StringView side, const EQSection (&sections)[N])
{
    QStringList items;
    for (const EQSection& s : sections)
        items.append(QString(side) + s.section);
    return items;
}

// The page of an item of the side: its captions, its title stored. An item
// of no section gives nothing and leaves the title.
template <std::size_t N>
QStringList sectionPage(QLatin1StringView side, const EQSection (&sections)[N], std::span<const CaptionRow> rows,
                        const QString& item, QString& title)
{
    for (const EQSection& s : sections) {
        const QString sectionItem = QString(side) + s.section;
        if (!SearchViews::Same(sectionItem, item))
            continue;
        title = sectionItem + s.titleEnd;
        return QivPages::Captions(rows, s.section);
    }
    return {};
}

// A caption's position on any page of its kind (the maps serve every
// section of their kind at once), as the master or the multi reaches it.
int masterId(std::span<const CaptionRow> rows, const QString& caption)
{
    const int position = QivPages::IdOf(rows, caption);
    return position == QivPages::NoMatch ? position : MasterClass::EQCompId(position);
}

int multiId(std::span<const CaptionRow> rows, const QString& caption)
{
    const int position = QivPages::IdOf(rows, caption);
    return position == QivPages::NoMatch ? position : position + MultiEQOffset;
}

} // namespace

QStringList QivClass::MST_EQnCOMP()
{
    const QStringList items{MasterWord + "EQ"_L1, MasterWord + "Compressor"_L1};
    Poke_MasterEQ();
    return items;
}

QStringList QivClass::MST_EQ(const QString& item)
{
    OpCodeType = item;
    return sectionItems(MasterWord, EQSections);
}

QStringList QivClass::MST_COMPRESS(const QString& item)
{
    OpCodeType = item;
    return sectionItems(MasterWord, CompressorSections);
}

// The multi's EQ and compressor are asked for with the multi itself: this
// column sends nothing.
QStringList QivClass::STP_SETUPEQCMP()
{
    return {EQModePage, SetupWord + "EQ"_L1, SetupWord + "Compressor"_L1};
}

QStringList QivClass::STP_EQ(const QString& item)
{
    OpCodeType = item;
    return sectionItems(SetupWord, EQSections);
}

QStringList QivClass::STP_COMPRESS(const QString& item)
{
    OpCodeType = item;
    return sectionItems(SetupWord, CompressorSections);
}

QStringList QivClass::EDIT_MASTER_EQ(const QString& item)
{
    return sectionPage(MasterWord, EQSections, EQRows, item, xCOMMAND);
}

QStringList QivClass::EDIT_MASTER_COMPRESS(const QString& item)
{
    return sectionPage(MasterWord, CompressorSections, CompressorRows, item, xCOMMAND);
}

QStringList QivClass::EDIT_SETUP_EQ(const QString& item)
{
    return sectionPage(SetupWord, EQSections, EQRows, item, xCOMMAND);
}

QStringList QivClass::EDIT_SETUP_COMPRESS(const QString& item)
{
    return sectionPage(SetupWord, CompressorSections, CompressorRows, item, xCOMMAND);
}

QStringList QivClass::EDIT_SETUP_EQCMPMODE()
{
    xCOMMAND = QStringLiteral("EQ and Compressor Mode parameter");
    return QivPages::Captions(EQModeRows, EQModePage);
}

int QivClass::CHG_EQ(const QString& caption) { return masterId(EQRows, caption); }

int QivClass::CHG_COMPRESS(const QString& caption) { return masterId(CompressorRows, caption); }

int QivClass::CHG_SETUP_EQ(const QString& caption) { return multiId(EQRows, caption); }

int QivClass::CHG_SETUP_COMPRESS(const QString& caption) { return multiId(CompressorRows, caption); }

int QivClass::CHG_SETUP_EQCMPMODE(const QString& caption) { return QivPages::IdOf(EQModeRows, caption, EQModePage); }

// The master's EQ and compressor come in the master effects block.
void QivClass::Poke_MasterEQ() { Poke_MasterFX(); }
