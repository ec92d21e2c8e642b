#pragma once

#include "model/StoredObject.h"

class ObjAlgClass : public StoredObject {
public:
    void Spool_Object(int number, bool skipEqual) const;
    void Spool_Object_USER(int number) const;
};
