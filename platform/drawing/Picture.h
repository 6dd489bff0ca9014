#pragma once
// A picture: a block of pixels that picture boxes and image controls show
// and device contexts copy from. Pixels are colours as 0x00BBGGRR; copies
// are cheap and each copy changes on its own.
#include <memory>

#include "platform/basic/Types.h"

namespace vb {

namespace detail {
struct PictureData;
}

class Picture {
public:
    Picture();  // empty: no pixels
    // A picture of the size, every pixel in the colour.
    Picture(int width, int height, Long color = 0);
    Picture(const Picture& other);
    Picture(Picture&& other) noexcept;
    Picture& operator=(const Picture& other);
    Picture& operator=(Picture&& other) noexcept;
    ~Picture();

    bool Empty() const;
    int Width() const;   // pixels
    int Height() const;  // pixels
    // The colour of a pixel; -1 outside the picture.
    Long Pixel(int x, int y) const;
    // Outside the picture nothing happens.
    void SetPixel(int x, int y, Long color);

    // Same size and the same pixels.
    friend bool operator==(const Picture& a, const Picture& b);

private:
    std::unique_ptr<detail::PictureData> d_;
    friend struct detail::PictureData;
};

}  // namespace vb
