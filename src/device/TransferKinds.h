#pragma once

#include <QString>

// The kinds of the receive and transmit range dialogs: object type, the
// status label and the default range.
struct TransferKind {
    // The views that list the kind, which a reception's end shows what came
    // in, whichever road opened the dialog; None for a kind no view lists.
    enum class View {
        None,
        ProgramGrid,
        MultiGrid,
        FXSelect,
        AlgGrids,
        SongSelect,
        PatShift,
        PatVel,
        PatInt,
        KeyMapList,
        ArpSelect
    };

    int code = 0;
    int objectType = 0;
    QString label;
    int first = 1;
    int last = 1;
    // Receive only: the engine's object offset and request length, the
    // highest number of the kind's bank, the data file written after the
    // reception (an object type for NQ4_File_Module::FILE_OBJ_SAVE, 0 for
    // none) and the view repainted.
    int offset = 0;
    int requestLength = 0;
    int bankEnd = 0;
    int saveType = 0;
    View view = View::None;
};

namespace TransferKinds {

// False for a kind code the dialog does not know.
bool Receive(int code, TransferKind& kind);
bool Transmit(int code, TransferKind& kind);

// The number a range field stands for: the leading decimal number of its
// text (blanks and a sign allowed before it, a fraction dropped), 0 when the
// text starts with none; held within the range of int.
int FieldValue(const QString& text);

// The widest last number the object-transfer messages are asked for.
inline constexpr int HighestNumber = 8191;

} // namespace TransferKinds
