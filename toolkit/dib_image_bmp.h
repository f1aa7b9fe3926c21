// Encoder of uncompressed Windows BMP files.
#pragma once

#include "toolkit/dib_image.h"

class DibImageBmp : public DibImage {
  public:
    DibImageBmp() : DibImage(kImageTypeBmp) {}

    bool Encode(DibFile* file);
};
