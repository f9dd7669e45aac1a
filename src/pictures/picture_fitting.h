#pragma once

#include <optional>

// How the picture window fits a picture into the width and height limits set by its scroll bars.
namespace velmora {

struct Pixelgröße {
    int breite = 0;
    int höhe = 0;
    friend bool operator==(const Pixelgröße&, const Pixelgröße&) = default;
};

// p / q rounded to the nearest whole number, a half going to the even neighbour; q > 0, p >= 0.
long long gerade_gerundet(long long p, long long q);

// The size in pixels of a picture of w0 x h0 pixels fitted into `grenze_breite` x `grenze_höhe`:
// scaled by the smaller of the two factors (the height factor when they are equal), enlarged when
// it is smaller than the limits. Worked out on whole numbers, so that a size that is exactly half
// way is seen as such and goes to the even neighbour. Nullopt when there is no picture to fit.
std::optional<Pixelgröße> eingepasste_größe(int grenze_breite, int grenze_höhe, int w0, int h0);

} // namespace velmora
