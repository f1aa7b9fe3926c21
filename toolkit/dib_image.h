// The in-memory device-independent bitmap every pixel primitive works on.
//
// The block is laid out as a packed DIB (info header, palette, bottom-up rows) so that it can
// be handed to the platform's bitmap calls as it is. Pixel coordinates of this class count y
// from the bottom row; code that thinks top-down uses TopDownRow below.
#pragma once

#include <cstdio>
#include <string>

#include "win/win.h"

class DibFile;

constexpr win::DWORD kImageTypeUnknown = 0;
constexpr win::DWORD kImageTypeBmp = 1;

// 0x00BBGGRR to blue, green, red, reserved 0.
win::RGBQUAD RgbToRgbQuad(win::COLORREF color);
// Equal in all four bytes, the reserved one included.
bool SameQuad(win::RGBQUAD a, win::RGBQUAD b);

class DibImage {
  public:
    // The operations of Mix, by number.
    enum MixOperation : int {
        OpAdd = 0,
        OpAnd = 1,
        OpXor = 2,
        OpOr = 3,
        OpMask = 4,
        OpSrcCopy = 5,
        OpDstCopy = 6,
        OpSub = 7,
        OpSrcBlend = 8,
        OpScreen = 9,
    };

    // Images are never larger than this in either direction.
    static constexpr int kMaxSide = 16384;

    explicit DibImage(win::DWORD imageType = kImageTypeUnknown);
    virtual ~DibImage();
    DibImage(const DibImage&) = delete;
    DibImage& operator=(const DibImage&) = delete;

    bool Destroy();
    // The DIB block, rows cleared, or null (see GetLastError).
    void* Create(int width, int height, win::DWORD bitCount, win::DWORD imageType);
    bool CreateFromHBITMAP(win::HBITMAP bitmap, win::HPALETTE palette = nullptr);
    // A new bitmap the caller owns, or null.
    win::HBITMAP MakeBitmap(win::HDC dc = nullptr) const;
    // Makes this object share other's buffers without ever freeing them.
    void CopyInfo(const DibImage* other);

    // Pixels; y = 0 is the bottom row.
    win::RGBQUAD GetPixelColor(int x, int y, bool withAlpha = true) const;
    void SetPixelColorQuad(int x, int y, win::RGBQUAD color, bool setAlpha = false);
    void SetPixelColor(int x, int y, win::COLORREF color);
    win::BYTE GetPixelIndex(int x, int y) const;
    void SetPixelIndex(int x, int y, win::BYTE index);
    win::BYTE GetNearestIndex(win::RGBQUAD color);
    bool IsTransparent(int x, int y) const;
    win::RGBQUAD GetTransColor() const;

    int GetWidth() const { return header_.biWidth; }
    int GetHeight() const { return header_.biHeight; }
    win::DWORD GetEffWidth() const { return effWidth_; }
    // Start of stored row `row` (0 = bottom row), or null.
    win::BYTE* GetBits(win::DWORD row = 0) const;
    win::DWORD GetSize() const;
    bool IsInside(int x, int y) const;
    bool IsIndexed() const { return header_.biClrUsed != 0; }
    const char* GetLastError() const { return lastError_.c_str(); }
    win::DWORD GetPaletteSize() const { return header_.biClrUsed * 4; }
    win::RGBQUAD* GetPalette() const;
    win::RGBQUAD GetPaletteColor(int index) const;
    void SetXDPI(int dpi);
    void SetYDPI(int dpi);

    bool AlphaIsValid() const { return alpha_ != nullptr; }
    void AlphaCreate();
    void AlphaDelete();
    void AlphaSet(int x, int y, win::BYTE alpha);
    win::BYTE AlphaGet(int x, int y) const;
    void SelectionDelete();
    bool SelectionIsInside(int x, int y) const;

    void Mix(const DibImage& second, int operation, int xOffset, int yOffset, bool mixAlpha,
             int tolerance);

    // Writes the image as a file of the given type. A file is replaced only when the whole new
    // one has been written beside it under a name nobody uses; through a symbolic link the file
    // it names is replaced and the link stays; a device or pipe is written to in place.
    bool Save(const char* path, win::DWORD type);
    bool EncodeFile(std::FILE* stream, win::DWORD type);
    bool Encode(DibFile* file, win::DWORD type);
    // True when encoding must not go on.
    bool CheckEncode(DibFile* file);

  protected:
    win::BYTE* Block() const { return dib_; }
    // Puts this object's header back over the block's, which the platform may have rewritten.
    void StoreHeaderInBlock();
    void SetLastError(const char* text) { lastError_ = text; }

  private:
    void Init(win::DWORD imageType);
    // Each sets the last error when it refuses.
    bool KnownEncoding(win::DWORD type);
    bool HasImage();
    // Create, leaving the rows uncleared when the caller writes every one of them.
    void* Allocate(int width, int height, win::DWORD bitCount, win::DWORD imageType,
                   bool clearRows);
    win::BYTE* PixelAddress24(int x, int y) const;
    win::RGBQUAD MixPixel(int operation, win::RGBQUAD c1, win::RGBQUAD c2, win::RGBQUAD trans,
                          const DibImage& second, int x2, int y2, int tolerance) const;

    struct Box {
        int left, top, right, bottom;
    };

    win::BYTE* dib_;
    win::BITMAPINFOHEADER header_;
    win::DWORD effWidth_;
    win::BYTE* pixels_;
    const DibImage* ghostOf_;
    win::DWORD imageType_;
    std::string lastError_;
    int progress_;
    int escape_;
    int backgroundIndex_;
    win::RGBQUAD backgroundColor_;
    int xDpi_;
    int yDpi_;
    Box selectionBox_;
    win::BYTE alphaMax_;
    win::RGBQUAD nearestColor_;
    win::BYTE nearestIndex_;
    bool nearestValid_;
    win::BYTE* selection_;
    win::BYTE* alpha_;
};

// Row y counted from the top of the picture, as every function outside this class counts.
inline win::BYTE* TopDownRow(const DibImage& image, int y) {
    return image.GetBits(static_cast<win::DWORD>(image.GetHeight() - 1 - y));
}
