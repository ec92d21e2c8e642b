/*
 * Keeps a step pattern in StepVal and reports changes to the panel through the View hooks. A
 * stored block enters through SetPattern, which sets the length before the steps; edits then pass
 * through SetValue, and BarAction renders the result for the write dialog. PatSlid.Min decides
 * what counts as on, and SetPatLen resets the range in PatSlid.
 */
#include "patterns/PattShiftControl.h"

#include "app/MacModule.h"
#include "device/ProtocolNumbers.h"
#include "library/WriteObj.h"

#include <algorithm>

PattShiftControl::PattShiftControl()
    : ButF{{
          {QStringLiteral(" Mode"), 24, true},
          {QStringLiteral("Chords"), 144, true},
          {QStringLiteral("Functions"), 84, true},
          {QStringLiteral("File"), 24, false},
          {QStringLiteral("Write"), 273, true},
          {QStringLiteral("Keys"), 204, true},
      }}
{
}

void PattShiftControl::SetValue(int step, int value)
{
    // Index 48 passes too: StepVal has 49 entries, one more than the longest pattern.
    if (!ValidStep(step))
        return;
    StepVal[step] = value;
    const bool on = IsOn(value);
    View.run(&PattShiftHooks::ShowStep, step, value, on, on ? QString::number(value) : QString());
}

void PattShiftControl::CapStep(int step)
{
    if (!ValidStep(step))
        return;
    StepNC = QString::number(step + 1);
    StepVC = IsOn(StepVal[step]) ? QString::number(StepVal[step]) : QStringLiteral("NONE");
    View.run(&PattShiftHooks::ShowCap, StepNC, StepVC);
}

void PattShiftControl::SetPatLen(int length)
{
    PatLen = std::clamp(length, 0, MaxSteps);
    // ChangeCols on the slider group resets its range to all steps; the
    // range sliders, put at 1 and the length, then set it once more.
    PatSlid.X_From = 0;
    // Length 0 gives X_To = -1, an empty range that the step loops skip. Steps beyond the length
    // keep their values.
    PatSlid.X_To = PatLen - 1;
    View.run(&PattShiftHooks::ShowLength, PatLen);
    View.run(&PattShiftHooks::ShowSliders);
}

void PattShiftControl::SetPattern(int number, const QByteArray& block, const QString& name)
{
    if (block.size() <= ShortestIgnored)
        return;
    PNX = number;
    NameX = name;
    const int held = std::max(0, int(block.size()) - BlockHeader);
    // A 5-byte block passes the size check but has no length byte, so it loads as length 0. With
    // 10 bytes and a stated length of 16, held is 4 and wins.
    const int stated = block.size() > LengthByte ? quint8(block[LengthByte]) : 0;
    SetPatLen(std::min({stated, held, int(MaxSteps)}));
    for (int i = 0; i < PatLen; ++i) {
        // Bytes are signed: 244 loads as -12, and 128 as -128, which is off under the default Min
        // of -127.
        const int b = quint8(block[BlockHeader + i]);
        SetValue(i, b < 128 ? b : b - 256);
    }
}

QByteArray PattShiftControl::RenderPattern()
{
    QByteArray name = NameX.toLatin1();
    MacModule::NameStrN(name, NameBytes);
    NameX = QString::fromLatin1(name);

    QByteArray image = name;
    image.append(char(0)).append(char(1)).append(char(1)).append(char(0)).append(char(0));
    image.append(char(PatLen));
    for (int i = 0; i < PatLen; ++i)
        image.append(char(quint8(StepVal[i] & 0xFF)));
    image.append(BlockTrailer, char(0));
    return image;
}

void PattShiftControl::SetPatType(int type)
{
    PatType = type;
    if (type != TransferType::VelocityPattern)
        return;
    ButF[ChordsBar].visible = false;
    ButF[KeysBar].visible = false;
    // Write moves from 273 to 144, the place Chords frees.
    ButF[WriteBar].left = ButF[ChordsBar].left;
    View.run(&PattShiftHooks::ShowBar);
}

void PattShiftControl::SetByKey(int note)
{
    // Note 64 is the zero point: note 76 stores 12, note 52 stores -12. The value is not held to
    // the slider window.
    SetValue(CurrentStep, note - 64);
    if (ValidStep(CurrentStep)) {
        StepVC = QString::number(StepVal[CurrentStep]);
        View.run(&PattShiftHooks::ShowCap, StepNC, StepVC);
    }
}

void PattShiftControl::BarAction(int kind, int x, int y)
{
    switch (kind) {
    case ModeBar:
    case ChordsBar:
    case FunctionsBar:
        ChooseFrom(kind, x, y);
        break;
    case WriteBar: {
        const QByteArray image = RenderPattern();
        // The name field shows the name, not the zero bytes that pad it.
        WriteObj::ShowMe(PNX, PatType, 0, image, NameX.section(QChar(0), 0, 0));
        break;
    }
    default:
        break;
    }
}

void PattShiftControl::SetToFrom(int from, int to)
{
    // Stored unchecked; ApplyChord and ApplyFunction bound the range before they index with it.
    PatSlid.X_From = from;
    PatSlid.X_To = to;
    View.run(&PattShiftHooks::ShowSliders);
}
