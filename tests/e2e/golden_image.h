// Reference screenshots ("golden images") kept as PNG files in the source tree, compared pixel
// for pixel. A mismatch leaves the actual picture and a picture of the difference in the
// output folder. The references are rewritten only on request: with ORVANTA_UPDATE_GOLDEN=1 in
// the environment (what `cmake --build build --target update_golden_screens` sets).
#pragma once

#include <QImage>

#include <string>

class GoldenImages {
public:
    GoldenImages(std::string referenceFolder, std::string outputFolder);

    // True when the references are to be rewritten from what the program shows now.
    bool Updating() const { return updating_; }

    // The reference `name`.png in Format_RGB32; a null image when there is none yet.
    QImage Reference(const std::string& name) const;

    // Compares `actual` with the reference `name`. Returns an empty text when they are equal
    // (or, when updating, after rewriting the reference); otherwise what differs, where the
    // actual and difference pictures were written, and how to accept a deliberate change.
    std::string Check(const std::string& name, const QImage& actual) const;

private:
    std::string ReferencePath(const std::string& name) const;
    std::string referenceFolder_, outputFolder_;
    bool updating_;
};
