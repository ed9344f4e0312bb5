// remquo for 32-bit Windows builds: the i686 mingw-w64 runtime's remquo returns the right
// remainder but always a quotient of 0, and GeographicLib reduces every angle with it (the
// quadrant is the quotient's low bits), so its geodesics came out wrong or NaN. Linked before
// the runtime, this one takes its place in the programs that use GeographicLib.
#include <cmath>

extern "C" double remquo(double x, double y, int* quo) {
    const double r = std::remainder(x, y);
    // x - r is a whole multiple of y; its quotient rounds to that whole number.
    const double n = std::nearbyint((x - r) / y);
    *quo = static_cast<int>(std::fmod(n, 2147483648.0));
    return r;
}
