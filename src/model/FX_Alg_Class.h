#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The parameter definitions of one effect algorithm: its 42-byte parameter
// entries one after the other (empty when the catalogue has none).
class FXAlg_Param_Class {
public:
    QByteArray DATA;
};

// The catalogue's six tables as raw bytes, in the layouts a capture writes.
struct FXAlgTables {
    QByteArray names;         // 20 bytes per algorithm, blank-padded
    QByteArray parametersDat; // "<FXPnnn" records of 42-byte entries
    QByteArray paramNum;      // 1 byte per algorithm
    QByteArray parOffset;     // 2 bytes per algorithm, the second used
    QByteArray categories;    // 4 bytes per algorithm
    QByteArray presetNames;   // 20 bytes per preset number, blank-padded
};

// The effect algorithm catalogue (categories, names, parameter definitions,
// preset names), one shared instance made at start-up. Parameter entries are
// addressed by (algorithm number, parameter index); entry k of an algorithm
// is bytes 42k to 42k+41 of its DATA: name at 2-21, then minimum, maximum,
// display type and unit type, 16 bits each, high byte first.
class FX_Alg_Class {
public:
    static constexpr int EntrySize = 42;
    // Algorithms 0 to LastBuilt have parameter objects; up to LastNumber
    // the numbers are known but hold none.
    static constexpr int LastBuilt = 1000;
    static constexpr int LastNumber = 2560;

    // Without factory tables every algorithm has an empty definition.
    FX_Alg_Class();
    // Builds the parameter objects from a parameter-definition text.
    explicit FX_Alg_Class(const QByteArray& parametersDat);
    // The whole catalogue from its six tables.
    explicit FX_Alg_Class(const FXAlgTables& tables);

    // Fills the parameter objects 0 to LastBuilt from the definition text.
    void LoadTo_FX_Algs_Params(const QByteArray& parametersDat);
    // The body of algorithm's record in the definition text: between
    // "<FXP" + digits and ">FXP" + digits (at least three digits); empty
    // when the record is missing or unclosed.
    static QByteArray GET_FXALGPARDATA(const QByteArray& parametersDat, int algorithm);

    // The per-algorithm tables, indexed by algorithm number n: the parameter
    // count (byte n), the parameter offset (byte 2n + 1; byte 2n is not
    // used), the name (20 bytes at 20n) and the category code (4 bytes at
    // 4n). Empty until the factory tables are loaded; a number whose entry
    // lies beyond its table answers 0 or the bytes that exist.
    QByteArray fx_alg_param_count;
    QByteArray fx_alg_param_pOffset;
    QByteArray fx_alg_names;
    QByteArray fx_alg_catehories;
    QByteArray fx_alg_preset_names;

    // The category code in upper case.
    QString algCategory(int algorithm) const;
    // The name without blanks at either end.
    QString algName(int algorithm) const;
    // The keyboard reports algorithm 600 with a count that does not match
    // its boxes; it has 5 parameters.
    int algParCount(int algorithm) const;
    // How many two-byte value slots of a box stand before the algorithm's
    // first parameter value.
    int algParOffset(int algorithm) const;
    // The 20 bytes of the preset-name entry as stored, trailing blanks kept.
    QString PresetName(int number) const;

    // The per-parameter queries. An index at or beyond the algorithm's
    // entries answers an empty name and 0, and so does every parameter of an
    // algorithm without a parameter object (above LastBuilt, or any number
    // outside 0..LastNumber): a box can hold any 16-bit number, and a
    // painting or a decoding must not end on one the catalogue lacks.
    QByteArray Get_Alg_Param(int algorithm, int index) const;
    QString get_Param_Name(int algorithm, int index) const;
    // Raw values above 32000 stand for negative numbers (raw - 65536).
    int get_Param_Min(int algorithm, int index) const;
    int get_Param_Max(int algorithm, int index) const;
    int get_Param_DisplayType(int algorithm, int index) const;
    int get_Param_UnitType(int algorithm, int index) const;

private:
    const FXAlg_Param_Class& parameters(int algorithm) const;
    // The 16-bit field at offset within parameter entry index; 0 when the
    // entry is short.
    int field(int algorithm, int index, int offset) const;

    std::vector<std::optional<FXAlg_Param_Class>> FXAPar;
};

namespace FXALGModule {
inline std::unique_ptr<FX_Alg_Class> FX_Alg_Obj;
// The shared catalogue; an empty one (every algorithm without parameters)
// until it is made.
const FX_Alg_Class& Catalogue();
}
