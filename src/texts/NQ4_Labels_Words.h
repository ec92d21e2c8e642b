#pragma once

#include <QString>

// Word and unit texts of program and layer parameters. Every function turns
// one raw parameter value into the text its label or value menu shows; the
// empty text marks a value the parameter does not have.
namespace NQ4_Labels_Module {

QString PEP1Xpose(int value);     // layer transpose in semitones
QString PEP1AltMethod(int value); // key-map alternative switching method
QString PEP1PlayBack(int value);  // sample playback mode
QString PEP2VelZone(int value);   // velocity zone edge, ppp to fff
QString PEP2PBMode(int value);    // layer pitch-bend mode
QString PEP2S(int value);         // layer enable sense
QString PEP2AltInput(int value);  // alternative input of a layer's algorithm
QString PEPPERCENT(int value);
QString PEPLoopSeg(int value);    // envelope loop start segment
QString PEPLoopX(int value);      // envelope loop count
QString PEPEnvMode(int value);
QString PEPOutPanMode(int value);
// A level in decibels: the number, a blank and "dB".
QString PEPDB(int value);
QString PEPLASRMODE(int value);
QString PEPPANT(int value);       // pan table
QString PEPLFOPhase(int value);   // LFO start phase, in degrees
QString PEPDBFX(int value);       // layer effect send level, 1 dB steps
QString PEPFXMODE(int value);
QString PEPUSEFX(int value);      // the layer whose effects are used
QString PEPPREPOST(int value);
QString PEPOFFON(int value);
QString PEPDBPERCENT(int value);  // unit of a layer effect send

} // namespace NQ4_Labels_Module
