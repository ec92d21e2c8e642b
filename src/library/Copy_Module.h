#pragma once

#include <QByteArray>

#include <array>

// The clipboards of programs, multis, layers, algorithms and zones. A
// clipboard counts as filled when the text read is not empty.
namespace Copy_Module {

inline std::array<QByteArray, 1001> Copy_Program;
inline std::array<QByteArray, 1001> Copy_Setup;
inline QByteArray Copy_Layer;
inline QByteArray Copy_Alg;
inline QByteArray Copy_Zone;

} // namespace Copy_Module
