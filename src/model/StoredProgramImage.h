#pragma once

#include <QByteArray>

class ObjProgramClass;

// Reading the blocks back out of a stored program's image (the layout that
// NQ4ProgClass::Render_Obj writes): name 0-19, version stamp 20-24, common
// block 25-157, organ block 157-248 (its byte 0 is common byte 132), the
// layer records of 318 bytes from 249, one 0 that ends the layer list, then
// the information, virtual parameter, arpeggiator and pad blocks. Each
// returns a new buffer, empty when the image is empty; a block the image
// does not reach in full comes back cut at the image's end.
namespace ProgramImage {

inline constexpr int CommonAt = 25;
inline constexpr int CommonLength = 133;
inline constexpr int OrganAt = 157;
inline constexpr int OrganLength = 92;
inline constexpr int LayersAt = 249;
inline constexpr int LayerLength = 318;
inline constexpr int MaxLayers = 32;
inline constexpr int PadLength = 22;

// Image byte 60 (common byte 35); 0 when the image does not reach it.
int LayerCount(const QByteArray& image);
// Where the information block starts. The list of layer records ends in one
// 0 for every layer count; an image of 32 layers that lacks it (as some
// writers make it) is recognised by its blocks filling the image exactly
// only when read without it.
qsizetype InfoAt(const QByteArray& image);

// Lengths the blocks give themselves, read at a position of the image.
qsizetype InfoLength(const QByteArray& image, qsizetype at);
qsizetype VPSLength(const QByteArray& image, qsizetype at);
qsizetype ArpLength(const QByteArray& image, qsizetype at);

QByteArray GET_Common(const ObjProgramClass& program);
QByteArray GET_DW6(const ObjProgramClass& program);
QByteArray GET_Layer(const ObjProgramClass& program, int layer);
QByteArray GET_Info(const ObjProgramClass& program);
QByteArray GET_VPS(const ObjProgramClass& program);
QByteArray GET_ARP(const ObjProgramClass& program);
QByteArray GET_PAD(const ObjProgramClass& program);

} // namespace ProgramImage
