/*
 * Supplies a copy dialog's data without holding any state: list modes that lead round in a ring, a
 * bounded layer count, aligned captions and one layer's record, with an empty or zero result where
 * nothing fits.
 */
#include "program/LayerCopy.h"

#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"

#include <algorithm>

namespace LayerCopy {

std::optional<ListMode> ListModeFor(int kind)
{
    switch (kind) {
    case FoundList:
        return ListMode{FoundList, QStringLiteral("Found:"), QStringLiteral("A...Z"), SortedList};
    case SortedList:
    case 99:
        return ListMode{SortedList, QStringLiteral("Sorted A...Z:"), QStringLiteral("All"), AllPrograms};
    case AllPrograms:
        return ListMode{AllPrograms, QStringLiteral("All Programs:"), QStringLiteral("Found"), FoundList};
    default:
        return std::nullopt;
    }
}

int OfferedLayers(const ObjProgramClass& program)
{
    if (!program.OK())
        return 0;
    // The count is clamped to the buttons there are, so a stored 40 offers 32.
    return std::clamp(program.FUN_Layer_Count(), 0, LayerButtons);
}

QString LayerCaption(int layer, const QByteArray& name)
{
    const QString number = QString::number(layer + 1);
    // The padding makes every prefix five characters for layers 1 to 99: layer 8 gives "9" and
    // four blanks, layer 9 gives "10" and three.
    return number + QString(layer < 9 ? 4 : 3, QLatin1Char(' ')) + QString::fromLatin1(name);
}

QByteArray TargetRecord(int channel, int layer)
{
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    if (!program || layer < 0 || layer >= LayerButtons)
        return {};
    return program->LAY_X[std::size_t(layer)].Collect_Layer(channel, layer);
}

} // namespace LayerCopy
