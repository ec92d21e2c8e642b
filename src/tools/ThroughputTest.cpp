/*
 * Drives a repeating run of parameter changes and measures it: Start clears the count and notes
 * the clock, each Step advances both values and puts them on every channel, and the text methods
 * report the totals.
 */
#include "tools/ThroughputTest.h"

#include "app/Miscellaneous.h"
#include "program/New_ProgramModule.h"

void ThroughputTest::Start()
{
    Count = 0;
    TmS = double(Miscellaneous::Ticks());
}

void ThroughputTest::Step()
{
    if (++ValueQ > GainLast)
        ValueQ = GainFirst;
    if (++valueP > PanLast)
        valueP = PanFirst;
    auto& table = New_ProgramModule::QVSCOM;
    // OutPan is the higher of the two indices, so this one test covers both entries.
    if (int(table.size()) > OutPan) {
        for (int channel = 0; channel < Channels; ++channel) {
            table[OutGain].PutValue(channel, 0, ValueQ);
            table[OutPan].PutValue(channel, 0, valueP);
        }
    }
    Count += ChangesPerStep;
}

QString ThroughputTest::CountText() const { return QString::number(Count); }

QString ThroughputTest::TimeText() const { return ElapsedText(double(Miscellaneous::Ticks()) - TmS); }

// Sixty ticks make a second: 90 gives "1.5 sec.".
QString ThroughputTest::ElapsedText(double ticks) { return QString::number(ticks / 60) + QLatin1String(" sec."); }
