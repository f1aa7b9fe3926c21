// The point records of the solver's change detection. The analysis empties their list outside
// the hidden-object screen and nothing adds to it, so the solver never sees them change.
#pragma once

#include <vector>

class mainType {
  public:
    mainType() = default;
    mainType(const mainType&) = default;
    mainType& operator=(const mainType&) = default;
    virtual ~mainType() = default;

    int x = 0;
    int y = 0;
};

using MainTypeList = std::vector<mainType>;

extern MainTypeList g_mainTypeList;
