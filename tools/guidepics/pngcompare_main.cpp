// pngcompare: tells whether two PNG files hold the same picture, pixel for pixel.
#include <exception>
#include <iostream>

#include "tools/guidepics/png_reader.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pngcompare EXPECTED.png GOT.png\n"
                     "Exit status 0: the same size and pixels; 1: they differ; 2: unreadable.\n";
        return 2;
    }
    try {
        const Picture expected = ReadPng(argv[1]);
        const Picture got = ReadPng(argv[2]);
        // A size mismatch counts as a difference (status 1), not an error, and no pixels are
        // compared.
        if (expected.width() != got.width() || expected.height() != got.height()) {
            std::cout << argv[2] << " is " << got.width() << "x" << got.height() << ", "
                      << argv[1] << " " << expected.width() << "x" << expected.height() << "\n";
            return 1;
        }
        // long, since the count can reach width times height.
        long differing = 0;
        int first_x = -1;
        int first_y = -1;
        // Scanning row by row makes the reported pixel the topmost differing one, and the leftmost
        // within that row.
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                if (expected.at(x, y) == got.at(x, y)) continue;
                // The post-increment tests the count from before this pixel, so only the first
                // mismatch records its coordinates.
                if (differing++ == 0) {
                    first_x = x;
                    first_y = y;
                }
            }
        }
        if (differing == 0) return 0;
        std::cout << argv[2] << " differs from " << argv[1] << " in " << differing
                  << " pixels, the first at " << first_x << "," << first_y << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "pngcompare: " << error.what() << "\n";
        return 2;
    }
}
