#pragma once

#include "model/StoredObject.h"

#include <vector>

class ObjSongClass : public StoredObject {};
class ObjMultiClass : public StoredObject {};
class ObjProgramClass : public StoredObject {};
class ObjAlgClass : public StoredObject {};
class ObjFXChainClass : public StoredObject {};

// The whole-keyboard object store: one array per stored object kind, indexed
// by object number; every element holds an object (an empty one where the
// keyboard has none).
class NQ4Class {
public:
    NQ4Class();

    std::vector<ObjProgramClass> Program; // 0..2048
    std::vector<ObjMultiClass> Multi;     // 0..5120
    std::vector<ObjSongClass> Song;       // 0..5120
    std::vector<ObjAlgClass> Alg;         // 0..2560
    std::vector<ObjFXChainClass> FXChain; // 0..8100
};
